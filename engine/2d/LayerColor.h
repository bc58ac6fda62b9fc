#pragma once

#include "engine/2d/Layer.h"
#include "engine/renderer/Renderer.h"

namespace engine {

// A layer filled with one colour (its colour and opacity, cascading as for every node) over its
// content size, through `Renderer::fillQuad`. Fully transparent layers draw nothing.
class LayerColor : public Layer {
public:
    static LayerColor* create();  // transparent black, the visible design size
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize(Size(width, m_contentSize.height)); }
    void changeHeight(float height) { setContentSize(Size(m_contentSize.width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
    void setBlendMode(BlendMode blend) { m_blend = blend; }
    BlendMode getBlendMode() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    LayerColor() = default;

private:
    BlendMode m_blend = BlendMode::Alpha;
};

} // namespace engine
