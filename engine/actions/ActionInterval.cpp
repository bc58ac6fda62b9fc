/*
 * Stores an interval's duration, turning a negative one into 0.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration)
{
    m_duration = std::max(0.0f, duration);
    return true;
}

} // namespace engine
