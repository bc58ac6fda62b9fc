/*
 * Follows one touch from the item it lands on to that item's activation. The start of a touch
 * stores the item, moves only switch its pressed look, and an end or a cancel clears the stored
 * item before calling it. Listening lasts from onEnter to onExit.
 */
#include "engine/2d/Menu.h"

#include "engine/2d/Director.h"
#include "engine/2d/MenuItem.h"
#include "engine/input/TouchPhaseListener.h"
#include "engine/input/Touch.h"

namespace engine {

Menu* Menu::create()
{
    return createWithArray({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    return createAutoreleased<Menu>(items);
}

Menu::~Menu() = default;

bool Menu::init()
{
    return init({});
}

bool Menu::init(const std::vector<MenuItem*>& items)
{
    if (!Node::init()) return false;
    // No content size: the menu's position is its items' origin and the centre of its scale.
    m_anchorPoint = Vec2(0.5f, 0.5f);
    const Size design = Director::getInstance()->getDesignSize();
    setPosition(Vec2(design.width * 0.5f, design.height * 0.5f));
    for (MenuItem* item : items) addChild(item);
    return true;
}

void Menu::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Disabling in the middle of a touch gives it up, so the item does not keep its pressed look.
    if (!enabled) touchCancelled();
}

MenuItem* Menu::itemAt(const Vec2& worldPoint)
{
    const std::vector<Node*>& children = getChildren();
    // Walked from the back, since later siblings are drawn above earlier ones.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::ancestorsLetTouchThrough(const Vec2& point)
{
    for (Node* up = getParent(); up != nullptr; up = up->getParent()) {
        if (!up->letsTouchReach(this, point)) return false;
    }
    return true;
}

bool Menu::touchBegan(const Vec2& point)
{
    if (m_touchedItem) touchCancelled();  // a touch that never ended gives way
    if (!m_enabled || !isVisible()) return false;
    MenuItem* item = itemAt(point);
    if (item == nullptr || !ancestorsLetTouchThrough(point)) return false;
    m_touchedItem = item;
    item->selected();
    return true;
}

void Menu::touchMoved(const Vec2& point)
{
    MenuItem* item = m_touchedItem.get();
    if (item == nullptr) return;
    // An item disabled during the touch counts as left and loses its pressed look, but the touch
    // stays with it.
    const bool over = item->isEnabled() && item->containsWorldPoint(point);
    if (over && !item->isSelected()) item->selected();
    if (!over && item->isSelected()) item->unselected();
}

void Menu::touchEnded(const Vec2& point)
{
    // The local reference keeps the item alive through activate(), whose callback may remove it
    // from the menu.
    RefPtr<MenuItem> item = m_touchedItem;
    releaseTouch();
    if (!item) return;
    item->unselected();
    const bool over = item->containsWorldPoint(point);
    // Checked again because the item may have been disabled, hidden or moved to another parent
    // since the touch began.
    const bool stillTouchable = m_enabled && item->isEnabled() && item->isVisible() && item->getParent() == this;
    if (over && stillTouchable) item->activate();
}

void Menu::touchCancelled()
{
    RefPtr<MenuItem> item = m_touchedItem;
    releaseTouch();
    if (item) item->unselected();
}

void Menu::releaseTouch()
{
    m_touchedItem.reset();
}

void Menu::onEnter()
{
    Node::onEnter();
    m_touches.start(this);
}

void Menu::onExit()
{
    // Listening stops before the current touch is cancelled, so no new one begins while the menu
    // is leaving.
    m_touches.stop();
    touchCancelled();
    Node::onExit();
}

} // namespace engine
