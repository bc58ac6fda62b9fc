#include "Classes/shell/WordWrap.h"

#include "engine/formats/BMFontData.h"

namespace {

bool isSentenceMark(char c)
{
    return c == ',' || c == '.' || c == '?' || c == '!';
}

} // namespace

std::string WordWrap::wrap(const engine::BMFontData& font, const char* text, int width, int minRoom)
{
    const std::string source = text ? text : "";
    const float limit = static_cast<float>(width);
    std::string result;
    std::string line;
    std::string prev;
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
        prev = line;
        line = line + word + " ";
        if (font.textWidth(line) > limit) {
            const int wordWidth = static_cast<int>(font.textWidth(word));
            const int lineWidth = static_cast<int>(font.textWidth(line));
            if (minRoom < wordWidth + width - lineWidth) {
                // Enough room is left on this line to be worth filling: split the word.
                result += prev;
                for (std::size_t j = 0; j < word.size(); ++j) {
                    result += word[j];
                    prev += word[j];
                    if (j + 1 == word.size()) {
                        result += "\n";
                        line.clear();
                        prev.clear();
                        break;
                    }
                    if (font.textWidth(prev) > limit) {
                        result += isSentenceMark(word[j]) || isSentenceMark(word[j + 1]) ? "\n" : "-\n";
                        line = word.substr(j + 1) + " ";
                        prev.clear();
                        break;
                    }
                }
            } else {
                result += prev;
                result += "\n";
                prev.clear();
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
