#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/renderer/NullRenderer.h"

namespace contenttest {

// A null renderer that also keeps every quad and line it was given, in world coordinates.
class RecordingRenderer : public engine::NullRenderer {
public:
    struct Line {
        engine::Vec2 from, to;
        float width = 0.0f;
        engine::Color4B color;
        engine::BlendMode blend = engine::BlendMode::Alpha;
    };

    void drawQuad(const engine::QuadCommand& quad) override
    {
        quads.push_back(quad);
        NullRenderer::drawQuad(quad);
    }
    void drawLine(const engine::Vec2& from, const engine::Vec2& to, float width, const engine::Color4B& color,
                  engine::BlendMode blend) override
    {
        lines.push_back(Line{from, to, width, color, blend});
        NullRenderer::drawLine(from, to, width, color, blend);
    }
    void clear()
    {
        quads.clear();
        lines.clear();
    }

    std::vector<engine::QuadCommand> quads;
    std::vector<Line> lines;
};

// Fresh director, the content fixtures first on the search paths, and a running scene.
class ContentNodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(ZORVANEL_TEST_FIXTURES) + "/"});
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().drain();
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        frames(1);
    }
    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().drain();
        engine::FileUtils::getInstance()->setSearchPaths(m_savedSearchPaths);
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop();
    }
    engine::Scene* scene() const { return m_scene; }

    // Draws the node's tree once as the director would, from the scene's root.
    void drawScene(RecordingRenderer& renderer)
    {
        renderer.clear();
        m_scene->visit(renderer, engine::AffineTransform{}, true);
    }

private:
    engine::Scene* m_scene = nullptr;
    std::vector<std::string> m_savedSearchPaths;
};

} // namespace contenttest
