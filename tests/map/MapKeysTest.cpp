// The map's keys as a player presses them: Escape closes what is open over the map as its close
// button would and otherwise leaves for the menu; Space is the speed button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <tuple>

#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/VideoDialog.h"
#include "Classes/state/GameConst.h"
#include "Classes/tasks/TaskManager.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/ScrollView.h"
#include "map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

class MapKeysTest : public MapPanelFixture {
protected:
    void teachingPicture(bool shown)
    {
        engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", shown);
        engine::UserDefault::getInstance()->flush();
    }
    // The scene's first child tells which screen is up, as in map(); the emptiness check must come
    // first, since front() needs a child.
    bool onTheMenu() const
    {
        engine::Scene* scene = runningScene();
        return scene && !scene->getChildren().empty() && dynamic_cast<MenuScene*>(scene->getChildren().front());
    }
    std::string speedLabel() { return label(layout::path(MapUi::btn_month, MapUi::fnt_speed)); }
    // Counts every close sound played so far, so a test compares the count before and after its
    // key.
    std::size_t closeSounds() const
    {
        const auto played = effectsPlayed();
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), SoundPaths::kCloseBtn));
    }
};

// Declared ahead because the steps below take the fixture by reference, while the fixture in turn
// holds the table of them.
class MapEscapeTest;

// Each thing a player can open over the map: what is set before the map opens, how the player
// opens it on the map, and how the player sees it open.
struct OpenThing {
    const char* name;
    // Runs between boot() and enterMap(), so what it changes is in place when the map is built.
    std::function<void(MapEscapeTest&)> before;
    std::function<void(MapEscapeTest&)> open;
    // Asked twice: it must be true once the thing has opened and false after Escape.
    std::function<bool(MapEscapeTest&)> isOpen;
};

// The parameter is an index into kThings, not the entry itself. The table and the forwarding
// methods are public because code outside the class uses them, while the inherited helpers are
// protected.
class MapEscapeTest : public MapKeysTest, public ::testing::WithParamInterface<int> {
public:
    static const OpenThing kThings[];
    // What the table's steps need of the fixture.
    engine::ui::UiTestDriver& driver() { return ui(); }
    MapScene* scene() const { return map(); }
    void city(int levelId) { tapCity(levelId); }
    // Changes the save before the map opens, so that the same tap on city 1000 brings the info
    // card instead of the level pop-up.
    void occupy(int levelId)
    {
        execOnSave("UPDATE level_status SET save0_status = 5 WHERE level_id = " + std::to_string(levelId));
    }
    void teaching() { state()->m_bTeachMap = true; }  // as a first visit reads it at the launch
};

