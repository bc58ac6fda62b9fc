#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/renderer/Renderer.h"

namespace engine {

// A rectangle in output pixels, y down.
struct PixelRect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

// The cheapest way to put one quad on the output, cheapest first.
enum class QuadCall {
    None,         // invisible: transparent, degenerate or outside the visible rectangle
    Copy,         // an upright rectangle
    RotatedCopy,  // a rotated or mirrored rectangle
    Geometry,     // any other shape (skew, perspective)
};

struct QuadPlan {
    QuadCall call = QuadCall::None;
    bool modulated = false;  // colour or opacity is not full
    // Copies: the destination rectangle in pixels; the rotated copy turns it by `angle` degrees
    // clockwise about its centre after mirroring it left to right when `flipX` is set.
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    double angle = 0.0;
    bool flipX = false;
    Vec2 pixels[4];  // the corners in pixels (bl, br, tl, tr), for geometry
};

// What every backend needs to know about its view: how design coordinates (y up) map onto output
// pixels (y down), which part of the output is visible through the clip stack, and which call a
// quad needs. Shared by all backends so that they agree on what they draw.
class ViewState {
public:
    void setDesignSize(const Size& designSize);
    const Size& getDesignSize() const { return m_designSize; }
    void setOutputSize(const Size& outputSize);
    const Size& getOutputSize() const { return m_outputSize; }

    Vec2 toPixel(const Vec2& world) const { return {world.x * m_scaleX, m_outputSize.height - world.y * m_scaleY}; }
    void toPixels(const Vec2 world[4], Vec2 pixels[4]) const;

    // Nested clips intersect. Both return the clip now in force, or null when there is none.
    const PixelRect* pushClip(const Rect& worldRect);
    const PixelRect* popClip();
    void clearClips();
    const PixelRect& getVisibleRect() const { return m_clips.empty() ? m_outputRect : m_clips.back(); }

    QuadPlan planQuad(const QuadCommand& quad) const;
    // The pixel corners of a line drawn `width` pixels wide; false when it has no length or width.
    bool lineCorners(const Vec2& from, const Vec2& to, float width, Vec2 pixels[4]) const;
    // Whether any part of the polygon with these pixel points lies in the visible rectangle.
    bool touchesVisibleRect(const Vec2* pixels, int count) const;

private:
    void updateScale();

    Size m_designSize;
    Size m_outputSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    PixelRect m_outputRect;
    std::vector<PixelRect> m_clips;
};

// Whether four pixel corners (bl, br, tl, tr) form a rectangle with sides along the axes.
bool isUprightRectangle(const Vec2 pixels[4]);
// Whether they form a parallelogram: a picture turned, scaled and skewed, but not projected.
bool isParallelogram(const Vec2 pixels[4]);

} // namespace engine
