// The campaign map as a player meets it: the real game headless, the map scene started from the
// shipped layout, tile map and databases, driven through the UI test driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/map/MapRoadReader.h"
#include "Classes/map/MapScene.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/VideoDialog.h"
#include "engine/2d/MenuItemImage.h"
#include "Classes/state/TalentManager.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "support/GameFixture.h"
#include "support/PictureChecks.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;
namespace MenuUi = layout::MenuScene;

namespace {

// Drives the map scene headless through taps, stepped frames, stored preferences and database
// rows, then checks widgets, game state and drawn pixels. SetUp writes the returning player's
// preference first; a test then adds its own preferences and SQL and calls enterMap after them, so
// that the scene is built from that data. The helpers look up the scene and its widgets anew on
// each call, so they stay right when a scene is replaced or the game restarts. Counting frames up
// to a change of day is how the tests measure the clock.
class MapSceneTest : public GameFixture {
protected:
    // A test that wants the teaching picture sets the flag back to true after this has run and
    // before it calls enterMap.
    void SetUp() override
    {
        GameFixture::SetUp();
        // A returning player: the teaching picture was seen on the first visit.
        engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", false);
        engine::UserDefault::getInstance()->flush();
    }

    // The menu preloads the sign and gift animations; a test that starts on the map loads them.
    void enterMap()
    {
        // A test may boot beforehand to change the state of the running game; booting is skipped
        // then, so the map opens on that changed state.
        if (!isBooted()) boot();
        for (const char* path : {"Animation/flag/qizhi.ExportJson", "Animation/weapon/jian.ExportJson",
                                 "Animation/gift/Animation_activity.ExportJson"}) {
            engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
        }
        startAt([] { return MapScene::scene(); });
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(map(), nullptr);
    }

    // Gives the map only while it is the first child of the running scene. With no scene, an empty
    // one, or another layer such as the menu in front, the result is null, which lets a test wait
    // for the map by polling.
    MapScene* map() const
    {
        engine::Scene* scene = runningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<MapScene*>(scene->getChildren().front()) : nullptr;
    }
    // City buttons carry their level id as their tag inside the scroll view, so 1000 finds the
    // button of level 1000. A locked city still has a widget here, only a disabled one; null means
    // that the scroll view or the tag was not found.
    engine::ui::Widget* cityButton(int levelId) const
    {
        auto* scroll = ui().findAs<engine::ui::ScrollView>(MapUi::map);
        return scroll ? dynamic_cast<engine::ui::Widget*>(scroll->getChildByTag(levelId)) : nullptr;
    }
    // Numbers are drawn by two unrelated widget types, so both are tried. When neither fits, the
    // returned text names the path, and the failed comparison then tells which label was missing
    // instead of crashing on a null pointer.
    std::string label(const std::string& path) const
    {
        if (auto* atlas = ui().findAs<engine::ui::TextAtlas>(path)) return atlas->getString();
        if (auto* font = ui().findAs<engine::ui::TextBMFont>(path)) return font->getString();
        return "<no label " + path + ">";
    }
    // Frames until the calendar's day changes, at most `limit`.
    int framesToNextDay(int limit)
    {
        // The count starts wherever the day stands, so the first call usually measures only the
        // rest of a day; a whole day needs a second call straight after it. Testing for a
        // different day, not a greater one, also catches the step from day 30 to the first day of
        // a month. The result is -1 when the limit passes without a change.
        const int day = state()->getTimeDay();
        for (int frames = 1; frames <= limit; ++frames) {
            ui().advanceFrames(1);
            if (state()->getTimeDay() != day) return frames;
        }
        return -1;
    }
    // Lets the const helpers above reach the driver through the base's accessor. Dropping const is
    // sound because gtest creates the fixture as a non-const object, and the qualified name keeps
    // this function from calling itself.
    engine::ui::UiTestDriver& ui() const { return const_cast<MapSceneTest*>(this)->GameFixture::ui(); }
    // Needs the map in front, since map() is not checked for null here.
    bool cardShown() const { return map()->getMsgBound()->isVisible(); }
};

TEST_F(MapSceneTest, ADayLasts300FramesAtX1And151AtX2)
{
    enterMap();
    framesToNextDay(400);  // to the start of a day
    EXPECT_EQ(framesToNextDay(400), 300);
    EXPECT_EQ(label(layout::path(MapUi::bound_top, MapUi::time_hour)), std::to_string(state()->getTimeDay()));
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_month)));
    EXPECT_EQ(label(layout::path(MapUi::btn_month, MapUi::fnt_speed)), "X2");
    // The tap came partway through a day, so that day mixes both speeds; it is run out and only
    // the next one is measured.
    framesToNextDay(400);
    EXPECT_EQ(framesToNextDay(400), 151);
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_month)));
    EXPECT_EQ(label(layout::path(MapUi::btn_month, MapUi::fnt_speed)), "X1");
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"time_speed", "time_speed"}));
}

