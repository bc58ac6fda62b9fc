/*
 * Runs its parts in order on one timeline. init lays out the start offset of each part, and
 * advanceTo moves m_current forward, starting, advancing and stopping parts until one is
 * unfinished or the list ends. m_currentStarted tells both advanceTo and stop whether the current
 * part has been started.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/ActionParts.h"

namespace engine {

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return createWithVector({first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    const auto parts = withoutNulls(actions);
    if (parts.empty()) {
        return false;
    }
    // Durations 1, 0 and 2 give starts 0, 1 and 1 and a total of 3.
    double start = 0.0;
    for (FiniteTimeAction* a : parts) {
        m_actions.emplace_back(a);
        m_starts.push_back(start);
        start += static_cast<double>(a->getDuration());
    }
    m_duration = static_cast<float>(start);
    return true;
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop()
{
    // Parts before m_current were stopped as they ended, and later ones have not been started.
    if (m_currentStarted && m_current < m_actions.size()) {
        m_actions[m_current]->stop();
        m_currentStarted = false;
    }
    ActionInterval::stop();
}

void Sequence::advanceTo(double elapsed, double tolerance)
{
    if (m_done) {
        return;
    }
    m_elapsed = elapsed;
    while (m_current < m_actions.size()) {
        // Kept alive through the part's callbacks.
        RefPtr<FiniteTimeAction> part = m_actions[m_current];
        // Starting a part only when its turn comes lets it read the state the earlier parts left
        // on the target.
        if (!m_currentStarted) {
            part->startWithTarget(m_target);
            m_currentStarted = true;
        }
        // With durations 1 and 2, an elapsed time of 1.5 finishes the first part and gives the
        // second 0.5 in the same call.
        part->advanceTo(elapsed - m_starts[m_current], tolerance);
        if (!part->isDone()) {
            return;
        }
        part->stop();
        ++m_current;
        m_currentStarted = false;
    }
    m_done = true;
}

void Sequence::update(float t)
{
    // Driven by progress (inside an ease): forward only.
    advanceTo(static_cast<double>(t) * m_duration, t >= 1.0f ? 1e-9 : 0.0);
}

Sequence* Sequence::clone() const
{
    return createWithVector(clonesOf(m_actions));
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> parts;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One part without a reverse makes the whole sequence irreversible.
        if (r == nullptr) return nullptr;
        parts.push_back(r);
    }
    return createWithVector(parts);
}

} // namespace engine
