#include "engine/ui/KeyTap.h"

#include <functional>

#include "engine/2d/Director.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/TouchReach.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

EventDispatcher* dispatcher()
{
    return Director::getInstance()->getEventDispatcher();
}

bool isShownUpToTheTop(const Node& node)
{
    for (const Node* up = &node; up != nullptr; up = up->getParent()) {
        if (!up->isVisible()) return false;
        const auto* widget = dynamic_cast<const Widget*>(up);
        if (widget && !widget->isEnabled()) return false;
    }
    return node.isRunning();
}

// Whether a layer or menu drawn above `owner` would take a touch at `point`, or `owner` itself would
// give it to something other than `intended`; an owner that takes no touches at all covers it too.
bool isCovered(const Node& intended, const Node& owner, const Vec2& point)
{
    const TouchReach::Taker taker = TouchReach::firstTaker(owner, point);
    return taker.known && (taker.target == nullptr || taker.node != &intended);
}

// Presses at `point` and lifts the finger there when `intended` holds the touch; cancels it when
// something else took it after all.
bool pressAndRelease(const Node& intended, const Vec2& point, const std::function<Node*()>& holder)
{
    dispatcher()->touchBegan(point);
    if (!dispatcher()->isTouchActive()) return false;
    if (holder() != &intended) {
        dispatcher()->touchCancelled();
        return false;
    }
    dispatcher()->touchEnded(point);
    return true;
}

bool canTapNow(const Node& intended, const Node* owner, const Vec2& centre)
{
    return owner != nullptr && dispatcher()->isEnabled() && !dispatcher()->isTouchActive() &&
           !Director::getInstance()->isChangingScene() && isShownUpToTheTop(intended) &&
           Director::getInstance()->isOnScreen(centre) && !isCovered(intended, *owner, centre);
}

} // namespace

bool KeyTap::tap(Widget* button)
{
    if (button == nullptr || !button->isTouchEnabled()) return false;
    UiLayer* layer = TouchReach::nearestAbove<UiLayer>(*button);
    const Vec2 centre = button->getWorldCenter();
    if (!canTapNow(*button, layer, centre)) return false;
    return pressAndRelease(*button, centre, [layer]() -> Node* { return layer->getTouchedWidget(); });
}

bool KeyTap::tap(MenuItem* item)
{
    if (item == nullptr || !item->isEnabled()) return false;
    auto* menu = dynamic_cast<Menu*>(item->getParent());
    if (menu == nullptr || !menu->isEnabled()) return false;
    const Vec2 centre = item->getWorldCenter();
    if (!canTapNow(*item, menu, centre)) return false;
    return pressAndRelease(*item, centre, [menu]() -> Node* { return menu->getTouchedItem(); });
}

} // namespace engine::ui
