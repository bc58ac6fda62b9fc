// God tasks as a player meets them: the god choice from the map's task button, one god's tasks,
// and a task battle started on the formation board.
#include <gtest/gtest.h>

#include <string>

#include "Classes/battle/BattleWarScene.h"
#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/data/DBHelper.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/formation/SlotLocks.h"
#include "Classes/map/TaskPanel.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/2d/TransitionScene.h"
#include "engine/base/UserDefault.h"
#include "Classes/shell/SoundPaths.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

// Tests deal their tasks between boot() and enterMap(), then drive the panel by widget names. The
// two helpers that look at the running scene return null until the scene they want is in front, so
// callers assert on the result or poll again.
class TaskPanelTest : public MapPanelFixture {
protected:
    // The map with this month's Minotaur tasks dealt (a fresh save has none before its first month).
    void enterMapWithTasks(bool prometheus)
    {
        // Row 6 is the talent that opens Prometheus, and 2 is the status of a bought one. It is
        // written to save.db before boot(), so the game starts with the talent already owned.
        if (prometheus) {
            execOnSave("UPDATE talent_city_status SET status = 2 WHERE talent_city_id = 6;");
        }
        boot();
        TaskManager::shareManager()->refreshTask(TASK_MINOTAUR);
        if (prometheus) {
            TaskManager::shareManager()->setTaskBegin(TASK_PROMETHEUS);
            TaskManager::shareManager()->refreshTask(TASK_PROMETHEUS);
        }
        enterMap();
    }
    TaskPanel& panel() { return *map()->getTaskPanel(); }
    BattleScene* board()
    {
        // An empty scene, or one whose first child is something else, gives null rather than a
        // wrong cast. A non-null result therefore doubles as the check that the board has arrived.
        engine::Scene* scene = runningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<BattleScene*>(scene->getChildren().front()) : nullptr;
    }
    // From the map: the Minotaur's tasks, the tab (none: the one the panel opens on), its battle.
    void openMinotaurTaskOnTheBoard(const std::string& tab)
    {
        tapAndSettle("btn_task");
        tapAndSettle("god_0");
        if (!tab.empty()) {
            tapAndSettle(tab);
        }
        // A failed ASSERT returns from this helper alone, not from the test that called it.
        // Callers therefore check HasFatalFailure() before they go on to use board().
        ASSERT_TRUE(passes(ui().tap("btn_battle")));
        ui().advanceFrames(2);
        ASSERT_NE(board(), nullptr) << "the formation board is in front";
    }
    // The battle in front, once the doors have opened.
    BattleWarScene* battleScene()
    {
        engine::Scene* scene = runningScene();
        // While the doors move, the running scene is the transition itself, so null here means
        // "not yet" and the caller asks again on a later frame.
        if (!scene || dynamic_cast<engine::TransitionScene*>(scene) || scene->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<BattleWarScene*>(scene->getChildren().front());
    }
    static bool isOver(const BattleWarScene* battle)
    {
        // A null battle counts as not over, which lets a polling loop start before there is a
        // battle scene.
        return battle && (battle->getStatus() == BATTLEWAR_WIN || battle->getStatus() == BATTLEWAR_LOSE);
    }
    // A bound on the polling loop: a battle that never ends fails the assertion after the loop
    // instead of hanging the run.
    static constexpr int kBattleFrameLimit = 20000;
};

TEST_F(TaskPanelTest, WithoutItsTalentPrometheusKeepsHisLocksAndCannotBeEntered)
{
    enterMapWithTasks(false);
    // Tasks of his, dealt all the same, do not open him without the talent.
    TaskManager::shareManager()->refreshTask(TASK_PROMETHEUS);
    tapAndSettle(MapUi::btn_task);
    ASSERT_TRUE(ui().isShown(MapUi::bound_task1));
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"page", "task"}));
    EXPECT_FALSE(ui().isShown(layout::path(MapUi::god_1, MapUi::img_god1)));
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::god_1, MapUi::lock1)));
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::god_1, MapUi::lock_2)));
    // The expected text is built from the stored count, so the check holds for whatever number was
    // dealt: three tasks read "X3". God 2 was dealt none by this test, hence the fixed "X0" below.
    EXPECT_EQ(label(layout::path(MapUi::god_0, MapUi::fnt_task_0)), "X" + std::to_string(DBHelper::getCurrTaskCnt(TASK_MINOTAUR)));
    EXPECT_EQ(label(layout::path(MapUi::god_2, MapUi::fnt_task_2)), "X0");
    tapAndSettle(MapUi::god_1);
    // A refused tap has two signs: the last effect played is kTouchNone, and the task list stays
    // hidden.
    EXPECT_EQ(effectsPlayed().back(), SoundPaths::kTouchNone);
    EXPECT_FALSE(ui().isShown(MapUi::bound_task2));
    tapAndSettle(MapUi::god_2);
    EXPECT_EQ(effectsPlayed().back(), SoundPaths::kTouchNone);
    EXPECT_FALSE(ui().isShown(MapUi::bound_task2));
}

