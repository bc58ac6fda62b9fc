/*
 * Turns draw calls into counter increments instead of pixels, asking the view state which quads,
 * fills and lines would show. Counts add up across frames until resetCounts; beginFrame only drops
 * the clips.
 */
#include "engine/renderer/NullRenderer.h"

#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

NullRenderer::NullRenderer(const Size& outputSize)
{
    m_view.setOutputSize(outputSize);
    m_view.setDesignSize(outputSize);
}

void NullRenderer::beginFrame(const Color4F& /*clearColor*/)
{
    m_view.clearClips();
}

void NullRenderer::drawQuad(const QuadCommand& quad)
{
    quad.texture->noteDrawn();
    m_lastPlan = m_view.planQuad(quad);
    switch (m_lastPlan.call) {
    // Returning here keeps culled quads out of the modulated and gray tallies below.
    case QuadCall::None: ++m_counts.culled; return;
    case QuadCall::Copy: ++m_counts.plainCopies; break;
    case QuadCall::RotatedCopy: ++m_counts.rotatedCopies; break;
    case QuadCall::Geometry: ++m_counts.geometry; break;
    }
    // These overlap the call counts: a gray, modulated rotated copy raises three counters, yet
    // quadsDrawn() by one.
    if (m_lastPlan.modulated) ++m_counts.modulated;
    if (quad.gray) ++m_counts.gray;
}

void NullRenderer::fillQuad(const Vec2 corners[4], const Color4B& color, BlendMode /*blend*/)
{
    Vec2 pixels[4];
    m_view.toPixels(corners, pixels);
    if (color.a != 0 && m_view.touchesVisibleRect(pixels, 4)) ++m_counts.fills;
}

void NullRenderer::drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color, BlendMode /*blend*/)
{
    Vec2 pixels[4];
    // lineCorners must run first, as it fills the pixels touchesVisibleRect reads.
    if (color.a != 0 && m_view.lineCorners(from, to, width, pixels) && m_view.touchesVisibleRect(pixels, 4)) {
        ++m_counts.lines;
    }
}

void NullRenderer::drawTriangles(Texture2D* texture, const ColoredVertex* /*vertices*/, int count, BlendMode /*blend*/)
{
    if (texture) texture->noteDrawn();
    if (count < 3) return;
    ++m_counts.triangleBatches;
    // Unlike fills, triangles are counted without a visibility test; 7 vertices add 2.
    m_counts.triangles += count / 3;
}

bool NullRenderer::saveScreenshot(const std::string& path)
{
    log("NullRenderer: no picture to save as '%s'; screenshots need the offscreen renderer", path.c_str());
    return false;
}

} // namespace engine
