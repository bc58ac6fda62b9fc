/*
 * Captures nest: each remembers the one before it and restores it, so destroy them in reverse
 * order.
 */
#include "engine/base/LogCapture.h"

namespace engine {

LogCapture::LogCapture()
    : m_previous(s_current)
{
    s_current = this;
}

LogCapture::~LogCapture()
{
    s_current = m_previous;
}

} // namespace engine
