/*
 * Detaches the target from its parent when update runs, passing on the stored cleanup flag, which
 * clones carry over.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/2d/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup)
{
    m_cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float t)
{
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(m_cleanup);
}

} // namespace engine
