/*
 * Holds the enabled and pressed state of a touch target, fires its callback, and tests world
 * points against its rectangle.
 */
#include "engine/2d/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace engine {

MenuItem* MenuItem::create()
{
    return createAutoreleased<MenuItem>();
}

MenuItem* MenuItem::create(Callback callback)
{
    return createAutoreleased<MenuItem>(std::move(callback));
}

bool MenuItem::init()
{
    return init(Callback{});
}

bool MenuItem::init(Callback callback)
{
    if (!Node::init()) return false;
    m_anchorPoint = Vec2(0.5f, 0.5f);
    setCallback(std::move(callback));
    return true;
}

void MenuItem::setCallback(Callback callback)
{
    // An empty function is stored as null, so one pointer test in activate() is enough.
    m_callback = callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

void MenuItem::selected()
{
    m_selected = true;
}

void MenuItem::unselected()
{
    m_selected = false;
}

void MenuItem::activate()
{
    if (!m_enabled || !m_callback) return;
    RefPtr<MenuItem> keepAlive(this);
    std::shared_ptr<Callback> callback = m_callback;
    (*callback)(this);
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const
{
    // The inverse transform undoes scale and rotation, so the unscaled size is right: at scale 2 a
    // 100-wide item spans 200 in its parent, yet local x still runs from 0 to 100.
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height).containsPoint(local);
}

} // namespace engine
