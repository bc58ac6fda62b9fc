/*
 * Filters captured log text down to the lines that match no routine template, counts them, and
 * keeps the first ten different ones with their own counts. Raw text enters through take, other
 * digests through merge, and write and read carry a digest across as text. The total is held apart
 * from the kept lines, so lines that find no room still count and report can tell whether its list
 * is complete.
 */
#include "LogDigest.h"

#include <cctype>
#include <charconv>
#include <ostream>
#include <sstream>
#include <string_view>

namespace {

// The game's tracing lines as templates: '#' stands for a number, '*' for the rest of the line.
const char* const kRoutineLines[] = {
    "attack1 complete",
    "创建一个armture",
    "释放一个armture",
    "创建HeroFactory",
    "释放掉HeroFactory",
    "~HeroLine",
    "~MusicUtils()",
    "array heroes id = #",
    "  the name  = *",
    "hero random = #",
    "enemy anim status = #",
    "evt = *",
    "package  id = #",
    "package表中有#个英雄",
    "添加一个id＝#的英雄",
    "id = #,package_id =#",
    "#,#,#,#,##",
    "saveTaskSave",
    "refreshTask",
    "Random_big!!----------------------------------random--hero_nums = #",
    "_tmpLevel0Cnt = #,_tmpLevel1Cnt = #",
    "m_nTab_id = #",
    "出场英雄 = #",
    "date->m_nLevelDifficulty = #",
    "user date = *",
    "width = #,height=#",
    "the money =#",
    "the money =#,coin =#",
    "the end price =#",
    "the end price =#,coin = #",
    "升级！！！！！",
};

// The space at the end of each prefix keeps the two apart: a line starting "log-lines " does not
// start with "log-line ".
constexpr std::string_view kCountLine = "log-lines ";
constexpr std::string_view kTextLine = "log-line ";

// A number at the front of `text`: an optional sign, digits, optionally a fraction.
std::size_t numberLength(std::string_view text)
{
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t firstDigit = i;
    // The cast matters because isdigit is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    if (i == firstDigit) {
        return 0;
    }
    // The point belongs to the number only when a digit follows: "3.5" has length 3, "3." has
    // length 1, and a lone "-" has length 0.
    if (i + 1 < text.size() && text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
    }
    return i;
}

// The template must cover the whole line unless it reaches a '*', which accepts whatever is left
// and ignores the rest of the template.
bool matches(std::string_view pattern, std::string_view line)
{
    while (!pattern.empty()) {
        if (pattern.front() == '*') {
            return true;
        }
        if (pattern.front() == '#') {
            // Numbers can follow each other ("%d%d"); a run of digits is split at any point.
            const std::size_t length = numberLength(line);
            // The longest number is tried first, then shorter ones. For "##" against "12", taking
            // 12 leaves nothing for the second mark, so the retry takes 1 and leaves 2.
            for (std::size_t take = length; take > 0; --take) {
                // A shortened piece must still be a number in itself: "3.5" cut to "3." is passed
                // over.
                if (numberLength(line.substr(0, take)) == take && matches(pattern.substr(1), line.substr(take))) {
                    return true;
                }
            }
            return false;
        }
        if (line.empty() || line.front() != pattern.front()) {
            return false;
        }
        pattern.remove_prefix(1);
        line.remove_prefix(1);
    }
    return line.empty();
}

} // namespace

bool LogDigest::isRoutine(const std::string& line)
{
    for (const char* pattern : kRoutineLines) {
        if (matches(pattern, line)) {
            return true;
        }
    }
    return false;
}

void LogDigest::take(const std::string& logText)
{
    std::istringstream in(logText);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && !isRoutine(line)) {
            ++m_count;
            keep(line, 1);
        }
    }
}

void LogDigest::keep(const std::string& text, long count)
{
    for (Line& kept : m_lines) {
        if (kept.text == text) {
            kept.count += count;
            return;
        }
    }
    // When the list is full a new text is dropped, while texts already in it go on counting. The
    // total is the caller's business, so nothing is added to it here.
    if (m_lines.size() < kShownLines) {
        m_lines.push_back(Line{text, count});
    }
}

void LogDigest::merge(const LogDigest& other)
{
    // The total is added directly, so it stays right even when some of the other digest's texts
    // find no room here.
    m_count += other.m_count;
    for (const Line& line : other.m_lines) {
        keep(line.text, line.count);
    }
}

bool LogDigest::showsEveryLine() const
{
    long shown = 0;
    for (const Line& line : m_lines) {
        shown += line.count;
    }
    // The sums differ as soon as a text was dropped: ten kept lines seen once each against a total
    // of 12 means two are not shown.
    return shown == m_count;
}

std::string LogDigest::report(const std::string& prefix) const
{
    if (m_count == 0) {
        return "";
    }
    std::ostringstream out;
    out << prefix << m_count << (m_count == 1 ? " warning or error" : " warnings and errors")
        << " in the game's log: the figures may rest on damaged data. "
        << (showsEveryLine() ? "They are" : "The first " + std::to_string(kShownLines) + " different lines are")
        << ", with how often each came:\n";
    for (const Line& line : m_lines) {
        out << prefix << "  " << line.text << "  (x" << line.count << ")\n";
    }
    return out.str();
}

void LogDigest::write(std::ostream& out) const
{
    out << kCountLine << m_count << '\n';
    for (const Line& line : m_lines) {
        out << kTextLine << line.count << ' ' << line.text << '\n';
    }
}

namespace {

// A count at the front of `text`, and the text after it and one space.
bool splitCount(std::string_view text, long& count, std::string_view& rest)
{
    // from_chars works within the given bounds, so the view needs no terminating zero. Missing
    // digits and a number too big for long are both refused.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (failure != std::errc() || count < 0) {
        return false;
    }
    rest = text.substr(static_cast<std::size_t>(end - text.data()));
    // Only one space is the separator; further spaces belong to the logged text and must survive,
    // or the same line would no longer compare equal in keep.
    if (rest.starts_with(' ')) {
        rest.remove_prefix(1);
    }
    return true;
}

} // namespace

bool LogDigest::read(const std::string& line)
{
    std::string_view view(line);
    long count = 0;
    std::string_view text;
    // Nothing may follow the number on a count line. The count is added, not assigned, so several
    // written digests can be read into one.
    if (view.starts_with(kCountLine) && splitCount(view.substr(kCountLine.size()), count, text) && text.empty()) {
        m_count += count;
        return true;
    }
    if (view.starts_with(kTextLine) && splitCount(view.substr(kTextLine.size()), count, text) && !text.empty()) {
        // Only the kept line grows here, since the count line already carries the total; adding to
        // both would count these lines twice.
        keep(std::string(text), count);
        return true;
    }
    return false;
}
