#pragma once

#include "engine/2d/Node.h"
#include "engine/base/Types.h"

namespace engine::ui {

// Where a touch at a point would go, found before pressing: among the UI layers and menus the event
// dispatcher serves, in its order, the first that is `owner` or has a widget or item there. For
// code that must not touch what a player could not (the UI test driver, the keys that tap buttons).
class TouchReach {
public:
    struct Taker {
        // False when a listener of another kind comes first: only a delivered touch shows what it does.
        bool known = true;
        // The layer or menu that takes the touch; null when none does before `owner` and `owner` is
        // not among them.
        Node* target = nullptr;
        // The widget or item it goes to there; null when `target` is `owner` and nothing of it is there.
        Node* node = nullptr;
    };
    static Taker firstTaker(const Node& owner, const Vec2& point);

    // The nearest node of type T above `node`.
    template <typename T>
    static T* nearestAbove(const Node& node);
};

template <typename T>
T* TouchReach::nearestAbove(const Node& node)
{
    for (Node* up = node.getParent(); up != nullptr; up = up->getParent()) {
        if (auto* found = dynamic_cast<T*>(up)) return found;
    }
    return nullptr;
}

} // namespace engine::ui
