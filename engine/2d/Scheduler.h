#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;
class Node;

// The director's clock. Every frame `update(dt)` runs, in this order:
//   1. the action manager (when one is attached),
//   2. the per-frame updates, by priority (lower first), then in the order they were scheduled,
//   3. the keyed callbacks, in the order they were scheduled.
// Targets are plain addresses; a Node target is kept alive while its callback runs.
// Scheduling or unscheduling from inside a callback is safe: an unscheduled entry is skipped at
// once, a new entry runs from the next frame on. Entries of a paused target keep their state and
// do not run.
//
// Intervals are frame-exact: a callback with interval i (or a first call after delay d) runs on
// the frame whose elapsed time is nearest to i (or d), and the remainder is carried over, so with
// the director's 1/60 s step an interval of 1 s runs on frames 60, 120, ... An interval of 0 runs
// every frame; a callback runs at most once per frame.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void setActionManager(ActionManager* actionManager) { m_actionManager = actionManager; }
    ActionManager* getActionManager() const { return m_actionManager; }

    // `node->update(dt)` every frame.
    void scheduleUpdate(Node* node, int priority, bool paused);
    // `callback(dt)` every frame, one per target (a second call replaces the first).
    void scheduleUpdate(Callback callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    // A keyed callback: after `delay` (or `interval` when delay is 0) and then every `interval`,
    // `repeat` more times after the first (kRepeatForever: until unscheduled). Scheduling a key
    // that the target already has replaces it.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    bool isUpdateScheduled(const void* target) const;

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    // Pause or resume the entries the target has now; an entry scheduled later takes its own
    // `paused` argument (a node passes "not running").
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;  // true when it has entries and all are paused

    void update(float dt);
    // The game paused: the same step for the actions and entries of nodes that step while paused
    // alone; entries of plain targets belong to the paused game and wait.
    void updateWhilePaused(float dt);
    bool isUpdating() const { return m_updating; }

private:
    struct Entry {
        const void* target = nullptr;
        Node* node = nullptr;  // kept alive while the callback runs
        Callback callback;
        std::string key;       // empty for per-frame updates
        bool isUpdate = false;
        int priority = 0;
        unsigned long long order = 0;
        double interval = 0.0;
        double delay = 0.0;
        unsigned repeat = kRepeatForever;
        unsigned timesRun = 0;
        double elapsed = 0.0;
        bool paused = false;
        bool removed = false;
    };

    void add(std::unique_ptr<Entry> entry);
    void insert(std::unique_ptr<Entry> entry);
    void markRemoved(Entry& entry);
    void sweep();
    template <typename F>
    void forEachEntry(F&& f);
    void runEntry(Entry& entry, double dt);
    void step(float dt, bool onlyWhilePaused);

    ActionManager* m_actionManager = nullptr;
    std::vector<std::unique_ptr<Entry>> m_updates;  // sorted by (priority, order)
    std::vector<std::unique_ptr<Entry>> m_timers;   // by order
    std::vector<std::unique_ptr<Entry>> m_pending;  // added during update
    std::unordered_map<const void*, int> m_entriesByTarget;  // live entries per target
    unsigned long long m_nextOrder = 1;
    bool m_updating = false;
    bool m_needsSweep = false;
    int m_walking = 0;
};

// The length of one fixed step as a double: the director's 1/60 s float becomes exactly 1/60, so
// that frame counts add up without float drift.
double exactStep(float dt);

} // namespace engine
