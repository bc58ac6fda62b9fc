#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Classes/shell/CardMessage.h"
#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/data/Tables.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Scene.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TextAtlas.h"
#include "support/GameFixture.h"
#include "support/PictureChecks.h"
#include "support/TextReading.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace BoardUi = layout::BattleScene;

namespace {

constexpr int kSlideFrames = 35;  // the roster panel slides for half a second

class BattleSceneTest : public GameFixture {
protected:
    // Before the launch: a roster of exactly these rows (hero, quality, count), package ids 0, 1, ...
    void rosterOf(const std::vector<std::array<int, 3>>& rows) { replaceRoster(rows); }
    void teaching(bool on)
    {
        engine::UserDefault::getInstance()->setBoolForKey("save_teach_battle", on);
        engine::UserDefault::getInstance()->flush();
    }

    // The board for a level battle or a task battle, as the map opens it.
    BattleScene* openBoard(int kind, int levelId, int difficulty)
    {
        boot();
        state()->m_nBattleType = kind;
        state()->m_nBattleLevelId = levelId;
        state()->m_nTaskDifficulty = difficulty;
        startAt(BattleScene::scene());
        return board();
    }

    BattleScene* board() const
    {
        engine::Scene* scene = runningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<BattleScene*>(scene->getChildren().front())
                                                      : nullptr;
    }

    void openRoster()
    {
        ASSERT_TRUE(passes(ui().tap(BoardUi::btn_pop)));
        ui().advanceFrames(kSlideFrames);
    }

    std::string slot(int index) const { return "hero_group/slot" + std::to_string(index); }
    std::string hero(int packageId) const { return "hero_" + std::to_string(packageId); }

    std::string laneLabel(int lane)
    {
        auto* label = ui().findAs<engine::ui::TextAtlas>("heroLine" + std::to_string(lane + 1) + "/value");
        return label ? label->getString() : "?";
    }

    bool portraitShown(int index)
    {
        engine::ui::Widget* button = ui().find(slot(index));
        return button && button->getChildByTag(BattleScene::kPortraitTag)->isVisible();
    }

    int storedHeroes()
    {
        RowMap row = rowOfSave("SELECT count(*) AS n FROM hero_war_quene WHERE hero_packageid <> -1");
        return DBHelper::toInt(row, "n");
    }

    int playedCount(const std::string& path) const
    {
        int count = 0;
        for (const std::string& played : effectsPlayed()) {
            count += played.size() >= path.size() && played.compare(played.size() - path.size(), path.size(), path) == 0;
        }
        return count;
    }
};

} // namespace

TEST_F(BattleSceneTest, TheBattleDecidesHowManySlotsTakeAHero)
{
    teaching(false);
    const struct {
        int kind, levelId, difficulty, usable;
    } cases[] = {{0, 1050, 1, 15}, {0, 1060, 1, 20}, {1, 1000, 1, 10}, {1, 1000, 2, 15}, {1, 1000, 3, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", level " << c.levelId << ", difficulty " << c.difficulty);
        if (!isBooted()) {
            boot();
        }
        state()->m_nBattleType = c.kind;
        state()->m_nBattleLevelId = c.levelId;
        state()->m_nTaskDifficulty = c.difficulty;
        startAt(BattleScene::scene());
        ASSERT_NE(board(), nullptr);
        int usable = 0;
        for (int s = 0; s < formation::kSlots; ++s) {
            engine::ui::Widget* button = ui().find(slot(s));
            ASSERT_NE(button, nullptr);
            usable += button->isTouchEnabled() ? 1 : 0;
        }
        EXPECT_EQ(usable, c.usable);
    }
}

// A hero held once disappears from both of its lists when placed; dragged off the board it comes
// back to both, and the all-heroes tab is shown.
// The board's numbers (the lanes' strengths, a hero's statistics, the roster's counts) fit where
// they stand and read against what is drawn behind them, with a hero placed and the roster open.
TEST_F(BattleSceneTest, EveryTextOnTheBoardFitsAndReads)
{
    teaching(false);
    rosterOf({{100, 1, 1}, {102, 3, 2}});
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    openRoster();
    ASSERT_TRUE(passes(ui().drag(hero(0), slot(0), 8)));
    ui().advanceFrames(2);
    keepScreenshot(renderer(), "board-texts");
    expectTextsFit(*runningScene(), "the board");
    expectTextsReadable(renderer(), *runningScene(), *runningScene(), "the board");
}

