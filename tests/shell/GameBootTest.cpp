#include <filesystem>

#include <gtest/gtest.h>

#include "Classes/shell/LogoScene.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TransitionScene.h"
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

    // Logo 0 for 2.5 s, logo 1 for 3 s: on frame 330 the logos hand over to the menu through a
    // fade of 0.5 s.
    EXPECT_EQ(ui().advanceFrames(328), 328);
    EXPECT_TRUE(dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) == nullptr)
        << "frame 329 still shows the logos";
    EXPECT_EQ(ui().advanceFrames(2), 2);
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()), nullptr)
        << "the logos end in the fade to the menu";
    EXPECT_FALSE(logo->getLogo0()->isVisible());
    EXPECT_TRUE(trackedEvents().empty());
    EXPECT_TRUE(musicPlayed().empty());
}

} // namespace
