/*
 * Runs its parts side by side. startWithTarget starts them together, advanceTo gives each
 * unfinished part the same elapsed time and stops it once it finishes, and the group is done when
 * a pass leaves no part running.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionParts.h"

namespace engine {

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return createWithVector({first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    const auto parts = withoutNulls(actions);
    if (parts.empty()) {
        return false;
    }
    float duration = 0.0f;
    for (FiniteTimeAction* a : parts) {
        m_actions.emplace_back(a);
        // Parts of 1 and 3 seconds give a group of 3.
        duration = std::max(duration, a->getDuration());
    }
    m_duration = duration;
    return true;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (auto& a : m_actions) a->startWithTarget(target);
}

void Spawn::stop()
{
    for (auto& a : m_actions) {
        // Finished parts were already stopped in advanceTo; this avoids a second stop.
        if (!a->isDone()) a->stop();
    }
    ActionInterval::stop();
}

void Spawn::advanceTo(double elapsed, double tolerance)
{
    if (m_done) {
        return;
    }
    m_elapsed = elapsed;
    bool allDone = true;
    // The copied RefPtrs keep the parts alive through their callbacks.
    auto parts = m_actions;
    for (auto& a : parts) {
        if (a->isDone()) continue;
        a->advanceTo(elapsed, tolerance);
        if (a->isDone()) {
            a->stop();
        } else {
            allDone = false;
        }
    }
    m_done = allDone;
}

void Spawn::update(float t)
{
    advanceTo(static_cast<double>(t) * m_duration, t >= 1.0f ? 1e-9 : 0.0);
}

Spawn* Spawn::clone() const
{
    return createWithVector(clonesOf(m_actions));
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> parts;
    for (const auto& a : m_actions) {
        FiniteTimeAction* r = a->reverse();
        // A single part without a reverse makes the whole group irreversible.
        if (r == nullptr) return nullptr;
        parts.push_back(r);
    }
    return createWithVector(parts);
}

} // namespace engine