TEST_F(BattleSceneTest, PlacingTheOnlyOneHidesItInBothListsAndTakingItBackShowsThem)
{
    teaching(false);
    rosterOf({{100, 1, 1}, {102, 3, 2}});
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    openRoster();
    const int single = board()->board().count(0) == 1 ? 0 : 1;
    ASSERT_TRUE(passes(ui().drag(hero(single), slot(0), 8)));
    ui().advanceFrames(1);
    EXPECT_EQ(board()->board().packageAt(0), single);
    EXPECT_TRUE(portraitShown(0));
    EXPECT_FALSE(ui().isShown(hero(single))) << "hidden in the all-heroes list";
    ASSERT_TRUE(passes(ui().tap(BoardUi::pop_select_normal)));
    EXPECT_FALSE(ui().isShown(hero(single))) << "hidden in its type's list (hero 100 strikes normally)";
    EXPECT_EQ(board()->getPopStatus(), POP_SELECT_NORMAL);

    ASSERT_TRUE(passes(ui().drag(slot(0), engine::Vec2(250, 660), 8)));
    ui().advanceFrames(1);
    EXPECT_EQ(board()->board().packageAt(0), -1);
    EXPECT_FALSE(portraitShown(0));
    EXPECT_EQ(board()->getPopStatus(), POP_SELECT_ALL);
    EXPECT_TRUE(ui().isShown(hero(single)));
    ASSERT_TRUE(passes(ui().tap(BoardUi::pop_select_normal)));
    EXPECT_TRUE(ui().isShown(hero(single)));
}

TEST_F(BattleSceneTest, ADropOnAnOccupiedSlotSendsItsHeroBackAndASwapRecountsBothLanes)
{
    teaching(false);
    rosterOf({{100, 1, 1}, {106, 5, 1}});
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    openRoster();
    const int strong = board()->board().list(POP_SELECT_ALL).at(0);
    const int weak = board()->board().list(POP_SELECT_ALL).at(1);
    ASSERT_TRUE(passes(ui().drag(hero(weak), slot(0), 8)));
    ASSERT_TRUE(passes(ui().drag(hero(strong), slot(0), 8)));
    ui().advanceFrames(1);
    EXPECT_EQ(board()->board().packageAt(0), strong);
    EXPECT_EQ(board()->board().count(weak), 1);
    EXPECT_TRUE(ui().isShown(hero(weak)));
    EXPECT_EQ(playedCount(SoundPaths::kBackHero), 1);
    EXPECT_EQ(playedCount(SoundPaths::kPutHero), 2);

    ASSERT_TRUE(passes(ui().drag(hero(weak), slot(4), 8)));
    ui().advanceFrames(1);
    const std::string strongSum = laneLabel(0);
    const std::string weakSum = laneLabel(1);
    ASSERT_NE(strongSum, weakSum);
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_pop)));  // the roster covers lane sums of the enemy only
    ui().advanceFrames(kSlideFrames);
    ASSERT_TRUE(passes(ui().drag(slot(0), slot(4), 8)));
    ui().advanceFrames(1);
    EXPECT_EQ(board()->board().packageAt(0), weak);
    EXPECT_EQ(board()->board().packageAt(4), strong);
    EXPECT_EQ(laneLabel(0), weakSum);
    EXPECT_EQ(laneLabel(1), strongSum);
}

