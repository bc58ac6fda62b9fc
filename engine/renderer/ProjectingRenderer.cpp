/*
 * Moves points through one orbit projection and forwards the draw to a target renderer, with
 * colours, blend modes and line widths unchanged. Quads and lines are turned in local storage,
 * triangle batches in a scratch vector kept between calls. The target is held by reference and
 * must outlive this object.
 */
#include "engine/renderer/ProjectingRenderer.h"

#include "engine/2d/PointBounds.h"

namespace engine {

ProjectingRenderer::ProjectingRenderer(Renderer& target, const OrbitProjection& projection)
    : m_target(target), m_projection(projection)
{
}

void ProjectingRenderer::project(const Vec2 in[4], Vec2 out[4]) const
{
    for (int i = 0; i < 4; ++i) out[i] = m_projection.apply(in[i]);
}

void ProjectingRenderer::drawQuad(const QuadCommand& quad)
{
    // The command is const, so a copy takes the turned corners; texture, source rectangle and
    // colour go along as they are.
    QuadCommand turned = quad;
    project(quad.corners, turned.corners);
    m_target.drawQuad(turned);
}

void ProjectingRenderer::fillQuad(const Vec2 corners[4], const Color4B& color, BlendMode blend)
{
    Vec2 turned[4];
    project(corners, turned);
    m_target.fillQuad(turned, color, blend);
}

void ProjectingRenderer::drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color,
                                  BlendMode blend)
{
    m_target.drawLine(m_projection.apply(from), m_projection.apply(to), width, color, blend);
}

void ProjectingRenderer::drawTriangles(Texture2D* texture, const ColoredVertex* vertices, int count,
                                       BlendMode blend)
{
    if (vertices == nullptr || count <= 0) return;
    // The caller's vertices are const; assign reuses the vector's capacity once it has grown.
    m_vertices.assign(vertices, vertices + count);
    for (ColoredVertex& v : m_vertices) v.position = m_projection.apply(v.position);
    m_target.drawTriangles(texture, m_vertices.data(), count, blend);
}

void ProjectingRenderer::pushClip(const Rect& worldRect)
{
    // Any corner can become an extreme after turning, so the box needs all four.
    const Vec2 corners[4] = {worldRect.origin, Vec2(worldRect.getMaxX(), worldRect.getMinY()),
                             Vec2(worldRect.getMinX(), worldRect.getMaxY()),
                             Vec2(worldRect.getMaxX(), worldRect.getMaxY())};
    Vec2 turned[4];
    project(corners, turned);
    m_target.pushClip(PointBounds::of(turned, 4));
}

} // namespace engine
