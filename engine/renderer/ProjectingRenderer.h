#pragma once

#include <vector>

#include "engine/renderer/OrbitProjection.h"
#include "engine/renderer/Renderer.h"

namespace engine {

// Passes everything on to another renderer after carrying its points through an orbit
// projection, so that a turned node and its whole subtree draw turned in whichever backend
// draws the frame. Nested turned nodes stack: each wraps the renderer it was given.
class ProjectingRenderer : public Renderer {
public:
    ProjectingRenderer(Renderer& target, const OrbitProjection& projection);

    void setDesignSize(const Size& designSize) override { m_target.setDesignSize(designSize); }
    Size getDesignSize() const override { return m_target.getDesignSize(); }
    Size getOutputSize() const override { return m_target.getOutputSize(); }

    void beginFrame(const Color4F& clearColor) override { m_target.beginFrame(clearColor); }
    void endFrame() override { m_target.endFrame(); }

    void drawQuad(const QuadCommand& quad) override;
    void fillQuad(const Vec2 corners[4], const Color4B& color, BlendMode blend = BlendMode::Alpha) override;
    void drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color,
                  BlendMode blend = BlendMode::Alpha) override;
    void drawTriangles(Texture2D* texture, const ColoredVertex* vertices, int count,
                       BlendMode blend = BlendMode::Alpha) override;

    // Clips stay upright: the box round the turned rectangle.
    void pushClip(const Rect& worldRect) override;
    void popClip() override { m_target.popClip(); }

    bool saveScreenshot(const std::string& path) override { return m_target.saveScreenshot(path); }
    void invalidateTextures() override { m_target.invalidateTextures(); }

private:
    void project(const Vec2 in[4], Vec2 out[4]) const;

    Renderer& m_target;
    OrbitProjection m_projection;
    std::vector<ColoredVertex> m_vertices;  // reused between batches
};

} // namespace engine
