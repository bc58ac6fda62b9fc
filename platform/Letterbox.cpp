/*
 * Fits a fixed design area into an output of any size and converts output pixels back to design
 * points. The constructor fixes scale and picture rectangle once, so a resized window needs a new
 * object; both conversions share one unclamped formula and differ only in how they treat the bars.
 */
#include "Letterbox.h"

#include <algorithm>

Letterbox::Letterbox(const engine::Size& design, const engine::Size& output)
    : m_design(design)
{
    if (design.width <= 0 || design.height <= 0 || output.width <= 0 || output.height <= 0) {
        return;  // a minimised window: nothing is drawn and nothing can be clicked
    }
    // The smaller ratio fits both ways: a 960 x 720 design in 1920 x 1080 gives min(2, 1.5) = 1.5,
    // a 1440 x 1080 picture at (240, 0).
    m_scale = std::min(output.width / design.width, output.height / design.height);
    const float width = design.width * m_scale;
    const float height = design.height * m_scale;
    m_picture = engine::Rect((output.width - width) / 2.0f, (output.height - height) / 2.0f, width, height);
}

engine::Vec2 Letterbox::unclampedDesign(const engine::Vec2& outputPixel) const
{
    return {(outputPixel.x - m_picture.origin.x) / m_scale,
            m_design.height - (outputPixel.y - m_picture.origin.y) / m_scale};
}

std::optional<engine::Vec2> Letterbox::toDesign(const engine::Vec2& outputPixel) const
{
    // Right and bottom edges are exclusive, so neighbouring pixels never both count as an edge; an
    // empty picture rejects every pixel.
    if (m_picture.size.width <= 0 || outputPixel.x < m_picture.getMinX() || outputPixel.x >= m_picture.getMaxX() ||
        outputPixel.y < m_picture.getMinY() || outputPixel.y >= m_picture.getMaxY()) {
        return std::nullopt;
    }
    return unclampedDesign(outputPixel);
}

engine::Vec2 Letterbox::toDesignClamped(const engine::Vec2& outputPixel) const
{
    const engine::Vec2 design = unclampedDesign(outputPixel);
    return {std::clamp(design.x, 0.0f, m_design.width), std::clamp(design.y, 0.0f, m_design.height)};
}
