/*
 * Makes the target invisible on update, or does nothing without a target; the reverse is a Show.
 */
#include "engine/actions/Hide.h"

#include "engine/2d/Node.h"
#include "engine/actions/Show.h"

namespace engine {

Hide* Hide::create()
{
    return createAutoreleased<Hide>();
}

void Hide::update(float t)
{
    if (m_target) m_target->setVisible(false);
}

Hide* Hide::clone() const
{
    return create();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

} // namespace engine
