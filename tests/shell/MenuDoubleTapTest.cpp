/*
 * Checks that repeated touches on the menu's play button start a single scene change with a single
 * button sound. The menu is run until it is ready, tapped once through the test driver, then
 * touched again through the event dispatcher, before the next frame and once more during the fade.
 * The director's next and running scenes are followed throughout to see that the first fade is the
 * one that runs and ends in the camp selection.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Classes/shell/MenuScene.h"
#include "Classes/shell/SelectCampScene.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/TransitionScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Widget.h"
#include "support/GameFixture.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace MenuUi = layout::MenuScene;

namespace {

class MenuDoubleTapTest : public GameFixture {
protected:
    // Until the menu has preloaded and shows its play button.
    void waitForPlayButton()
    {
        // Steps one frame at a time and stops as soon as the button shows; the limit of 600 makes
        // a menu that never gets ready fail instead of hang.
        for (int frame = 0; frame < 600 && !ui().isShown(MenuUi::btn_play); ++frame) ui().advanceFrames(1);
        ASSERT_TRUE(ui().isShown(MenuUi::btn_play)) << "the menu never showed its play button";
    }
};

TEST_F(MenuDoubleTapTest, ADoubleTapOnPlayStartsOneFade)
{
    startAt(MenuScene::scene);
    waitForPlayButton();
    auto* director = engine::Director::getInstance();
    ASSERT_TRUE(passes(ui().tap(MenuUi::btn_play)));
    // The change is still pending: the fade becomes the running scene on the next frame. The
    // pointer is kept so that a second fade would be noticed as a different object.
    engine::Scene* fade = director->getNextScene();
    ASSERT_NE(dynamic_cast<engine::TransitionScene*>(fade), nullptr);
    // The second tap of a double tap, delivered as the mouse delivers it, before the next frame.
    engine::ui::Widget* play = ui().find(MenuUi::btn_play);
    ASSERT_NE(play, nullptr);
    // The driver refuses a tap while the scene is changing, so the touch goes to the dispatcher
    // directly. The position is read now and used again during the fade.
    const engine::Vec2 centre = play->getWorldCenter();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->touchBegan(centre);
    dispatcher->touchEnded(centre);
    EXPECT_EQ(director->getNextScene(), fade) << "no second fade replaces the first";
    EXPECT_FALSE(ui().tap(MenuUi::btn_play)) << "the driver says why: the scene is changing";
    ui().advanceFrames(1);
    ASSERT_EQ(runningScene(), fade);
    dispatcher->touchBegan(centre);  // during the fade
    dispatcher->touchEnded(centre);
    EXPECT_EQ(director->getNextScene(), nullptr);
    const auto sounds = effectsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundPaths::kBtnTouch), 1) << "one button sound";

    ui().advanceFrames(30);
    engine::Scene* running = runningScene();
    ASSERT_EQ(dynamic_cast<engine::TransitionScene*>(running), nullptr) << "one fade, and it is over";
    // The running scene is a plain Scene with the camp selection as its one child, so the cast is
    // made on the child.
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<SelectCampScene*>(running->getChildren().front()), nullptr)
        << "a first play leads to the camp selection";
}

} // namespace
