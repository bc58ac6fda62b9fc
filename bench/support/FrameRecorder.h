#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

// A renderer that draws nothing and keeps every textured quad of the frames drawn on it, so that
// a benchmark can draw the very same frame again with raw SDL calls. A frame that needs anything
// else (filled shapes, lines, triangles, clips) is marked, since the raw replay could not draw
// all of it.
class FrameRecorder : public engine::Renderer {
public:
    explicit FrameRecorder(const engine::Size& designSize) : m_designSize(designSize) {}

    // The quads of the last frame, in drawing order, with their textures kept alive.
    const std::vector<engine::QuadCommand>& quads() const { return m_quads; }
    bool drewOnlyQuads() const { return m_onlyQuads; }

    void setDesignSize(const engine::Size& designSize) override { m_designSize = designSize; }
    engine::Size getDesignSize() const override { return m_designSize; }
    engine::Size getOutputSize() const override { return m_designSize; }
    void beginFrame(const engine::Color4F&) override;
    void endFrame() override {}
    void drawQuad(const engine::QuadCommand& quad) override;
    void fillQuad(const engine::Vec2*, const engine::Color4B&, engine::BlendMode) override { m_onlyQuads = false; }
    void drawLine(const engine::Vec2&, const engine::Vec2&, float, const engine::Color4B&, engine::BlendMode) override
    {
        m_onlyQuads = false;
    }
    void drawTriangles(engine::Texture2D*, const engine::ColoredVertex*, int, engine::BlendMode) override
    {
        m_onlyQuads = false;
    }
    void pushClip(const engine::Rect&) override { m_onlyQuads = false; }
    void popClip() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    void invalidateTextures() override {}

private:
    engine::Size m_designSize;
    std::vector<engine::QuadCommand> m_quads;
    std::vector<engine::RefPtr<engine::Texture2D>> m_kept;
    bool m_onlyQuads = true;
};