TEST_F(TaskPanelTest, WithItsTalentPrometheusShowsAndOpensHisTasks)
{
    enterMapWithTasks(true);
    tapAndSettle(MapUi::btn_task);
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::god_1, MapUi::img_god1)));
    EXPECT_FALSE(ui().isShown(layout::path(MapUi::god_1, MapUi::lock1)));
    EXPECT_TRUE(panel().offersTasks(TASK_PROMETHEUS));
    tapAndSettle(MapUi::god_1);
    EXPECT_TRUE(ui().isShown(MapUi::bound_task2));
    EXPECT_FALSE(ui().isShown(MapUi::bound_task1));
    // The chosen god is kept in the shared player state, outside the panel, and the page event
    // carries his name.
    EXPECT_EQ(state()->m_nTaskType, TASK_PROMETHEUS);
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"page", "task-Prometheus"}));
}

TEST_F(TaskPanelTest, AGodWithoutTasksShowsX0AndOnlySounds)
{
    enterMap();  // a fresh save: no tasks dealt yet
    tapAndSettle(MapUi::btn_task);
    EXPECT_EQ(label(layout::path(MapUi::god_0, MapUi::fnt_task_0)), "X0");
    EXPECT_FALSE(panel().offersTasks(TASK_MINOTAUR));
    tapAndSettle(MapUi::god_0);
    EXPECT_EQ(effectsPlayed().back(), SoundPaths::kTouchNone);
    EXPECT_FALSE(ui().isShown(MapUi::bound_task2));
    tapAndSettle(layout::path(MapUi::bound_task1, MapUi::btn_close));
    EXPECT_FALSE(ui().isShown(MapUi::bound_task1));
    // Closing the god choice starts the clock again; the next test checks that it stands still
    // while a task list is open.
    EXPECT_TRUE(map()->isTimeRun());
}

