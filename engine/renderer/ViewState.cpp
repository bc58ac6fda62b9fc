#include "engine/renderer/ViewState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Tolerances in pixels: transforms in float leave tiny residues that must not push an upright
// sprite onto the far more expensive rotated or geometry paths.
constexpr float kPixelTolerance = 1e-3f;
constexpr float kMinArea = 1e-2f;
constexpr double kRadiansToDegrees = 57.29577951308232;

float cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }
float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
float length(const Vec2& v) { return std::sqrt(dot(v, v)); }
bool nearly(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

bool isRectangle(const Vec2 p[4], const Vec2& across, const Vec2& up)
{
    return isParallelogram(p) && std::fabs(dot(across, up)) <= kPixelTolerance * length(across) * length(up);
}

// Rounds away the float noise of turned corners (a centre at 99.99999 instead of 100 would land a
// whole pixel off when the backend truncates), keeping real sub-pixel positions.
float snap(float pixels)
{
    return std::round(pixels * 256.0f) / 256.0f;
}

bool isOpaqueWhite(const Color4B& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// Twice the signed area of the quad bl, br, tr, tl.
float doubleArea(const Vec2 p[4])
{
    return cross(p[0], p[1]) + cross(p[1], p[3]) + cross(p[3], p[2]) + cross(p[2], p[0]);
}

} // namespace

bool isParallelogram(const Vec2 p[4])
{
    const Vec2 across = p[1] - p[0];
    const Vec2 up = p[2] - p[0];
    const Vec2 fourth = p[1] + up;  // where tr must be
    const float scale = std::max(1.0f, std::max(length(across), length(up)));
    return nearly(fourth.x, p[3].x, kPixelTolerance * scale) && nearly(fourth.y, p[3].y, kPixelTolerance * scale);
}

bool isUprightRectangle(const Vec2 p[4])
{
    return nearly(p[0].y, p[1].y, kPixelTolerance) && nearly(p[2].y, p[3].y, kPixelTolerance) &&
           nearly(p[0].x, p[2].x, kPixelTolerance) && nearly(p[1].x, p[3].x, kPixelTolerance);
}

void ViewState::setDesignSize(const Size& designSize)
{
    m_designSize = designSize;
    updateScale();
}

void ViewState::setOutputSize(const Size& outputSize)
{
    m_outputSize = outputSize;
    m_outputRect = {0.0f, 0.0f, outputSize.width, outputSize.height};
    updateScale();
}

void ViewState::updateScale()
{
    m_scaleX = m_designSize.width > 0.0f ? m_outputSize.width / m_designSize.width : 1.0f;
    m_scaleY = m_designSize.height > 0.0f ? m_outputSize.height / m_designSize.height : 1.0f;
}

void ViewState::toPixels(const Vec2 world[4], Vec2 pixels[4]) const
{
    for (int i = 0; i < 4; ++i) pixels[i] = toPixel(world[i]);
}

const PixelRect* ViewState::pushClip(const Rect& worldRect)
{
    const Vec2 a = toPixel(worldRect.origin);
    const Vec2 b = toPixel(Vec2(worldRect.getMaxX(), worldRect.getMaxY()));
    const PixelRect& outer = getVisibleRect();
    PixelRect clip{std::max(outer.x0, std::min(a.x, b.x)), std::max(outer.y0, std::min(a.y, b.y)),
                   std::min(outer.x1, std::max(a.x, b.x)), std::min(outer.y1, std::max(a.y, b.y))};
    clip.x1 = std::max(clip.x0, clip.x1);
    clip.y1 = std::max(clip.y0, clip.y1);
    m_clips.push_back(clip);
    return &m_clips.back();
}

const PixelRect* ViewState::popClip()
{
    if (!m_clips.empty()) m_clips.pop_back();
    return m_clips.empty() ? nullptr : &m_clips.back();
}

void ViewState::clearClips()
{
    m_clips.clear();
}

bool ViewState::touchesVisibleRect(const Vec2* p, int count) const
{
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    const PixelRect& v = getVisibleRect();
    return maxX > v.x0 && minX < v.x1 && maxY > v.y0 && minY < v.y1;
}

QuadPlan ViewState::planQuad(const QuadCommand& quad) const
{
    QuadPlan plan;
    if (!quad.texture || quad.color.a == 0) return plan;
    toPixels(quad.corners, plan.pixels);
    const Vec2* p = plan.pixels;
    if (std::fabs(doubleArea(p)) < 2.0f * kMinArea || !touchesVisibleRect(p, 4)) return plan;

    plan.modulated = !isOpaqueWhite(quad.color);
    const Vec2 across = p[1] - p[0];  // along the picture's x axis
    const Vec2 up = p[2] - p[0];      // from the picture's bottom edge to its top edge
    if (!isRectangle(p, across, up)) {
        plan.call = QuadCall::Geometry;
        return plan;
    }
    plan.width = snap(length(across));
    plan.height = snap(length(up));
    const Vec2 centre = (p[0] + p[3]) * 0.5f;
    plan.x = snap(centre.x - plan.width * 0.5f);
    plan.y = snap(centre.y - plan.height * 0.5f);
    if (isUprightRectangle(p) && across.x > 0.0f && up.y < 0.0f) {
        plan.call = QuadCall::Copy;
        return plan;
    }
    // The picture's downward axis on screen tells the turn; a left-handed pair of axes needs a
    // mirror first (a vertical mirror is a horizontal one turned half way round).
    const Vec2 down = up * (-1.0f / plan.height);
    const Vec2 right = across * (1.0f / plan.width);
    plan.flipX = cross(right, down) < 0.0f;
    plan.angle = std::atan2(-down.x, down.y) * kRadiansToDegrees;
    plan.call = QuadCall::RotatedCopy;
    return plan;
}

bool ViewState::lineCorners(const Vec2& from, const Vec2& to, float width, Vec2 pixels[4]) const
{
    const Vec2 a = toPixel(from);
    const Vec2 b = toPixel(to);
    const Vec2 along = b - a;
    const float len = length(along);
    if (len <= 0.0f || width <= 0.0f) return false;
    const Vec2 side = Vec2(-along.y, along.x) * (0.5f * width / len);
    pixels[0] = a - side;
    pixels[1] = b - side;
    pixels[2] = a + side;
    pixels[3] = b + side;
    return true;
}

} // namespace engine
