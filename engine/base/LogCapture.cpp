#include "engine/base/LogCapture.h"

namespace engine {

LogCapture::LogCapture(Lines lines)
    : m_previous(s_current)
{
    // What stderr held back belongs before the captured lines.
    flushLogRepeats();
    if (lines == Lines::AsPrinted) {
        m_repeats.emplace();
    }
    s_current = this;
}

LogCapture::~LogCapture()
{
    s_current = m_previous;
}

void LogCapture::take(const std::string& line)
{
    m_text += m_repeats ? m_repeats->take(line) : line;
}

void LogCapture::flushRepeats()
{
    if (m_repeats) {
        m_text += m_repeats->flush();
    }
}

} // namespace engine
