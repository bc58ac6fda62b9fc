// Every front-end screen, drawn offscreen as the player sees it: each picture it asks for is
// found and the frame is not blank. With ZORVANEL_SCREENSHOT_DIR set, the frames are kept there.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Classes/shell/CardMessage.h"
#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/SelectCampScene.h"
#include "Classes/shell/TransitionSlider.h"
#include "Classes/shell/VideoDialog.h"
#include "Classes/shell/InterFace.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "support/GameFixture.h"

namespace {

class FrontEndPicturesTest : public GameFixture {
protected:
    // Distinct colours on a coarse grid of the frame.
    int colourCount()
    {
        std::set<unsigned> colours;
        for (int y = 4; y < 720; y += 16) {
            for (int x = 4; x < 960; x += 16) {
                const engine::Color4B c = renderer().readPixel(x, y);
                colours.insert((unsigned(c.r) << 16) | (unsigned(c.g) << 8) | c.b);
            }
        }
        return static_cast<int>(colours.size());
    }
    void expectDrawn(const std::string& name)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m_log.contains("not in any search path")) << m_log.text();
        EXPECT_FALSE(m_log.contains("no sprite frame named")) << m_log.text();
        EXPECT_FALSE(m_log.contains("missing")) << m_log.text();
        EXPECT_GT(colourCount(), 12) << "the frame looks blank";
        if (const char* folder = std::getenv("ZORVANEL_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(renderer().saveScreenshot(std::string(folder) + "/" + name + ".png"));
        }
    }
    void reachReadyMenu()
    {
        startAt([] { return MenuScene::scene(); });
        ui().advanceFrames(180);
        ASSERT_TRUE(ui().isShown("btn_play"));
    }

    engine::LogCapture m_log;
};

TEST_F(FrontEndPicturesTest, MenuWhileLoadingAndWhenReady)
{
    startAt([] { return MenuScene::scene(); });
    ui().advanceFrames(60);
    expectDrawn("menu-loading");
    ui().advanceFrames(120);
    ASSERT_TRUE(ui().isShown("btn_play"));
    expectDrawn("menu");
}

TEST_F(FrontEndPicturesTest, CampSelectionAndItsDialog)
{
    reachReadyMenu();
    startAt([] { return SelectCampScene::scene(); });
    ui().advanceFrames(20);
    expectDrawn("camps");
    ASSERT_TRUE(ui().tap("btn_nature"));
    ASSERT_TRUE(ui().tap("btn_start"));
    ui().advanceFrames(10);
    expectDrawn("camps-dialog");
}

TEST_F(FrontEndPicturesTest, LoadingScene)
{
    reachReadyMenu();
    startAt([] { return LoadingScene::scene(); });
    ui().advanceFrames(10);
    EXPECT_FALSE(m_log.contains("publish/MapScene.json")) << "the map's layout is shipped and read" << m_log.text();
    m_log.clear();
    expectDrawn("loading");
}

TEST_F(FrontEndPicturesTest, RewardDialogAndTheHostsVideoOverTheMenu)
{
    reachReadyMenu();
    auto* dialog = VideoDialog::create();
    ASSERT_NE(dialog, nullptr);
    runningScene()->addChild(dialog, 10);
    dialog->showDialog();
    ui().advanceFrames(2);
    expectDrawn("reward-dialog");
    InterFace::shareInterFace()->showVideoReward();
    ui().advanceFrames(90);
    expectDrawn("reward-video");
}

TEST_F(FrontEndPicturesTest, DoorsShutWithTheEmblemAndAMessageCard)
{
    reachReadyMenu();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("UI/public.plist");
    auto* battle = engine::Scene::create();
    auto* card = CardMessage::create("UI/dialog/bound0.png", "UI/dialog/bound1.png", 0.5f);
    ASSERT_NE(card, nullptr);
    card->setPosition(480, 600);
    card->initType(MSG_NO_COIN);
    battle->addChild(card);
    engine::Director::getInstance()->replaceScene(TransitionSlider::create(1.0f, battle));
    ui().advanceFrames(70);
    expectDrawn("doors");
    ui().advanceFrames(200);
    ASSERT_EQ(runningScene(), battle);
    card->openCard();
    ui().advanceFrames(31);
    expectDrawn("card");
}

} // namespace
