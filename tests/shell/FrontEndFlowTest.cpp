/*
 * Plays the game's shell as a player would, from the logos through the menu, the camp selection
 * and the loading scene to the map, one frame at a time. The fixture's helpers read the layer in
 * front, step frames until an expected layer has arrived, and count what the audio backend
 * recorded. A test starts a scene, taps or presses keys through the UI driver, then checks the
 * layer, the shown widgets, the sounds and the stored first-play flag. Whether the menu shows its
 * loading bar depends on what was loaded earlier in the same process, so tests that need the play
 * button first wait for it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/map/MapScene.h"
#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/LogoScene.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/SelectCampScene.h"
#include "engine/input/KeyCode.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/SoundPaths.h"
#include "AudioPaths.h"
#include "DesktopHost.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TransitionScene.h"
#include "engine/base/LogCapture.h"
#include "support/VerboseLog.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "support/GameFixture.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;
namespace MenuUi = layout::MenuScene;
namespace CampUi = layout::SelectCampScene;

namespace {

using Event = std::pair<std::string, std::string>;

// A tap that must reach the widget it names.
#define ASSERT_TAP(name)                          \
    do {                                          \
        const auto check = ui().tap(name);        \
        ASSERT_TRUE(check) << check;              \
    } while (false)

class FrontEndFlowTest : public GameFixture {
protected:
    // The running scene's layer of type T, or null.
    template <typename T>
    T* front() const
    {
        engine::Scene* scene = runningScene();
        // A scene without children gives null before the child list is read, and a first child of
        // another type gives null through the cast, so callers can compare the result directly.
        return scene && !scene->getChildren().empty() ? dynamic_cast<T*>(scene->getChildren().front()) : nullptr;
    }
    static bool inTransition()
    {
        auto* director = engine::Director::getInstance();
        // A scene that has been asked for but not yet made the running one counts as a transition
        // too. This makes the answer true right after the tap or key that asks for the change,
        // before another frame has run.
        return dynamic_cast<engine::TransitionScene*>(director->getRunningScene()) || director->getNextScene();
    }
    // Runs frames until the layer of type T is in front and no transition runs.
    template <typename T>
    bool runUntilInFront(int limit)
    {
        // The layer is looked for before each frame, so one already in front costs no frames. With
        // a limit of 60 it is looked for after 0, 1, and so on up to 60 frames; a failing search
        // runs one more frame before it returns false.
        for (int i = 0; i <= limit; ++i) {
            if (front<T>() && !inTransition()) return true;
            ui().advanceFrames(1);
        }
        return false;
    }
    bool shown(const std::string& name) { return ui().isShown(name); }
    engine::ui::Widget* widget(const std::string& name)
    {
        engine::ui::Widget* found = ui().find(name);
        // This has to be an EXPECT: the ASSERT macros return without a value and compile only in
        // functions that return void.
        EXPECT_NE(found, nullptr) << "no widget " << name << " shown";
        return found;
    }
    // The percent the shown bar shows, -1 while none is shown.
    int barPercent()
    {
        // The -1 lies outside the 0 to 100 of the menu's bar count, so a comparison with that
        // count fails when the bar is hidden instead of matching by chance.
        auto* bar = ui().isShown(MenuUi::progress) ? ui().findAs<engine::ui::LoadingBar>(MenuUi::progress) : nullptr;
        return bar ? bar->getPercent() : -1;
    }
    // How often the game asked for `what` of the shipped file `path` (the backend gets full paths).
    int countAudioCalls(const std::string& what, const std::string& path) const
    {
        int count = 0;
        // The conditional covers the whole && expression, so a call adds 1 only when both its kind
        // and its path match.
        for (const auto& call : audioCalls()) count += call.what == what && isAssetPath(call.path, path) ? 1 : 0;
        return count;
    }
    // The first menu of the process, its preloading done.
    void reachReadyMenu()
    {
        startAt([] { return MenuScene::scene(); });
        // The first menu of a process needs 106 frames to fill its bar, which the 200 leave room
        // for. Where the button is already shown the loop runs no frame.
        for (int frame = 0; frame < 200 && !shown(MenuUi::btn_play); ++frame) ui().advanceFrames(1);
        ASSERT_TRUE(shown(MenuUi::btn_play));
    }

    VerboseLog m_verbose;  // before the capture: its trace lines are read
    // Fixture members are built before SetUp runs, so the capture is already open when a test
    // boots the game.
    engine::LogCapture m_log;
};

TEST_F(FrontEndFlowTest, FirstLaunchShowsTheLogosThenTheMenuWithItsBarThenThePlayButton)
{
    boot();
    ui().advanceFrames(1);
    auto* logo = front<LogoScene>();
    ASSERT_NE(logo, nullptr) << m_log.text();
    EXPECT_TRUE(logo->getLogo0()->isVisible());
    // Starts at 1 because one frame has already run above.
    int logoFrames = 1;
    // The logos take 2.5 s and 3 s, together 5.5 s, which is 330 frames at 60 a second. The limit
    // of 600 only keeps the loop from running on if the fade never starts.
    while (!inTransition() && logoFrames < 600) {
        ui().advanceFrames(1);
        ++logoFrames;
    }
    // 2 s + 0.5 s of logo 0, then 0.5 s + 2 s + 0.5 s of logo 1: the fade to the menu starts.
    EXPECT_NEAR(logoFrames, 330, 2);
    // The menu is made when its fade in starts and runs its bar from then on.
    auto* fade = dynamic_cast<engine::TransitionScene*>(runningScene());
    ASSERT_NE(fade, nullptr);
    // During the fade the transition is itself the running scene, so the menu has to be reached
    // through the scene fading in. The pointer is kept to show later that this same menu ends up
    // in front.
    auto* menu = dynamic_cast<MenuScene*>(fade->getInScene()->getChildren().front());
    ASSERT_NE(menu, nullptr);
    // Holds the count before the first frame and then one entry a frame, so bar[i] is the count
    // after frame i.
    std::vector<int> bar{menu->getBarCount()};
    int frames = 0;
    while (menu->getLoadState() != MenuScene::LOAD_DONE && frames < 400) {
        ui().advanceFrames(1);
        ++frames;
        bar.push_back(menu->getBarCount());
        // The widgets are checked only once the menu is in front, and not in the frame that
        // finishes loading, since the play button takes the bar's place then.
        if (front<MenuScene>() == menu && menu->getLoadState() != MenuScene::LOAD_DONE) {
            ASSERT_TRUE(shown("bound")) << "the bar shows until it is full, frame " << frames;
            ASSERT_FALSE(shown(MenuUi::btn_play)) << frames;
            ASSERT_EQ(barPercent(), menu->getBarCount());
        }
    }
    ASSERT_EQ(front<MenuScene>(), menu);
    ASSERT_TRUE(shown(MenuUi::btn_play)) << "the play button follows the bar";
    EXPECT_EQ(bar.front(), 0);
    EXPECT_EQ(bar.back(), 100);
    for (std::size_t i = 1; i < bar.size(); ++i) {
        // Together with the check below this allows steps of 0 or 1 only: the bar neither jumps
        // nor falls back.
        ASSERT_LE(bar[i] - bar[i - 1], 1) << "one percent a frame at most, frame " << i;
        ASSERT_GE(bar[i], bar[i - 1]);
    }
    EXPECT_GE(frames, 100);
    // With steps of 0 or 1 from 0 to 100, a hundred of the 106 frames move the bar and in the
    // other six it stands still.
    EXPECT_EQ(frames, 106) << "a hundred steps of the bar and six frames of loading";
    EXPECT_FALSE(shown("bound"));
    EXPECT_TRUE(shown("btn_close"));
    EXPECT_FALSE(shown(MenuUi::btn_about));
    EXPECT_FALSE(shown(MenuUi::btn_exit));
    EXPECT_EQ(menu->getLoadState(), MenuScene::LOAD_DONE);
    // Exactly one call over the logos, the fade and the loading, so the music does not start again
    // when the bar is full.
    EXPECT_EQ(countAudioCalls("playMusic", MusicPaths::kMenuScene), 1);
    EXPECT_EQ(countAudioCalls("preloadEffect", SoundPaths::kBtnTouch), 1);
    EXPECT_TRUE(m_log.contains("onEnterTransitionDidFinish"));
}

TEST_F(FrontEndFlowTest, ASecondMenuInTheProcessShowsNoBarDropsTheTitleAndPlaysMusicAtOnce)
{
    reachReadyMenu();
    // The first menu has already played its music, so the second one is measured as a difference.
    const int menuMusic = countAudioCalls("playMusic", MusicPaths::kMenuScene);
    startAt([] { return MenuScene::scene(); });
    ASSERT_NE(front<MenuScene>(), nullptr);
    EXPECT_TRUE(shown(MenuUi::btn_play));
    EXPECT_FALSE(shown("bound"));
    EXPECT_EQ(countAudioCalls("playMusic", MusicPaths::kMenuScene), menuMusic + 1);
    engine::ui::Widget* logo = widget(MenuUi::logo);
    const float restY = 560;  // where the layout puts the title
    // The title should be near 760; the tolerance of 30 accepts 730 to 790.
    EXPECT_NEAR(logo->getPositionY(), restY + 200, 30) << "the title starts 200 above its place";
    // At 60 frames a second, 1.1 s is 66 frames, after which the title must be exactly at rest.
    ui().advanceFrames(66);  // 1.1 s elastic drop
    EXPECT_FLOAT_EQ(logo->getPositionY(), restY);
    const float before = widget(MenuUi::btn_play)->getScale();
    ui().advanceFrames(30);
    // Only a difference is checked, so the 30 frames must not be a whole period of the pulse, or
    // the scale would read the same again.
    EXPECT_NE(widget(MenuUi::btn_play)->getScale(), before) << "the play button pulses";
}

TEST_F(FrontEndFlowTest, FirstPlayLeadsThroughTheCampsAndLaterPlaysSkipThem)
{
    // The route through the camps depends on this flag, so the test stops here if an earlier
    // choice is already stored.
    ASSERT_TRUE(GameConst::shareConst()->isFirstPlayGame());
    reachReadyMenu();
    ASSERT_TAP(MenuUi::btn_play);
    ASSERT_TRUE(runUntilInFront<SelectCampScene>(60)) << m_log.text();
    auto* camps = front<SelectCampScene>();
    EXPECT_EQ(camps->getCurrentCamp(), UNION_HUMAN);

    // The dark camp answers with the dialog and a tracking event, and the player stays.
    ASSERT_TAP(CampUi::btn_dark);
    EXPECT_EQ(camps->getCurrentCamp(), UNION_DARK);
    ASSERT_TAP(CampUi::btn_start);
    ui().advanceFrames(10);
    EXPECT_TRUE(shown(CampUi::dialog));
    EXPECT_FLOAT_EQ(widget(CampUi::dialog)->getScale(), 1.0f);
    EXPECT_EQ(trackedEvents(), (std::vector<Event>{{"slect_camp", "dark"}}));
    // The same pointer as before shows that the scene was not left and built again.
    EXPECT_EQ(front<SelectCampScene>(), camps);
    EXPECT_TRUE(GameConst::shareConst()->isFirstPlayGame());

    // The open dialog takes the touches meant for the camps under it.
    EXPECT_FALSE(ui().tap(CampUi::btn_human)) << "the camp under the dialog can be touched";
    EXPECT_EQ(camps->getCurrentCamp(), UNION_DARK);
    ASSERT_TAP(layout::path(CampUi::dialog, CampUi::btn_close));
    ui().advanceFrames(10);
    EXPECT_FALSE(shown(CampUi::dialog));

    ASSERT_TAP(CampUi::btn_nature);
    ASSERT_TAP(CampUi::btn_start);
    // Comparing the whole list checks the order as well, and that closing the dialog sent nothing.
    EXPECT_EQ(trackedEvents(), (std::vector<Event>{{"slect_camp", "dark"}, {"slect_camp", "nature"}}));
    ASSERT_TAP(layout::path(CampUi::dialog, CampUi::btn_close));
    ui().advanceFrames(10);

    ASSERT_TAP(CampUi::btn_human);
    ASSERT_TAP(CampUi::btn_start);
    // The flag changes with the tap itself, before the fade to the loading scene is over.
    EXPECT_FALSE(GameConst::shareConst()->isFirstPlayGame());
    ASSERT_TRUE(runUntilInFront<LoadingScene>(60));
    EXPECT_EQ(trackedEvents().size(), 2u) << "the human camp sends no event";

    // The flag is stored: after a restart the play button goes straight to the loading scene.
    restart();
    EXPECT_FALSE(GameConst::shareConst()->isFirstPlayGame());
    // With the resources marked as loaded the menu offers its play button at once, so the tap
    // below need not wait for a bar.
    GameConst::shareConst()->setSystemLoadingRes(true);  // the same process has loaded
    startAt([] { return MenuScene::scene(); });
    ASSERT_TAP(MenuUi::btn_play);
    // Had play led to the camps again, the game would wait there for a tap and the 60 frames would
    // run out.
    ASSERT_TRUE(runUntilInFront<LoadingScene>(60));
}

// Escape closes the "coming soon" dialog as its close button does, and does nothing more.
TEST_F(FrontEndFlowTest, EscapeClosesTheComingSoonDialogWithItsSound)
{
    boot();
    startAt([] { return SelectCampScene::scene(); });
    ASSERT_TAP(CampUi::btn_dark);
    ASSERT_TAP(CampUi::btn_start);
    ui().advanceFrames(10);
    ASSERT_TRUE(shown(CampUi::dialog));
    ASSERT_TRUE(passes(ui().pressBack()));
    // The last effect must be the dialog's closing sound, not the button sound that leaving the
    // selection plays.
    EXPECT_EQ(effectsPlayed().back(), SoundPaths::kCloseBtn);
    ui().advanceFrames(10);
    EXPECT_FALSE(shown(CampUi::dialog));
    EXPECT_NE(front<SelectCampScene>(), nullptr) << "the dialog closed, the selection stays";
    EXPECT_EQ(front<SelectCampScene>()->getCurrentCamp(), UNION_DARK);
}

// The camp selection's way back: its back button and the back key fade to the menu, where play
// leads to the selection again (no camp has been chosen yet).
TEST_F(FrontEndFlowTest, BackAndEscapeLeaveTheCampSelectionForTheMenu)
{
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "back button");
        startAt([] { return SelectCampScene::scene(); });
        ASSERT_TRUE(passes(byEscape ? ui().pressBack() : ui().tap(CampUi::btn_back)));
        EXPECT_EQ(effectsPlayed().back(), SoundPaths::kBtnTouch);
        ASSERT_TRUE(runUntilInFront<MenuScene>(120));
        EXPECT_TRUE(GameConst::shareConst()->isFirstPlayGame());
        // In the first round the menu still has its bar to fill; in the second the resources are
        // loaded and the button is there sooner.
        for (int frame = 0; frame < 200 && !shown(MenuUi::btn_play); ++frame) ui().advanceFrames(1);
        ASSERT_TAP(MenuUi::btn_play);
        EXPECT_TRUE(runUntilInFront<SelectCampScene>(120)) << "the first play still chooses a camp";
    }
}

// A click, Space, Enter or Escape at any moment of the logos goes on to the menu at once (its
// fade starts in the next frame), once: the logos wait for nothing but their time.
TEST_F(FrontEndFlowTest, AClickSpaceEnterOrEscapeSkipsTheLogos)
{
    struct Skip {
        const char* name;
        std::function<engine::ui::UiCheck(engine::ui::UiTestDriver&)> act;
        int atFrame;
    };
    // The first logo lasts 150 frames and the fade would start by itself near 330. Frames 1 and 60
    // therefore fall in the first logo, 200 and 320 in the second, the last one shortly before the
    // natural end.
    const Skip skips[] = {
        {"click", [](engine::ui::UiTestDriver& ui) { return ui.tapAt(engine::Vec2(480, 360)); }, 1},
        {"Space", [](engine::ui::UiTestDriver& ui) { return ui.pressKey(engine::KeyCode::Space); }, 60},
        {"Enter", [](engine::ui::UiTestDriver& ui) { return ui.pressKey(engine::KeyCode::Enter); }, 200},
        {"Escape", [](engine::ui::UiTestDriver& ui) { return ui.pressBack(); }, 320},
    };
    for (const Skip& skip : skips) {
        SCOPED_TRACE(skip.name);
        startAt([] { return LogoScene::scene(); });
        ui().advanceFrames(skip.atFrame);
        ASSERT_NE(front<LogoScene>(), nullptr);
        // Tried before the real input: a key that is not taken must leave the logos running, which
        // the next line checks.
        EXPECT_FALSE(ui().pressKey(engine::KeyCode::P)) << "only Space and Enter are the logos' keys";
        ASSERT_FALSE(inTransition());
        ASSERT_TRUE(passes(skip.act(ui())));
        // No frame has run since the input, so this sees the scene asked for, not yet a running
        // fade.
        EXPECT_TRUE(inTransition()) << "the fade to the menu is asked for at once";
        EXPECT_FALSE(ui().pressKey(engine::KeyCode::Space)) << "nothing more while the scene changes";
        // The limit is the length of the fade in frames plus two, so a menu that arrives later
        // fails the test.
        ASSERT_TRUE(runUntilInFront<MenuScene>(SceneFlow::kFadeSeconds * 60 + 2));
        // White has red at 1, so red at 0 is enough to tell that the background was changed back.
        EXPECT_EQ(engine::Director::getInstance()->getClearColor().r, 0.0f) << "off the logos' white";
    }
}

TEST_F(FrontEndFlowTest, TheChosenCampIsInColourAndBobsTheOthersAreGrayAtTheirPlaces)
{
    startAt([] { return SelectCampScene::scene(); });
    // Both this list and the places are indexed by the UNION_ constants, so their order must stay
    // human, nature, dark.
    const char* names[] = {"btn_human", "btn_nature", "btn_dark"};
    // Where the layout puts them.
    const std::vector<engine::Vec2> places = {{220, 180}, {480, 180}, {740, 180}};
    ui().advanceFrames(20);
    // Human is chosen when the scene opens, so starting with dark makes every tap a change, and
    // each round also checks that the camp chosen before has gone back.
    for (int chosen : {UNION_DARK, UNION_NATURE, UNION_HUMAN}) {
        SCOPED_TRACE(chosen);
        ASSERT_TAP(names[chosen]);
        ui().advanceFrames(30);  // half-way up the bob
        for (int camp = 0; camp < 3; ++camp) {
            engine::ui::Widget* button = widget(names[camp]);
            EXPECT_EQ(button->isGray(), camp != chosen) << names[camp];
            // The places share a height of 180, so a button at 190 has a rise of 10.
            const float rise = button->getPositionY() - places[camp].y;
            if (camp == chosen) {
                EXPECT_NEAR(rise, 10.0f, 0.01f);
            } else {
                EXPECT_EQ(button->getPosition().x, places[camp].x);
                // Compared exactly: a camp that was bobbing must be put back on its place, not
                // left where the movement stopped.
                EXPECT_EQ(rise, 0.0f) << names[camp] << " went back to its place";
            }
        }
    }
}

TEST_F(FrontEndFlowTest, TheLoadingSceneBuildsTheMapLayoutAndStaysOneSecondBeforeItsFadeToTheMap)
{
    startAt([] { return LoadingScene::scene(); });
    ASSERT_NE(front<LoadingScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("LoadingScene::onEnter()"));
    EXPECT_NE(front<LoadingScene>()->getLoadingSprite()->getTexture(), nullptr) << "UI/loading0.png ships";
    // The start has already run the first frame, so 58 more make 59, one short of the 60 in a
    // second.
    ui().advanceFrames(58);
    EXPECT_FALSE(inTransition()) << "still showing after 59 frames";
    ui().advanceFrames(2);
    ASSERT_TRUE(inTransition()) << "the fade starts after 1 s";
    // Half a second is 30 frames; one more lets the transition finish.
    ui().advanceFrames(31);
    EXPECT_FALSE(inTransition()) << "a 0.5 s fade";
    ASSERT_NE(front<MapScene>(), nullptr) << "the loading scene leads to the map";
    // The loading scene hands the layout over through the shared state, and the map must clear
    // that place when it takes it.
    EXPECT_EQ(state()->getLayoutUINode(), nullptr) << "the map took the layout the loading scene left for it";
}

TEST_F(FrontEndFlowTest, EveryLoadingSceneLeavesAFreshMapLayoutForTheMap)
{
    startAt([] { return LoadingScene::scene(); });
    // Holding a reference keeps the first layout alive. Were it freed, the second could be given
    // the same address and the comparison of pointers below would say nothing.
    const engine::RefPtr<engine::Node> first(state()->getLayoutUINode());  // kept past the next frame
    ASSERT_NE(first.get(), nullptr) << m_log.text();
    EXPECT_NE(engine::ui::Helper::seekWidgetByName(first.get(), MapUi::mapScen), nullptr) << "the map's own layout";
    startAt([] { return LoadingScene::scene(); });
    engine::Node* second = state()->getLayoutUINode();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get()) << "built anew on every visit";
}

TEST_F(FrontEndFlowTest, TheCloseRequestWithStayKeepsTheMenuAndWithLeaveEndsTheLoop)
{
    reachReadyMenu();
    auto* menu = front<MenuScene>();
    auto* director = engine::Director::getInstance();
    setCloseAnswer(DesktopHost::CloseAnswer::Cancel);
    // The menu and the camp layout both have a btn_close, so the camp's name for it finds the
    // menu's button here.
    ASSERT_TAP(CampUi::btn_close);
    EXPECT_TRUE(ui().pressBack()) << "the menu takes the back key";
    // A few frames pass so that an end of the game that came late would still be noticed.
    ui().advanceFrames(5);
    EXPECT_FALSE(director->isEnded());
    EXPECT_EQ(front<MenuScene>(), menu);
    EXPECT_TRUE(shown(MenuUi::btn_play));

    setCloseAnswer(DesktopHost::CloseAnswer::Confirm);
    ASSERT_TRUE(ui().pressBack());
    // The loop is marked as ended by the key press itself, with no frame in between.
    EXPECT_TRUE(director->isEnded());
    const auto frames = director->getTotalFrames();
    ui().advanceFrames(3);
    EXPECT_EQ(director->getTotalFrames(), frames) << "an ended loop runs no frames";
}

TEST_F(FrontEndFlowTest, OnAWideScreenEveryButtonOfTheMenuAndTheCampsIsOnTheScreenAndWorks)
{
    boot(1280, 720);  // 16:9: the design height is 540
    // The design width stays 960, so the height is 960 * 720 / 1280 = 540. The limits in the loop
    // below rest on these two numbers.
    ASSERT_EQ(state()->m_nDesignHeight, 540);
    reachReadyMenu();
    for (const char* name : {"btn_play", "btn_close"}) {
        SCOPED_TRACE(name);
        engine::ui::Widget* button = widget(name);
        const engine::Vec2 centre = button->getWorldCenter();
        EXPECT_GT(centre.x, 0);
        EXPECT_LT(centre.x, 960);
        EXPECT_GT(centre.y, 0);
        EXPECT_LT(centre.y, 540);
    }
    // From here the way to the loading scene is walked with real taps, so a button out of reach at
    // this height fails its ASSERT_TAP.
    ASSERT_TAP(MenuUi::btn_play);
    ASSERT_TRUE(runUntilInFront<SelectCampScene>(60));
    ASSERT_TAP(CampUi::btn_dark);
    ASSERT_TAP(CampUi::btn_start);
    ui().advanceFrames(10);
    ASSERT_TAP(layout::path(CampUi::dialog, CampUi::btn_close));
    ui().advanceFrames(10);
    ASSERT_TAP(CampUi::btn_human);
    ASSERT_TAP(CampUi::btn_start);
    ASSERT_TRUE(runUntilInFront<LoadingScene>(60));
}

} // namespace
