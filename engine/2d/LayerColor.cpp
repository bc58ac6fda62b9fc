/*
 * Draws a rectangle in the node's own colour and opacity. The creation and init overloads end in
 * the `initWithColor` that takes a size, which splits the given colour into node colour and
 * opacity; drawing joins the displayed values again, so later changes to either show.
 */
#include "engine/2d/LayerColor.h"

#include "engine/2d/Director.h"

namespace engine {

LayerColor* LayerColor::create()
{
    return create(Color4B{0, 0, 0, 0});
}

LayerColor* LayerColor::create(const Color4B& color)
{
    const Size size = Director::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init()
{
    const Size size = Director::getInstance()->getVisibleSize();
    return initWithColor(Color4B{0, 0, 0, 0}, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color)
{
    const Size size = Director::getInstance()->getVisibleSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) {
        return false;
    }
    // Has to follow Layer::init(), which sets the visible design size and would overwrite the
    // requested one.
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (m_displayedOpacity == 0 || m_contentSize.width <= 0 || m_contentSize.height <= 0) {
        return;
    }
    // The corners go row by row, bottom-left, bottom-right, top-left, top-right, not around the
    // outline. Each is transformed on its own, so a rotated layer stays a rotated quad.
    const Vec2 corners[4] = {
        transform.apply(Vec2(0, 0)),
        transform.apply(Vec2(m_contentSize.width, 0)),
        transform.apply(Vec2(0, m_contentSize.height)),
        transform.apply(Vec2(m_contentSize.width, m_contentSize.height)),
    };
    renderer.fillQuad(corners, Color4B{m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity},
                      m_blend);
}

} // namespace engine