const OpenThing MapEscapeTest::kThings[] = {
    {"level pop-up", [](MapEscapeTest&) {}, [](MapEscapeTest& t) { t.city(1000); },
     [](MapEscapeTest& t) { return t.driver().isShown(MapUi::bound_level); }},
    {"city info", [](MapEscapeTest& t) { t.occupy(1000); }, [](MapEscapeTest& t) { t.city(1000); },
     [](MapEscapeTest& t) { return t.driver().find(MapUi::msg_info)->getPositionX() > 0; }},
    {"options", [](MapEscapeTest&) {}, [](MapEscapeTest& t) { ASSERT_TRUE(passes(t.driver().tap(MapUi::btn_option))); },
     [](MapEscapeTest& t) { return !t.scene()->isOptionClose(); }},
    {"teaching picture", [](MapEscapeTest& t) { t.teaching(); }, [](MapEscapeTest&) {},
     [](MapEscapeTest& t) { return t.driver().isShown(CodeWidgetNames::kTeachClose); }},
    {"end picture", [](MapEscapeTest&) {},
     [](MapEscapeTest& t) {
         // This step taps nothing: it marks the end as pending, then calls the scene back, then
         // gives it a frame to show the picture. The flag has to be set before the call and the
         // frame that follow.
         GameConst::shareConst()->setGameEndPending(true);
         t.scene()->callBackToPreStatus();
         t.driver().advanceFrames(1);
     },
     [](MapEscapeTest& t) { return t.driver().isShown(CodeWidgetNames::kEndClose); }},
    {"recruit sites", [](MapEscapeTest&) {}, [](MapEscapeTest& t) { ASSERT_TRUE(passes(t.driver().tap(MapUi::btn_employ))); },
     [](MapEscapeTest& t) { return t.driver().isShown(MapUi::bound_employ0); }},
    {"recruit offers", [](MapEscapeTest&) {},
     [](MapEscapeTest& t) {
         ASSERT_TRUE(passes(t.driver().tap(MapUi::btn_employ)));
         // Lets the sites panel finish its opening scale before a site on it is tapped.
         t.driver().advanceFrames(10);
         ASSERT_TRUE(passes(t.driver().tap(MapUi::select_0)));
     },
     [](MapEscapeTest& t) { return t.driver().isShown(MapUi::bound_employ1); }},
    {"god's tasks", [](MapEscapeTest&) { TaskManager::shareManager()->refreshTask(TASK_MINOTAUR); },
     [](MapEscapeTest& t) {
         ASSERT_TRUE(passes(t.driver().tap(MapUi::btn_task)));
         // The gods' panel needs the same time to settle before a god is tapped.
         t.driver().advanceFrames(10);
         ASSERT_TRUE(passes(t.driver().tap(MapUi::god_0)));
     },
     [](MapEscapeTest& t) { return t.driver().isShown(MapUi::bound_task2); }},
    {"gods", [](MapEscapeTest&) {}, [](MapEscapeTest& t) { ASSERT_TRUE(passes(t.driver().tap(MapUi::btn_task))); },
     [](MapEscapeTest& t) { return t.driver().isShown(MapUi::bound_task1); }},
    {"talents", [](MapEscapeTest&) {}, [](MapEscapeTest& t) { ASSERT_TRUE(passes(t.driver().tap(MapUi::btn_talent))); },
     [](MapEscapeTest& t) { return t.driver().isShown(MapUi::bound_talent); }},
    {"heroes", [](MapEscapeTest&) {}, [](MapEscapeTest& t) { ASSERT_TRUE(passes(t.driver().tap(MapUi::btn_role))); },
     [](MapEscapeTest& t) { return t.driver().isShown(MapUi::bound_role); }},
    {"reward dialog", [](MapEscapeTest&) {}, [](MapEscapeTest& t) { ASSERT_TRUE(passes(t.driver().tapItem(CodeWidgetNames::kGiftButton))); },
     [](MapEscapeTest& t) { return t.scene()->getVideoDialog()->isVisible(); }},
};

TEST_P(MapEscapeTest, EscapeClosesWhatIsOpenAsItsCloseButtonWouldThenLeavesForTheMenu)
{
    const OpenThing& thing = kThings[GetParam()];
    // Booted here and not left to enterMap(), which skips the launch when it has already happened.
    // The `before` step thus works on a launched game, and no later launch undoes it.
    boot();
    thing.before(*this);
    enterMap();
    thing.open(*this);
    // Thirty frames outlast a pop-up's scaling, for which kPopupFrames allows 10, and the info
    // card's slide of 0.2 s, so isOpen judges a settled state.
    ui().advanceFrames(30);
    ASSERT_TRUE(thing.isOpen(*this)) << "opened";

    ASSERT_TRUE(passes(ui().pressBack()));
    ui().advanceFrames(30);
    // Must stop the test on failure, because map() is null once the menu is up and the next checks
    // go through it.
    ASSERT_NE(map(), nullptr) << "Escape stayed on the map";
    EXPECT_FALSE(thing.isOpen(*this)) << "Escape closed it";
    // For the teaching picture this proves little, as the calendar runs under it anyway; for a
    // panel that holds the clock it shows that closing released it.
    EXPECT_TRUE(map()->isTimeRun()) << "the clock runs again";

    // Also shows that the first Escape left nothing behind: had the recruit offers closed back to
    // the sites panel, this press would have closed that panel instead of leaving.
    ASSERT_TRUE(passes(ui().pressBack()));
    ui().advanceFrames(1);
    EXPECT_TRUE(onTheMenu()) << "with nothing open, Escape is the back key";
}

