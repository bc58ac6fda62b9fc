#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace engine {

class Event;
class Node;
class Touch;

// A listener attached to a node through the EventDispatcher. It takes part in dispatch while it
// is enabled and its node is running and visible (with all its ancestors).
class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    Node* getNode() const { return m_node; }
    bool isRegistered() const { return m_registered; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;
    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_registered = false;
};

// Single-touch listener. `onTouchBegan` claims the touch by returning true; the claiming
// listener then gets moved, ended (the finger lifted) or cancelled (the platform took the touch
// away). Whether an "ended" counts as a release over a widget is the listener's business.
// A swallowing listener (the default) keeps a claimed touch from every listener below it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

private:
    EventListenerTouchOneByOne() = default;
    bool m_swallow = true;
};

// Back key (Escape on the desktop): only the topmost listener gets it.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(Event*)> onKeyBack;

private:
    EventListenerKeyboard() = default;
};

} // namespace engine
