#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/LogoScene.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/SelectCampScene.h"
#include "Classes/state/GameConst.h"
#include "DesktopHost.h"
#include "FrontEndFixture.h"
#include "engine/2d/Director.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TransitionScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kMenuMusic = "Music/menu_scene.mp3";

class FrontEndFlowTest : public FrontEndFixture {
protected:
    engine::ui::Widget* widget(const std::string& name) const
    {
        engine::ui::Widget* found = m_driver.find(name);
        EXPECT_NE(found, nullptr) << "no widget " << name << " in front";
        return found;
    }
    bool shown(const std::string& name) const
    {
        engine::ui::Widget* found = m_driver.find(name);
        return found && found->isShownAndEnabled();
    }
    int barPercent() const { return static_cast<engine::ui::LoadingBar*>(widget("progress"))->getPercent(); }
    // The first menu of the process, its preloading done.
    void reachReadyMenu()
    {
        startAt(MenuScene::scene());
        for (int frame = 0; frame < 200 && !shown("btn_play"); ++frame) m_driver.advanceFrames(1);
        ASSERT_TRUE(shown("btn_play"));
    }
};

TEST_F(FrontEndFlowTest, FirstLaunchShowsTheLogosThenTheMenuWithItsBarThenThePlayButton)
{
    launch();
    auto* logo = front<LogoScene>();
    ASSERT_NE(logo, nullptr) << m_log.text();
    EXPECT_TRUE(logo->getLogo0()->isVisible());
    int logoFrames = 1;
    while (!inTransition() && logoFrames < 600) {
        m_driver.advanceFrames(1);
        ++logoFrames;
    }
    // 2 s + 0.5 s of logo 0, then 0.5 s + 2 s + 0.5 s of logo 1: the fade to the menu starts.
    EXPECT_NEAR(logoFrames, 330, 2);
    // The menu is made when its fade in starts and runs its bar from then on.
    auto* fade = dynamic_cast<engine::TransitionScene*>(runningScene());
    ASSERT_NE(fade, nullptr);
    auto* menu = dynamic_cast<MenuScene*>(fade->getInScene()->getChildren().front());
    ASSERT_NE(menu, nullptr);
    std::vector<int> bar{menu->getBarCount()};
    int frames = 0;
    while (menu->getLoadState() != MenuScene::LOAD_DONE && frames < 400) {
        m_driver.advanceFrames(1);
        ++frames;
        bar.push_back(menu->getBarCount());
        if (front<MenuScene>() == menu && menu->getLoadState() != MenuScene::LOAD_DONE) {
            ASSERT_TRUE(shown("bound")) << "the bar shows until it is full, frame " << frames;
            ASSERT_FALSE(shown("btn_play")) << frames;
            ASSERT_EQ(barPercent(), menu->getBarCount());
        }
    }
    ASSERT_EQ(front<MenuScene>(), menu);
    ASSERT_TRUE(shown("btn_play")) << "the play button follows the bar";
    EXPECT_EQ(bar.front(), 0);
    EXPECT_EQ(barPercent(), 100) << "the bar shows the count";
    for (std::size_t i = 1; i < bar.size(); ++i) {
        ASSERT_LE(bar[i] - bar[i - 1], 1) << "one percent a frame at most, frame " << i;
        ASSERT_GE(bar[i], bar[i - 1]);
    }
    EXPECT_GE(frames, 100);
    EXPECT_EQ(frames, 106) << "a hundred steps of the bar and six frames of loading";
    EXPECT_FALSE(shown("bound"));
    EXPECT_TRUE(shown("btn_close"));
    EXPECT_FALSE(shown("btn_about"));
    EXPECT_FALSE(shown("btn_exit"));
    EXPECT_EQ(menu->getLoadState(), MenuScene::LOAD_DONE);
    EXPECT_EQ(countAudioCalls("playMusic", kMenuMusic), 1);
    EXPECT_EQ(countAudioCalls("preloadEffect", "Sound/btn_touch.mp3"), 1);
    EXPECT_TRUE(m_log.contains("onEnterTransitionDidFinish"));
}

TEST_F(FrontEndFlowTest, ASecondMenuInTheProcessShowsNoBarDropsTheTitleAndPlaysMusicAtOnce)
{
    reachReadyMenu();
    m_pAudio->clearCalls();
    startAt(MenuScene::scene());
    ASSERT_NE(front<MenuScene>(), nullptr);
    EXPECT_TRUE(shown("btn_play"));
    EXPECT_FALSE(shown("bound"));
    EXPECT_EQ(countAudioCalls("playMusic", kMenuMusic), 1);
    engine::ui::Widget* logo = widget("logo");
    const float restY = 560;  // where the layout puts the title
    EXPECT_NEAR(logo->getPositionY(), restY + 200, 30) << "the title starts 200 above its place";
    m_driver.advanceFrames(66);  // 1.1 s elastic drop
    EXPECT_FLOAT_EQ(logo->getPositionY(), restY);
    const float before = widget("btn_play")->getScale();
    m_driver.advanceFrames(30);
    EXPECT_NE(widget("btn_play")->getScale(), before) << "the play button pulses";
}

