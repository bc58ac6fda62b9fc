#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Letterbox.h"
#include "engine/renderer/Renderer.h"

namespace engine {
class SdlRenderer;
}

// The game's renderer on the desktop: draws the game's fixed design area into whatever size the
// window has now, through a Letterbox (black bars around a picture of unchanged aspect), by
// moving every command into the backend's coordinates. It can also keep one finished frame as a
// PNG picture, read back before the window shows it (a window's frame cannot be read after).
class LetterboxRenderer : public engine::Renderer {
public:
    explicit LetterboxRenderer(std::unique_ptr<engine::SdlRenderer> backend);
    ~LetterboxRenderer() override;

    void setDesignSize(const engine::Size& designSize) override;
    engine::Size getDesignSize() const override { return m_design; }
    // The window's pixels now.
    engine::Size getOutputSize() const override;

    void beginFrame(const engine::Color4F& clearColor) override;
    void endFrame() override;

    void drawQuad(const engine::QuadCommand& quad) override;
    void fillQuad(const engine::Vec2 corners[4], const engine::Color4B& color,
                  engine::BlendMode blend = engine::BlendMode::Alpha) override;
    void drawLine(const engine::Vec2& from, const engine::Vec2& to, float width, const engine::Color4B& color,
                  engine::BlendMode blend = engine::BlendMode::Alpha) override;
    void drawTriangles(engine::Texture2D* texture, const engine::ColoredVertex* vertices, int count,
                       engine::BlendMode blend = engine::BlendMode::Alpha) override;
    void pushClip(const engine::Rect& worldRect) override;
    void popClip() override;

    // Writes the last finished frame (the offscreen backend keeps it; a window's does not).
    bool saveScreenshot(const std::string& path) override;
    // Writes the next finished frame's picture, without the bars, to `path` and logs the outcome
    // naming the file. The folder must exist.
    void captureNextFrame(const std::string& path);
    bool isCapturePending() const { return !m_capturePath.empty(); }
    void invalidateTextures() override;

private:
    engine::Vec2 toBackend(const engine::Vec2& world) const { return world + m_shift; }
    void writeCapture();

    std::unique_ptr<engine::SdlRenderer> m_backend;
    engine::Size m_design;
    Letterbox m_box;
    engine::Vec2 m_shift;  // from the game's design coordinates to the backend's
    std::vector<engine::ColoredVertex> m_vertexScratch;
    std::string m_capturePath;
};
