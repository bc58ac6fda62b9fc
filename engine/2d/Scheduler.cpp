/*
 * Runs timed work for each step in a fixed order: actions, then per-frame updates by priority,
 * then interval timers. Entries belong to a target address, and m_entriesByTarget counts the live
 * ones so that calls for unknown targets end early. While a step runs, new entries wait in
 * m_pending and removed ones are only flagged; sweep drops and merges them once no step or walk is
 * active. Targets are not owned, so an owner must unschedule its entries before it dies, as Node's
 * destructor does.
 */
#include "engine/2d/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Node.h"
#include "engine/actions/ActionManager.h"

namespace engine {

double exactStep(float dt)
{
    constexpr double kFrame = 1.0 / 60.0;
    const double d = dt;
    // The float nearest to 1/60 is off by less than 1e-9, an error that would add up in the
    // elapsed sums. Steps within 1e-7 of a sixtieth are therefore taken as exactly that.
    if (std::fabs(d - kFrame) < 1e-7) {
        return kFrame;
    }
    return d;
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Also visits flagged and pending entries, so f has to filter. m_walking is a depth count:
// markRemoved called from f sees it above zero and only flags, which keeps the iterators valid.
template <typename F>
void Scheduler::forEachEntry(F&& f)
{
    // No sweep while the lists are walked; one afterwards.
    ++m_walking;
    for (auto& e : m_updates) f(*e);
    for (auto& e : m_timers) f(*e);
    for (auto& e : m_pending) f(*e);
    --m_walking;
    if (m_walking == 0 && !m_updating) sweep();
}

void Scheduler::add(std::unique_ptr<Entry> entry)
{
    // Order and count are set here and not in insert, because sweep passes waiting entries through
    // insert again and they must be neither renumbered nor counted twice.
    entry->order = m_nextOrder++;
    ++m_entriesByTarget[entry->target];
    insert(std::move(entry));
}

void Scheduler::insert(std::unique_ptr<Entry> entry)
{
    if (m_updating) {
        m_pending.push_back(std::move(entry));
        return;
    }
    if (entry->isUpdate) {
        // Lower priorities come first, and equal ones run in the order they were scheduled.
        // Between entries of priority 0 and 10, a new entry of priority 0 goes in the middle.
        auto it = std::upper_bound(m_updates.begin(), m_updates.end(), entry,
                                   [](const std::unique_ptr<Entry>& l, const std::unique_ptr<Entry>& r) {
                                       if (l->priority != r->priority) return l->priority < r->priority;
                                       return l->order < r->order;
                                   });
        m_updates.insert(it, std::move(entry));
    } else {
        m_timers.push_back(std::move(entry));
    }
}

void Scheduler::markRemoved(Entry& entry)
{
    // A second call for the same entry must not lower the target's count again.
    if (entry.removed) {
        return;
    }
    entry.removed = true;
    auto it = m_entriesByTarget.find(entry.target);
    if (it != m_entriesByTarget.end() && --it->second <= 0) {
        m_entriesByTarget.erase(it);
    }
    m_needsSweep = true;
    if (!m_updating && m_walking == 0) {
        sweep();
    }
}

void Scheduler::sweep()
{
    if (!m_needsSweep && m_pending.empty()) {
        return;
    }
    // Callbacks are destroyed after the lists are consistent again: a callback's captures may
    // release nodes whose destructors unschedule more entries.
    std::vector<std::unique_ptr<Entry>> graveyard;
    for (auto* list : {&m_updates, &m_timers, &m_pending}) {
        for (auto& e : *list) {
            if (e->removed) graveyard.push_back(std::move(e));
        }
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    }
    m_needsSweep = false;
    std::vector<std::unique_ptr<Entry>> pending;
    pending.swap(m_pending);
    for (auto& e : pending) {
        insert(std::move(e));
    }
    graveyard.clear();
}

void Scheduler::scheduleUpdate(Node* node, int priority, bool paused)
{
    if (node == nullptr) {
        return;
    }
    // A target has one update entry at most: scheduling again replaces the old one along with its
    // priority and paused state.
    unscheduleUpdate(node);
    auto entry = std::make_unique<Entry>();
    entry->target = node;
    entry->node = node;
    entry->isUpdate = true;
    entry->priority = priority;
    entry->paused = paused;
    entry->callback = [node](float dt) { node->update(dt); };
    add(std::move(entry));
}

void Scheduler::scheduleUpdate(Callback callback, const void* target, int priority, bool paused)
{
    unscheduleUpdate(target);
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->isUpdate = true;
    entry->priority = priority;
    entry->paused = paused;
    entry->callback = std::move(callback);
    add(std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target)
{
    if (m_entriesByTarget.find(target) == m_entriesByTarget.end()) {
        return;
    }
    forEachEntry([&](Entry& e) {
        if (e.isUpdate && e.target == target) markRemoved(e);
    });
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    // A target has at most one live timer per key, so scheduling a key again restarts its timing.
    unschedule(key, target);
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->callback = std::move(callback);
    entry->key = key;
    entry->interval = std::max(0.0, static_cast<double>(interval));
    entry->delay = std::max(0.0, static_cast<double>(delay));
    entry->repeat = repeat;
    entry->paused = paused;
    add(std::move(entry));
}

void Scheduler::schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key)
{
    // The cast picks the overload that takes const void*; without it this function would call
    // itself.
    schedule(std::move(callback), static_cast<const void*>(target), interval, repeat, delay, paused, key);
    // The entry just added is the last one with this target and key: remember the node.
    auto mark = [&](std::vector<std::unique_ptr<Entry>>& list) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!(*it)->removed && !(*it)->isUpdate && (*it)->target == target && (*it)->key == key) {
                (*it)->node = target;
                return true;
            }
        }
        return false;
    };
    if (!mark(m_pending)) mark(m_timers);
}

