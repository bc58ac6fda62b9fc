/*
 * Moves a progress timer's percentage linearly between two given values, through a pointer looked
 * up once at the start.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/2d/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage)
{
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage)
{
    initWithDuration(duration);
    m_from = fromPercentage;
    m_to = toPercentage;
    return true;
}

void ProgressFromTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Null for another kind of node, which turns each update into a no-op.
    m_timer = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t)
{
    if (m_timer == nullptr) {
        return;
    }
    // From 20 to 80, t = 0.25 sets 35; at t = 1 m_to is used directly, free of rounding.
    m_timer->setPercentage(t == 1.0f ? m_to : m_from + (m_to - m_from) * t);
}

ProgressFromTo* ProgressFromTo::clone() const
{
    return create(m_duration, m_from, m_to);
}

ProgressFromTo* ProgressFromTo::reverse() const
{
    return create(m_duration, m_to, m_from);
}

} // namespace engine
