/*
 * Lets widget tests check drawing and touch without a window: a renderer stores the draw calls it
 * receives, and a fixture gives each test clean engine singletons. A test visits a widget tree
 * with a RecordingRenderer, then reads the stored calls in the order the tree made them. Nothing
 * clears the stored calls, so a second visit with the same renderer adds to the first. The fixture
 * also collects touch phases and builds a scroll list for tests to drive.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Director.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/renderer/Renderer.h"
#include "engine/2d/Scene.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/Widget.h"

namespace uitest {

// Keeps what the widgets asked to draw.
class RecordingRenderer : public engine::Renderer {
public:
    void setDesignSize(const engine::Size&) override {}
    engine::Size getDesignSize() const override { return {960, 720}; }
    engine::Size getOutputSize() const override { return {960, 720}; }
    void beginFrame(const engine::Color4F&) override {}
    void endFrame() override {}
    void drawQuad(const engine::QuadCommand& quad) override { quads.push_back(quad); }
    void fillQuad(const engine::Vec2 corners[4], const engine::Color4B& color, engine::BlendMode) override
    {
        // Only the colour is kept, so a test can check how many fills came and in what colours,
        // but not where they lay.
        fills.push_back(color);
        (void)corners;
    }
    void drawLine(const engine::Vec2&, const engine::Vec2&, float, const engine::Color4B&, engine::BlendMode) override {}
    void drawTriangles(engine::Texture2D*, const engine::ColoredVertex*, int, engine::BlendMode) override {}
    void pushClip(const engine::Rect& rect) override { clips.push_back(rect); }
    // Pops are counted apart from the pushed rectangles, so comparing this count with clips.size()
    // shows whether pushes and pops balance.
    void popClip() override { ++pops; }
    bool saveScreenshot(const std::string&) override { return false; }
    void invalidateTextures() override {}

    std::vector<engine::QuadCommand> quads;
    std::vector<engine::Color4B> fills;
    std::vector<engine::Rect> clips;
    int pops = 0;
};

// A fresh director and picture caches for every test, with the fixtures on the search path.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the fixture path is added, so that TearDown puts back the list without it
        // and the paths don't pile up from test to test.
        m_savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(ZORVANEL_TEST_FIXTURES);
        engine::Director::getInstance()->reset();
    }
    void TearDown() override
    {
        // The director lets go of its scene first and the pool then releases what was
        // autoreleased, so the nodes go before the picture caches they draw from are emptied.
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().drain();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->setSearchPaths(m_savedSearchPaths);
    }

    // Records every phase a widget's listener hears, as "name:PHASE".
    void listen(engine::ui::Widget* widget)
    {
        widget->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
            // Indexed by the enum's numeric value, so the order here has to match TouchEventType.
            static const char* names[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
            heard.push_back(sender->getName() + ":" + names[static_cast<int>(type)]);
        });
    }

    // A 200 x 240 vertical list named "list" at (500, 100) holding `contentHeight` of content, on a
    // UI layer of a new scene that is not running yet.
    engine::ui::ScrollView* listOnANewScene(engine::RefPtr<engine::ui::UiLayer>& layer, float contentHeight)
    {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::ui::UiLayer::create();
        scene->addChild(layer.get());
        engine::ui::ScrollView* list = engine::ui::ScrollView::create();
        list->setName("list");
        list->setPosition(engine::Vec2(500, 100));
        list->setSize(engine::Size(200, 240));
        // The view is 240 high, so a contentHeight of 600 leaves 360 to scroll, while 240 leaves
        // nothing.
        list->setInnerContainerSize(engine::Size(200, contentHeight));
        layer->addWidget(list);
        return list;
    }

    std::vector<std::string> heard;

private:
    std::vector<std::string> m_savedSearchPaths;
};

} // namespace uitest
