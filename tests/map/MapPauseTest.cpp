// Pausing the map as a player does: P, the Pause key or the pause button stop the calendar under
// the "Paused" panel, and Resume, P, Pause or Escape let it run on from where it stood. The first
// visit's teaching picture holds the calendar too, F1 shows the keys over the map, and the
// settings open from the pause panel over the paused map.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/shell/KeysOverlay.h"
#include "Classes/shell/PausePanel.h"
#include "Classes/shell/SettingsPanel.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/input/KeyCode.h"
#include "map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace {

using engine::KeyCode;
namespace SetUi = layout::SettingsPanel;

class MapPauseTest : public MapPanelFixture {
protected:
    // Where the calendar stands: day, month and the day's progress in percent.
    struct When {
        int day, month, percent;
        bool operator==(const When&) const = default;
    };
    // The calendar as one count of day percents.
    static int percents(const When& when) { return (when.month * 30 + when.day) * 100 + when.percent; }
    When now() const { return When{state()->getTimeDay(), state()->getTimeMonth(), state()->getTimeLoadingPre()}; }
    engine::Vec2 innerPosition() { return ui().findAs<engine::ui::ScrollView>(MapUi::map)->getInnerContainer()->getPosition(); }
    bool paused() { return ui().isShown(PausePanel::kResume); }
};

struct Way {
    const char* name;
    std::function<engine::ui::UiCheck(engine::ui::UiTestDriver&)> act;
};

const Way kPauses[] = {
    {"P", [](engine::ui::UiTestDriver& ui) { return ui.pressKey(KeyCode::P); }},
    {"Pause", [](engine::ui::UiTestDriver& ui) { return ui.pressKey(KeyCode::Pause); }},
    {"the pause button", [](engine::ui::UiTestDriver& ui) { return ui.tap(MapUi::btn_pause); }},
};
const Way kResumes[] = {
    {"P", [](engine::ui::UiTestDriver& ui) { return ui.pressKey(KeyCode::P); }},
    {"Pause", [](engine::ui::UiTestDriver& ui) { return ui.pressKey(KeyCode::Pause); }},
    {"Escape", [](engine::ui::UiTestDriver& ui) { return ui.pressBack(); }},
    {"Resume", [](engine::ui::UiTestDriver& ui) { return ui.tap(PausePanel::kResume); }},
};

// Every way in and every way out: while paused nothing of the calendar moves and the keys below
// the panel do nothing; after it the calendar is where it would be had the paused frames never
// been.
TEST_F(MapPauseTest, EachWayToPauseStopsTheCalendarAndEachWayToResumeRunsItOnFromWhereItStood)
{
    enterMap();
    for (const Way& pause : kPauses) {
        for (const Way& resume : kResumes) {
            SCOPED_TRACE(std::string(pause.name) + " then " + resume.name);
            ui().advanceFrames(30);
            ASSERT_FALSE(paused());
            const When before = now();
            const auto steps = engine::Director::getInstance()->getTotalFrames();
            ASSERT_TRUE(passes(pause.act(ui())));
            EXPECT_TRUE(paused());
            EXPECT_TRUE(engine::Director::getInstance()->isPaused());
            ui().advanceFrames(400);  // more than a day at X1
            EXPECT_EQ(now(), before) << "the calendar stands still";
            EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), steps) << "no step runs";
            EXPECT_TRUE(passes(ui().pressKey(KeyCode::Space))) << "the panel takes the keys";
            const engine::Vec2 mapAt = innerPosition();
            EXPECT_TRUE(passes(ui().turnWheel(engine::Vec2(480, 300), engine::Vec2(0, 90)))) << "the panel takes the wheel";
            ASSERT_TRUE(passes(resume.act(ui())));
            EXPECT_FALSE(paused());
            EXPECT_FALSE(engine::Director::getInstance()->isPaused());
            ui().advanceFrames(30);
            EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), steps + 30);
            EXPECT_NEAR(percents(now()), percents(before) + 10, 1) << "thirty frames of a third each, as if never paused";
            EXPECT_EQ(state()->getSpeedUp(), SPEED_UP_X1) << "Space under the panel did nothing";
            EXPECT_EQ(innerPosition(), mapAt) << "nor did the wheel";
        }
    }
}

// Quit on the pause panel asks the host to close the game, as the menu's close button does; a
// player who stays is still paused.
TEST_F(MapPauseTest, QuitAsksTheHostToCloseAndStayingKeepsThePause)
{
    enterMap();
    setCloseAnswer(DesktopHost::CloseAnswer::Cancel);
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_pause)));
    ASSERT_TRUE(passes(ui().tap(PausePanel::kQuit)));
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    EXPECT_TRUE(paused());
    setCloseAnswer(DesktopHost::CloseAnswer::Confirm);
    ASSERT_TRUE(passes(ui().tap(PausePanel::kQuit)));
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

