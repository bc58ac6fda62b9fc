#include "engine/base/LogRepeats.h"

namespace engine {

std::string LogRepeats::take(const std::string& line)
{
    for (Recent& recent : m_recent) {
        if (recent.line != line) {
            continue;
        }
        ++recent.heldBack;
        return recent.heldBack >= kSummaryEvery ? summaryOf(recent) : std::string();
    }
    std::string printed = flush();
    m_recent.push_back(Recent{line, 0});
    if (m_recent.size() > kRecentLines) {
        m_recent.pop_front();
    }
    return printed + line;
}

std::string LogRepeats::flush()
{
    std::string printed;
    for (Recent& recent : m_recent) {
        if (recent.heldBack > 0) {
            printed += summaryOf(recent);
        }
    }
    return printed;
}

// A line held back once is simply printed again: a count would only make the log longer.
std::string LogRepeats::summaryOf(Recent& recent)
{
    const long times = recent.heldBack;
    recent.heldBack = 0;
    return times == 1 ? recent.line : "… repeated " + std::to_string(times) + " times: " + recent.line;
}

} // namespace engine
