/*
 * Puts the target at a stored position in one jump on update; without a target the update does
 * nothing.
 */
#include "engine/actions/Place.h"

#include "engine/2d/Node.h"

namespace engine {

Place* Place::create(const Vec2& position)
{
    return createAutoreleased<Place>(position);
}

bool Place::init(const Vec2& position)
{
    m_position = position;
    return true;
}

void Place::update(float t)
{
    if (m_target) m_target->setPosition(m_position);
}

Place* Place::clone() const
{
    return create(m_position);
}

} // namespace engine
