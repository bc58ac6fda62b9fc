/*
 * Starts the game as a launch does and follows it frame by frame from the first logo into the fade
 * to the menu. The frame counts add up across the test, so a step inserted early shifts every
 * later check. State is read from the logo scene, from the pixels drawn and from the fixture's
 * records of events and music.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "Classes/shell/LogoScene.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "support/GameFixture.h"

namespace {

class GameBootTest : public GameFixture {};

TEST_F(GameBootTest, BootsToTheLogosAndRunsThemToTheirEnd)
{
    engine::LogCapture log;
    boot(1280, 720);
    EXPECT_EQ(ui().advanceFrames(1), 1);
    ASSERT_NE(runningScene(), nullptr);
    ASSERT_EQ(runningScene()->getChildrenCount(), 1u) << log.text();
    auto* logo = dynamic_cast<LogoScene*>(runningScene()->getChildren().front());
    ASSERT_NE(logo, nullptr) << "the launch opens the logo scene";
    EXPECT_TRUE(logo->getLogo0()->isVisible());
    EXPECT_EQ(state()->m_nDesignHeight, 540) << "the design height follows the 1280x720 frame";
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder / "save.db"));
    EXPECT_GT(renderer().readPixel(5, 5).r, 0) << "the first logo fills the screen";

    // Logo 0 for 2.5 s, logo 1 for 3 s: the sequence ends on frame 330 and the menu fades in.
    EXPECT_EQ(ui().advanceFrames(328), 328);
    // One frame plus 328 makes 329, the last on which the logo scene itself is still running.
    EXPECT_EQ(runningScene()->getChildren().front(), logo) << "frame 329";
    EXPECT_EQ(ui().advanceFrames(1), 1);
    EXPECT_FALSE(logo->getLogo0()->isVisible());
    ui().advanceFrames(15);
    // The channels cannot be negative, so a sum of zero means that each of them is zero.
    const engine::Color4B corner = renderer().readPixel(5, 5);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0) << "half-way through the fade the screen is black";
    // Getting through the logos sends no tracking event and starts no music.
    EXPECT_TRUE(trackedEvents().empty());
    EXPECT_TRUE(musicPlayed().empty());
}

} // namespace
