/*
 * Drives a ScrollView through a UiTestDriver and checks where its content ends up and which touch
 * events its child and the view itself hear. The fixture puts a touchable item into the list and
 * runs the scene for one frame, after which each test scrolls or drags and reads the inner
 * container's position. Touch events land as "name:EVENT" strings in the shared heard list, so the
 * order and the number of events are checked together. The last test calls the child methods
 * through base class pointers and checks that they act on the rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiTestDriver.h"
#include "WidgetTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 200 x 240 vertical list at (500, 100) holding 600 units of content, in a running scene.
class ScrollViewTest : public uitest::WidgetTest {
protected:
    void SetUp() override
    {
        uitest::WidgetTest::SetUp();
        // Fills m_layer as well: nothing else in the fixture sets it, and the scene to run is read
        // from its parent below.
        m_list = listOnANewScene(m_layer, 600);
        m_item = Widget::create();
        m_item->setName("item");
        m_item->setSize(Size(100, 100));
        // At the top the inner container sits at -360, so y 450 in the content is 450 - 360 = 90
        // in the 240 high view.
        m_item->setPosition(Vec2(50, 450));  // on screen while the top is shown
        m_item->setTouchEnabled(true);
        listen(m_item.get());
        m_list->addChild(m_item.get());
        Director::getInstance()->runWithScene(static_cast<Scene*>(m_layer->getParent()));
        // The scene set by runWithScene needs a frame to take over, so touches have to wait for
        // it.
        m_driver.advanceFrames(1);
    }

    // Runs from 240 - 600 = -360 with the top shown up to 0 with the bottom shown, so scrolling
    // down the list raises it.
    float innerY() const { return m_list->getInnerContainer()->getPositionY(); }

    RefPtr<UiLayer> m_layer;
    RefPtr<ScrollView> m_list;
    RefPtr<Widget> m_item;
    UiTestDriver m_driver;
};

TEST_F(ScrollViewTest, InnerContainerIsNeverSmallerThanTheViewAndStartsAtTheTop)
{
    EXPECT_EQ(m_list->getInnerContainerSize(), Size(200, 600));
    EXPECT_FLOAT_EQ(innerY(), 240 - 600);
    // Both sides are below the view's 200 x 240 and are raised to it; the top position then
    // becomes 240 - 240 = 0.
    m_list->setInnerContainerSize(Size(50, 100));
    EXPECT_EQ(m_list->getInnerContainerSize(), Size(200, 240));
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, ScrollToBottomTakesExactlyItsTime)
{
    struct Case {
        bool attenuated;
        float lowHalfway, highHalfway;  // where the content may be after half the time
    };
    // The way is 360 units. A steady scroll has 180 left after half the time, while an attenuated
    // one starts fast and has only about an eighth left, 360 / 8 = 45.
    for (const Case c : {Case{false, -180.5f, -179.5f}, Case{true, -45.0f, -44.0f}}) {
        // The case before ended at the bottom, so each one has to start again from -360.
        m_list->scrollToTop(0, false);
        m_list->scrollToBottom(0.5f, c.attenuated);
        m_driver.advanceFrames(15);
        EXPECT_GE(innerY(), c.lowHalfway);
        EXPECT_LE(innerY(), c.highHalfway);
        // Frames are a sixtieth of a second, so 0.5 seconds are 30 of them: after 15 + 14 = 29 the
        // scroll still runs, and the next one ends it exactly on the edge.
        m_driver.advanceFrames(14);
        EXPECT_TRUE(m_list->isAutoScrolling());
        m_driver.advanceFrames(1);
        EXPECT_FALSE(m_list->isAutoScrolling());
        EXPECT_FLOAT_EQ(innerY(), 0);
    }
}

TEST_F(ScrollViewTest, ScrollingToTheLeftAndToTheBottomAtOnceDoesBoth)
{
    m_list->setDirection(ScrollDirection::Both);
    m_list->setInnerContainerSize(Size(900, 600));
    m_list->scrollToRight(0, false);
    EXPECT_FLOAT_EQ(m_list->getInnerContainer()->getPositionX(), 200 - 900);
    m_list->scrollToLeft(0.000001f, false);
    // Must not replace the scroll to the left that has just begun, or x would stay at -700. Both
    // times are far shorter than a frame, so one frame finishes both.
    m_list->scrollToBottom(0.000001f, false);
    m_driver.advanceFrames(1);
    EXPECT_EQ(m_list->getInnerContainer()->getPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, SmallMoveStillTapsTheChild)
{
    const Vec2 centre = m_item->getWorldCenter();
    // Two steps of 2.5 units stay below the scroll threshold: the item hears both moves and a
    // normal end, and the list does not move.
    m_driver.drag(centre, centre + Vec2(0, 5), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"item:BEGAN", "item:MOVED", "item:MOVED", "item:ENDED"}));
    EXPECT_FLOAT_EQ(innerY(), -360);
}

TEST_F(ScrollViewTest, DragBeyondTheThresholdScrollsAndCancelsTheChild)
{
    ASSERT_TRUE(m_driver.drag("item", m_item->getWorldCenter() + Vec2(0, 100), 5));
    EXPECT_EQ(heard, (std::vector<std::string>{"item:BEGAN", "item:CANCELED"}));  // the first step is 20 units
    // The step that crosses the threshold counts as well: -360 + 100 = -260.
    EXPECT_NEAR(innerY(), -260, 0.01f);
}

TEST_F(ScrollViewTest, DragOnTheViewItselfScrollsItAndTellsItsListener)
{
    listen(m_list.get());
    // Without inertia the content stays where the finger left it, at -360 + 60 = -300.
    m_list->setInertiaScrollEnabled(false);
    m_driver.drag(Vec2(510, 110), Vec2(510, 170), 3);  // beside the item
    EXPECT_NEAR(innerY(), -300, 0.01f);
    EXPECT_EQ(heard, (std::vector<std::string>{"list:BEGAN", "list:MOVED", "list:MOVED", "list:MOVED", "list:ENDED"}));
}

TEST_F(ScrollViewTest, WithoutBounceTheContentStopsAtItsEdge)
{
    m_list->setInertiaScrollEnabled(false);
    // The drag asks for -360 + 500 = 140, which is past the bottom position 0, and the content is
    // held there.
    m_driver.drag(Vec2(600, 200), Vec2(600, 200 + 500), 5);
    m_driver.advanceFrames(10);
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, BouncingContentGoesPastTheEdgeAndComesBack)
{
    m_list->setBounceEnabled(true);
    m_driver.drag(Vec2(600, 200), Vec2(600, 200 + 500), 5);
    EXPECT_GT(innerY(), 0);
    // Half a second is enough for the content to return to 0 exactly.
    m_driver.advanceFrames(30);
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, InertiaCarriesTheContentOnAfterAFastDragAndStops)
{
    m_driver.drag(Vec2(600, 200), Vec2(600, 300), 2);
    const float released = innerY();
    EXPECT_NEAR(released, -260, 0.01f);
    m_driver.advanceFrames(3);
    EXPECT_GT(innerY(), released);
    // Five seconds of frames let the movement die out; with bounce off it may reach the bottom
    // edge but not pass it.
    m_driver.advanceFrames(300);
    EXPECT_FALSE(m_list->isInertiaScrolling());
    EXPECT_LE(innerY(), 0);
}

TEST_F(ScrollViewTest, ListThatStopsScrollingOnPressLeavesTheDragToTheChild)
{
    // Takes the place of the listener set by listen, as six events give six entries and not
    // twelve. The list is switched off during BEGAN, before any move could start a scroll.
    m_item->addTouchEventListener([this](Widget*, TouchEventType type) {
        if (type == TouchEventType::BEGAN) m_list->setTouchEnabled(false);
        heard.push_back(type == TouchEventType::CANCELED ? "CANCELED" : "other");
    });
    m_driver.drag("item", Vec2(100, 100), 4);
    EXPECT_EQ(heard.back(), "CANCELED");
    EXPECT_EQ(heard.size(), 6u);  // began, four moves, cancelled
    EXPECT_FLOAT_EQ(innerY(), -360);
    // The end position is where the finger was lifted, in world coordinates, even though that is
    // far from the item and the touch was cancelled.
    EXPECT_EQ(m_item->getTouchEndPos(), Vec2(100, 100));
}

TEST_F(ScrollViewTest, ContentIsClippedToTheView)
{
    uitest::RecordingRenderer renderer;
    m_layer->visit(renderer, AffineTransform(), true);
    ASSERT_EQ(renderer.clips.size(), 1u);
    EXPECT_EQ(renderer.clips[0], Rect(500, 100, 200, 240));
    // One pop for the one clip pushed, so the clip does not reach what is drawn afterwards.
    EXPECT_EQ(renderer.pops, 1);
}

} // namespace

namespace {

// The game rebuilds its lists through the pointers it holds (Widget*, Node*): every entry point
// must reach the rows, never the inner container.
TEST_F(ScrollViewTest, ChildCallsThroughBasePointersActOnTheRows)
{
    Widget* asWidget = m_list.get();
    Node* asNode = m_list.get();
    Layout* inner = m_list->getInnerContainer();
    // Makes a row that has no parent yet; the call under test has to add it. It sits where m_item
    // does, so it is on screen at the top.
    auto row = [this](const std::string& name, int tag) {
        Widget* w = Widget::create();
        w->setName(name);
        w->setTag(tag);
        w->setSize(Size(100, 100));
        w->setPosition(Vec2(50, 450));
        w->setTouchEnabled(true);
        listen(w);
        return w;
    };
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> rowsAfter;
    };
    // Each call runs only inside the loop, so a row named "extra" is made when its case comes and
    // not while the table is built.
    const Case cases[] = {
        {"removeAllChildren through Widget*", [&] { asWidget->removeAllChildren(); }, {}},
        {"removeAllChildrenWithCleanup through Node*", [&] { asNode->removeAllChildrenWithCleanup(true); }, {}},
        {"removeAllChildrenWithCleanup(false) through Widget*", [&] { asWidget->removeAllChildrenWithCleanup(false); }, {}},
        {"addChild through Node*", [&] { asNode->addChild(row("extra", 7)); }, {"item", "extra"}},
        {"addChild with z and tag through Widget*", [&] { asWidget->addChild(row("extra", 1), -1, 7); }, {"extra", "item"}},
        {"removeChild through Node*", [&] { asNode->removeChild(m_item.get()); }, {}},
        {"removeChildByTag through Widget*", [&] { asWidget->removeChildByTag(3); }, {}},
        {"removeFromParent of a row", [&] { m_item->removeFromParent(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the rows directly on the inner container, so that the reset does not depend on
        // the calls being tested. m_item outlives this because the fixture's RefPtr holds it.
        inner->removeAllChildren();
        m_item->setTag(3);
        m_list->addChild(m_item.get());
        c.call();
        std::vector<std::string> rows;
        // Through Node* the list gives its rows in drawing order: the row added with z -1 comes
        // before "item", the one added without z after it.
        for (Node* child : asNode->getChildren()) rows.push_back(child->getName());
        EXPECT_EQ(rows, c.rowsAfter);
        EXPECT_EQ(asWidget->getChildrenCount(), c.rowsAfter.size());
        EXPECT_EQ(inner->getChildrenCount(), c.rowsAfter.size());
        // The inner container stays the view's only own child, still scrolled to the top.
        ASSERT_EQ(m_list->getOwnChildren().size(), 1u);
        EXPECT_EQ(m_list->getOwnChildren()[0], inner);
        EXPECT_FLOAT_EQ(innerY(), 240 - 600);
    }
    EXPECT_EQ(asNode->getChildByName("item"), nullptr);  // the last case removed it

    // A rebuilt row is found and tapped where the list shows it.
    heard.clear();
    asWidget->removeAllChildren();
    asNode->addChild(row("row0", 5));
    EXPECT_EQ(asNode->getChildByTag(5)->getName(), "row0");
    EXPECT_EQ(asWidget->getChildByName("row0"), asNode->getChildByTag(5));
    EXPECT_TRUE(m_driver.tap("row0"));
    EXPECT_EQ(heard, (std::vector<std::string>{"row0:BEGAN", "row0:ENDED"}));
}

} // namespace