TEST_F(MapSceneTest, TheClockStandsStillWhileTheLevelPopupIsUpAndRunsAgainAfter)
{
    enterMap();
    ui().advanceFrames(30);
    // Checked before the tap, because the next line reads the button's position through the
    // pointer.
    ASSERT_TRUE(cityButton(1000) && cityButton(1000)->isShownAndEnabled());
    ASSERT_TRUE(passes(ui().tapAt(cityButton(1000)->getWorldCenter())));
    ui().advanceFrames(10);
    EXPECT_TRUE(ui().isShown(MapUi::bound_level));
    EXPECT_FALSE(map()->isTimeRun());
    // Progress within the day is compared as well as the day itself, so even a clock that creeps
    // forward by less than a day is noticed.
    const int day = state()->getTimeDay(), progress = state()->getTimeLoadingPre();
    // More than the 300 frames of a day at X1, so a running clock would have to change the day.
    ui().advanceFrames(400);
    EXPECT_EQ(state()->getTimeDay(), day);
    EXPECT_EQ(state()->getTimeLoadingPre(), progress);
    ASSERT_TRUE(passes(ui().tap(layout::path(MapUi::bound_level, MapUi::btn_close))));
    EXPECT_TRUE(map()->isTimeRun());
    ui().advanceFrames(20);
    EXPECT_FALSE(ui().isShown(MapUi::bound_level));
    EXPECT_GT(state()->getTimeLoadingPre(), progress);
}

TEST_F(MapSceneTest, ATapOnACityUnderTheOpenPopupDoesNothing)
{
    // Gives 1010 a state other than its starting one before the scene is built, so that the shade,
    // and not a locked city, is what the later tap is up against.
    execOnSave("UPDATE level_status SET save0_status = 2 WHERE level_id = 1010;");
    enterMap();
    ASSERT_TRUE(passes(ui().tapAt(cityButton(1000)->getWorldCenter())));
    ui().advanceFrames(10);
    ASSERT_EQ(map()->getCurrLevelId(), 1000);
    // The tap's result is left unchecked, as the city is not meant to receive it; the level id
    // below tells whether it got through.
    ui().tapAt(cityButton(1010)->getWorldCenter());  // the shade takes it
    ui().advanceFrames(5);
    EXPECT_EQ(map()->getCurrLevelId(), 1000);
    EXPECT_TRUE(ui().isShown(MapUi::bound_level));
}

// Locked cities have no button, road or sign; open ones have swords; the city won last shows a
// flag and opens the city info instead of the pop-up; the just-opened city's road grows once.
TEST_F(MapSceneTest, CitiesShowByTheirStateAndAJustOpenedRoadGrowsOnce)
{
    // Both rows are written before the map opens, because the road counts below are read right
    // after entry, with no further frames run.
    execOnSave("UPDATE level_status SET save0_status = 5 WHERE level_id = 1000;"
               "UPDATE level_status SET save0_status = 1 WHERE level_id = 1010;");
    enterMap();
    EXPECT_TRUE(cityButton(1000)->isShownAndEnabled());
    EXPECT_TRUE(cityButton(1010)->isShownAndEnabled());
    EXPECT_FALSE(cityButton(1020)->isEnabled()) << "a locked city has no button";
    // The first argument picks the save slot, here slot 0, whose column the SQL above has set.
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1010), MapRoadReader::kStateOpen);
    EXPECT_EQ(map()->getMapLine()->getDrawingRoadCount(), 1u);
    const std::size_t whole = map()->getMapLine()->getStaticRoadCount();
    EXPECT_GE(whole, 1u);
    // 840 frames, about 14 seconds at 60 frames a second, leave the road ample time to finish
    // growing.
    ui().advanceFrames(21 * 40);
    EXPECT_EQ(map()->getMapLine()->getDrawingRoadCount(), 0u) << "grown whole, it is painted";

    ASSERT_TRUE(passes(ui().tapAt(cityButton(1000)->getWorldCenter())));
    ui().advanceFrames(20);
    EXPECT_FALSE(ui().isShown(MapUi::bound_level));
    EXPECT_TRUE(map()->isTimeRun()) << "the city info does not stop the clock";
    EXPECT_EQ(label(layout::path(MapUi::msg_info, MapUi::fnt_city_name)), "Brackenford");
}