TEST_F(BattleSceneTest, StartWithAnEmptyLaneShowsTheCardAndSavesNothing)
{
    teaching(false);
    rosterOf({{100, 1, 4}});
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_sort_auto)));
    ui().advanceFrames(30);
    EXPECT_EQ(board()->board().packageAt(formation::slotAt(3, 0)), 0);
    EXPECT_EQ(board()->board().packageAt(formation::slotAt(4, 0)), -1);
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_start)));
    ui().advanceFrames(5);
    CardMessage* card = nullptr;
    for (engine::Node* child : board()->getChildren()) {
        card = card ? card : dynamic_cast<CardMessage*>(child);
    }
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(storedHeroes(), 0);
}

// Clear pressed while the automatic formation's heroes are still dropping in leaves every slot
// drawn empty: a slot is drawn from what it holds now.
TEST_F(BattleSceneTest, ClearDuringTheDropInLeavesEverySlotEmpty)
{
    teaching(false);
    rosterOf({{100, 1, 4}, {102, 3, 4}, {104, 2, 4}});
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_sort_auto)));
    ui().advanceFrames(2);
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_sort_memory)));
    ui().advanceFrames(40);
    for (int s = 0; s < formation::kSlots; ++s) {
        EXPECT_EQ(board()->board().packageAt(s), -1) << s;
        EXPECT_FALSE(portraitShown(s)) << s;
    }
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        EXPECT_EQ(laneLabel(lane), "0") << lane;
    }
}

// While the teaching flag is set, the sort buttons do nothing; the pop button opens the roster
// with the teaching picture, and closing that clears the flag for good.
TEST_F(BattleSceneTest, WhileTeachingOnlyThePopButtonReacts)
{
    teaching(true);
    rosterOf({{100, 1, 4}});
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_sort_auto)));
    ui().advanceFrames(30);
    EXPECT_EQ(board()->board().packageAt(0), -1) << "auto does nothing";
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_pop)));
    ui().advanceFrames(kSlideFrames);
    EXPECT_FALSE(board()->isPackageClosed());
    EXPECT_TRUE(ui().isShown(CodeWidgetNames::kTeachClose));
    EXPECT_FALSE(ui().tap(BoardUi::btn_pop)) << "the teaching picture lies over the roster's handle";
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_sort_auto)));
    ui().advanceFrames(30);
    EXPECT_EQ(board()->board().packageAt(0), -1) << "auto still does nothing";
    ASSERT_TRUE(passes(ui().tap(CodeWidgetNames::kTeachClose)));
    ui().advanceFrames(1);
    EXPECT_FALSE(ui().isShown(CodeWidgetNames::kTeachClose));
    EXPECT_FALSE(state()->m_bTeachBattle);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("save_teach_battle", true));
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_sort_auto)));
    ui().advanceFrames(30);
    EXPECT_EQ(board()->board().packageAt(0), 0) << "after teaching, auto deals";
}

TEST_F(BattleSceneTest, ADropOnALockedSlotPlacesNothing)
{
    teaching(false);
    rosterOf({{100, 1, 1}});
    ASSERT_NE(openBoard(0, 1050, 1), nullptr);
    openRoster();
    ASSERT_TRUE(passes(ui().drag(hero(0), slot(3), 8)));
    ui().advanceFrames(1);
    EXPECT_EQ(board()->board().packageAt(3), -1);
    EXPECT_EQ(board()->board().count(0), 1);
    EXPECT_TRUE(ui().isShown(hero(0)));
}

// A month that turns while the board is shown resets the recruitment offers at once; only its tax
// waits for the map.
TEST_F(BattleSceneTest, AMonthTurningOnTheBoardResetsTheOffersAndKeepsOnlyTheTax)
{
    teaching(false);
    engine::UserDefault::getInstance()->setIntegerForKey("time_day", 30);
    engine::UserDefault::getInstance()->setIntegerForKey("time_month", 5);
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    TABLE_SAVE_EMPLOY offers = DBHelper::getTableEmployDate().value();
    offers.employ_relist = 3;
    offers.employ_flag = 1;
    DBHelper::saveTableEmployDate(offers);
    while (state()->getCalendarBacklog().takeFirst()) {
    }

    state()->expendDay(1);
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_relist, -1);
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_flag, -1);
    const std::optional<CALENDAR_ENTRY> kept = state()->getCalendarBacklog().takeFirst();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->kind, CALENDAR_TAX);
    EXPECT_FALSE(state()->getCalendarBacklog().takeFirst().has_value());
}

