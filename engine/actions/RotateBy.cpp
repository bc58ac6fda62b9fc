/*
 * Turns the target by a fixed angle from the rotation it has when the action starts: from 30 with
 * a delta of 90, t = 0.5 sets 75.
 */
#include "engine/actions/RotateBy.h"

#include "engine/2d/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    return createAutoreleased<RotateBy>(duration, deltaAngle);
}

bool RotateBy::init(float duration, float deltaAngle)
{
    initWithDuration(duration);
    m_delta = deltaAngle;
    return true;
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    // Works from m_start each time, so rounding does not build up between updates.
    if (m_target) m_target->setRotation(t == 1.0f ? m_start + m_delta : m_start + m_delta * t);
}

RotateBy* RotateBy::clone() const
{
    return create(m_duration, m_delta);
}

RotateBy* RotateBy::reverse() const
{
    return create(m_duration, -m_delta);
}

} // namespace engine
