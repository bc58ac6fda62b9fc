/*
 * Flips the target's visibility on each update call, so the result depends on the state found
 * then.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/2d/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create()
{
    return createAutoreleased<ToggleVisibility>();
}

void ToggleVisibility::update(float t)
{
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const
{
    return create();
}

} // namespace engine