TEST_F(MapSceneTest, ExactlyTheCostStartsTheBattleAndOneCoinLessShowsTheCard)
{
    enterMap();
    ASSERT_TRUE(passes(ui().tapAt(cityButton(1000)->getWorldCenter())));
    ui().advanceFrames(10);
    // Read only after the pop-up has opened, so that it is the cost of the level just tapped.
    const int cost = state()->m_nExpendCoin;
    ASSERT_GT(cost, 0);
    EXPECT_EQ(label(layout::path(MapUi::bound_level, MapUi::bound2, MapUi::expend_coin)), std::to_string(cost));
    // Leaves exactly one coin too few: with 500 coins and a cost of 200, 500 - 199 = 301 are spent
    // and 199 remain.
    state()->expendCoin(state()->getGameCoin() - (cost - 1));
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_battle_type1)));
    ui().advanceFrames(2);
    EXPECT_TRUE(cardShown());
    EXPECT_FALSE(ui().isShown(MapUi::bound_level));
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"msg", "coin_noenough"}));
    EXPECT_EQ(state()->getGameCoin(), cost - 1);

    // Lets the card fade before the city is tapped again; the single coin added next brings the
    // purse to exactly the cost.
    ui().advanceFrames(200);
    state()->addGameCoin(1);
    // Clears any id left by the refused attempt, so the 1000 expected below can only come from the
    // second tap.
    state()->m_nBattleLevelId = -1;
    ASSERT_TRUE(passes(ui().tapAt(cityButton(1000)->getWorldCenter())));
    ui().advanceFrames(10);
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_battle_type1)));
    EXPECT_EQ(state()->m_nBattleLevelId, 1000);
    EXPECT_EQ(state()->m_nBattleType, 0);
    EXPECT_EQ(state()->getGameCoin(), cost) << "the battle pays when it ends";
    // The new scene takes over on the next frame, so the running scene is looked at only after one
    // has passed.
    ui().advanceFrames(1);
    EXPECT_NE(dynamic_cast<BattleScene*>(runningScene()->getChildren().front()), nullptr) << "on to the formation board";
}

// Leaving month 5 pays the raw tax of the occupied cities (the revenue talent only changes what
// the city info shows) and shows the card.
TEST_F(MapSceneTest, EnteringMonthSixPaysTheRawTaxWithItsCard)
{
    // Day 30 is the last of the month, so the next change of day is also the change to month 6.
    engine::UserDefault::getInstance()->setIntegerForKey("time_day", 30);
    engine::UserDefault::getInstance()->setIntegerForKey("time_month", 5);
    engine::UserDefault::getInstance()->flush();
    execOnSave("UPDATE level_status SET save0_status = 5 WHERE level_id IN (1000, 1010);"
               "UPDATE talent_city_status SET status = 2 WHERE talent_city_id = 4;");
    // The home castle 9999 is occupied from the start.
    const int tax = DBHelper::getCityTaxByLevelId(1000) + DBHelper::getCityTaxByLevelId(1010) +
                    DBHelper::getCityTaxByLevelId(9999);
    enterMap();
    ASSERT_TRUE(TalentManager::shareManager()->isUnionGetMoneyUp());
    const int coins = state()->getGameCoin();
    // A positive count means the day did turn; -1 would mean that 400 frames passed without it.
    ASSERT_GT(framesToNextDay(400), 0);
    EXPECT_EQ(state()->getTimeMonth(), 6);
    EXPECT_EQ(state()->getGameCoin(), coins + tax);
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(label(layout::path(MapUi::bound_top, MapUi::num_coin)), std::to_string(coins + tax));
    // Nothing here opens the talent panel, so its purse has to be kept up to date while the panel
    // is closed.
    engine::ui::Widget* talents = engine::ui::Helper::seekWidgetByName(runningScene(), MapUi::bound_talent);
    auto* talentPurse = engine::ui::Helper::seekWidgetByPath<engine::ui::TextAtlas>(talents, layout::path(MapUi::img_title, MapUi::AtlasLabel_25));
    ASSERT_NE(talentPurse, nullptr);
    EXPECT_EQ(talentPurse->getString(), std::to_string(coins + tax)) << "the panels' purse follows";
    EXPECT_FALSE(map()->isTimeRun()) << "time stands while the card is up";
    ui().advanceFrames(150);
    EXPECT_TRUE(map()->isTimeRun()) << "and runs again as it fades";
}

