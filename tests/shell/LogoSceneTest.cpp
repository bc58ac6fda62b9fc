/*
 * Runs the logo scene alone on a renderer that shows nothing and samples visibility and opacity at
 * chosen frames. The main loop is stepped by hand, so time is counted in frames, 60 to the second.
 * The director and file utilities are shared with other tests: they are set up at the start and
 * put back at the end.
 */
#include <gtest/gtest.h>

#include "Classes/shell/LogoScene.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/NullRenderer.h"

namespace {

TEST(LogoSceneTest, ShowsLogoZeroThenLogoOneForAboutFiveAndAHalfSeconds)
{
    auto* files = engine::FileUtils::getInstance();
    const auto savedPaths = files->getSearchPaths();
    files->setSearchPaths({ZORVANEL_ASSET_DIR});
    engine::NullRenderer renderer;
    auto* director = engine::Director::getInstance();
    director->reset();
    // The director is given the address of a local object, so the reset at the end has to come
    // while the renderer still exists.
    director->setRenderer(&renderer);

    engine::LogCapture log;
    director->runWithScene(LogoScene::scene());
    // One turn of the loop comes before the running scene is looked at.
    director->mainLoop();
    ASSERT_NE(director->getRunningScene(), nullptr);
    ASSERT_EQ(director->getRunningScene()->getChildrenCount(), 1u) << "the logo pictures must ship: " << log.text();
    auto* logo = static_cast<LogoScene*>(director->getRunningScene()->getChildren().front());
    EXPECT_EQ(director->getClearColor().r, 1.0f) << "logos sit on white";

    // Runs up to an absolute frame number and does nothing if that frame has passed, so the
    // timeline's rows must stay in rising order.
    auto runUntilFrame = [&](unsigned long long frame) {
        while (director->getTotalFrames() < frame) director->mainLoop();
    };
    struct Expect {
        unsigned long long frame;
        bool logo0Visible, logo1Visible;
        int logo0Opacity, logo1Opacity;
    };
    // 2 s wait (120 frames), 0.5 s fade out; logo 1: 0.5 s fade in, 2 s, 0.5 s fade out.
    const Expect timeline[] = {
        {119, true, false, 255, -1}, {135, true, false, -2, -1}, {151, false, true, -1, -2},
        {181, false, true, -1, 255}, {300, false, true, -1, 255}, {332, false, true, -1, 0},
    };
    // Frame 135 lies half-way through the fade that runs from 120 to 150, and 151 comes just after
    // the logos swap. Logo 1 is full from about 180 to 300, and by 332 its last fade, due to end
    // at 330, is over.
    for (const Expect& e : timeline) {
        runUntilFrame(e.frame);
        SCOPED_TRACE(e.frame);
        EXPECT_EQ(logo->getLogo0()->isVisible(), e.logo0Visible);
        EXPECT_EQ(logo->getLogo1()->isVisible(), e.logo1Visible);
        // -1: not checked; -2: part-way through a fade.
        const int opacity0 = logo->getLogo0()->getOpacity();
        const int opacity1 = logo->getLogo1()->getOpacity();
        if (e.logo0Opacity >= 0) {
            EXPECT_EQ(opacity0, e.logo0Opacity);
        } else if (e.logo0Opacity == -2) {
            EXPECT_TRUE(opacity0 > 0 && opacity0 < 255) << opacity0;
        }
        if (e.logo1Opacity >= 0) {
            EXPECT_EQ(opacity1, e.logo1Opacity);
        } else if (e.logo1Opacity == -2) {
            // Only the upper bound is checked, as frame 151 comes so soon after the fade in begins
            // that the opacity may still be 0.
            EXPECT_LT(opacity1, 255);
        }
    }
    EXPECT_EQ(director->getClearColor().r, 0.0f) << "the screen turns black when the logos are over";
    EXPECT_GT(renderer.getCounts().quadsDrawn(), 0);

    director->reset();
    files->setSearchPaths(savedPaths);
}

} // namespace