// A tap on a roster button shows its hero in the detail panel and leaves the list scrollable; a
// hero dragged from a slot and let go inside the player's panel but on no slot stays where it was.
TEST_F(BattleSceneTest, ATapSelectsAndALetGoBetweenSlotsKeepsTheHero)
{
    teaching(false);
    rosterOf({{100, 1, 2}, {103, 4, 1}});
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    openRoster();
    const int second = board()->board().list(POP_SELECT_ALL).at(1);
    ASSERT_TRUE(passes(ui().tap(hero(second))));
    EXPECT_EQ(board()->getForceHero(), ui().find(hero(second)));
    EXPECT_TRUE(ui().find(BoardUi::scroll_all)->isTouchEnabled());

    ASSERT_TRUE(passes(ui().drag(hero(second), slot(5), 8)));
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_pop)));
    ui().advanceFrames(kSlideFrames);
    engine::ui::Widget* group = ui().find(BoardUi::hero_group);
    ASSERT_NE(group, nullptr);
    // Between the slots of lanes 1 and 2, inside the player's panel.
    const engine::Vec2 between = group->convertToWorldSpace(engine::Vec2(95, 400));
    ASSERT_TRUE(passes(ui().drag(slot(5), between, 8)));
    ui().advanceFrames(1);
    EXPECT_EQ(board()->board().packageAt(5), second);
    EXPECT_TRUE(portraitShown(5));
}

// The enemy side previews the city's army slot by slot, with its lane sums; it takes no touch.
TEST_F(BattleSceneTest, TheEnemySideShowsTheCitysArmy)
{
    teaching(false);
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    engine::ui::Widget* group = ui().find(BoardUi::enemy_group);
    ASSERT_NE(group, nullptr);
    int laneSums[formation::kLanes] = {};
    for (engine::Node* child : group->getChildren()) {
        auto* slotButton = dynamic_cast<engine::ui::Widget*>(child);
        if (!slotButton || slotButton->getTag() < BattleScene::kFirstEnemyTag) {
            continue;
        }
        const int index = slotButton->getTag() - BattleScene::kFirstEnemyTag;
        DBHelper::OpenDB();
        RowMap army = DBHelper::GetSingleTable("SELECT hero_id FROM human_level_1060 WHERE id = " + std::to_string(index));
        DBHelper::CloseDB();
        const bool present = DBHelper::toInt(army, "hero_id") != -1;
        EXPECT_EQ(slotButton->getChildByTag(BattleScene::kPortraitTag)->isVisible(), present) << "slot " << index;
        EXPECT_FALSE(slotButton->isTouchEnabled()) << "slot " << index;
        const auto* enemy = static_cast<HeroInfo*>(slotButton->getUserObject());
        if (present) {
            laneSums[formation::laneOf(index)] += enemy->getBattleValue();
        }
    }
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        auto* label = ui().findAs<engine::ui::TextAtlas>("enemyLine" + std::to_string(lane + 1) + "/value");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::to_string(laneSums[lane])) << "lane " << lane;
        EXPECT_GT(laneSums[lane], 0) << "lane " << lane;
    }
}

// Escape closes the teaching picture, then the roster panel, as their buttons do; then it is the
// back button, which leads through the loading scene to the map.
TEST_F(BattleSceneTest, EscapeClosesTheTeachingPictureThenTheRosterThenGoesBack)
{
    teaching(true);
    rosterOf({{100, 1, 4}});
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_pop)));
    ui().advanceFrames(kSlideFrames);
    ASSERT_TRUE(ui().isShown(CodeWidgetNames::kTeachClose));

    ASSERT_TRUE(passes(ui().pressBack()));
    ui().advanceFrames(1);
    EXPECT_FALSE(ui().isShown(CodeWidgetNames::kTeachClose));
    EXPECT_FALSE(state()->m_bTeachBattle);
    EXPECT_FALSE(board()->isPackageClosed()) << "one key closes one thing";

    ASSERT_TRUE(passes(ui().pressBack()));
    ui().advanceFrames(kSlideFrames);
    EXPECT_TRUE(board()->isPackageClosed());

    ASSERT_TRUE(passes(ui().pressBack()));
    ui().advanceFrames(2);
    EXPECT_EQ(board(), nullptr) << "the back button left the board";
}

