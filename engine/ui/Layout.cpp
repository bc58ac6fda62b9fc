/*
 * Draws a panel's background within its local rectangle: first the solid colour, if one is chosen,
 * then the picture, which therefore lies over the colour. The setters only store what the next
 * draw reads.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/renderer/Renderer.h"

namespace engine::ui {

Layout* Layout::create()
{
    return createAutoreleased<Layout>();
}

void Layout::setBackGroundColorOpacity(int opacity)
{
    // Limited to byte range because draw scales this value and narrows it to eight bits.
    m_backgroundOpacity = std::clamp(opacity, 0, 255);
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type)
{
    m_backgroundImage = name.empty() ? std::nullopt : loadPicture(name, type);
}

void Layout::draw(Renderer& renderer, const AffineTransform& transform)
{
    const Rect rect = localRect();
    if (m_colorType == BackGroundColorType::SOLID) {
        // The panel's own opacity (and its parents') scales the background's.
        const auto alpha = static_cast<std::uint8_t>(m_backgroundOpacity * getDisplayedOpacity() / 255);
        // An opacity of 128 under a displayed opacity of 128 gives 64; at 0 the quad is skipped.
        if (alpha > 0) {
            // Each corner is transformed by itself, so the quad follows a rotated panel. They go
            // row by row, not around the outline.
            const Vec2 corners[4] = {transform.apply(Vec2(rect.getMinX(), rect.getMinY())),
                                     transform.apply(Vec2(rect.getMaxX(), rect.getMinY())),
                                     transform.apply(Vec2(rect.getMinX(), rect.getMaxY())),
                                     transform.apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
            const Color3B& tint = getDisplayedColor();
            // A channel of 200 under a tint of 128 becomes 100; a tint of 255 leaves it unchanged.
            const Color4B color{std::uint8_t(m_backgroundColor.r * tint.r / 255),
                                std::uint8_t(m_backgroundColor.g * tint.g / 255),
                                std::uint8_t(m_backgroundColor.b * tint.b / 255), alpha};
            renderer.fillQuad(corners, color);
        }
    }
    if (m_backgroundImage) {
        m_backgroundImage->draw(renderer, transform, rect, pictureStyle());
    }
}

} // namespace engine::ui
