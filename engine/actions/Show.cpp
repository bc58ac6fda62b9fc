/*
 * Makes the target visible when update runs; its reverse is a Hide, so reversing a sequence swaps
 * the two.
 */
#include "engine/actions/Show.h"

#include "engine/2d/Node.h"
#include "engine/actions/Hide.h"

namespace engine {

Show* Show::create()
{
    return createAutoreleased<Show>();
}

void Show::update(float t)
{
    if (m_target) m_target->setVisible(true);
}

Show* Show::clone() const
{
    return create();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

} // namespace engine
