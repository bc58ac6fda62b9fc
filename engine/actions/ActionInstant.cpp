/*
 * Performs the action through a single update(1) and ignores later advances.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::advanceTo(double elapsed, double tolerance)
{
    if (m_done) {
        return;
    }
    m_elapsed = elapsed;
    m_done = true;
    update(1.0f);
}

} // namespace engine