// Follows one task from its tab to the formation board. The row held by TaskManager is the
// reference throughout: the labels, the shared state and the locks on the board must all agree
// with it.
TEST_F(TaskPanelTest, ATaskShowsItsTextsAwardsAndDaysAndItsBattleReachesTheBoardWithItsLocks)
{
    enterMapWithTasks(false);
    tapAndSettle(MapUi::btn_task);
    tapAndSettle(MapUi::god_0);
    ASSERT_TRUE(ui().isShown(MapUi::bound_task2));
    EXPECT_FALSE(map()->isTimeRun());
    // The progress within the day is compared as well as the day, because a clock that ran for
    // less than a day would leave the day number unchanged.
    const int day = state()->getTimeDay(), progress = state()->getTimeLoadingPre();
    ui().advanceFrames(400);
    EXPECT_EQ(state()->getTimeDay(), day);
    EXPECT_EQ(state()->getTimeLoadingPre(), progress);

    // Takes the last task dealt. Indices start at 0 and widget names at 1: with three tasks the
    // index is 2, the widget is "tab_3", and "tab_4" must refuse touches. With five tasks there is
    // no further tab and that check is skipped. A count of 0 would give -1, which the assertion
    // stops before it is used as an index.
    const int tab = DBHelper::getCurrTaskCnt(TASK_MINOTAUR) - 1;
    ASSERT_GE(tab, 0);
    const TASK_DETAIL_TAB task = TaskManager::shareManager()->getTaskDetailTab(TASK_MINOTAUR, tab);
    tapAndSettle("tab_" + std::to_string(tab + 1));
    EXPECT_EQ(panel().getSelectedTab(), tab);
    EXPECT_EQ(label(layout::path(MapUi::bound_contr, MapUi::fnt_task_title)), task.name_en);
    EXPECT_EQ(label(layout::path(MapUi::bound_contr, MapUi::task_expend_day)), std::to_string(task.expend_time));
    EXPECT_EQ(label(layout::path(MapUi::bound_award, MapUi::task_coin_nums)), std::to_string(task.achieve_coin));
    EXPECT_EQ(label(layout::path(MapUi::bound_award, MapUi::task_diamond_nums)), std::to_string(task.achieve_diamond));
    // Choosing the tab is enough to fill the awards and costs in the shared state; btn_battle has
    // not been tapped yet.
    EXPECT_EQ(state()->m_nAwardExp, task.achieve_exp);
    EXPECT_EQ(state()->m_nAwardCoin, task.achieve_coin);
    EXPECT_EQ(state()->m_nExpendDay, task.expend_time);
    EXPECT_EQ(state()->m_nExpendCoin, 0) << "a task battle costs no coins";
    if (tab + 1 < 5) {
        EXPECT_FALSE(ui().find("tab_" + std::to_string(tab + 2))->isTouchEnabled()) << "no task dealt there";
    }

    ASSERT_TRUE(passes(ui().tap(MapUi::btn_battle)));
    ui().advanceFrames(2);
    ASSERT_NE(board(), nullptr) << "the formation board is in front";
    EXPECT_EQ(state()->m_nBattleType, SlotLocks::kTaskBattle);
    EXPECT_EQ(state()->m_nTaskDifficulty, task.difficulty);
    EXPECT_EQ(state()->m_nTaskIndex, tab);
    // The expected locks are worked out from the task's difficulty alone and compared with the
    // board slot by slot, over indices 0 to 19.
    const SlotLocks locks = SlotLocks::forTask(task.difficulty);
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(board()->board().isLocked(slot), locks.isLocked(slot)) << "slot " << slot;
    }
}

// A city looked at first leaves its coin cost in the battle cache; choosing a task replaces the
// cache, so the task battle, fought to its end, charges no coins.
TEST_F(TaskPanelTest, ATaskBattleAfterACityPopupChargesNoCoins)
{
    // Flushed before the launch, so the setting is already in the settings file when the game
    // starts.
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_battle", false);
    engine::UserDefault::getInstance()->flush();
    enterMapWithTasks(false);
    tapCity(1000);
    ui().advanceFrames(kPopupFrames);
    // This is the premise of the test. With a cost of 0 left by the city, the coin check at the
    // end would pass even if the cache were never replaced.
    ASSERT_GT(state()->m_nExpendCoin, 0) << "the city's cost is in the cache";
    tapAndSettle("bound_level/btn_close");
    openMinotaurTaskOnTheBoard("");
    ASSERT_FALSE(HasFatalFailure());
    // Read after the task is chosen and before the battle starts, so a charge made at the start or
    // at the end of the battle shows in the final comparison.
    const int coinsBefore = state()->getGameCoin();
    ASSERT_TRUE(passes(ui().tap("btn_sort_auto")));
    ASSERT_TRUE(passes(ui().tap("btn_start")));
    BattleWarScene* battle = nullptr;
    // The battle is looked up again after each frame, since the scene in front changes from the
    // board to the transition and then to the battle.
    for (int frame = 0; frame < kBattleFrameLimit && !isOver(battle); ++frame) {
        ui().advanceFrames(1);
        battle = battleScene();
    }
    ASSERT_TRUE(isOver(battle));
    ui().advanceFrames(90);  // the counters grow, the panel settles
    const bool won = battle->getStatus() == BATTLEWAR_WIN;
    // The victory panel's own figure is the expected gain, and a defeat gains nothing. For
    // example, 3000 coins and a panel showing 150 must give 3150; a leftover city cost of 200
    // would give 2950 and fail.
    const int paid = won ? std::stoi(label("vectory_bound/num_coin")) : 0;
    EXPECT_EQ(state()->getGameCoin(), coinsBefore + paid) << (won ? "won" : "lost");
}

