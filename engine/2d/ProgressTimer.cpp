/*
 * Draws part of a sprite's picture by percentage, using the sprite's quad with this node's colour
 * in place of the sprite's. A bar, or a full radial timer, goes out as one quad cut to a portion;
 * a partial radial one becomes a triangle fan around the midpoint. Shapes are worked out in 0..1
 * picture units with y up, and are turned into positions and texels only at the end.
 */
#include "engine/2d/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853071795864f;

// Clockwise from straight up, in 0..2pi.
float clockwiseAngle(const Vec2& from, const Vec2& to)
{
    // The arguments are swapped from the usual atan2(y, x), so zero points up and angles grow
    // clockwise: a target straight to the right gives atan2(1, 0), a quarter turn.
    const float angle = std::atan2(to.x - from.x, to.y - from.y);
    return angle < 0.0f ? angle + kTwoPi : angle;
}

// Where the ray from `centre` at `angle` (clockwise from up) leaves the unit square.
Vec2 squareExit(const Vec2& centre, float angle)
{
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Each side the ray heads towards limits its length, and the nearest one wins. Components
    // within 1e-6 of zero are skipped, so there is no division by a vanishing number. Straight up
    // from (0.5, 0.5) only the top side counts: 0.5 / 1 gives the exit (0.5, 1).
    float reach = 1e9f;
    if (direction.x > 1e-6f) reach = std::min(reach, (1.0f - centre.x) / direction.x);
    if (direction.x < -1e-6f) reach = std::min(reach, -centre.x / direction.x);
    if (direction.y > 1e-6f) reach = std::min(reach, (1.0f - centre.y) / direction.y);
    if (direction.y < -1e-6f) reach = std::min(reach, -centre.y / direction.y);
    return centre + direction * reach;
}

// Of one axis of the bar: the shown range in 0..1.
std::pair<float, float> barRange(float midpoint, float rate, float fraction)
{
    // The length of the range is `grown`, split around the midpoint in proportion to the room on
    // each side. Rate 0 gives 1 at any fraction; midpoint 0.25, rate 1 and fraction 0.5 give
    // 0.125..0.625.
    const float grown = 1.0f - rate * (1.0f - fraction);
    return {midpoint * (1.0f - grown), midpoint + (1.0f - midpoint) * grown};
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite)
{
    if (!Node::init()) return false;
    m_anchorPoint = Vec2(0.5f, 0.5f);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    m_sprite = sprite;
    // The size is taken once, here; a later change of the sprite's size reaches this node only
    // through another call.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

Rect ProgressTimer::barPortion() const
{
    const float fraction = m_percentage / 100.0f;
    // Midpoint and rate are clamped on use, so their getters still return what was set.
    const Vec2 mid(std::clamp(m_midpoint.x, 0.0f, 1.0f), std::clamp(m_midpoint.y, 0.0f, 1.0f));
    const auto [x0, x1] = barRange(mid.x, std::clamp(m_barChangeRate.x, 0.0f, 1.0f), fraction);
    const auto [y0, y1] = barRange(mid.y, std::clamp(m_barChangeRate.y, 0.0f, 1.0f), fraction);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::vector<Vec2> ProgressTimer::radialOutline() const
{
    std::vector<Vec2> outline;
    fillRadialOutline(outline);
    return outline;
}

void ProgressTimer::fillRadialOutline(std::vector<Vec2>& outline) const
{
    const Vec2 centre(std::clamp(m_midpoint.x, 0.0f, 1.0f), std::clamp(m_midpoint.y, 0.0f, 1.0f));
    const float end = kTwoPi * m_percentage / 100.0f;
    outline.assign({centre, squareExit(centre, 0.0f)});
    // The square's corners in clockwise order from 12 o'clock.
    const Vec2 corners[4] = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}};
    // Adds the corners the sweep has passed. From the centre (0.5, 0.5) at 25 percent, `end` is
    // pi/2 and only (1, 1), at pi/4, qualifies; the closing point is (1, 0.5), so the outline has
    // four points.
    for (const Vec2& corner : corners) {
        if (clockwiseAngle(centre, corner) < end) outline.push_back(corner);
    }
    outline.push_back(squareExit(centre, end));
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (!m_sprite || !m_sprite->getTexture() || m_percentage <= 0.0f || m_displayedOpacity == 0) return;
    // A full circle covers the whole square, so at 100 percent the radial type can skip the fan.
    if (m_type == Type::Bar || m_percentage >= 100.0f) {
        renderer.drawQuad(shownQuad(transform, renderer, m_type == Type::Bar ? barPortion() : Rect(0.0f, 0.0f, 1.0f, 1.0f)));
        return;
    }
    drawRadial(renderer, transform);
}

// The sprite's picture placed by this node, in this node's colour and opacity.
QuadCommand ProgressTimer::shownQuad(const AffineTransform& transform, const Renderer& renderer, const Rect& portion) const
{
    // Blend mode, flips and trim are read from the sprite on each draw, so changes to them show in
    // the next one.
    QuadCommand quad = m_sprite->buildQuad(transform, portion);
    quad.color = Color4B{m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity};
    return quad;
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& transform)
{
    const QuadCommand whole = shownQuad(transform, renderer, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    const Texture2D& texture = *whole.texture;
    const auto toVertex = [&](const Vec2& unit) {
        // Corners 0, 1 and 2 are the picture's bottom-left, bottom-right and top-left, so the
        // differences are its edge vectors and carry rotation, skew and flips to each vertex.
        const Vec2 position = whole.corners[0] + (whole.corners[1] - whole.corners[0]) * unit.x +
                              (whole.corners[2] - whole.corners[0]) * unit.y;
        // Texture rows count downwards while unit.y counts up, hence the subtraction from the far
        // edge.
        const Vec2 texel(whole.sourceRect.getMinX() + unit.x * whole.sourceRect.size.width,
                         whole.sourceRect.getMaxY() - unit.y * whole.sourceRect.size.height);
        return ColoredVertex{position, whole.color,
                             Vec2(texel.x / float(texture.getPixelsWide()), texel.y / float(texture.getPixelsHigh()))};
    };
    fillRadialOutline(m_outline);
    const std::vector<Vec2>& outline = m_outline;
    m_triangles.clear();
    // Each triangle joins the centre to two neighbouring outline points, so four points give two
    // triangles.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        m_triangles.push_back(toVertex(outline[0]));
        m_triangles.push_back(toVertex(outline[i]));
        m_triangles.push_back(toVertex(outline[i + 1]));
    }
    renderer.drawTriangles(whole.texture, m_triangles.data(), static_cast<int>(m_triangles.size()), whole.blend);
}

} // namespace engine