void Scheduler::unschedule(const std::string& key, const void* target)
{
    if (m_entriesByTarget.find(target) == m_entriesByTarget.end()) {
        return;
    }
    forEachEntry([&](Entry& e) {
        if (!e.isUpdate && e.target == target && e.key == key) markRemoved(e);
    });
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    if (m_entriesByTarget.find(target) == m_entriesByTarget.end()) {
        return false;
    }
    for (const auto* list : {&m_timers, &m_pending}) {
        for (const auto& e : *list) {
            if (!e->removed && !e->isUpdate && e->target == target && e->key == key) return true;
        }
    }
    return false;
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    if (m_entriesByTarget.find(target) == m_entriesByTarget.end()) {
        return false;
    }
    for (const auto* list : {&m_updates, &m_pending}) {
        for (const auto& e : *list) {
            if (!e->removed && e->isUpdate && e->target == target) return true;
        }
    }
    return false;
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    if (m_entriesByTarget.find(target) == m_entriesByTarget.end()) {
        return;
    }
    forEachEntry([&](Entry& e) {
        if (e.target == target) markRemoved(e);
    });
}

void Scheduler::unscheduleAll()
{
    forEachEntry([&](Entry& e) { markRemoved(e); });
}

void Scheduler::pauseTarget(const void* target)
{
    if (m_entriesByTarget.find(target) == m_entriesByTarget.end()) {
        return;
    }
    forEachEntry([&](Entry& e) {
        // runEntry leaves before adding dt to a paused entry, so a timer later resumes with the
        // wait it had left.
        if (e.target == target) e.paused = true;
    });
}

void Scheduler::resumeTarget(const void* target)
{
    if (m_entriesByTarget.find(target) == m_entriesByTarget.end()) {
        return;
    }
    forEachEntry([&](Entry& e) {
        if (e.target == target) e.paused = false;
    });
}

bool Scheduler::isTargetPaused(const void* target) const
{
    // The result is true only if the target has live entries and all of them are paused; a target
    // without entries counts as not paused.
    bool any = false;
    for (const auto* list : {&m_updates, &m_timers, &m_pending}) {
        for (const auto& e : *list) {
            if (e->removed || e->target != target) continue;
            if (!e->paused) return false;
            any = true;
        }
    }
    return any;
}

void Scheduler::runEntry(Entry& entry, double dt)
{
    if (entry.removed || entry.paused) {
        return;
    }
    float argument = static_cast<float>(dt);
    if (!entry.isUpdate) {
        entry.elapsed += dt;
        // A delay replaces the interval for the first run only; with a delay of 0 the first run
        // waits one interval.
        const double threshold = (entry.timesRun == 0 && entry.delay > 0.0) ? entry.delay : entry.interval;
        // Frame-exact: run on the step nearest to the threshold (half a step of tolerance).
        if (entry.elapsed + dt * 0.5 < threshold) {
            return;
        }
        argument = static_cast<float>(entry.elapsed);
        // The remainder, negative after an early run, carries over so that rounding to whole steps
        // does not drift. With steps of a sixtieth and an interval of 0.04, the timer first runs
        // on step 2 at 0.0333, leaving -0.0067, and next on step 5 at 0.0433.
        entry.elapsed -= threshold;
        if (entry.elapsed < -dt) entry.elapsed = 0.0;
        ++entry.timesRun;
        // repeat counts the calls after the first: with a repeat of 2, the third run brings
        // timesRun to 3 and is the last.
        if (entry.repeat != kRepeatForever && entry.timesRun > entry.repeat) {
            // Last call: the entry goes before the callback runs, so that the callback may
            // schedule the same key again.
            Callback callback = std::move(entry.callback);
            Node* node = entry.node;
            markRemoved(entry);
            if (node) node->retain();
            callback(argument);
            if (node) node->release();
            return;
        }
    }
    Node* node = entry.node;
    // The callback may drop the last other reference to its node, so this one keeps the node alive
    // until the call returns.
    if (node) node->retain();
    // Copy: the callback may unschedule (and so replace) its own entry.
    Callback callback = entry.callback;
    callback(argument);
    if (node) node->release();
}

void Scheduler::update(float dt)
{
    step(dt, false);
}

void Scheduler::updateWhilePaused(float dt)
{
    step(dt, true);
}

void Scheduler::step(float dt, bool onlyWhilePaused)
{
    const double length = exactStep(dt);
    // A callback may start a step of its own. Restoring the former value, not plain false, keeps
    // the inner step from sweeping lists that the outer one is still walking.
    const bool nested = m_updating;
    m_updating = true;
    if (m_actionManager) {
        if (onlyWhilePaused) {
            m_actionManager->updateWhilePaused(dt);
        } else {
            m_actionManager->update(dt);
        }
    }
    auto runs = [onlyWhilePaused](const Entry& entry) {
        // In a paused step an entry without a node does not run, since there are no ancestors to
        // ask.
        return !onlyWhilePaused || (entry.node != nullptr && entry.node->stepsWhilePaused());
    };
    // The lists do not change size during the walk (new entries wait in m_pending).
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        if (runs(*m_updates[i])) runEntry(*m_updates[i], length);
    }
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        if (runs(*m_timers[i])) runEntry(*m_timers[i], length);
    }
    m_updating = nested;
    if (!m_updating && m_walking == 0) {
        sweep();
    }
}

} // namespace engine