// Must follow the table's definition, since std::size needs the array's length. Range leaves out
// its upper end, so twelve entries give the indexes 0 to 11, and a new entry is picked up by
// itself.
INSTANTIATE_TEST_SUITE_P(EachThingOverTheMap, MapEscapeTest,
                         ::testing::Range(0, static_cast<int>(std::size(MapEscapeTest::kThings))),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // wants each name once, so "god's tasks" becomes "god_s_tasks".
                             // Entries must still differ after this replacement.
                             std::string name = MapEscapeTest::kThings[param.param].name;
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

TEST_F(MapKeysTest, EscapeOnTheLevelPopupPlaysTheCloseSoundAsItsButtonDoes)
{
    enterMap();
    tapCity(1000);
    ui().advanceFrames(10);
    // Taken after the pop-up has opened, so only Escape's own sound is counted; exactly one more
    // means neither silence nor a double.
    const std::size_t before = closeSounds();
    ASSERT_TRUE(passes(ui().pressBack()));
    EXPECT_EQ(closeSounds(), before + 1);
}

TEST_F(MapKeysTest, SpaceTogglesTheSpeedAsTheButtonDoesWithItsEventAndSound)
{
    enterMap();
    const std::size_t events = trackedEvents().size();
    ASSERT_TRUE(passes(ui().pressKey(engine::KeyCode::Space)));
    EXPECT_EQ(speedLabel(), "X2");
    EXPECT_EQ(state()->getSpeedUp(), SPEED_UP_X2);
    // Exactly one event per press, and a list that is not empty for the back() below.
    ASSERT_EQ(trackedEvents().size(), events + 1);
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"time_speed", "time_speed"}));
    EXPECT_EQ(effectsPlayed().back(), SoundPaths::kSkipMonth);
    ASSERT_TRUE(passes(ui().pressKey(engine::KeyCode::Space)));
    EXPECT_EQ(speedLabel(), "X1");
    EXPECT_EQ(state()->getSpeedUp(), SPEED_UP_X1);
}

// The speed button lies under the shade while a pop-up is open, and a disabled or hidden button
// takes no key either.
TEST_F(MapKeysTest, SpaceDoesNothingWhenTheSpeedButtonCannotBeTapped)
{
    enterMap();
    tapCity(1000);
    ui().advanceFrames(10);
    // A false result means that nothing took the key.
    EXPECT_FALSE(ui().pressKey(engine::KeyCode::Space));
    EXPECT_EQ(speedLabel(), "X1");
    // The shade has to be gone before the next part, or it would be the reason for the refusals
    // there.
    ASSERT_TRUE(passes(ui().tap(layout::path(MapUi::bound_level, MapUi::btn_close))));
    ui().advanceFrames(10);

    engine::ui::Widget* button = ui().find(MapUi::btn_month);
    ASSERT_NE(button, nullptr);
    // Each row undoes its own change through `show`, so the hidden button is an enabled one and
    // each refusal has a single cause.
    for (const auto& [what, hide, show] :
         {std::tuple<const char*, std::function<void()>, std::function<void()>>{
              "disabled", [button] { button->setEnabled(false); }, [button] { button->setEnabled(true); }},
          {"hidden", [button] { button->setVisible(false); }, [button] { button->setVisible(true); }}}) {
        SCOPED_TRACE(what);
        hide();
        EXPECT_FALSE(ui().pressKey(engine::KeyCode::Space));
        EXPECT_EQ(state()->getSpeedUp(), SPEED_UP_X1);
        show();
    }
    // The same key works once the button is back, so the refusals above came from the button's
    // state and not from a dead key.
    EXPECT_TRUE(passes(ui().pressKey(engine::KeyCode::Space)));
    EXPECT_EQ(state()->getSpeedUp(), SPEED_UP_X2);
}

} // namespace
