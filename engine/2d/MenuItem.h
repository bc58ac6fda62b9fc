#pragma once

#include <functional>
#include <memory>

#include "engine/2d/Node.h"

namespace engine {

// One touch target of a Menu: a rectangle (its content size, origin at its bottom-left) that
// calls back when the finger is lifted over it. The Menu selects it while the finger that
// touched it is over it, and activates it on a release over it. A disabled item takes no touch
// and does not call back.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(Callback callback);

    void setCallback(Callback callback);
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }

    // The finger is on the item (pressed look) / has left it or been lifted.
    virtual void selected();
    virtual void unselected();
    // Calls back with the item as sender; the item stays alive through the call even when the
    // callback removes it.
    virtual void activate();

    // Whether a point in world coordinates lies on the item's rectangle.
    bool containsWorldPoint(const Vec2& worldPoint) const;

protected:
    MenuItem() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init() override;
    bool init(Callback callback);

private:
    // Shared so that a callback that replaces itself while it runs finishes as it began.
    std::shared_ptr<Callback> m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace engine