TEST_F(MapSceneTest, PendingEventsComeOneCardAfterAnother)
{
    enterMap();
    // The flags are set by hand and callBackToPreStatus makes the map look at them, as it would on
    // coming back to its normal state. The level-up flag is taken first.
    state()->m_bLevelUpPending = true;
    state()->m_bNewHeroPending = true;
    map()->callBackToPreStatus();
    ui().advanceFrames(1);
    EXPECT_TRUE(cardShown());
    EXPECT_FALSE(state()->m_bLevelUpPending);
    EXPECT_TRUE(state()->m_bNewHeroPending) << "one card at a time";
    ui().advanceFrames(100);
    EXPECT_TRUE(state()->m_bNewHeroPending);
    // The second flag is still set after 1 + 100 = 101 frames and gone after 161, so the second
    // card has to start somewhere between the two.
    ui().advanceFrames(60);
    EXPECT_FALSE(state()->m_bNewHeroPending) << "the second card follows the first";
}

TEST_F(MapSceneTest, MusicAndSoundSwitchesAreStoredAndSurviveARestart)
{
    enterMap();
    EXPECT_FALSE(ui().isShown(MapUi::btn_music)) << "folded at creation";
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_option)));
    // The switches can be tapped only once the cluster has unfolded, which these frames allow for.
    ui().advanceFrames(10);
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_music)));
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_sound)));
    EXPECT_FALSE(state()->m_bMusic);
    EXPECT_FALSE(state()->m_bSound);
    restart();
    // The default passed is true, so a value that was never stored would read as on and fail; only
    // a stored false passes.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("music", true));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("sound", true));

}

// A player who turned music and sound off finds both switches showing off at the next start.
TEST_F(MapSceneTest, TheSwitchesShowWhatIsStored)
{
    engine::UserDefault::getInstance()->setBoolForKey("music", false);
    engine::UserDefault::getInstance()->setBoolForKey("sound", false);
    engine::UserDefault::getInstance()->flush();
    enterMap();
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_option)));
    ui().advanceFrames(10);
    // The widget name also builds the picture's name: btn_music gives
    // mapScene/btn_music_close.png.
    for (const char* name : {"btn_music", "btn_sound"}) {
        const auto* button = ui().findAs<engine::ui::Button>(name);
        ASSERT_TRUE(button && button->currentPicture()) << name;
        const std::string off = std::string("mapScene/") + name + "_close.png";
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(off);
        ASSERT_NE(frame, nullptr) << off;
        // The rectangle within the texture tells which picture is showing, so the off picture is
        // recognised without comparing frame objects.
        EXPECT_EQ(button->currentPicture()->getTextureRect(), frame->getRect()) << name << " shows " << off;
    }
}

// The map drawn as the player sees it: every picture found, the tile map under the top bar.
TEST_F(MapSceneTest, TheMapDrawsWithEveryPictureFound)
{
    // Created before the map is entered, so that messages logged while the scene loads are
    // captured too.
    engine::LogCapture log;
    enterMap();
    ui().advanceFrames(30);
    expectDrawn(renderer(), log, "map-scene");
    const engine::Color4B ground = renderer().readPixel(480, 400);
    // Black would sum to 0, so a sum above 60 shows that something was drawn at this point.
    EXPECT_GT(ground.r + ground.g + ground.b, 60) << "the tile map shows in the middle";

    ASSERT_TRUE(passes(ui().tapAt(cityButton(1000)->getWorldCenter())));
    ui().advanceFrames(20);
    const engine::Color4B shaded = renderer().readPixel(900, 300);
    EXPECT_LT(shaded.g, 100) << "the shade darkens the map beside the pop-up";
    expectDrawn(renderer(), log, "map-scene-popup");
}