TEST_F(FrontEndFlowTest, FirstPlayLeadsThroughTheCampsAndLaterPlaysSkipThem)
{
    ASSERT_TRUE(GameConst::shareConst()->isFirstPlayGame());
    reachReadyMenu();
    ASSERT_TRUE(m_driver.tap("btn_play"));
    ASSERT_TRUE(runUntilInFront<SelectCampScene>(60));
    auto* camps = front<SelectCampScene>();
    EXPECT_EQ(camps->getCurrentCamp(), UNION_HUMAN);

    // The dark camp answers with the dialog and a tracking event, and the player stays.
    ASSERT_TRUE(m_driver.tap("btn_dark"));
    EXPECT_EQ(camps->getCurrentCamp(), UNION_DARK);
    ASSERT_TRUE(m_driver.tap("btn_start"));
    m_driver.advanceFrames(10);
    EXPECT_TRUE(shown("dialog"));
    EXPECT_FLOAT_EQ(widget("dialog")->getScale(), 1.0f);
    const auto events = trackedEvents();
    ASSERT_EQ(events.size(), 1u);
    const auto event = nlohmann::json::parse(events[0]);
    EXPECT_EQ(event["name"], "slect_camp");
    EXPECT_EQ(event["value"], "dark");
    EXPECT_EQ(front<SelectCampScene>(), camps);
    EXPECT_TRUE(GameConst::shareConst()->isFirstPlayGame());

    // The open dialog takes the touches meant for the camps under it.
    ASSERT_TRUE(m_driver.tap("btn_human"));
    EXPECT_EQ(camps->getCurrentCamp(), UNION_DARK) << "the camp under the dialog was touched";
    ASSERT_TRUE(m_driver.tap("btn_close"));
    m_driver.advanceFrames(10);
    EXPECT_FALSE(shown("dialog"));

    ASSERT_TRUE(m_driver.tap("btn_nature"));
    ASSERT_TRUE(m_driver.tap("btn_start"));
    ASSERT_EQ(trackedEvents().size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(trackedEvents()[1])["value"], "nature");
    ASSERT_TRUE(m_driver.tap("btn_close"));
    m_driver.advanceFrames(10);

    ASSERT_TRUE(m_driver.tap("btn_human"));
    ASSERT_TRUE(m_driver.tap("btn_start"));
    EXPECT_FALSE(GameConst::shareConst()->isFirstPlayGame());
    ASSERT_TRUE(runUntilInFront<LoadingScene>(60));
    EXPECT_EQ(trackedEvents().size(), 2u) << "the human camp sends no event";

    // The flag is stored: after a restart the play button goes straight to the loading scene.
    restart();
    EXPECT_FALSE(GameConst::shareConst()->isFirstPlayGame());
    GameConst::shareConst()->setSystemLoadingRes(true);  // the same process has loaded
    startAt(MenuScene::scene());
    ASSERT_TRUE(m_driver.tap("btn_play"));
    ASSERT_TRUE(runUntilInFront<LoadingScene>(60));
}

TEST_F(FrontEndFlowTest, TheChosenCampIsInColourAndBobsTheOthersAreGrayAtTheirPlaces)
{
    startAt(SelectCampScene::scene());
    const char* names[] = {"btn_human", "btn_nature", "btn_dark"};
    // Where the layout puts them.
    const std::vector<engine::Vec2> places = {{220, 180}, {480, 180}, {740, 180}};
    m_driver.advanceFrames(20);
    for (int chosen : {UNION_DARK, UNION_NATURE, UNION_HUMAN}) {
        SCOPED_TRACE(chosen);
        ASSERT_TRUE(m_driver.tap(names[chosen]));
        m_driver.advanceFrames(30);  // half-way up the bob
        for (int camp = 0; camp < 3; ++camp) {
            engine::ui::Widget* button = widget(names[camp]);
            EXPECT_EQ(button->isGray(), camp != chosen) << names[camp];
            const float rise = button->getPositionY() - places[camp].y;
            if (camp == chosen) {
                EXPECT_NEAR(rise, 10.0f, 0.01f);
            } else {
                EXPECT_EQ(button->getPosition().x, places[camp].x);
                EXPECT_EQ(rise, 0.0f) << names[camp] << " went back to its place";
            }
        }
    }
}

TEST_F(FrontEndFlowTest, TheLoadingSceneBuildsTheMapLayoutAndStaysOneSecondBeforeItsFade)
{
    startAt(LoadingScene::scene());
    ASSERT_NE(front<LoadingScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("LoadingScene::onEnter()"));
    EXPECT_NE(front<LoadingScene>()->getLoadingSprite()->getTexture(), nullptr) << "UI/loading0.png ships";
    m_driver.advanceFrames(58);
    EXPECT_FALSE(inTransition()) << "still showing after 59 frames";
    m_driver.advanceFrames(2);
    EXPECT_TRUE(inTransition()) << "the fade starts after 1 s";
    m_driver.advanceFrames(31);
    EXPECT_FALSE(inTransition()) << "a 0.5 s fade";
    EXPECT_EQ(front<LoadingScene>(), nullptr);
}

TEST_F(FrontEndFlowTest, TheCloseRequestWithStayKeepsTheMenuAndWithLeaveEndsTheLoop)
{
    reachReadyMenu();
    auto* menu = front<MenuScene>();
    auto* director = engine::Director::getInstance();
    DesktopHost::getInstance()->setCloseAnswer(DesktopHost::CloseAnswer::Cancel);
    ASSERT_TRUE(m_driver.tap("btn_close"));
    EXPECT_TRUE(director->getEventDispatcher()->keyBack()) << "the menu takes the back key";
    m_driver.advanceFrames(5);
    EXPECT_FALSE(director->isEnded());
    EXPECT_EQ(front<MenuScene>(), menu);
    EXPECT_TRUE(shown("btn_play"));

    DesktopHost::getInstance()->setCloseAnswer(DesktopHost::CloseAnswer::Confirm);
    ASSERT_TRUE(director->getEventDispatcher()->keyBack());
    EXPECT_TRUE(director->isEnded());
    const auto frames = director->getTotalFrames();
    m_driver.advanceFrames(3);
    EXPECT_EQ(director->getTotalFrames(), frames) << "an ended loop runs no frames";
}

} // namespace
