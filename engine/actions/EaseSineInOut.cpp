/*
 * Starts and ends an inner action slowly along half a cosine wave: 0.25 becomes about 0.15, while
 * 0.5 stays 0.5.
 */
#include "engine/actions/EaseSineInOut.h"

#include <cmath>

namespace engine {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseSineInOut>(action);
}

float EaseSineInOut::ease(float t) const
{
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

EaseSineInOut* EaseSineInOut::clone() const
{
    return create(m_inner->clone());
}

EaseSineInOut* EaseSineInOut::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    // Null if the inner action has no reverse.
    return r ? create(r) : nullptr;
}

} // namespace engine
