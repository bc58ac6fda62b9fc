#pragma once

#include "engine/renderer/Renderer.h"

namespace engine {

// Passes everything on to another renderer with every picture drawn from its grayscale copy (the
// gray shader), so that a grayed widget draws its own pictures, its title and every label and
// picture under it gray in whichever backend draws the frame. Solid fills, lines and triangles
// keep their colours.
class GrayRenderer : public Renderer {
public:
    explicit GrayRenderer(Renderer& target) : m_target(target) {}

    void setDesignSize(const Size& designSize) override { m_target.setDesignSize(designSize); }
    Size getDesignSize() const override { return m_target.getDesignSize(); }
    Size getOutputSize() const override { return m_target.getOutputSize(); }

    void beginFrame(const Color4F& clearColor) override { m_target.beginFrame(clearColor); }
    void endFrame() override { m_target.endFrame(); }

    void drawQuad(const QuadCommand& quad) override;
    void fillQuad(const Vec2 corners[4], const Color4B& color, BlendMode blend = BlendMode::Alpha) override
    {
        m_target.fillQuad(corners, color, blend);
    }
    void drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color,
                  BlendMode blend = BlendMode::Alpha) override
    {
        m_target.drawLine(from, to, width, color, blend);
    }
    void drawTriangles(Texture2D* texture, const ColoredVertex* vertices, int count,
                       BlendMode blend = BlendMode::Alpha) override
    {
        m_target.drawTriangles(texture, vertices, count, blend);
    }

    void pushClip(const Rect& worldRect) override { m_target.pushClip(worldRect); }
    void popClip() override { m_target.popClip(); }

    bool saveScreenshot(const std::string& path) override { return m_target.saveScreenshot(path); }
    void invalidateTextures() override { m_target.invalidateTextures(); }

private:
    Renderer& m_target;
};

} // namespace engine
