/*
 * Plays one inner action a set number of times back to back on a single timeline. startWithTarget
 * begins the first run, and advanceTo then stops and restarts the inner action for as many runs as
 * the elapsed time covers. update reaches the same path from a progress fraction.
 */
#include "engine/actions/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    if (action == nullptr) {
        return false;
    }
    m_inner = action;
    m_times = times;
    m_duration = action->getDuration() * static_cast<float>(times);
    return true;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_count = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop()
{
    if (m_count < m_times && !m_inner->isDone()) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::advanceTo(double elapsed, double tolerance)
{
    if (m_done) {
        return;
    }
    m_elapsed = elapsed;
    const double d = m_inner->getDuration();
    RefPtr<FiniteTimeAction> inner = m_inner;
    while (m_count < m_times) {
        // Time past the end of a run goes to the next one: with d = 2 and elapsed = 5, the third
        // run (m_count 2) receives 5 - 4 = 1.
        inner->advanceTo(elapsed - d * m_count, tolerance);
        if (!inner->isDone()) {
            return;
        }
        inner->stop();
        ++m_count;
        if (m_count < m_times) inner->startWithTarget(m_target);
    }
    m_done = true;
}

void Repeat::update(float t)
{
    advanceTo(static_cast<double>(t) * m_duration, t >= 1.0f ? 1e-9 : 0.0);
}

Repeat* Repeat::clone() const
{
    return create(m_inner->clone(), m_times);
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

} // namespace engine
