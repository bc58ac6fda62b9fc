/*
 * Scales the target by factors of its starting scale, turning them at start into the absolute end
 * values that ScaleTo::update interpolates towards.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/2d/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleBy();
    action->initBy(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool ScaleBy::initBy(float duration, float scaleX, float scaleY)
{
    initWithDuration(duration);
    m_byX = scaleX;
    m_byY = scaleY;
    return true;
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // The end is known only now: a start of 2 and a factor of 1.5 give an end of 3 and a delta of
    // 1.
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

ScaleBy* ScaleBy::clone() const
{
    return create(m_duration, m_byX, m_byY);
}

ScaleBy* ScaleBy::reverse() const
{
    // A factor of 2 reverses to 0.5, but zero has no inverse.
    if (m_byX == 0.0f || m_byY == 0.0f) return nullptr;
    return create(m_duration, 1.0f / m_byX, 1.0f / m_byY);
}

} // namespace engine
