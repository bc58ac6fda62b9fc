#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
class Touch;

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

} // namespace engine
