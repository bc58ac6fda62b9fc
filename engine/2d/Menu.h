#pragma once

#include <initializer_list>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchPhaseListener.h"

namespace engine {

class MenuItem;

// Holds menu items and gives them the touches. The menu's own position is the origin of its
// items' positions, and it starts at the centre of the design area, so items placed at (0, 0) sit
// in the middle of the screen (or of a picture the menu is added to, at the picture's point that
// the centre names).
//
// While running, the menu listens to the director's event dispatcher like the other touch
// targets: the one drawn on top is asked first. It claims a touch that begins on one of its items
// (the topmost one) when that item is enabled and visible and the menu is enabled; the
// dispatcher already skips a hidden menu or one under a hidden node. Every ancestor is asked
// too (Node::letsTouchReach): a disabled widget above the menu keeps touches away from it, and a
// widget layer holding the menu keeps those that land on a touchable widget drawn above it. The
// item shows its pressed look while the finger that touched it is over it and is activated when
// the finger is lifted over it; moving onto another item does not hand the touch over.
class Menu : public Node {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The topmost enabled, visible item of this menu at a point in world coordinates, or null.
    MenuItem* itemAt(const Vec2& worldPoint);
    // The item that took the current touch, if any.
    MenuItem* getTouchedItem() const { return m_touchedItem.get(); }

    // The touch phases, points in world (design) coordinates; touchBegan is true when an item
    // took the touch. The dispatcher calls them while the menu runs.
    bool touchBegan(const Vec2& point);
    void touchMoved(const Vec2& point);
    void touchEnded(const Vec2& point);
    void touchCancelled();

    void onEnter() override;
    void onExit() override;

protected:
    Menu() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

private:
    bool ancestorsLetTouchThrough(const Vec2& point);
    void releaseTouch();

    bool m_enabled = true;
    RefPtr<MenuItem> m_touchedItem;
    TouchPhaseListener m_touches;
};

} // namespace engine
