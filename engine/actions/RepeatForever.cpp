/*
 * Restarts an inner interval action whenever it finishes. step adds frame time to m_elapsed and
 * hands the inner action the time since m_cycleStart, which moves on by exactly one duration per
 * cycle, so any overshoot counts towards the next cycle.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/2d/Scheduler.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    if (action == nullptr) {
        return false;
    }
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0.0;
    m_cycleStart = 0.0;
    m_inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt)
{
    const double s = exactStep(dt);
    const double tolerance = s * 0.5;
    const double d = m_inner->getDuration();
    m_elapsed += s;
    RefPtr<ActionInterval> inner = m_inner;
    // Bounds the number of cycles one long step can run through.
    for (int guard = 0; guard < 64; ++guard) {
        inner->advanceTo(m_elapsed - m_cycleStart, tolerance);
        // A target cleared during the advance ends the loop here, before the inner action could be
        // restarted on no node.
        if (!inner->isDone() || m_target == nullptr) {
            break;
        }
        inner->stop();
        m_cycleStart += d;
        inner->startWithTarget(m_target);
        if (d < s) {
            // Cycles shorter than a step run once per step.
            m_cycleStart = m_elapsed;
            break;
        }
    }
}

RepeatForever* RepeatForever::clone() const
{
    return create(m_inner->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    return r ? create(r) : nullptr;
}

} // namespace engine
