#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {

class EventListenerTouchOneByOne;
class Node;

// The touch listener of a node that handles the phases itself (widget layers, menus): each phase
// goes to the node's touchBegan / touchMoved / touchEnded (world points) or touchCancelled, and
// the listener takes the node's place in the scene graph's touch order from start to stop.
class TouchPhaseListener {
public:
    struct Phases {
        std::function<bool(const Vec2&)> began;
        std::function<void(const Vec2&)> moved;
        std::function<void(const Vec2&)> ended;
        std::function<void()> cancelled;
    };

    TouchPhaseListener();
    ~TouchPhaseListener();
    TouchPhaseListener(const TouchPhaseListener&) = delete;
    TouchPhaseListener& operator=(const TouchPhaseListener&) = delete;

    template <typename Target>
    void start(Target* target)
    {
        start(target, Phases{[target](const Vec2& point) { return target->touchBegan(point); },
                             [target](const Vec2& point) { target->touchMoved(point); },
                             [target](const Vec2& point) { target->touchEnded(point); },
                             [target]() { target->touchCancelled(); }});
    }
    void start(Node* node, Phases phases);
    // Leaves the touch order; safe to call when not started.
    void stop();

private:
    RefPtr<EventListenerTouchOneByOne> m_listener;
};

} // namespace engine
