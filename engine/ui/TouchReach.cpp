/*
 * Predicts which touch target would take a press by asking the dispatcher's targets in turn,
 * without sending an event.
 */
#include "engine/ui/TouchReach.h"

#include "engine/2d/Director.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

TouchReach::Taker TouchReach::firstTaker(const Node& owner, const Vec2& point)
{
    for (Node* target : Director::getInstance()->getEventDispatcher()->getTouchTargetsInOrder()) {
        Node* node = nullptr;
        if (auto* layer = dynamic_cast<UiLayer*>(target)) {
            node = layer->widgetAt(point);
        } else if (auto* menu = dynamic_cast<Menu*>(target)) {
            // A disabled menu is passed over like one with no item there.
            node = menu->isEnabled() ? menu->itemAt(point) : nullptr;
        } else {
            return Taker{false, nullptr, nullptr};
        }
        // The owner ends the search even when nothing of it is at the point.
        if (target == &owner || node != nullptr) return Taker{true, target, node};
    }
    return Taker{};
}

} // namespace engine::ui
