/*
 * Bends an inner action's progress by a power: rate 2 turns t = 0.5 into 0.25.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseIn>(action, rate);
}

bool EaseIn::init(ActionInterval* action, float rate)
{
    m_rate = rate;
    return ActionEase::init(action);
}

float EaseIn::ease(float t) const
{
    return std::pow(t, m_rate);
}

EaseIn* EaseIn::clone() const
{
    return create(m_inner->clone(), m_rate);
}

EaseIn* EaseIn::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    // Rate 2 becomes 0.5; null if the inner action has no reverse or the rate is 0.
    return (r && m_rate != 0.0f) ? create(r, 1.0f / m_rate) : nullptr;
}

} // namespace engine
