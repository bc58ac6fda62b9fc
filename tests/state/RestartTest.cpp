/*
 * Changes the player's state through the game's own calls, restarts, and checks what the newly
 * made singletons read back. The first test piles many changes onto one restart, so it also shows
 * that they do not disturb each other in the settings and the database. The second is driven by a
 * table and gives every row restarts of its own. Pointers to the singletons do not outlive
 * restart(), so both tests ask for the state again afterwards, and what must be compared across it
 * is copied first.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/state/GameConst.h"
#include "support/ShippedDataFixture.h"
#include "Classes/data/Tables.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"

namespace {

// A restart reads the same settings file and the same installed "save.db" again.
using RestartTest = ShippedDataFixture;

// Copies of one task kind's numbers, which stay valid after the TaskManager they came from is
// gone. The defaulted comparison covers all three vectors, so one differing number is enough to
// make two states unequal.
struct TaskState {
    std::vector<int> diffs;
    std::vector<int> texts;
    std::vector<int> tiers;

    static TaskState of(const TaskManager* tasks, int kind)
    {
        // A pair of pointers cannot be read as a list of ints, so the braces choose the vector's
        // range constructor and copy five entries of the row. The last vector is a plain list, in
        // the order level 0, its count, level 1, its count.
        return {{tasks->m_nTabDiff[kind], tasks->m_nTabDiff[kind] + 5},
                {tasks->m_nTabDetailId[kind], tasks->m_nTabDetailId[kind] + 5},
                {tasks->m_nLevel0[kind], tasks->m_nLevel0Cnt[kind], tasks->m_nLevel1[kind], tasks->m_nLevel1Cnt[kind]}};
    }
    bool operator==(const TaskState&) const = default;
};

TEST_F(RestartTest, ProgressSurvivesARestart)
{
    GameConst* state = GameConst::shareConst();
    state->addExpUpdate(130);  // level 2 with 30 left over
    state->expendCoin(700);
    state->addGameDiamond(5);
    // This has to land on day 1 of month 2: the three days spent next then give the day 4 expected
    // after the restart.
    state->expendDay(45);      // into month 2
    state->expendDay(3);
    state->setNewEmployMark(true);
    state->addGameCoin(0);     // a later flush carries the unflushed keys too
    // Only one of these two additions makes a new row. The checks below expect three rows in all,
    // with hero 103 in the last one, while the other addition shows as a count of 5 in row 0.
    Tables::getTables()->addAHeroToPakcage(103, 4);
    Tables::getTables()->addAHeroToPakcage(100, 1);
    DBHelper::updateLevelStatus(0, 1000, 5);
    DBHelper::updateLevelStatus(0, 1010, 1);
    DBHelper::saveTableEmployDate({1, 1, 2, 100, 2, 101, 3, 102, 1, -1, 1, -1, 1});
    // The assignment changes memory only; without the save call after it the new status would be
    // lost at the restart.
    TalentManager::shareManager()->m_nTalentStatus[6] = 2;
    TalentManager::shareManager()->saveTalentCityDate();
    TaskManager* tasks = TaskManager::shareManager();
    tasks->setTaskBegin(TASK_PROMETHEUS);
    tasks->refreshTask(TASK_PROMETHEUS);
    // finishTask() takes no arguments and learns from these fields which task was finished, so
    // they must be set before the call.
    GameConst::shareConst()->m_nTaskType = TASK_MINOTAUR;
    GameConst::shareConst()->m_nTaskIndex = 1;
    GameConst::shareConst()->m_nTaskDifficulty = 1;
    tasks->finishTask();
    const TaskState minotaur = TaskState::of(tasks, TASK_MINOTAUR);
    const TaskState prometheus = TaskState::of(tasks, TASK_PROMETHEUS);

    restart();

    GameConst* again = GameConst::shareConst();
    EXPECT_EQ(again->getTheGameLevel(), 2);
    EXPECT_EQ(again->getTheGameExp(), 30);
    // The game starts with 3000 coins and 30 diamonds, so 3000 - 700 = 2300, and 30 + 5 = 35
    // below.
    EXPECT_EQ(again->getGameCoin(), 2300);
    EXPECT_EQ(again->getGameDiamond(), 35);
    EXPECT_EQ(again->getTimeDay(), 4);
    EXPECT_EQ(again->getTimeMonth(), 2);
    EXPECT_EQ(again->getTimeYear(), 1700);
    EXPECT_TRUE(again->isNewEmployMark());
    EXPECT_TRUE(again->m_bHeroUnlock[0]);
    EXPECT_FALSE(again->m_bHeroUnlock[3]);  // owning a hero does not unlock its type

    Tables* tables = Tables::getTables();
    ASSERT_EQ(tables->m_vecHeroPackage.size(), 3u);
    EXPECT_EQ(tables->getHeroPackage(0, GameConst::shareConst()->getTheGameLevel())->num, 5);
    EXPECT_EQ(tables->getHeroPackage(2, GameConst::shareConst()->getTheGameLevel())->hero_id, 103);
    EXPECT_EQ(tables->getHeroPackage(2, GameConst::shareConst()->getTheGameLevel())->quality, 4);
    EXPECT_EQ(tables->getHeroPackage(2, GameConst::shareConst()->getTheGameLevel())->level, 2);

    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1000), 5);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1010), 1);
    EXPECT_EQ(GameConst::getCityOccupyTaxCnt(), 150 + 300);

    const TABLE_SAVE_EMPLOY offers = DBHelper::getTableEmployDate().value();
    EXPECT_EQ(offers.employ_flag, 2);
    EXPECT_EQ(offers.employ_relist, 1);
    // The value 102 occurs once in the row saved above, so finding it here also shows that the
    // columns did not shift.
    EXPECT_EQ(offers.employ_tab2, 102);

    EXPECT_TRUE(TalentManager::shareManager()->isTaskPrometheusUnlock());
    TaskManager* tasksAgain = TaskManager::shareManager();
    EXPECT_EQ(TaskState::of(tasksAgain, TASK_MINOTAUR), minotaur);
    EXPECT_EQ(TaskState::of(tasksAgain, TASK_PROMETHEUS), prometheus);
    // The comparisons above would also hold if finishTask() had changed nothing, so the numbers
    // themselves are pinned: level 0 is 1 with count 1, level 1 is 2 with count 0.
    EXPECT_EQ(minotaur.tiers, (std::vector<int>{1, 1, 2, 0}));
    EXPECT_EQ(minotaur.diffs, (std::vector<int>{1, 1, -1, -1, -1}));
}

// Each change of a value that must survive a restart reaches the settings file by itself: the
// restart follows the one change, with nothing else flushing in between.
TEST_F(RestartTest, EachChangeIsOnDiskAtOnce)
{
    // Every expected value counts from a fresh start, for example 3000 + 250 = 3250 coins or 30 -
    // 12 = 18 diamonds. A change with two results, such as 130 experience, takes one row for each
    // value read.
    const struct {
        const char* change;
        std::function<void(GameConst*)> apply;
        std::function<int(const GameConst*)> read;
        int expected;
    } cases[] = {
        {"addGameCoin", [](GameConst* s) { s->addGameCoin(250); }, &GameConst::getGameCoin, 3250},
        {"expendCoin", [](GameConst* s) { s->expendCoin(400); }, &GameConst::getGameCoin, 2600},
        {"addGameDiamond", [](GameConst* s) { s->addGameDiamond(7); }, &GameConst::getGameDiamond, 37},
        {"expendDiamond", [](GameConst* s) { s->expendDiamond(12); }, &GameConst::getGameDiamond, 18},
        {"updateLevel", [](GameConst* s) { s->updateLevel(); }, &GameConst::getTheGameLevel, 2},
        {"addExpUpdate, level", [](GameConst* s) { s->addExpUpdate(130); }, &GameConst::getTheGameLevel, 2},
        {"addExpUpdate, rest", [](GameConst* s) { s->addExpUpdate(130); }, &GameConst::getTheGameExp, 30},
        {"addExpUpdate, no level", [](GameConst* s) { s->addExpUpdate(40); }, &GameConst::getTheGameExp, 40},
        {"expendDay", [](GameConst* s) { s->expendDay(6); }, &GameConst::getTimeDay, 7},
        {"expendMonth", [](GameConst* s) { s->expendMonth(); }, &GameConst::getTimeMonth, 2},
        {"addSpeedUpPro",
         [](GameConst* s) {
             // The progress comes in small steps, as from a frame loop: 300 times one third is
             // about 100, which must move the calendar by exactly one day, from 1 to 2.
             for (int frame = 0; frame < 300; ++frame) {
                 s->addSpeedUpPro(1.0f / 3.0f);
             }
         },
         &GameConst::getTimeDay, 2},
    };
    for (const auto& c : cases) {
        // Removing the file alone would leave the previous row's values in memory. The restart
        // that follows makes the store read the absent file, so the row begins with the defaults.
        std::filesystem::remove(m_settingsFile);
        restart();
        c.apply(GameConst::shareConst());
        // A change held only in memory is lost here and reads as its default, 3000 instead of 3250
        // coins in the first row.
        restart();
        EXPECT_EQ(c.read(GameConst::shareConst()), c.expected) << c.change;
    }
}

} // namespace
