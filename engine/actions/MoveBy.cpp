/*
 * Moves a node along a line between two absolute points, fixed when the action starts. Each update
 * first shifts both points by any outside movement since the last one.
 */
#include "engine/actions/MoveBy.h"

#include "engine/2d/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta)
{
    initWithDuration(duration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
    m_end = m_start + m_delta;
}

void MoveBy::update(float t)
{
    if (m_target == nullptr) {
        return;
    }
    const Vec2 current = m_target->getPosition();
    if (!(current == m_previous)) {
        // Somebody else moved the node: keep their change and add ours.
        const Vec2 diff = current - m_previous;
        // With a line from 0 to 10 and the node pushed from 5 to 8, the line becomes 3 to 13.
        m_start += diff;
        m_end += diff;
    }
    const Vec2 position = t == 1.0f ? m_end : m_start + m_delta * t;
    m_target->setPosition(position);
    // Read back from the node, so a position it stored differently is not mistaken for an outside
    // move.
    m_previous = m_target->getPosition();
}

MoveBy* MoveBy::clone() const
{
    return create(m_duration, m_delta);
}

MoveBy* MoveBy::reverse() const
{
    return create(m_duration, Vec2(-m_delta.x, -m_delta.y));
}

} // namespace engine
