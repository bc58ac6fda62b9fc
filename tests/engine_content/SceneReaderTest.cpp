/*
 * Layout files are turned into node trees by SceneReader, and the resulting widgets are checked by
 * kind, property, size, drawn output and response to input. Tests that only look at the tree hold
 * its root in a RefPtr and visit it with a renderer directly, with no running scene. The two that
 * drive taps and drags go through runScreen first, since the driver works on the director's
 * running scene. Touch events land in the fixture's heard list, which has to be cleared between
 * gestures, and a LogCapture has to exist before the call whose messages it should catch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/VerboseLog.h"
#include "engine/2d/Scene.h"
#include "engine/base/LogCapture.h"
#include "engine/formats/LayoutReader.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiTestDriver.h"
#include "WidgetTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Built from the source directory instead of being looked up by a short name like ui/screen.json,
// because this layout is kept with the fixtures of another test directory.
const std::string kDocsExample = std::string(ZORVANEL_SOURCE_DIR) + "/tests/engine_formats/fixtures/layout.json";

// Adds a driver and a ready-made running screen to the widget fixture. Only tests that send input
// need either of them; the others create their own root, so they do not depend on frames passing.
class SceneReaderTest : public uitest::WidgetTest {
protected:
    // The screen fixture running in a scene, its layer and a driver for it.
    UiLayer* runScreen()
    {
        // Gives null when the layout cannot be read, so callers assert on the result before using
        // it. The pointer handed back owns nothing: the layer belongs to the tree under the
        // running scene and is valid only while that scene stays.
        Node* root = SceneReader::createNodeWithSceneFile("ui/screen.json");
        if (root == nullptr) return nullptr;
        Scene* scene = Scene::create();
        scene->addChild(root);
        Director::getInstance()->runWithScene(scene);
        // One frame passes before the layer is handed out, so that gestures start on a scene that
        // has already been through the main loop.
        m_driver.advanceFrames(1);
        return SceneReader::getUiLayer(root);
    }

    UiTestDriver m_driver;
};

TEST_F(SceneReaderTest, DocumentedExampleBecomesNodesWithTheGuiComponent)
{
    LogCapture capture;  // its pictures are not in this test's asset tree
    // No scene owns this tree, so the RefPtr is what keeps it, and every raw widget pointer taken
    // below, alive to the end of the test.
    RefPtr<Node> root = SceneReader::createNodeWithSceneFile(kDocsExample);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "DemoScene");
    EXPECT_EQ(root->getChildByTag(5)->getPosition(), Vec2(10, 20));

    // The widget tree is not a plain child of the root: it hangs on the GUIComponent of the node
    // tagged 10000, and the component's layer is the way to its widgets.
    UiComponent* component = ComponentNode::componentOf(root->getChildByTag(10000), "GUIComponent");
    ASSERT_NE(component, nullptr);
    UiLayer* layer = component->getLayer();
    EXPECT_EQ(layer->getRootWidget()->getName(), "root_panel");

    // Looking a widget up by name and casting it checks two things at once. The cast gives null if
    // the reader built another kind, and the assertion stops the test before the pointer is used.
    auto* panel = dynamic_cast<Layout*>(layer->getWidgetByName("root_panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 100);
    auto* close = dynamic_cast<Button*>(layer->getWidgetByName("btn_close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), 7);
    EXPECT_FALSE(close->isBright());
    EXPECT_TRUE(close->isPressedActionEnabled());
    EXPECT_EQ(close->getLayoutParameter().align, LayoutAlign::ParentTopRight);
    auto* image = dynamic_cast<ImageView*>(layer->getWidgetByName("img_bg"));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isFlippedX());
    EXPECT_EQ(image->getOpacity(), 200);
    EXPECT_EQ(image->getLocalZOrder(), -1);
    auto* map = dynamic_cast<ScrollView*>(layer->getWidgetByName("map"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getDirection(), ScrollDirection::Both);
    EXPECT_EQ(map->getInnerContainerSize(), Size(1920, 1440));
    EXPECT_TRUE(map->isBounceEnabled());
    auto* bar = dynamic_cast<LoadingBar*>(layer->getWidgetByName("progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 35);
    EXPECT_EQ(bar->getDirection(), LoadingBarDirection::RIGHT);
    EXPECT_FALSE(layer->getWidgetByName("bound")->isEnabled());

    // A missing picture does not cost the widget: img_bg and btn_close were both found above with
    // their properties set. The two lines differ because one picture is a file of its own and the
    // other a frame from a sheet.
    EXPECT_TRUE(capture.contains("ui: widget 'img_bg': picture 'UI/scene0.png' not found")) << capture.text();
    EXPECT_TRUE(capture.contains("ui: widget 'btn_close': sprite frame 'demo/btn_close.png' not found"));
}

TEST_F(SceneReaderTest, SheetsAreLoadedBeforeTheWidgetsThatUseTheirFrames)
{
    // Capturing starts before the load, so the empty text expected at the end shows that every
    // picture and frame of this screen was found. A widget created before its sheet was loaded
    // would leave a line here.
    LogCapture capture;
    RefPtr<Node> root = SceneReader::createNodeWithSceneFile("ui/screen.json");
    ASSERT_TRUE(root);
    UiLayer* layer = SceneReader::getUiLayer(root.get());
    ASSERT_NE(layer, nullptr);
    auto* item = dynamic_cast<Button*>(layer->getWidgetByName("item0"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->hasNormalPicture());
    EXPECT_EQ(item->getContentSize(), Size(30, 30));
    EXPECT_EQ(layer->getWidgetByName("btn_play")->getContentSize(), Size(40, 20));
    EXPECT_EQ(capture.text(), "");
}

TEST_F(SceneReaderTest, ScreenDrawsItsPicturesAndClipsItsList)
{
    RefPtr<Node> root = SceneReader::createNodeWithSceneFile("ui/screen.json");
    ASSERT_TRUE(root);
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(960, 720);
    ASSERT_NE(renderer, nullptr);
    renderer->setDesignSize(Size(960, 720));
    auto* list = dynamic_cast<ScrollView*>(SceneReader::getUiLayer(root.get())->getWidgetByName("list"));
    // Each sample draws a whole new frame, so a change made to the list between two calls shows in
    // the next pixel read.
    auto drawnAt = [&](float x, float y) {
        renderer->beginFrame(Color4F{0, 0, 0, 1});
        root->visit(*renderer, AffineTransform(), true);
        renderer->endFrame();
        // Scene heights count up from the bottom while pixel rows count down from the top. With
        // the design size equal to the pixel size, height 150 is row 720 - 1 - 150 = 569.
        return renderer->readPixel(int(x), 720 - 1 - int(y));
    };
    EXPECT_EQ(drawnAt(150, 150), (Color4B{40, 120, 200, 255}));  // btn_play
    EXPECT_EQ(drawnAt(600, 290), (Color4B{200, 50, 50, 255}));   // item0 in the list
    // The content is 600 high in a 240 high window, so going from top to bottom lifts it by 360.
    // That takes item0 from height 290 to 650, the point sampled next.
    list->scrollToBottom(0, false);  // item0 now lies above the list's window
    EXPECT_EQ(drawnAt(600, 650), (Color4B{0, 0, 0, 255}));
    // With clipping off the same point turns red, which proves that the black before came from the
    // clipping and not from item0 being somewhere else or not drawn.
    list->setClippingEnabled(false);
    EXPECT_EQ(drawnAt(600, 650), (Color4B{200, 50, 50, 255}));
}

TEST_F(SceneReaderTest, MissingWidgetIsLoggedWithItsFileAndName)
{
    RefPtr<Node> root = SceneReader::createNodeWithSceneFile("ui/screen.json");
    ASSERT_TRUE(root);
    // Created after the load, so that only the lookup can have written the line. The line carries
    // the layout's path, although the lookup is given nothing but the widget's name.
    LogCapture capture;
    EXPECT_EQ(SceneReader::getUiLayer(root.get())->getWidgetByName("btn_shop"), nullptr);
    EXPECT_TRUE(capture.contains("ui/screen.json: no widget named 'btn_shop'")) << capture.text();
}

TEST_F(SceneReaderTest, DamagedLayoutGivesALogLineAndNoNodes)
{
    const std::string valid = *FileUtils::getInstance()->readFile("ui/screen.json");
    struct Case {
        const char* name;
        std::string text;
    };
    // The cases run from text that is not complete JSON, through well-formed JSON with a number
    // for a name or without any components, to a widget of a kind the reader does not accept.
    const Case cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"wrong type", R"({"version": 1, "root": {"name": 5}})"},
        {"no widget tree", R"({"version": 1, "root": {"name": "a", "tag": 10000}})"},
        {"unknown kind",
         R"({"version": 1, "root": {"tag": 10000, "components": [{"type": "GUIComponent",
            "widget": {"kind": "Slider", "name": "s"}}]}})"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so a line logged for one damaged text cannot satisfy the
        // check of the next.
        LogCapture capture;
        // Parsing and building are called separately because these texts exist only in memory.
        // Both steps get the same path, so the check below holds whichever of them reports the
        // damage.
        const LayoutData data = LayoutReader::parse(c.text, std::string("bad/") + c.name + ".json");
        EXPECT_EQ(SceneReader::createNode(data, std::string("bad/") + c.name + ".json"), nullptr);
        EXPECT_TRUE(capture.contains(std::string("bad/") + c.name + ".json")) << capture.text();
    }
    LogCapture capture;
    EXPECT_EQ(SceneReader::createNodeWithSceneFile("ui/missing.json"), nullptr);
    EXPECT_TRUE(capture.contains("ui/missing.json")) << capture.text();
}

TEST_F(SceneReaderTest, DriverTapsThroughTheEventDispatcher)
{
    UiLayer* layer = runScreen();
    ASSERT_NE(layer, nullptr);
    listen(layer->getWidgetByName("btn_play"));
    EXPECT_TRUE(m_driver.tap("btn_play"));
    EXPECT_EQ(heard, (std::vector<std::string>{"btn_play:BEGAN", "btn_play:ENDED"}));

    // An aligned button is tapped where its panel places it.
    heard.clear();
    auto* bound = dynamic_cast<Layout*>(layer->getWidgetByName("bound"));
    // The alignment set on the button next takes effect only under a relative layout of its
    // parent, so both have to be set.
    bound->setLayoutType(LayoutType::RELATIVE);
    layer->getWidgetByName("btn_play")->setLayoutParameter({LayoutAlign::ParentTopRight, {}});
    EXPECT_TRUE(m_driver.tap("btn_play"));
    EXPECT_EQ(heard, (std::vector<std::string>{"btn_play:BEGAN", "btn_play:ENDED"}));
    // The position is the button's centre: half of its 40 x 20 size in from the panel's top right
    // corner at (300, 300), which is (280, 290).
    EXPECT_EQ(layer->getWidgetByName("btn_play")->getPosition(), Vec2(300 - 20, 300 - 10));

    heard.clear();
    // Only the parent is disabled, yet the tap on its child has to fail and reach no listener.
    layer->getWidgetByName("bound")->setEnabled(false);
    const VerboseLog verbose;  // it reads trace lines
    LogCapture capture;
    EXPECT_FALSE(m_driver.tap("btn_play"));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(m_driver.tap("btn_none"));
    EXPECT_TRUE(capture.contains("no widget named 'btn_none'")) << capture.text();
}

TEST_F(SceneReaderTest, DriverDragsBetweenWidgetsOverFrames)
{
    UiLayer* layer = runScreen();
    ASSERT_NE(layer, nullptr);
    Widget* item0 = layer->getWidgetByName("item0");
    listen(item0);
    auto* list = dynamic_cast<ScrollView*>(layer->getWidgetByName("list"));
    const unsigned long long before = Director::getInstance()->getTotalFrames();
    // Up by 110: the list takes the touch over and follows the finger.
    ASSERT_TRUE(m_driver.drag("item0", item0->getWorldCenter() + Vec2(0, 110), 6));
    // The step count given to the drag is also the number of frames it takes: 6 steps, 6 frames.
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - before, 6u);
    EXPECT_EQ(heard, (std::vector<std::string>{"item0:BEGAN", "item0:CANCELED"}));
    // At its top the content stands at 240 - 600 = -360, and following the finger up by 110 brings
    // it to -250. The small tolerance allows for the sum of several float steps.
    EXPECT_NEAR(list->getInnerContainer()->getPositionY(), 240 - 600 + 110, 0.01f);

    // Down and to the left onto the button: the list, back at its top, cannot follow.
    list->scrollToTop(0, false);
    heard.clear();
    ASSERT_TRUE(m_driver.drag("item0", "btn_play", 3));
    // The button is cancelled here too, so the list takes the touch over even when it has no room
    // to move.
    EXPECT_EQ(heard, (std::vector<std::string>{"item0:BEGAN", "item0:CANCELED"}));
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), 240 - 600);
}

TEST_F(SceneReaderTest, AtlasLabelLaysOutOneCellPerCharacter)
{
    RefPtr<Node> root = SceneReader::createNodeWithSceneFile("ui/screen.json");
    ASSERT_TRUE(root);
    auto* label = dynamic_cast<ui::TextAtlas*>(SceneReader::getUiLayer(root.get())->getWidgetByName("num_coin"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(96, 32));
    label->setString("905");
    EXPECT_EQ(label->getContentSize(), Size(72, 32));

    uitest::RecordingRenderer renderer;
    label->visit(renderer, AffineTransform(), true);
    ASSERT_EQ(renderer.quads.size(), 3u);
    // A digit's cell starts at the digit times the cell width of 24, so "905" reads from 216, 0
    // and 120 in the picture.
    const float cellX[] = {9 * 24, 0, 5 * 24};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(renderer.quads[i].sourceRect, Rect(cellX[i], 0, 24, 32)) << i;
        // Anchored at its centre at (480, 680): the text starts 36 units left of it.
        EXPECT_FLOAT_EQ(renderer.quads[i].corners[0].x, 480 - 36 + 24 * float(i)) << i;
        // The first corner is the lower left one, half of the 32 high cell below the centre: 680 -
        // 16 = 664.
        EXPECT_FLOAT_EQ(renderer.quads[i].corners[0].y, 680 - 16) << i;
    }

    LogCapture capture;
    label->setString("1:2");
    EXPECT_TRUE(capture.contains("ui/num.png has no cell for ':'")) << capture.text();
    // The character without a cell is reported but still keeps its place: three characters at 24
    // each make 72.
    EXPECT_EQ(label->getContentSize(), Size(72, 32));
}

TEST_F(SceneReaderTest, BitmapFontLabelTakesTheMeasuredSizeOfItsText)
{
    RefPtr<Node> root = SceneReader::createNodeWithSceneFile("ui/screen.json");
    ASSERT_TRUE(root);
    UiLayer* layer = SceneReader::getUiLayer(root.get());
    auto* label = dynamic_cast<ui::TextBMFont*>(layer->getWidgetByName("fnt_msg"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getLabel(), nullptr);
    EXPECT_EQ(label->getString(), "AV.\nA");
    EXPECT_EQ(label->getContentSize(), label->getLabel()->getContentSize());
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * 18);  // two lines of the font's line height
    uitest::RecordingRenderer renderer;
    label->visit(renderer, AffineTransform(), true);
    // The line break takes up height but draws nothing, so five characters give four quads.
    EXPECT_EQ(renderer.quads.size(), 4u);  // A, V, '.', A

    // Widths are compared with each other, not with fixed numbers, so the test does not repeat the
    // advances of the font.
    const float oneLineWide = label->getContentSize().width;
    label->setString("AVAVAV");
    EXPECT_GT(label->getContentSize().width, oneLineWide);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 18);

    // A button's title is drawn over its picture, in the title's colour.
    uitest::RecordingRenderer buttonRenderer;
    layer->getWidgetByName("btn_play")->visit(buttonRenderer, AffineTransform(), true);
    ASSERT_EQ(buttonRenderer.quads.size(), 2u);
    EXPECT_EQ(buttonRenderer.quads[1].color, (Color4B{255, 0, 0, 255}));
}

TEST_F(SceneReaderTest, LoadingBarShowsItsPercentFromTheChosenEdge)
{
    RefPtr<Node> root = SceneReader::createNodeWithSceneFile("ui/screen.json");
    ASSERT_TRUE(root);
    auto* bar = dynamic_cast<LoadingBar*>(SceneReader::getUiLayer(root.get())->getWidgetByName("pro_day"));
    ASSERT_NE(bar, nullptr);
    struct Case {
        LoadingBarDirection direction;
        int percent;
        float sourceX, width;  // in the 100-pixel-wide frame
    };
    // From the right, 25 percent shows the last quarter of the frame, so the source starts at 100
    // - 25 = 75. The 150 is held to 100 and shows the full width.
    for (const Case c : {Case{LoadingBarDirection::LEFT, 40, 0, 40}, Case{LoadingBarDirection::RIGHT, 25, 75, 25},
                         Case{LoadingBarDirection::LEFT, 150, 0, 100}}) {
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        uitest::RecordingRenderer renderer;
        bar->visit(renderer, AffineTransform(), true);
        ASSERT_EQ(renderer.quads.size(), 1u);
        EXPECT_FLOAT_EQ(renderer.quads[0].sourceRect.origin.x, c.sourceX);
        EXPECT_FLOAT_EQ(renderer.quads[0].sourceRect.size.width, c.width);
        // The drawn width equals the width taken from the picture, so the bar is cut off at its
        // percent and not squeezed.
        EXPECT_FLOAT_EQ(renderer.quads[0].corners[1].x - renderer.quads[0].corners[0].x, c.width);
    }
    bar->setPercent(-5);
    EXPECT_EQ(bar->getPercent(), 0);
}

} // namespace

namespace {

// What a player sees of a label or picture the game changes after the screen was read: its
// new content at the content's own size, unless the layout pinned it.
TEST_F(SceneReaderTest, LabelsAndPicturesFollowTheirContentUnlessTheLayoutPinsThem)
{
    RefPtr<Node> root = SceneReader::createNodeWithSceneFile("ui/sized.json");
    ASSERT_TRUE(root);
    UiLayer* layer = SceneReader::getUiLayer(root.get());
    struct Case {
        const char* name;
        std::function<void(Widget&)> change;
        Size laidOut;
        Size afterChange;
    };
    // Measured on a separate label with the same text and font, since the expected width depends
    // on the font's glyphs.
    const float longText = TextBMFont::create("AVAVAV", "ui/small.fnt")->getContentSize().width;
    // Entries come in pairs with the same change and the same first size: fnt_price and img_hero
    // grow to their new content, fnt_plate and img_frame stay pinned. The casts are unchecked, so
    // each name must belong to a widget of the kind its function casts to.
    const Case cases[] = {
        {"fnt_price", [](Widget& w) { static_cast<TextBMFont&>(w).setString("AVAVAV"); }, Size(40, 18),
         Size(longText, 18)},
        {"fnt_plate", [](Widget& w) { static_cast<TextBMFont&>(w).setString("AVAVAV"); }, Size(40, 18),
         Size(40, 18)},
        {"num_coin", [](Widget& w) { static_cast<TextAtlas&>(w).setString("12345"); }, Size(48, 32),
         Size(5 * 24, 32)},
        {"img_hero", [](Widget& w) { static_cast<ImageView&>(w).loadTexture("ui/num.png"); }, Size(20, 10),
         Size(240, 32)},
        {"img_frame", [](Widget& w) { static_cast<ImageView&>(w).loadTexture("ui/num.png"); }, Size(20, 10),
         Size(20, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Widget* widget = layer->getWidgetByName(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->getContentSize(), c.laidOut);
        c.change(*widget);
        EXPECT_EQ(widget->getContentSize(), c.afterChange);
        // And it is drawn so: the quads span the widget's width.
        uitest::RecordingRenderer renderer;
        widget->visit(renderer, AffineTransform(), true);
        ASSERT_FALSE(renderer.quads.empty());
        // Measured from the left edge of the first quad to the right edge of the last, which works
        // for a single picture as well as a row of glyphs. The tolerance of 2 is there because
        // glyphs need not fill their advance exactly.
        const float drawnWidth = renderer.quads.back().corners[1].x - renderer.quads.front().corners[0].x;
        EXPECT_NEAR(drawnWidth, c.afterChange.width, 2.0f);
    }
}

} // namespace
