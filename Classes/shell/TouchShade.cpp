/*
 * Builds a colour layer that holds input back from what lies under it: touches are claimed and
 * swallowed, and a mouse listener, placed by the layer's position in the scene graph, reports
 * hover and scroll as handled.
 */
#include "Classes/shell/TouchShade.h"

#include "engine/2d/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerMouse.h"

TouchShade* TouchShade::create(const engine::Color4B& color)
{
    return engine::createAutoreleased<TouchShade>(color);
}

TouchShade::~TouchShade()
{
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_mouse.get());
}

bool TouchShade::init(const engine::Color4B& color)
{
    if (!engine::LayerColor::initWithColor(color)) {
        return false;
    }
    setTouchEnabled(true);
    setSwallowsTouches(true);
    m_mouse = engine::EventListenerMouse::create();
    m_mouse->onHover = [](const engine::Vec2&, bool) { return true; };
    m_mouse->onScroll = [](const engine::Vec2&, const engine::Vec2&) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_mouse.get(), this);
    return true;
}

bool TouchShade::onTouchBegan(engine::Touch*, engine::Event*)
{
    // Swallowing works on a claimed touch; returning false would let it travel on to the nodes
    // below.
    return true;
}
