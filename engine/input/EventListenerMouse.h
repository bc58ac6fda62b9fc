#pragma once

#include <functional>

#include "engine/base/Types.h"
#include "engine/input/EventListener.h"

namespace engine {

// The mouse as a pointer rather than a finger: where it rests (hover) and its wheel. Points are
// in design coordinates.
// - `onHover(point, covered)`: the pointer moved to `point`. Listeners are asked from the top down;
//   `covered` says a listener above already holds what lies under the pointer, so this one shows
//   nothing hovered. Return whether this listener holds the point, covering those below.
// - `onScroll(point, amount)`: the wheel turned over `point`; `amount.y` > 0 asks to see what lies
//   above, `amount.x` > 0 what lies to the right, in design units. Listeners are asked from the top
//   down until one returns that it took the wheel.
class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();

    std::function<bool(const Vec2&, bool)> onHover;
    std::function<bool(const Vec2&, const Vec2&)> onScroll;

private:
    EventListenerMouse() = default;
};

} // namespace engine
