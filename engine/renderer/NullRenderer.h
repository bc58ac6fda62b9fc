#pragma once

#include "engine/renderer/Renderer.h"
#include "engine/renderer/ViewState.h"

namespace engine {

// How many calls of each kind a frame would have made; what logic tests look at.
struct DrawCounts {
    int plainCopies = 0;
    int rotatedCopies = 0;
    int geometry = 0;        // quads that needed geometry
    int modulated = 0;       // quads of any call drawn with colour or opacity modulation
    int gray = 0;            // quads drawn from the grayscale copy
    int culled = 0;          // quads that needed no call at all
    int fills = 0;
    int lines = 0;
    int triangleBatches = 0;
    int triangles = 0;

    int quadsDrawn() const { return plainCopies + rotatedCopies + geometry; }
};

// Draws nothing: decides each call exactly as the SDL backends do and counts it.
class NullRenderer : public Renderer {
public:
    explicit NullRenderer(const Size& outputSize = Size(960.0f, 720.0f));

    void setDesignSize(const Size& designSize) override { m_view.setDesignSize(designSize); }
    Size getDesignSize() const override { return m_view.getDesignSize(); }
    Size getOutputSize() const override { return m_view.getOutputSize(); }

    void beginFrame(const Color4F& clearColor) override;
    void endFrame() override { ++m_framesFinished; }

    void drawQuad(const QuadCommand& quad) override;
    void fillQuad(const Vec2 corners[4], const Color4B& color, BlendMode blend = BlendMode::Alpha) override;
    void drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color,
                  BlendMode blend = BlendMode::Alpha) override;
    void drawTriangles(Texture2D* texture, const ColoredVertex* vertices, int count,
                       BlendMode blend = BlendMode::Alpha) override;

    void pushClip(const Rect& worldRect) override { m_view.pushClip(worldRect); }
    void popClip() override { m_view.popClip(); }

    bool saveScreenshot(const std::string& path) override;
    void invalidateTextures() override {}

    const DrawCounts& getCounts() const { return m_counts; }
    void resetCounts() { m_counts = {}; }
    int getFramesFinished() const { return m_framesFinished; }
    // The plan of the last quad given to drawQuad, for tests of what a sprite asked for.
    const QuadPlan& getLastPlan() const { return m_lastPlan; }

private:
    ViewState m_view;
    DrawCounts m_counts;
    QuadPlan m_lastPlan;
    int m_framesFinished = 0;
};

} // namespace engine
