#include "engine/ui/KeyTap.h"

#include <functional>

#include "engine/2d/Director.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/input/EventDispatcher.h"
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

template <typename T>
T* nearestAbove(const Node& node)
{
    for (Node* up = node.getParent(); up != nullptr; up = up->getParent()) {
        if (auto* found = dynamic_cast<T*>(up)) return found;
    }
    return nullptr;
}

// Whether a layer or menu drawn above `owner` would take a touch at `point`, or `owner` itself would
// give it to something other than `intended`. Listeners of other kinds only show what they do
// when the touch is delivered.
bool isCovered(const Node& intended, const Node& owner, const Vec2& point)
{
    for (Node* target : dispatcher()->getTouchTargetsInOrder()) {
        Node* taker = nullptr;
        if (auto* layer = dynamic_cast<UiLayer*>(target)) {
            taker = layer->widgetAt(point);
        } else if (auto* menu = dynamic_cast<Menu*>(target)) {
            taker = menu->isEnabled() ? menu->itemAt(point) : nullptr;
        } else {
            return false;
        }
        if (target == &owner) return taker != &intended;
        if (taker != nullptr) return true;
    }
    return true;  // the owner does not take touches at all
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
    UiLayer* layer = nearestAbove<UiLayer>(*button);
    const Vec2 centre = button->getWorldCenter();
    if (!canTapNow(*button, layer, centre)) return false;
    return pressAndRelease(*button, centre, [layer]() -> Node* { return layer->getTouchedWidget(); });
}

bool KeyTap::tap(MenuItem* item)
{
    if (item == nullptr || !item->isEnabled()) return false;
    auto* menu = dynamic_cast<Menu*>(item->getParent());
    if (menu == nullptr || !menu->isEnabled()) return false;
    const Vec2 centre = item->convertToWorldSpace(
        Vec2(item->getContentSize().width * 0.5f, item->getContentSize().height * 0.5f));
    if (!canTapNow(*item, menu, centre)) return false;
    return pressAndRelease(*item, centre, [menu]() -> Node* { return menu->getTouchedItem(); });
}

} // namespace engine::ui
