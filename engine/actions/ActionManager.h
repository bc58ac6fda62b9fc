#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every action of every node, once per frame, in the order the actions were added.
// Actions of a paused target (a node that is not running) keep their state and do not advance.
// Actions may be added or removed from inside an action's step or callback.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    std::size_t getNumberOfRunningActions() const;  // of every target

    void update(float dt);
    // The game paused: only the actions of nodes that step while paused.
    void updateWhilePaused(float dt);

private:
    struct Entry;
    void markRemoved(Entry* entry);
    void sweep();
    bool hasTarget(const Node* target) const;
    void step(float dt, bool onlyWhilePaused);

    std::vector<Entry*> m_entries;
    bool m_updating = false;
    bool m_needsSweep = false;
    std::unordered_map<const Node*, int> m_countByTarget;  // live actions per target
};

} // namespace engine