namespace {

// A roster of hundreds: the lists hold buttons only for the heroes in sight; one far down is
// scrolled to, chosen and placed like any other, and stays chosen across scrolling away and back.
TEST_F(BattleSceneTest, ALongRosterBuildsOnlyTheButtonsInSightAndAHeroFarDownIsScrolledToAndPlaced)
{
    teaching(false);
    std::vector<std::array<int, 3>> rows;
    for (int k = 0; k < 300; ++k) {
        rows.push_back({100 + k % 7, 1 + k / 7 % 5, 2});
    }
    rosterOf(rows);
    ASSERT_NE(openBoard(0, 1060, 1), nullptr);
    openRoster();
    EXPECT_LE(ui().find("scroll_all")->getChildrenCount(), 15u) << "a few rows of three, not 300 buttons";
    const int far = 250;
    EXPECT_FALSE(ui().isShown(hero(far)));
    ASSERT_TRUE(passes(ui().scrollToRow("scroll_all/" + hero(far))));
    ASSERT_TRUE(passes(ui().tap(hero(far))));
    EXPECT_EQ(board()->getForceHero(), ui().find(hero(far)));

    ASSERT_TRUE(passes(ui().scrollToRow("scroll_all/" + hero(0))));
    EXPECT_FALSE(ui().isShown(hero(far)));
    EXPECT_EQ(board()->getForceHero(), nullptr) << "its button shows another hero now";
    ASSERT_TRUE(passes(ui().scrollToRow("scroll_all/" + hero(far))));
    EXPECT_EQ(board()->getForceHero(), ui().find(hero(far))) << "chosen again when it comes back in sight";

    ASSERT_TRUE(passes(ui().drag(hero(far), slot(0), 8)));
    ui().advanceFrames(1);
    EXPECT_EQ(board()->board().packageAt(0), far);
    ASSERT_TRUE(passes(ui().scrollToRow("scroll_all/" + hero(far))));
    auto* count = ui().findAs<engine::ui::TextAtlas>(hero(far) + "/nums_pop");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "1") << "one of its two is on the board";
    EXPECT_LE(ui().find("scroll_all")->getChildrenCount(), 15u);
}

// On a 16:9 screen (design height 540) the board keeps its 960 x 720 layout, shrunk to fit: its
// buttons and slots lie on the screen and work, and the roster waiting at the side is out of reach
// until it slides in.
TEST_F(BattleSceneTest, OnAWideScreenTheBoardFitsAndWorks)
{
    teaching(false);
    rosterOf({{100, 1, 1}, {106, 5, 1}});
    boot(1280, 720);
    ASSERT_EQ(state()->m_nDesignHeight, 540);
    state()->m_nBattleType = 0;
    state()->m_nBattleLevelId = 1060;
    startAt(BattleScene::scene());
    ASSERT_NE(board(), nullptr);
    keepScreenshot(renderer(), "wide-board");
    EXPECT_FALSE(passes(ui().tap(hero(0)))) << "the roster's heroes wait out of sight";
    openRoster();
    ASSERT_TRUE(passes(ui().drag(hero(0), slot(0), 8)));
    ui().advanceFrames(1);
    EXPECT_EQ(board()->board().packageAt(0), 0);
    for (const char* name : {"btn_sort_auto", "btn_sort_memory", "btn_back", "btn_start"}) {
        ASSERT_TRUE(isOnTheScreen(ui().find(name))) << name;
    }
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_sort_auto)));
    ui().advanceFrames(30);
    EXPECT_NE(board()->board().packageAt(formation::slotAt(0, 0)), -1) << "both heroes placed, one a lane";
    EXPECT_NE(board()->board().packageAt(formation::slotAt(1, 0)), -1);
}

} // namespace
