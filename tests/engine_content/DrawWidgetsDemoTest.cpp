/*
 * Builds the widgets demo from the built asset tree and runs it through the director, checking its
 * picture, armature, button and card flip. The fixture points the file search at the assets and
 * lends the director an offscreen renderer; each test then runs the demo scene, steps it with
 * frames() and looks up nodes by type or name. Director, search paths and autorelease pool are
 * process-wide, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/2d/Director.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/armature/Armature.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/demo/DemoRoads.h"
#include "engine/demo/WidgetsDemo.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTestDriver.h"

using namespace engine;

namespace {

// The demo built from the shipped asset tree of this build, drawn by the offscreen renderer.
class DrawWidgetsDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({std::string(ZORVANEL_ASSET_DIR) + "/"});
        // Resetting first lets go of the old scene, and draining then frees what was still waiting
        // in the pool, before the new renderer is set.
        Director::getInstance()->reset();
        AutoreleasePool::current().drain();
        m_renderer = OffscreenRenderer::create(960, 720);
        ASSERT_NE(m_renderer, nullptr);
        // The director gets a plain pointer while m_renderer keeps ownership, so TearDown has to
        // take it back before the fixture is destroyed.
        Director::getInstance()->setRenderer(m_renderer.get());
    }
    void TearDown() override
    {
        Director::getInstance()->reset();
        Director::getInstance()->setRenderer(nullptr);
        AutoreleasePool::current().drain();
        FileUtils::getInstance()->setSearchPaths(m_savedSearchPaths);
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop();
    }

    // Depth-first search that tests the node itself before its descendants and returns the first
    // match, or null when there is none. The node passed in must not be null.
    template <typename T>
    static T* findNode(Node* node)
    {
        if (auto* found = dynamic_cast<T*>(node)) return found;
        // The inner container is searched on its own, so content of a scroll view is found whether
        // or not getChildren lists it.
        if (auto* view = dynamic_cast<ui::ScrollView*>(node)) {
            if (T* found = findNode<T>(view->getInnerContainer())) return found;
        }
        for (Node* child : node->getChildren()) {
            if (T* found = findNode<T>(child)) return found;
        }
        return nullptr;
    }

    std::unique_ptr<OffscreenRenderer> m_renderer;
    std::vector<std::string> m_savedSearchPaths;
};

TEST_F(DrawWidgetsDemoTest, ShowsEveryPieceFromTheShippedAssetsAndIsNotBlank)
{
    ASSERT_TRUE(FileUtils::getInstance()->isFileExist(std::string(ZORVANEL_ASSET_DIR) + "/Map/map.tmx"))
        << "build the asset tree first (cmake --build <build> --target assets)";
    // Capturing starts before the scene is built, so messages logged while its files load are
    // caught too.
    LogCapture capture;
    Scene* scene = WidgetsDemo::scene();
    Director::getInstance()->runWithScene(scene);
    frames(30);
    EXPECT_EQ(capture.text(), "");  // every file the demo names was found and read

    Armature* armature = findNode<Armature>(scene);
    ASSERT_NE(armature, nullptr);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    DemoRoads* roads = findNode<DemoRoads>(scene);
    ASSERT_NE(roads, nullptr);
    EXPECT_GT(roads->getRoadCount(), 0u);
    ASSERT_NE(findNode<TMXTiledMap>(scene), nullptr);

    const std::string shot = ::testing::TempDir() + "widgets_demo.png";
    ASSERT_TRUE(m_renderer->saveScreenshot(shot));
    // A picture of one flat colour compresses to far less than this, so the size alone already
    // rules out a blank frame.
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    std::set<std::uint32_t> colours;
    // Every eighth pixel each way is enough: 90 rows of 120 samples, 10800 reads in place of
    // 691200.
    for (int y = 0; y < 720; y += 8) {
        for (int x = 0; x < 960; x += 8) {
            const Color4B c = m_renderer->readPixel(x, y);
            // Packs red, green and blue into one key, so {255, 0, 0} becomes 0xFF0000. Alpha is
            // left out, and pixels differing only in it count as one colour.
            colours.insert((std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
        }
    }
    EXPECT_GT(colours.size(), 50u);
}

TEST_F(DrawWidgetsDemoTest, ArmatureGoesThroughItsMovements)
{
    Director::getInstance()->setRenderer(nullptr);  // only the animation matters here
    Scene* scene = WidgetsDemo::scene();
    Director::getInstance()->runWithScene(scene);
    Armature* armature = findNode<Armature>(scene);
    ASSERT_NE(armature, nullptr);
    std::set<std::string> shown;
    // Ends as soon as eight different movements were seen, or after 1200 frames. The eight has to
    // keep up with the armature: with more movements the loop would stop early and the count below
    // would not match.
    for (int i = 0; i < 60 * 20 && shown.size() < 8; ++i) {
        frames(1);
        shown.insert(armature->getAnimation()->getCurrentMovementID());
    }
    EXPECT_EQ(static_cast<int>(shown.size()), armature->getAnimation()->getMovementCount());
}

TEST_F(DrawWidgetsDemoTest, EveryTapOnTheButtonCounts)
{
    Scene* scene = WidgetsDemo::scene();
    Director::getInstance()->runWithScene(scene);
    frames(2);
    ui::UiTestDriver driver(scene);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver.tap("receive"));
        driver.advanceFrames(10);
    }
    auto* presses = dynamic_cast<ui::TextAtlas*>(driver.find("presses"));
    ASSERT_NE(presses, nullptr);
    // The whole text is compared after three taps, so a tap that was lost or counted twice fails
    // here.
    EXPECT_EQ(presses->getString(), "1703");
}

TEST_F(DrawWidgetsDemoTest, MenuItemFlipsTheCardOverWithItsText)
{
    Scene* scene = WidgetsDemo::scene();
    Director::getInstance()->runWithScene(scene);
    frames(2);
    MenuItemImage* flip = findNode<MenuItemImage>(scene);
    ASSERT_NE(flip, nullptr);
    Node* back = scene->getChildByName("card_back");
    Node* front = scene->getChildByName("card_front");
    ASSERT_TRUE(back && front);
    ASSERT_EQ(front->getChildrenCount(), 1u);  // the text on the face
    const Vec2 centre = flip->getWorldCenter();
    EventDispatcher* touches = Director::getInstance()->getEventDispatcher();
    // Both phases go to the dispatcher at the same point, which makes a tap without any movement
    // between them.
    touches->touchBegan(centre);
    touches->touchEnded(centre);
    frames(8);  // the back face turning away
    EXPECT_TRUE(back->isVisible());
    EXPECT_GT(back->getOrbitCamera().angleZ, 0.0f);
    EXPECT_LT(back->getOrbitCamera().angleZ, 90.0f);
    // Thirty frames after the tap the faces have changed places: the back is hidden and the front
    // is past 270 degrees, on its way to 360.
    frames(22);  // the front face coming round with its text
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(front->isVisible());
    EXPECT_GT(front->getOrbitCamera().angleZ, 270.0f);
    // Sixty frames in all bring the front to a full 360 degrees, where it faces the viewer again.
    frames(30);
    EXPECT_FLOAT_EQ(front->getOrbitCamera().angleZ, 360.0f);
}

} // namespace
