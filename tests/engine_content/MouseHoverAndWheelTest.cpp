// The mouse as a pointer: the topmost layer under it takes the hover (a button there glows,
// drawn a second time as added light), the wheel glides the scroll view under it, and keys held
// from their press to their release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiTestDriver.h"
#include "WidgetTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Two layers of a running scene: below, a list (a 200 x 240 view at (500, 100) on 600 units of
// content, showing its top) and a button at (100, 100); above, a button at (100, 300).
class MouseHoverAndWheelTest : public uitest::WidgetTest {
protected:
    void SetUp() override
    {
        uitest::WidgetTest::SetUp();
        m_list = listOnANewScene(m_below, 600);
        m_low = addButton(*m_below, "low", Vec2(100, 100));
        m_above = UiLayer::create();
        m_below->getParent()->addChild(m_above.get(), 1);
        m_high = addButton(*m_above, "high", Vec2(100, 300));
        Director::getInstance()->runWithScene(static_cast<Scene*>(m_below->getParent()));
        m_driver.advanceFrames(1);
    }
    static Button* addButton(UiLayer& layer, const char* name, const Vec2& at)
    {
        Button* button = Button::create("ui/btn.png");
        button->setName(name);
        button->setPosition(at);
        button->setTouchEnabled(true);
        layer.addWidget(button);
        return button;
    }
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    static std::vector<QuadCommand> drawn(Button& button)
    {
        uitest::RecordingRenderer renderer;
        button.visit(renderer, AffineTransform(), true);
        return renderer.quads;
    }
    float innerY() const { return m_list->getInnerContainer()->getPositionY(); }

    RefPtr<UiLayer> m_below;
    RefPtr<UiLayer> m_above;
    RefPtr<ScrollView> m_list;
    RefPtr<Button> m_low;
    RefPtr<Button> m_high;
    UiTestDriver m_driver;
};

// The button under the pointer glows: its picture again, added as light at a third of its
// strength; one pointer lights one button, and none once it leaves the window.
TEST_F(MouseHoverAndWheelTest, TheButtonUnderThePointerGlowsAndOnlyIt)
{
    ASSERT_EQ(drawn(*m_low).size(), 1u);
    dispatcher()->mouseHovered(Vec2(100, 100));
    EXPECT_TRUE(m_low->isHovered());
    EXPECT_EQ(m_below->getHoveredWidget(), m_low.get());
    const std::vector<QuadCommand> glowing = drawn(*m_low);
    ASSERT_EQ(glowing.size(), 2u);
    EXPECT_EQ(glowing[0].blend, BlendMode::Alpha);
    EXPECT_EQ(glowing[1].blend, BlendMode::Additive);
    EXPECT_EQ(glowing[1].color.a, 255 / 3);
    EXPECT_EQ(glowing[1].sourceRect.size, glowing[0].sourceRect.size) << "the same picture";

    dispatcher()->mouseHovered(Vec2(100, 300));
    EXPECT_FALSE(m_low->isHovered());
    EXPECT_TRUE(m_high->isHovered());
    EXPECT_EQ(drawn(*m_low).size(), 1u);

    m_high->setTouchEnabled(false);
    EXPECT_FALSE(m_high->isGlowing()) << "a button that takes no touch does not invite one";
    m_high->setTouchEnabled(true);
    m_high->setBright(false);
    EXPECT_FALSE(m_high->isGlowing());
    m_high->setBright(true);

    dispatcher()->mouseLeft();
    EXPECT_FALSE(m_high->isHovered());
    EXPECT_FALSE(dispatcher()->getHoverPoint().has_value());
}

// A layer above that holds the point covers the ones below: their widgets there are not
// hovered, and the pointer tells who asks where it rests.
TEST_F(MouseHoverAndWheelTest, ALayerAboveCoversTheHoverOfTheOnesBelow)
{
    m_high->setPosition(Vec2(100, 100));  // right over the low button
    dispatcher()->mouseHovered(Vec2(100, 100));
    EXPECT_TRUE(m_high->isHovered());
    EXPECT_FALSE(m_low->isHovered());
    EXPECT_EQ(dispatcher()->getHoverPoint(), Vec2(100, 100));
    m_high->setEnabled(false);
    dispatcher()->mouseHovered(Vec2(101, 100));
    EXPECT_TRUE(m_low->isHovered()) << "a disabled widget covers nothing";
}

// The wheel glides the list under the pointer within its content; over anything else it goes
// to nothing; while the list takes no touches the wheel leaves it too.
TEST_F(MouseHoverAndWheelTest, TheWheelGlidesTheScrollViewUnderThePointer)
{
    const float top = innerY();  // the top is shown
    ASSERT_TRUE(m_driver.turnWheel(Vec2(600, 200), Vec2(0, -100)));
    m_driver.advanceFrames(1);
    EXPECT_GT(innerY(), top);
    EXPECT_LT(innerY(), top + 100) << "a glide";
    m_driver.advanceFrames(static_cast<int>(ScrollView::kGlideSeconds * 60) + 1);
    EXPECT_FLOAT_EQ(innerY(), top + 100);
    ASSERT_TRUE(m_driver.turnWheel(Vec2(600, 200), Vec2(0, -1000)));
    m_driver.advanceFrames(20);
    EXPECT_FLOAT_EQ(innerY(), 0) << "no further than the bottom";
    EXPECT_FALSE(m_driver.turnWheel(Vec2(300, 600), Vec2(0, 100))) << "nothing there";
    m_list->setTouchEnabled(false);
    EXPECT_TRUE(m_driver.turnWheel(Vec2(100, 100), Vec2(0, 100))) << "the button takes it, and nothing scrolls";
    m_driver.advanceFrames(20);
    EXPECT_FLOAT_EQ(innerY(), 0);
}

// A key is held from its press to its release, taken or not; a lost focus lets go of all; a key
// no listener takes goes to the handler for keys of every scene.
TEST_F(MouseHoverAndWheelTest, KeysAreHeldFromPressToReleaseAndUnclaimedOnesGoToTheHandler)
{
    std::vector<KeyCode> unclaimed;
    dispatcher()->setUnclaimedKeyHandler([&unclaimed](KeyCode key) {
        unclaimed.push_back(key);
        return key == KeyCode::F1;
    });
    EXPECT_TRUE(dispatcher()->keyPressed(KeyCode::F1));
    EXPECT_FALSE(dispatcher()->keyPressed(KeyCode::Left));
    EXPECT_TRUE(dispatcher()->isKeyHeld(KeyCode::Left));
    EXPECT_TRUE(dispatcher()->isKeyHeld(KeyCode::F1));
    EXPECT_FALSE(dispatcher()->isKeyHeld(KeyCode::Right));
    dispatcher()->keyReleased(KeyCode::Left);
    EXPECT_FALSE(dispatcher()->isKeyHeld(KeyCode::Left));
    EXPECT_TRUE(dispatcher()->isKeyHeld(KeyCode::F1));
    dispatcher()->releaseAllKeys();
    EXPECT_FALSE(dispatcher()->isKeyHeld(KeyCode::F1));
    EXPECT_EQ(unclaimed, (std::vector<KeyCode>{KeyCode::F1, KeyCode::Left}));
    dispatcher()->setUnclaimedKeyHandler(nullptr);
}

} // namespace
