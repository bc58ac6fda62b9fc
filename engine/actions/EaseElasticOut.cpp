/*
 * Eases an inner action along a decaying sine that overshoots 1 before settling.
 */
#include "engine/actions/EaseElasticOut.h"

#include <cmath>

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createAutoreleased<EaseElasticOut>(action, period);
}

bool EaseElasticOut::init(ActionInterval* action, float period)
{
    // Zero or negative periods become 0.3, since ease divides by the period.
    m_period = period > 0.0f ? period : 0.3f;
    return ActionEase::init(action);
}

float EaseElasticOut::ease(float t) const
{
    // Keeps the end exact: at t = 1 the formula can still be off by up to 2^-10.
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    const float s = m_period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / m_period) + 1.0f;
}

EaseElasticOut* EaseElasticOut::clone() const
{
    return create(m_inner->clone(), m_period);
}

} // namespace engine
