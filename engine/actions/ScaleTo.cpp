/*
 * Moves the target's x and y scale linearly from their values at start to fixed end values.
 * startWithTarget captures the start and the differences, and update writes the interpolated
 * scale.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/2d/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    initWithDuration(duration);
    m_endX = scaleX;
    m_endY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t)
{
    if (m_target == nullptr) {
        return;
    }
    // Writes the stored end itself, because start plus delta can miss it by a float rounding
    // error.
    if (t == 1.0f) {
        m_target->setScaleX(m_endX);
        m_target->setScaleY(m_endY);
        return;
    }
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleTo* ScaleTo::clone() const
{
    // The clone reads its own start scale when it is started.
    return create(m_duration, m_endX, m_endY);
}

} // namespace engine
