/*
 * Bends an inner action's progress by the inverse of the rate: rate 2 turns t = 0.25 into 0.5.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseOut>(action, rate);
}

bool EaseOut::init(ActionInterval* action, float rate)
{
    m_rate = rate;
    return ActionEase::init(action);
}

float EaseOut::ease(float t) const
{
    // Rate 0 has no inverse, so progress passes unchanged.
    return m_rate == 0.0f ? t : std::pow(t, 1.0f / m_rate);
}

EaseOut* EaseOut::clone() const
{
    return create(m_inner->clone(), m_rate);
}

EaseOut* EaseOut::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    // Null for rate 0 too, not only for an irreversible inner action.
    return (r && m_rate != 0.0f) ? create(r, 1.0f / m_rate) : nullptr;
}

} // namespace engine
