/*
 * Checks how a UiLayer routes touches to the widgets under it, and how panels lay out, find and
 * draw their children. The touch tests build a small tree under one 960 x 720 root panel, drive
 * the layer with touchBegan, touchMoved, touchEnded or touchCancelled, and compare the phases the
 * listeners heard. The other tests use the same tree to check relative layout, look-ups by name
 * and path with their log messages, and what a disabled panel draws.
 */
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"
#include "WidgetTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A touchable 100 x 100 widget with its bottom-left corner at `origin`.
Widget* square(const std::string& name, Vec2 origin)
{
    // The pool owns the new widget until a parent takes it, so callers add it to a panel before
    // anything drains the pool.
    Widget* widget = Widget::create();
    widget->setName(name);
    widget->setSize(Size(100, 100));
    widget->setPosition(origin);
    widget->setTouchEnabled(true);
    return widget;
}

// Holds the layer and its root panel through RefPtr, so both outlive a drain of the autorelease
// pool in the middle of a test.
class WidgetTouchTest : public uitest::WidgetTest {
protected:
    void SetUp() override
    {
        // Has to come first: it resets the director and adds the fixtures path before any widget
        // is made.
        uitest::WidgetTest::SetUp();
        m_layer = UiLayer::create();
        m_root = Layout::create();
        m_root->setName("root");
        m_root->setSize(Size(960, 720));
        m_layer->addWidget(m_root.get());
    }

    RefPtr<UiLayer> m_layer;
    RefPtr<Layout> m_root;
};

// One touch from start to finish: it begins at (50, 50), passes through moves, then is released at
// end, or cancelled when fingerLifted is false, in which case end is not used.
struct PhaseCase {
    const char* name;
    std::vector<Vec2> moves;
    bool fingerLifted;
    Vec2 end;
    std::vector<std::string> expected;
};

