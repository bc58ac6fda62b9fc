/*
 * Moves to a fixed point along MoveBy's line, with the delta worked out at the start.
 */
#include "engine/actions/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position)
{
    initWithDuration(duration);
    m_destination = position;
    return true;
}

void MoveTo::startWithTarget(Node* target)
{
    // Must come first: it sets m_start, which the delta needs.
    MoveBy::startWithTarget(target);
    m_delta = m_destination - m_start;
    // Avoids the rounding of start plus delta.
    m_end = m_destination;
}

MoveTo* MoveTo::clone() const
{
    return create(m_duration, m_destination);
}

} // namespace engine
