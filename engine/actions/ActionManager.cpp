/*
 * Keeps a list of entries, each pairing a retained action with its target, and steps them in list
 * order. Removal only flags an entry; sweep() compacts the list and releases the actions, at once
 * when no walk is in progress, otherwise when the outermost walk ends. A count of live entries per
 * target lets the per-target calls return early for nodes without actions.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/2d/Node.h"
#include "engine/actions/Action.h"

namespace engine {

struct ActionManager::Entry {
    Action* action = nullptr;  // retained
    // Not retained by the entry; step() holds it only while this action is being stepped.
    Node* target = nullptr;
    bool paused = false;
    bool removed = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    for (Entry* e : m_entries) {
        e->action->release();
        delete e;
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr) {
        return;
    }
    auto* entry = new Entry;
    entry->action = action;
    entry->target = target;
    entry->paused = paused;
    action->retain();
    m_entries.push_back(entry);
    ++m_countByTarget[target];
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Entry* entry)
{
    // Keeps the count right when an entry is marked twice. With two live actions the count goes
    // from 2 to 1, then the key is erased, which is what makes hasTarget() false.
    if (entry->removed) {
        return;
    }
    entry->removed = true;
    auto it = m_countByTarget.find(entry->target);
    if (it != m_countByTarget.end() && --it->second <= 0) {
        m_countByTarget.erase(it);
    }
    m_needsSweep = true;
    if (!m_updating) {
        sweep();
    }
}

void ActionManager::sweep()
{
    if (!m_needsSweep) {
        return;
    }
    // Cleared before the releases below, so that a removal triggered by a destructor can set it
    // again and sweep the already compacted list.
    m_needsSweep = false;
    std::vector<Action*> dropped;
    // Survivors slide to the front in order: A, B (removed), C becomes A, C, and the leftover tail
    // is erased.
    auto out = m_entries.begin();
    for (Entry* e : m_entries) {
        if (e->removed) {
            dropped.push_back(e->action);
            delete e;
        } else {
            *out++ = e;
        }
    }
    m_entries.erase(out, m_entries.end());
    // Released last: an action's destructor may release nodes, whose destructors come back here.
    for (Action* a : dropped) {
        a->release();
    }
}

void ActionManager::removeAction(Action* action)
{
    if (action == nullptr) {
        return;
    }
    for (Entry* e : m_entries) {
        if (e->action == action && !e->removed) {
            // Marking may sweep at once and delete this entry, so the loop must not go on.
            markRemoved(e);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (!hasTarget(target)) {
        return;
    }
    for (Entry* e : m_entries) {
        if (!e->removed && e->target == target && e->action->getTag() == tag) {
            markRemoved(e);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (!hasTarget(target)) {
        return;
    }
    // The raised flag holds back the sweep in markRemoved(), which would otherwise reshape the
    // list under this loop. Restoring the old value leaves the sweep to an outer walk if there is
    // one.
    const bool wasUpdating = m_updating;
    m_updating = true;
    for (Entry* e : m_entries) {
        if (e->target == target) markRemoved(e);
    }
    m_updating = wasUpdating;
    if (!m_updating) sweep();
}

void ActionManager::removeAllActions()
{
    const bool wasUpdating = m_updating;
    m_updating = true;
    for (Entry* e : m_entries) markRemoved(e);
    m_updating = wasUpdating;
    if (!m_updating) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (!hasTarget(target)) {
        return nullptr;
    }
    for (Entry* e : m_entries) {
        if (!e->removed && e->target == target && e->action->getTag() == tag) return e->action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    auto it = m_countByTarget.find(target);
    return it == m_countByTarget.end() ? 0 : static_cast<std::size_t>(it->second);
}

std::size_t ActionManager::getNumberOfRunningActions() const
{
    std::size_t n = 0;
    for (const Entry* e : m_entries) {
        if (!e->removed) ++n;
    }
    return n;
}

void ActionManager::pauseTarget(Node* target)
{
    if (!hasTarget(target)) return;
    for (Entry* e : m_entries) {
        if (e->target == target) e->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    if (!hasTarget(target)) return;
    for (Entry* e : m_entries) {
        if (e->target == target) e->paused = false;
    }
}

bool ActionManager::hasTarget(const Node* target) const
{
    return m_countByTarget.find(target) != m_countByTarget.end();
}

void ActionManager::update(float dt)
{
    step(dt, false);
}

void ActionManager::updateWhilePaused(float dt)
{
    step(dt, true);
}

void ActionManager::step(float dt, bool onlyWhilePaused)
{
    const bool nested = m_updating;
    m_updating = true;
    // Actions added during this walk are appended and first step on the next frame.
    const std::size_t count = m_entries.size();
    // Walks by index because an addAction() from a callback may reallocate the vector; the entries
    // themselves stay where they are.
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = m_entries[i];
        // The removed flag is tested first, so the target of a removed entry, which may be gone,
        // is not touched.
        if (e->removed || e->paused || (onlyWhilePaused && !e->target->stepsWhilePaused())) {
            continue;
        }
        Action* action = e->action;
        Node* target = e->target;
        // Both stay alive for the step even if a callback removes the node or the action.
        target->retain();
        action->retain();
        action->step(dt);
        // A callback may have removed the action during its own step; it then gets no stop() here.
        if (!e->removed && action->isDone()) {
            action->stop();
            markRemoved(e);
        }
        action->release();
        target->release();
    }
    m_updating = nested;
    if (!m_updating) {
        sweep();
    }
}

} // namespace engine
