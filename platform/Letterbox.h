#pragma once

#include <optional>

#include "engine/base/Types.h"

// Where the game's picture sits in a window of another shape: scaled as large as fits without
// changing its aspect and centred, the rest left as black bars. The same numbers take a point of
// the window back to the game's design coordinates, so a click lands where it is drawn.
class Letterbox {
public:
    // `design`: the game's visible design size (y up); `output`: the window's pixels (y down).
    Letterbox(const engine::Size& design, const engine::Size& output);

    // Output pixels per design unit.
    float getScale() const { return m_scale; }
    // The picture's rectangle in output pixels: origin at its top-left corner.
    const engine::Rect& getPicture() const { return m_picture; }
    // The design point under an output pixel; nothing when the pixel lies on a bar.
    std::optional<engine::Vec2> toDesign(const engine::Vec2& outputPixel) const;
    // As toDesign, but a pixel on a bar is taken to the nearest edge of the picture (a drag that
    // leaves the picture still ends inside it).
    engine::Vec2 toDesignClamped(const engine::Vec2& outputPixel) const;

private:
    engine::Vec2 unclampedDesign(const engine::Vec2& outputPixel) const;

    engine::Size m_design;
    float m_scale = 1.0f;
    engine::Rect m_picture;
};
