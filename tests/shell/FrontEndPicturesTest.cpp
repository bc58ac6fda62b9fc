// Every front-end screen, drawn offscreen as the player sees it: each picture it asks for is
// found, the frame is not blank, and the texts of its dialogs and of every message card fit their
// boxes and stand out from what is behind them. With ZORVANEL_SCREENSHOT_DIR set, the frames are
// kept there.

#include <functional>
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
#include "support/PictureChecks.h"
#include "support/TextReading.h"
#include "layout/LayoutNames.h"

namespace MenuUi = layout::MenuScene;
namespace CampUi = layout::SelectCampScene;

namespace {

class FrontEndPicturesTest : public PictureFixture<GameFixture> {
protected:
    // The fit check looks at the texts under root alone. The readability check is handed the
    // running scene as well, because what lies behind a text may be drawn by nodes outside root.
    void expectTextsShownWell(engine::Node& root, const std::string& name)
    {
        expectTextsFit(root, name);
        expectTextsReadable(renderer(), *runningScene(), root, name);
    }
    void reachReadyMenu()
    {
        startAt([] { return MenuScene::scene(); });
        ui().advanceFrames(180);
        ASSERT_TRUE(ui().isShown(MenuUi::btn_play));
    }
};

TEST_F(FrontEndPicturesTest, MenuWhileLoadingAndWhenReady)
{
    // Two looks at one launch: after 60 frames the menu is drawn still loading, and after 120
    // more, 180 in all, the play button has to be there. reachReadyMenu waits the same 180 frames.
    startAt([] { return MenuScene::scene(); });
    ui().advanceFrames(60);
    expectDrawn("menu-loading");
    ui().advanceFrames(120);
    ASSERT_TRUE(ui().isShown(MenuUi::btn_play));
    expectDrawn("menu");
}

TEST_F(FrontEndPicturesTest, CampSelectionAndItsDialog)
{
    reachReadyMenu();
    startAt([] { return SelectCampScene::scene(); });
    ui().advanceFrames(20);
    expectDrawn("camps");
    // A camp is picked before start is tapped, and the dialog examined below is what this pair of
    // taps brings up.
    ASSERT_TRUE(ui().tap(CampUi::btn_nature));
    ASSERT_TRUE(ui().tap(CampUi::btn_start));
    ui().advanceFrames(10);
    expectDrawn("camps-dialog");
    expectTextsShownWell(*ui().find(CampUi::dialog), "camps-dialog");
}

TEST_F(FrontEndPicturesTest, LoadingScene)
{
    reachReadyMenu();
    startAt([] { return LoadingScene::scene(); });
    ui().advanceFrames(10);
    EXPECT_FALSE(m_log.contains("publish/MapScene.json")) << "the map's layout is shipped and read" << m_log.text();
    // The layout check has been made by now, so the log is emptied and later reads of it see just
    // what the drawing adds.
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
    // The video is asked for through InterFace and not by a tap in the dialog, so the dialog is
    // still in the scene when the second picture is taken.
    InterFace::shareInterFace()->showVideoReward();
    ui().advanceFrames(90);
    expectDrawn("reward-video");
}

TEST_F(FrontEndPicturesTest, DoorsShutWithTheEmblemAndAMessageCard)
{
    reachReadyMenu();
    // battle is a bare Scene that loads nothing itself, so the test loads this sheet before the
    // card is made.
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
    // The first picture is taken at frame 70, with the doors still in view. By frame 270 the
    // slider must have given way to battle, or the card would be opened in a scene that is not in
    // front.
    ui().advanceFrames(200);
    ASSERT_EQ(runningScene(), battle);
    card->openCard();
    ui().advanceFrames(31);
    expectDrawn("card");
    // One card is reused for the whole range, so initType must replace the previous texts before
    // openCard. The loop relies on the kinds being consecutive numbers; a kind added past
    // MSG_SAVE_FAILED is checked once the upper bound is moved.
    for (int kind = MSG_NO_COIN; kind <= MSG_SAVE_FAILED; ++kind) {
        const std::string name = "card-" + std::to_string(kind);
        card->initType(kind);
        card->openCard();
        ui().advanceFrames(31);
        keepScreenshot(renderer(), name);
        expectTextsShownWell(*card, name);
    }
}

} // namespace