TEST_F(WidgetTouchTest, EndedOnlyWhenReleasedOverThePressedWidget)
{
    // The square covers 0 to 100 on both axes. In "out and back" the move to (300, 300) leaves it
    // and still reports MOVED, and the release at (60, 60) is inside again, so the touch finishes
    // with ENDED. In "released elsewhere" the same move is followed by a release outside, which
    // gives CANCELED.
    const PhaseCase cases[] = {
        {"tap", {}, true, {50, 50}, {"w:BEGAN", "w:ENDED"}},
        {"released elsewhere", {{300, 300}}, true, {300, 300}, {"w:BEGAN", "w:MOVED", "w:CANCELED"}},
        {"out and back", {{300, 300}, {60, 60}}, true, {60, 60}, {"w:BEGAN", "w:MOVED", "w:MOVED", "w:ENDED"}},
        {"taken by the platform", {}, false, {50, 50}, {"w:BEGAN", "w:CANCELED"}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // Drops the square of the previous case, which would otherwise lie under the new one at
        // the same place.
        m_root->removeAllChildren();
        Widget* w = square("w", Vec2(0, 0));
        listen(w);
        m_root->addChild(w);
        // Stops the test when nobody takes the touch, since the phases after it would mean
        // nothing.
        ASSERT_TRUE(m_layer->touchBegan(Vec2(50, 50)));
        for (const Vec2& p : c.moves) m_layer->touchMoved(p);
        if (c.fingerLifted) {
            m_layer->touchEnded(c.end);
        } else {
            m_layer->touchCancelled();
        }
        EXPECT_EQ(heard, c.expected);
        // Whichever way the touch finished, the layer must not go on pointing at a widget that the
        // next case removes.
        EXPECT_EQ(m_layer->getTouchedWidget(), nullptr);
    }
}

TEST_F(WidgetTouchTest, TopmostShownTouchableWidgetTakesTheTouch)
{
    // arrange changes a freshly built tree just before the touch, and expected names the one
    // widget that should hear it.
    struct Case {
        const char* name;
        std::function<void(Widget& low, Widget& high, Layout& panel)> arrange;
        const char* expected;  // nullptr: nobody
    };
    // low and panel are siblings under the root while high sits inside panel, so giving low a z
    // order of 5 lifts it above the whole panel. In the last two cases low is made untouchable, so
    // it cannot pick up the touch that high misses. With clipping on, the 20 x 20 panel does not
    // contain (50, 50), although high itself does.
    const Case cases[] = {
        {"added later is on top", [](Widget&, Widget&, Layout&) {}, "high"},
        {"higher z order wins", [](Widget& low, Widget&, Layout&) { low.setLocalZOrder(5); }, "low"},
        {"disabled is skipped", [](Widget&, Widget& high, Layout&) { high.setEnabled(false); }, "low"},
        {"hidden is skipped", [](Widget&, Widget& high, Layout&) { high.setVisible(false); }, "low"},
        {"touch disabled is skipped", [](Widget&, Widget& high, Layout&) { high.setTouchEnabled(false); }, "low"},
        {"inside a disabled panel", [](Widget& low, Widget& high, Layout& panel) {
             low.setTouchEnabled(false);
             panel.setEnabled(false);
         }, nullptr},
        {"cut away by a clipping panel", [](Widget& low, Widget& high, Layout& panel) {
             low.setTouchEnabled(false);
             panel.setSize(Size(20, 20));
             panel.setClippingEnabled(true);
         }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        m_root->removeAllChildren();
        Widget* low = square("low", Vec2(0, 0));
        // The panel is not made touchable, so when high is skipped the touch falls through to low
        // instead of stopping here.
        Layout* panel = Layout::create();
        panel->setSize(Size(200, 200));
        Widget* high = square("high", Vec2(0, 0));
        panel->addChild(high);
        m_root->addChild(low);
        m_root->addChild(panel);
        listen(low);
        listen(high);
        c.arrange(*low, *high, *panel);
        const bool taken = m_layer->touchBegan(Vec2(50, 50));
        // Sent even when nobody took the touch: an end without an owner must not reach a listener,
        // which the check for an empty list covers.
        m_layer->touchEnded(Vec2(50, 50));
        if (c.expected == nullptr) {
            EXPECT_FALSE(taken);
            EXPECT_TRUE(heard.empty());
        } else {
            EXPECT_EQ(heard, (std::vector<std::string>{std::string(c.expected) + ":BEGAN",
                                                      std::string(c.expected) + ":ENDED"}));
        }
    }
}

// The release point is inside the square and would normally give ENDED, so it is the disabled
// state at the moment of release that turns the result into CANCELED.
TEST_F(WidgetTouchTest, ReleasingOverAWidgetDisabledDuringTheTouchCancels)
{
    Widget* w = square("w", Vec2(0, 0));
    listen(w);
    m_root->addChild(w);
    m_layer->touchBegan(Vec2(50, 50));
    w->setEnabled(false);
    m_layer->touchEnded(Vec2(50, 50));
    EXPECT_EQ(heard, (std::vector<std::string>{"w:BEGAN", "w:CANCELED"}));
}

// A lost release must not leave the first press open: the second touchBegan closes it with
// CANCELED before the widget hears BEGAN again.
TEST_F(WidgetTouchTest, NewTouchCancelsOneThatNeverEnded)
{
    Widget* w = square("w", Vec2(0, 0));
    listen(w);
    m_root->addChild(w);
    m_layer->touchBegan(Vec2(50, 50));
    m_layer->touchBegan(Vec2(50, 50));
    m_layer->touchEnded(Vec2(50, 50));
    EXPECT_EQ(heard, (std::vector<std::string>{"w:BEGAN", "w:CANCELED", "w:BEGAN", "w:ENDED"}));
}

// The widget is taken out of its parent while touchEnded is still running. Unless the layer keeps
// its own hold on it for that time, the widget would be destroyed inside its own callback.
TEST_F(WidgetTouchTest, ListenerMayRemoveItsOwnWidget)
{
    Widget* w = square("w", Vec2(0, 0));
    w->addTouchEventListener([](Widget* sender, TouchEventType type) {
        if (type == TouchEventType::ENDED) sender->removeFromParent();
    });
    m_root->addChild(w);
    AutoreleasePool::current().drain();  // only the panel holds it now
    m_layer->touchBegan(Vec2(50, 50));
    m_layer->touchEnded(Vec2(50, 50));
    EXPECT_EQ(m_root->getChildrenCount(), 0u);
}

TEST_F(WidgetTouchTest, PressedZoomGrowsWhilePressedOverTheWidget)
{
    Widget* w = square("w", Vec2(0, 0));
    w->setScale(2.0f);
    w->setPressedActionEnabled(true);
    m_root->addChild(w);
    m_layer->touchBegan(Vec2(50, 50));
    // The zoom is relative to the widget's own scale: 2.0 grows by a tenth to 2.2, where a fixed
    // step of 0.1 would give 2.1.
    EXPECT_FLOAT_EQ(w->getScaleX(), 2.2f);
    m_layer->touchMoved(Vec2(600, 600));
    // Leaving the square restores the 2.0 set above, not 1.0, and coming back applies the zoom
    // again without adding up.
    EXPECT_FLOAT_EQ(w->getScaleX(), 2.0f);
    m_layer->touchMoved(Vec2(50, 50));
    EXPECT_FLOAT_EQ(w->getScaleY(), 2.2f);
    m_layer->touchEnded(Vec2(50, 50));
    EXPECT_FLOAT_EQ(w->getScaleX(), 2.0f);
    EXPECT_FALSE(w->isHighlighted());
}

TEST_F(WidgetTouchTest, RelativePanelAlignsChildrenToItsEdgesWithMargins)
{
    struct Case {
        LayoutAlign align;
        Vec2 expected;  // of a 40 x 20 child anchored at its centre, in a 400 x 300 panel
    };
    const LayoutMargin margin{5, 6, 7, 8};  // left, top, right, bottom
    // Positions are those of the child's centre, with y pointing up. ParentTopLeft gives x = 5 +
    // 20 = 25 and y = 300 - 6 - 10 = 284. ParentTopRight gives x = 400 - 7 - 20 = 373, and
    // ParentBottomCenter gives y = 8 + 10 = 18. Along a centred axis the margins have no effect.
    const Case cases[] = {
        {LayoutAlign::ParentTopLeft, {25, 284}},    {LayoutAlign::ParentTopRight, {373, 284}},
        {LayoutAlign::ParentBottomCenter, {200, 18}}, {LayoutAlign::ParentCenter, {200, 150}},
        {LayoutAlign::ParentRightCenter, {373, 150}},
    };
    Layout* panel = Layout::create();
    panel->setSize(Size(400, 300));
    panel->setLayoutType(LayoutType::RELATIVE);
    m_root->addChild(panel);
    for (const Case& c : cases) {
        panel->removeAllChildren();
        Widget* child = Widget::create();
        child->setSize(Size(40, 20));
        child->setAnchorPoint(Vec2(0.5f, 0.5f));
        child->setLayoutParameter({c.align, margin});
        panel->addChild(child);
        // Runs the layout at once, so the position can be read without a frame or a visit.
        panel->updateLayoutTree();
        EXPECT_FLOAT_EQ(child->getPositionX(), c.expected.x) << int(c.align);
        EXPECT_FLOAT_EQ(child->getPositionY(), c.expected.y) << int(c.align);
    }
    // An absolute panel leaves its children where they were put.
    panel->setLayoutType(LayoutType::ABSOLUTE);
    Widget* kept = Widget::create();
    kept->setPosition(Vec2(1, 2));
    // Asks for the centre on purpose, to show that an absolute panel ignores the parameter.
    kept->setLayoutParameter({LayoutAlign::ParentCenter, {}});
    panel->addChild(kept);
    panel->updateLayoutTree();
    EXPECT_EQ(kept->getPosition(), Vec2(1, 2));
}

TEST_F(WidgetTouchTest, FindByNameGoesThroughNestedPanelsAndScrollViews)
{
    Layout* outer = Layout::create();
    outer->setName("bound_top");
    Layout* inner = Layout::create();
    inner->setName("bound");
    Widget* label = Widget::create();
    label->setName("fnt_level");
    inner->addChild(label);
    outer->addChild(inner);
    ScrollView* scroll = ScrollView::create();
    scroll->setName("scroll_all");
    Widget* item = Widget::create();
    item->setName("nums_pop");
    scroll->addChild(item);
    m_root->addChild(outer);
    m_root->addChild(scroll);

    EXPECT_EQ(Helper::seekWidgetByName(m_layer.get(), "fnt_level"), label);
    EXPECT_EQ(Helper::seekWidgetByName(m_root.get(), "nums_pop"), item);
    // The scroll view passes added children on to its inner container. The path below still goes
    // straight from scroll_all to nums_pop, so callers need not name that container.
    EXPECT_EQ(item->getParent(), scroll->getInnerContainer());
    EXPECT_EQ(Helper::seekWidgetByPath(m_root.get(), "bound_top/bound/fnt_level"), label);
    EXPECT_EQ(Helper::seekWidgetByPath(m_root.get(), "scroll_all/nums_pop"), item);

    // The source file is set on the layer, yet look-ups that start at the root panel must report
    // it too.
    m_layer->setSourceFile("publish/MapScene.json");
    LogCapture capture;
    EXPECT_EQ(m_layer->getWidgetByName("btn_nothing"), nullptr);
    // A path has to name each level: fnt_level exists under bound_top, but bound is missing
    // between them, so nothing is found.
    EXPECT_EQ(Helper::seekWidgetByPath(m_root.get(), "bound_top/fnt_level"), nullptr);
    EXPECT_TRUE(capture.contains("publish/MapScene.json: no widget named 'btn_nothing'")) << capture.text();
    EXPECT_TRUE(capture.contains("publish/MapScene.json: no widget at the path 'bound_top/fnt_level'"))
        << capture.text();
}

TEST_F(WidgetTouchTest, TypedLookUpsGiveTheKindAskedForOrNullWithTheKindFound)
{
    Layout* bound = Layout::create();
    bound->setName("bound_level");
    Button* close = Button::create();
    close->setName("btn_close");
    bound->addChild(close);
    m_root->addChild(bound);
    m_layer->setSourceFile("publish/MapScene.json");

    Button* byName = Helper::seekWidgetByName<Button>(m_layer.get(), "btn_close");
    Button* byPath = Helper::seekWidgetByPath<Button>(m_root.get(), "bound_level/btn_close");
    EXPECT_EQ(byName, close);
    EXPECT_EQ(byPath, close);
    EXPECT_EQ(Helper::seekWidgetByName<Layout>(m_root.get(), "bound_level"), bound);
    EXPECT_EQ(m_layer->getWidgetByName<Button>("btn_close"), close);
    // The name exists but belongs to a Button, so asking for an ImageView gives null rather than a
    // pointer of the wrong type.
    EXPECT_EQ(m_layer->getWidgetByName<ImageView>("btn_close"), nullptr);

    LogCapture capture;
    EXPECT_EQ(Helper::seekWidgetByName<ScrollView>(m_root.get(), "btn_close"), nullptr);
    // The message names both the kind found and the kind asked for, which tells a wrong type from
    // a missing name.
    EXPECT_TRUE(capture.contains("publish/MapScene.json: widget 'btn_close' is a engine::ui::Button, not the "
                                 "engine::ui::ScrollView expected"))
        << capture.text();
    EXPECT_EQ(Helper::seekWidgetByPath<Button>(m_root.get(), "bound_level/btn_none"), nullptr);
    EXPECT_TRUE(capture.contains("no widget at the path 'bound_level/btn_none'")) << capture.text();
}

TEST_F(WidgetTouchTest, DisabledWidgetDrawsNeitherItselfNorItsChildren)
{
    Layout* panel = Layout::create();
    panel->setSize(Size(100, 100));
    panel->setBackGroundColorType(BackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B{10, 20, 30});
    panel->setBackGroundColorOpacity(100);
    Layout* child = Layout::create();
    child->setBackGroundColorType(BackGroundColorType::SOLID);
    panel->addChild(child);
    m_root->addChild(panel);

    uitest::RecordingRenderer shown;
    m_layer->visit(shown, AffineTransform(), true);
    // One fill for the panel and one for its child. The panel comes first because a parent's
    // background lies under its children, and its opacity of 100 arrives as the alpha of the
    // colour.
    ASSERT_EQ(shown.fills.size(), 2u);
    EXPECT_EQ(shown.fills[0], (Color4B{10, 20, 30, 100}));

    panel->setEnabled(false);
    // A fresh recorder starts with an empty list, so fills from the first visit cannot hide a
    // failure.
    uitest::RecordingRenderer hidden;
    m_layer->visit(hidden, AffineTransform(), true);
    EXPECT_TRUE(hidden.fills.empty());
}

} // namespace