// A month that rolled over while no map was shown (at the end of a battle) is handled on the
// map's first frame: the recruit site may be chosen again, and the tax that fell due is paid
// with its card.
TEST_F(MapSceneTest, AMonthAndATaxMissedDuringABattleAreHandledWhenTheMapOpens)
{
    // Ten days from day 25 pass the end of the 30-day month and land in month 6, while enterMap
    // has not yet run.
    engine::UserDefault::getInstance()->setIntegerForKey("time_day", 25);
    engine::UserDefault::getInstance()->setIntegerForKey("time_month", 5);
    engine::UserDefault::getInstance()->flush();
    boot();
    TABLE_SAVE_EMPLOY employ = DBHelper::getTableEmployDate().value();
    // Both fields start at 1, so the -1 expected later shows that opening the map reset them.
    employ.employ_flag = 1;
    employ.employ_relist = 1;
    DBHelper::saveTableEmployDate(employ);
    state()->expendDay(10);  // the battle's days, with no map listening
    ASSERT_EQ(state()->getTimeMonth(), 6);
    // Taken after the days have passed and before the map opens, so the difference measured below
    // is what the opening itself paid.
    const int coins = state()->getGameCoin();
    enterMap();
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_flag, -1);
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_relist, -1);
    EXPECT_EQ(state()->getGameCoin(), coins + GameConst::getCityOccupyTaxCnt());
    EXPECT_TRUE(cardShown());
    EXPECT_TRUE(state()->getCalendarBacklog().isEmpty()) << "each once";
}

TEST_F(MapSceneTest, TheTeachingPictureShowsOnTheFirstVisitOnly)
{
    // Overrides the false that SetUp stored for the other tests.
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", true);
    engine::UserDefault::getInstance()->flush();
    enterMap();
    EXPECT_TRUE(ui().isShown(CodeWidgetNames::kTeachClose));
    EXPECT_TRUE(ui().isShown(MapUi::panel_back));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("save_teach_map", true));
    ASSERT_TRUE(passes(ui().tap(CodeWidgetNames::kTeachClose)));
    EXPECT_FALSE(ui().isShown(CodeWidgetNames::kTeachClose));
    EXPECT_FALSE(ui().isShown(MapUi::panel_back));
}

// The picture owed survives a kill before the map shows it, and once shown is not owed again.
TEST_F(MapSceneTest, TheEndPictureOwedSurvivesARestartAndIsShownOnce)
{
    enterMap();
    state()->setGameEndPending(true);
    // Each round restarts the game, so what is owed has to come from storage. The first round
    // shows the picture and settles the debt; the second must find nothing left to show.
    for (const bool owed : {true, false}) {
        restart();
        startAt([] { return MapScene::scene(); });
        ui().advanceFrames(2);
        EXPECT_EQ(ui().isShown(CodeWidgetNames::kEndClose), owed);
    }
}

TEST_F(MapSceneTest, WinningTheFinalCityShowsTheEndPictureAndTheGameGoesOn)
{
    enterMap();
    state()->setGameEndPending(true);
    map()->callBackToPreStatus();
    ui().advanceFrames(1);
    EXPECT_TRUE(ui().isShown(CodeWidgetNames::kEndClose));
    EXPECT_FALSE(state()->isGameEndPending());
    ASSERT_TRUE(passes(ui().tap(CodeWidgetNames::kEndClose)));
    EXPECT_FALSE(ui().isShown(CodeWidgetNames::kEndClose));
    const int day = state()->getTimeDay();
    // The count is not needed; this only runs the clock until the day turns or 400 frames are
    // gone, and the comparison below decides.
    framesToNextDay(400);
    EXPECT_NE(state()->getTimeDay(), day) << "time keeps running";
}

TEST_F(MapSceneTest, TheOptionButtonFoldsAndUnfoldsTheCluster)
{
    enterMap();
    EXPECT_TRUE(map()->isOptionClose());
    EXPECT_FALSE(ui().isShown(MapUi::btn_home));
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_option)));
    ui().advanceFrames(10);
    EXPECT_FALSE(map()->isOptionClose());
    EXPECT_TRUE(ui().isShown(MapUi::btn_home));
    EXPECT_TRUE(ui().isShown(MapUi::btn_music));
    const engine::Vec2 option = ui().find(MapUi::btn_option)->getPosition();
    EXPECT_NE(ui().find(MapUi::btn_home)->getPosition(), option);
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_option)));
    ui().advanceFrames(10);
    EXPECT_TRUE(map()->isOptionClose());
    EXPECT_FALSE(ui().isShown(MapUi::btn_home));
}