// Tabs of two difficulties: the battle is fought at the difficulty of the tab chosen, with its
// locks on the board, not at the first tab's.
TEST_F(TaskPanelTest, TheTaskBattleTakesTheDifficultyOfTheChosenTab)
{
    boot();
    TaskManager* tasks = TaskManager::shareManager();
    // The tiers are set on the live TaskManager, after boot() and before the deal that uses them.
    // With 2 and 3 here, the first tab comes out at difficulty 2 and the third at 3.
    tasks->m_nLevel0[TASK_MINOTAUR] = 2;
    tasks->m_nLevel0Cnt[TASK_MINOTAUR] = 0;
    tasks->m_nLevel1[TASK_MINOTAUR] = 3;
    tasks->m_nLevel1Cnt[TASK_MINOTAUR] = 0;
    tasks->refreshTask(TASK_MINOTAUR);
    // The two tabs must really differ, or the checks below could not tell the chosen tab from the
    // first.
    ASSERT_EQ(tasks->getTaskDetailTab(TASK_MINOTAUR, 0).difficulty, 2);
    ASSERT_EQ(tasks->getTaskDetailTab(TASK_MINOTAUR, 2).difficulty, 3);
    enterMap();
    openMinotaurTaskOnTheBoard("tab_3");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(state()->m_nTaskDifficulty, 3);
    EXPECT_EQ(state()->m_nTaskIndex, 2);
    const SlotLocks chosen = SlotLocks::forTask(3);
    const SlotLocks first = SlotLocks::forTask(2);
    // Counts the slots on which the two layouts disagree. Were there none, the board would match
    // the first tab's locks too and the loop would prove nothing.
    int differ = 0;
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(board()->board().isLocked(slot), chosen.isLocked(slot)) << "slot " << slot;
        differ += chosen.isLocked(slot) != first.isLocked(slot) ? 1 : 0;
    }
    EXPECT_GT(differ, 0) << "the two difficulties lock different slots";
    // The enemies written for the battle must lie in the level range of difficulty 3, both ends
    // included. Rows with hero_id -1 are passed over.
    const TASK_BASIC row = tasks->getTaskBaisc(3);
    for (RowMap& slot : DBHelper::getTaskEnemyDate()) {
        if (DBHelper::toInt(slot, "hero_id") != -1) {
            EXPECT_GE(DBHelper::toInt(slot, "level"), row.level_min);
            EXPECT_LE(DBHelper::toInt(slot, "level"), row.level_max);
        }
    }
}

// The gift button lies over the first tab's corner: while a panel is open it takes no touch.
TEST_F(TaskPanelTest, TheFirstTabTakesItsTapThoughTheGiftLiesOverIt)
{
    enterMapWithTasks(false);
    tapAndSettle(MapUi::btn_task);
    tapAndSettle(MapUi::god_0);
    ASSERT_TRUE(ui().isShown(MapUi::bound_task2));
    // The gift is tried in both states, refused while the task list is open and accepted after it
    // closes. The refusal is thus due to the open panel and not to a button that is absent or
    // dead.
    EXPECT_FALSE(passes(ui().tapItem(CodeWidgetNames::kGiftButton)));
    EXPECT_TRUE(passes(ui().tap(MapUi::tab_1)));
    tapAndSettle(layout::path(MapUi::bound_task2, MapUi::btn_close));
    EXPECT_TRUE(passes(ui().tapItem(CodeWidgetNames::kGiftButton))) << "the gift is back with the map";
}

} // namespace
