/*
 * Checks the dialog that pays a reward for watching a video: the receive button starts the video,
 * the video's end pays, and the dialog holds back touches while it is shown. The fixture puts a
 * touch counter and the hidden dialog into one scene and counts the reward notifications. Tests
 * tap the buttons at their centres, advance frames, then compare the balances and counters with
 * what they were.
 */
#include <gtest/gtest.h>

#include "AudioPaths.h"
#include "Classes/shell/VideoDialog.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/SoundPaths.h"
#include "Classes/shell/NotificationNames.h"
#include "DesktopHost.h"
#include "RewardVideoOverlay.h"
#include "engine/2d/Director.h"
#include "engine/2d/Layer.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/2d/Scene.h"
#include "engine/base/NotificationCenter.h"
#include "support/GameFixture.h"

namespace {

// What lies under the dialog on the map: it counts the touches that reach it.
class TouchCounter : public engine::Layer {
public:
    static TouchCounter* create() { return engine::createAutoreleased<TouchCounter>(); }
    bool init() override
    {
        if (!engine::Layer::init()) return false;
        // Without touch enabled the layer would count nothing, and a count of 0 under the dialog
        // would prove nothing.
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override
    {
        ++touches;
        return true;
    }
    int touches = 0;
};

class VideoDialogTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        boot();
        engine::Scene* map = engine::Scene::create();
        m_pUnder = TouchCounter::create();
        map->addChild(m_pUnder);
        m_pDialog = VideoDialog::create();
        ASSERT_NE(m_pDialog, nullptr);
        // Hidden at the start, so each test opens the dialog itself through showDialog.
        m_pDialog->hideDialog();
        map->addChild(m_pDialog, 10);
        startAt(map);
        engine::NotificationCenter::getInstance()->addObserver(this, NotificationNames::kReward,
                                                               [this](engine::Ref*) { ++m_nRewards; });
    }
    void TearDown() override
    {
        // The observer's callback captures this fixture, so it has to go while the fixture is
        // still alive.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        GameFixture::TearDown();
    }
    static bool videoShowing()
    {
        // Looks the overlay up by name in the running scene, so a scene must be running when this
        // is called.
        return engine::Director::getInstance()->getRunningScene()->getChildByName(RewardVideoOverlay::kName) != nullptr;
    }

    TouchCounter* m_pUnder = nullptr;
    VideoDialog* m_pDialog = nullptr;
    int m_nRewards = 0;
};

TEST_F(VideoDialogTest, ReceivingPlaysTheVideoAndTheWatchedVideoPaysOnce)
{
    const int coins = state()->getGameCoin();
    const int diamonds = state()->getGameDiamond();
    m_pDialog->showDialog();
    EXPECT_TRUE(m_pDialog->isVisible());
    EXPECT_TRUE(m_pDialog->getReceiveItem()->isEnabled());
    EXPECT_NEAR(m_pDialog->getReceiveItem()->getWorldCenter().x, 480, 1) << "the receive button sits under the panel's middle";

    const auto check = ui().tapAt(m_pDialog->getReceiveItem()->getWorldCenter());
    ASSERT_TRUE(check) << check;
    EXPECT_EQ(countOf(effectsPlayed(), SoundPaths::kBtnTouch), 1);
    EXPECT_TRUE(videoShowing()) << "the host plays its video";
    EXPECT_TRUE(m_pDialog->isVisible()) << "the dialog stays open while the video plays";
    // Stopping one frame short of the video's length pins the payment to its last frame: nothing
    // is paid before it, and the next frame closes the overlay and pays.
    ui().advanceFrames(DesktopHost::kVideoFrames - 1);
    EXPECT_EQ(state()->getGameCoin(), coins);
    ui().advanceFrames(1);
    EXPECT_FALSE(videoShowing());
    EXPECT_EQ(state()->getGameCoin(), coins + 100);
    EXPECT_EQ(state()->getGameDiamond(), diamonds + 2);
    EXPECT_EQ(m_nRewards, 1);

    // A second press before the next video is due plays nothing and pays nothing.
    ASSERT_TRUE(ui().tapAt(m_pDialog->getReceiveItem()->getWorldCenter()));
    // One frame longer than a whole video, so that a video started by the second press would have
    // paid by now.
    ui().advanceFrames(DesktopHost::kVideoFrames + 1);
    EXPECT_EQ(state()->getGameCoin(), coins + 100);
    EXPECT_EQ(m_nRewards, 1);
    EXPECT_EQ(m_pUnder->touches, 0) << "the taps on the dialog stay on the dialog";
}

TEST_F(VideoDialogTest, TheShadeKeepsTouchesFromTheMapAndCloseHidesTheDialog)
{
    m_pDialog->showDialog();
    // The same point is tapped again after closing, so the dialog's visibility alone decides
    // whether the counter is reached.
    ASSERT_TRUE(ui().tapAt(engine::Vec2(20, 20)));
    EXPECT_EQ(m_pUnder->touches, 0) << "the shade takes a touch beside the dialog";

    const auto check = ui().tapAt(m_pDialog->getCloseItem()->getWorldCenter());
    ASSERT_TRUE(check) << check;
    EXPECT_FALSE(m_pDialog->isVisible());
    // Hiding also switches the button off; showDialog has it enabled again.
    EXPECT_FALSE(m_pDialog->getReceiveItem()->isEnabled());
    ASSERT_TRUE(ui().tapAt(engine::Vec2(20, 20)));
    EXPECT_EQ(m_pUnder->touches, 1) << "a hidden dialog takes nothing";
    EXPECT_FALSE(videoShowing());
}

} // namespace