// The gift opens the reward dialog; the host's video pays 100 coins and 2 diamonds, and the map
// answers with its card and hides the dialog.
TEST_F(MapSceneTest, TheGiftOpensTheRewardDialogAndTheRewardShowsItsCard)
{
    enterMap();
    ASSERT_TRUE(passes(ui().tapItem(CodeWidgetNames::kGiftButton)));
    VideoDialog* dialog = map()->getVideoDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Noted with the dialog already open but the video not yet started, so only the reward can
    // account for the difference.
    const int coins = state()->getGameCoin(), diamonds = state()->getGameDiamond();
    ASSERT_TRUE(passes(ui().tapItem(*dialog->getReceiveItem())));
    // Runs the whole video, plus two frames for the reward and the map's answer to arrive.
    ui().advanceFrames(DesktopHost::kVideoFrames + 2);
    EXPECT_EQ(state()->getGameCoin(), coins + 100);
    EXPECT_EQ(state()->getGameDiamond(), diamonds + 2);
    EXPECT_EQ(label(layout::path(MapUi::bound_top, MapUi::num_coin)), std::to_string(coins + 100));
    EXPECT_TRUE(cardShown());
    EXPECT_FALSE(dialog->isVisible());
}

// The new-item signs show where their marks are set; the signs of recruitment, heroes and tasks
// bob up and down 10 points each second.
TEST_F(MapSceneTest, SignsShowByTheirMarksAndBob)
{
    // Only the hero mark is set, so the other two signs staying hidden shows that each follows its
    // own mark.
    engine::UserDefault::getInstance()->setBoolForKey("save_sign_role", true);
    engine::UserDefault::getInstance()->flush();
    enterMap();
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::btn_role, MapUi::sign2)));
    EXPECT_FALSE(ui().isShown(layout::path(MapUi::btn_task, MapUi::sign2)));
    EXPECT_FALSE(ui().isShown(layout::path(MapUi::btn_employ, MapUi::sign2)));
    engine::ui::Widget* sign = ui().find(layout::path(MapUi::btn_role, MapUi::sign2));
    ASSERT_NE(sign, nullptr);
    EXPECT_FLOAT_EQ(sign->getScale(), 0.8f);
    // The sign may be anywhere in its swing at this point, so the lowest and highest positions are
    // gathered frame by frame over 120 frames, two seconds at 60 a second, and only their distance
    // is checked.
    float lowest = sign->getPositionY(), highest = lowest;
    for (int frame = 0; frame < 120; ++frame) {
        ui().advanceFrames(1);
        lowest = std::min(lowest, sign->getPositionY());
        highest = std::max(highest, sign->getPositionY());
    }
    EXPECT_NEAR(highest - lowest, 10.0f, 0.01f);
    // Has to do two things: hide the sign at once and clear the mark in the state, so both are
    // checked.
    map()->closeRoleSign();
    EXPECT_FALSE(ui().isShown(layout::path(MapUi::btn_role, MapUi::sign2)));
    EXPECT_FALSE(state()->isNewRoleMark());
}

// A returning player's way in: the menu's play button, the loading scene that prepares the map's
// layout, its fade, and the map with its music.
TEST_F(MapSceneTest, FromTheMenuThroughTheLoadingSceneToTheMap)
{
    engine::UserDefault::getInstance()->setBoolForKey("fisrt", false);
    engine::UserDefault::getInstance()->flush();
    boot();
    startAt([] { return MenuScene::scene(); });
    ui().advanceFrames(200);
    ASSERT_TRUE(passes(ui().tap(MenuUi::btn_play)));
    // The way through the loading scene has no fixed length here, so frames are run one at a time
    // until the map is in front, 300 at most.
    for (int frame = 0; frame < 300 && !map(); ++frame) ui().advanceFrames(1);
    ASSERT_NE(map(), nullptr) << "the map is in front";
    ui().advanceFrames(40);
    EXPECT_TRUE(ui().isShown(MapUi::bound_top));
    EXPECT_EQ(musicPlayed().back(), MusicPaths::kMapScene);
}

TEST_F(MapSceneTest, TheBackKeyLeadsToTheMenuAtOnce)
{
    enterMap();
    ASSERT_TRUE(passes(ui().pressBack()));
    // The back key only asks for the change of scene; one frame lets it happen before the front
    // layer is checked.
    ui().advanceFrames(1);
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_NE(dynamic_cast<MenuScene*>(runningScene()->getChildren().front()), nullptr);
}

} // namespace
