#include "Classes/shell/WordWrap.h"

#include <cctype>
#include <cstring>

#include "engine/formats/BMFontData.h"

namespace {

// A split shorter than this on either side reads as a typo ("town-s", "w-oods").
constexpr int kMinLettersAtSplit = 3;

int lettersIn(const std::string& text)
{
    int letters = 0;
    for (const char c : text) {
        letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
    }
    return letters;
}

// A cut after one of these needs no hyphen: the word already ends there in the reader's eye.
bool endsAWordPart(char c)
{
    return WordWrap::isPunctuation(c) || c == '-';
}

// The line made of `prev` and the first `cut` characters of `word`, as the label shows it.
std::string headLine(const std::string& prev, const std::string& word, std::size_t cut)
{
    std::string head = prev + word.substr(0, cut);
    if (!endsAWordPart(word[cut - 1])) {
        head += '-';
    }
    return head;
}

bool isAllowedCut(const std::string& word, std::size_t cut)
{
    return !WordWrap::isPunctuation(word[cut]) && lettersIn(word.substr(0, cut)) >= kMinLettersAtSplit &&
           lettersIn(word.substr(cut)) >= kMinLettersAtSplit;
}

// The longest head of `word` that fits after `prev` within `limit`, at a cut allowed by the rules
// above; 0 when there is none.
std::size_t bestCut(const engine::BMFontData& font, const std::string& prev, const std::string& word, float limit)
{
    for (std::size_t cut = word.size() - 1; cut > 0; --cut) {
        if (isAllowedCut(word, cut) && font.textWidth(headLine(prev, word, cut)) <= limit) {
            return cut;
        }
    }
    return 0;
}

// Moves the last word of `prev` (its trailing blank kept) into the front of `word`: a mark that
// cannot begin a line takes the word before it along.
void takeLastWord(std::string& prev, std::string& word)
{
    const std::size_t end = prev.find_last_not_of(' ');
    if (end == std::string::npos) {
        return;
    }
    const std::size_t start = prev.find_last_of(' ', end);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    if (from == 0) {
        return;  // the line holds only this word: moving it down would gain nothing
    }
    word = prev.substr(from, end + 1 - from) + " " + word;
    prev.erase(from);
}

} // namespace

bool WordWrap::isPunctuation(char c)
{
    return c != '\0' && std::strchr(",.?!;:)]}%", c) != nullptr;
}

std::string WordWrap::wrap(const engine::BMFontData& font, const char* text, int width, int minRoom)
{
    const std::string source = text ? text : "";
    const float limit = static_cast<float>(width);
    std::string result;
    std::string line;
    std::string word;
    const std::size_t n = source.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        if (source[i] != ' ' && !last) {
            word += source[i];
            continue;
        }
        if (last) {
            word += source[i];
        }
        std::string prev = line;
        line = line + word + " ";
        if (font.textWidth(line) > limit) {
            const int wordWidth = static_cast<int>(font.textWidth(word));
            const int lineWidth = static_cast<int>(font.textWidth(line));
            // Enough room is left on this line to be worth filling: the word is split if it can be.
            const bool worthFilling = minRoom < wordWidth + width - lineWidth && !word.empty();
            std::size_t cut = 0;
            if (font.textWidth(prev + word) <= limit) {
                // Only the trailing blank passes the width, and a blank shows nothing.
                if (!last) {
                    result += prev + word + "\n";
                    line.clear();
                }
            } else if (worthFilling && (cut = bestCut(font, prev, word, limit)) > 0) {
                result += headLine(prev, word, cut) + "\n";
                line = word.substr(cut) + " ";
            } else {
                if (!word.empty() && isPunctuation(word.front())) {
                    takeLastWord(prev, word);
                }
                if (!prev.empty()) {
                    result += prev + "\n";
                }
                line = word + " ";
            }
        }
        if (last) {
            result += line;
        }
        word.clear();
    }
    return result;
}
