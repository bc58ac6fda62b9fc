/*
 * Adds up frame steps and turns the elapsed time into progress for update, until the done flag
 * stops it; a new start clears both.
 */
#include "engine/actions/FiniteTimeAction.h"

#include <algorithm>

#include "engine/2d/Scheduler.h"

namespace engine {

void FiniteTimeAction::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0.0;
    m_done = false;
}

void FiniteTimeAction::step(float dt)
{
    if (m_done) {
        return;
    }
    const double stepLength = exactStep(dt);
    m_elapsed += stepLength;
    advanceTo(m_elapsed, stepLength * 0.5);
}

void FiniteTimeAction::advanceTo(double elapsed, double tolerance)
{
    if (m_done) {
        return;
    }
    m_elapsed = elapsed;
    if (elapsed + tolerance >= static_cast<double>(m_duration)) {
        // Set before update, so a nested step from inside it returns at once.
        m_done = true;
        update(1.0f);
        return;
    }
    update(static_cast<float>(std::max(0.0, elapsed) / static_cast<double>(m_duration)));
}

} // namespace engine
