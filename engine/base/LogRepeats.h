#pragma once

#include <deque>
#include <string>

namespace engine {

// Folds lines that come again and again into a count, so that a fault retried every frame fills
// neither the terminal nor the disk. A line equal to one of the last few different lines (a
// failure often comes with a line or two of its consequences, in a loop) is held back and
// counted; the counts are printed when a new line comes, at the end of the run, and every
// kSummaryEvery lines held back, so that nothing stays hidden however long the loop runs.
class LogRepeats {
public:
    static constexpr std::size_t kRecentLines = 4;
    static constexpr long kSummaryEvery = 1000;

    // What to print for `line` (one line ending in '\n'): the line, after the counts held back;
    // a count alone; or nothing.
    std::string take(const std::string& line);
    // The counts held back, as lines; nothing is held back afterwards.
    std::string flush();

private:
    struct Recent {
        std::string line;
        long heldBack = 0;
    };
    static std::string summaryOf(Recent& recent);

    std::deque<Recent> m_recent;
};

} // namespace engine