// The pause button, like the others, is out of reach while a panel lies over the map (whose
// calendar stands still anyway), and P with it.
TEST_F(MapPauseTest, NoPauseFromUnderAPanel)
{
    enterMap();
    tapAndSettle(MapUi::btn_role);
    EXPECT_FALSE(ui().pressKey(KeyCode::P)) << "the pause button is under the shade";
    EXPECT_FALSE(paused());
}

// The first visit's teaching picture lies over the map without stopping the calendar, as the
// end picture does; a player who wants to read it at leisure pauses, and P reaches past it.
TEST_F(MapPauseTest, TheCalendarRunsUnderTheTeachingPictureUntilThePlayerPauses)
{
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", true);
    engine::UserDefault::getInstance()->flush();
    boot();
    state()->m_bTeachMap = true;
    enterMap();
    ASSERT_TRUE(ui().isShown(CodeWidgetNames::kTeachClose));
    EXPECT_TRUE(map()->isTimeRun());
    const When first = now();
    ui().advanceFrames(300);
    EXPECT_EQ(now().day, first.day + 1) << "a day at X1 with the picture open";
    ASSERT_TRUE(passes(ui().pressKey(KeyCode::P))) << "the pause key reaches past the picture";
    ASSERT_TRUE(paused());
    const When stopped = now();
    ui().advanceFrames(900);
    EXPECT_EQ(now(), stopped) << "paused, the calendar stands still under the picture";
}

// F1 shows the keys over the map and stops the game while they show; F1 again or Escape takes
// them away, and the keys listed include the pause.
TEST_F(MapPauseTest, F1ShowsTheKeysOverTheMapWithTheGameStopped)
{
    enterMap();
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "F1");
        const When before = now();
        ASSERT_TRUE(passes(ui().pressKey(KeyCode::F1)));
        EXPECT_TRUE(ui().isShown(KeysOverlay::kClose));
        ui().advanceFrames(400);
        EXPECT_EQ(now(), before);
        ASSERT_TRUE(passes(byEscape ? ui().pressBack() : ui().pressKey(KeyCode::F1)));
        EXPECT_FALSE(ui().isShown(KeysOverlay::kClose));
        EXPECT_FALSE(engine::Director::getInstance()->isPaused());
        ui().advanceFrames(30);
        EXPECT_NEAR(percents(now()), percents(before) + 10, 1);
    }
    // Over the pause panel the keys come and go, and the game stays paused.
    ASSERT_TRUE(passes(ui().pressKey(KeyCode::P)));
    ASSERT_TRUE(passes(ui().pressKey(KeyCode::F1)));
    ASSERT_TRUE(passes(ui().tap(KeysOverlay::kClose)));
    EXPECT_TRUE(paused());
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
}

// The pause panel's SETTINGS opens the settings over the paused map: they open, answer and close
// as they do over a running map, while the calendar and the game's step stand still. The pause
// keys wait under them; Escape (or their close button) closes them first, back to the pause panel,
// and the next Escape resumes.
TEST_F(MapPauseTest, TheSettingsOpenOverThePausedMapAndCloseBackToThePause)
{
    enterMap();
    ui().advanceFrames(30);
    const When before = now();
    const auto steps = engine::Director::getInstance()->getTotalFrames();
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_pause)));
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "closed by Escape" : "closed by its button");
        tapAndSettle(PausePanel::kSettings);
        ASSERT_TRUE(ui().isShown(SetUi::bound_settings));
        EXPECT_FLOAT_EQ(ui().find(SetUi::bound_settings)->getScale(), 1.0f) << "opened all the way";
        EXPECT_FALSE(ui().isShown(PausePanel::kResume)) << "the settings take the pause panel's place";
        tapAndSettle(layout::path(SetUi::img_music_volume, SetUi::btn_volume_down));
        EXPECT_TRUE(passes(ui().pressKey(KeyCode::P))) << "taken, and kept for later";
        EXPECT_TRUE(ui().isShown(SetUi::bound_settings));
        ASSERT_TRUE(passes(byEscape ? ui().pressBack() : ui().tap(layout::path(SetUi::bound_settings, SetUi::btn_close))));
        ui().advanceFrames(kPopupFrames);
        EXPECT_FALSE(ui().isShown(SetUi::bound_settings));
        EXPECT_TRUE(paused()) << "back on the pause panel";
        EXPECT_TRUE(engine::Director::getInstance()->isPaused());
        EXPECT_EQ(now(), before);
        EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), steps) << "no step ran under the settings";
    }
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("music_volume", -1), 80) << "both changes stored";
    ASSERT_TRUE(passes(ui().pressBack()));
    EXPECT_FALSE(paused());
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    ui().advanceFrames(30);
    EXPECT_NEAR(percents(now()), percents(before) + 10, 1) << "the calendar runs on from where it stood";
}

} // namespace
