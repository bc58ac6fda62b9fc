/*
 * Checks how TaskManager deals task tabs, moves its difficulty tiers, closes gaps after a finished
 * task and builds enemy armies, together with the talent flags that affect dealing. Creating the
 * manager already deals tasks and stores them, so tests overwrite its public fields afterwards and
 * then call one step. Inputs for finishTask and createTaskEmployQueue come through GameConst.
 * Results are checked in memory and in the save, and the table-driven tests destroy the manager
 * after each case so that the next one starts with a new instance.
 */
#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "GameConst.h"
#include "GameDataFixture.h"
#include "TalentManager.h"
#include "TaskManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

using TaskManagerTest = GameDataFixture;
using Tabs = std::array<int, 5>;

Tabs tabsOf(const TaskManager* tasks, int kind)
{
    Tabs tabs;
    std::copy(tasks->m_nTabDiff[kind], tasks->m_nTabDiff[kind] + 5, tabs.begin());
    return tabs;
}

// Each kind works on two neighbouring tiers, a lower and an upper one, with the number of finished
// tasks for each. This changes only the fields in memory and must follow shareManager(), whose
// first call sets them itself.
void setTiers(TaskManager* tasks, int kind, int level0, int level0Cnt, int level1, int level1Cnt)
{
    tasks->m_nLevel0[kind] = level0;
    tasks->m_nLevel0Cnt[kind] = level0Cnt;
    tasks->m_nLevel1[kind] = level1;
    tasks->m_nLevel1Cnt[kind] = level1Cnt;
}

TEST_F(TaskManagerTest, TalentFlagsFollowTheSavedStates)
{
    TalentManager* talents = TalentManager::shareManager();
    EXPECT_TRUE(talents->isEmployCutMoney());          // stored 2
    EXPECT_FALSE(talents->isEmployShouldListAgain());  // stored 1: available, not in effect
    EXPECT_FALSE(talents->isBattleGetExpUp() || talents->isBattleCityCutMoney() || talents->isUnionGetMoneyUp() ||
                 talents->isBattleCityMoneyUp() || talents->isTaskPrometheusUnlock() || talents->isMoreTask());
    // The changes exist only in memory until saveTalentCityDate(). Destroying the instance forces
    // the next one to read the save, which proves that both were stored.
    talents->m_nTalentStatus[7] = 2;
    talents->m_nTalentStatus[1] = 0;
    talents->saveTalentCityDate();
    TalentManager::destroyInstance();
    EXPECT_TRUE(TalentManager::shareManager()->isMoreTask());
    EXPECT_EQ(TalentManager::shareManager()->m_nTalentStatus[1], 0);
}

TEST_F(TaskManagerTest, FirstDealSetsUpBothStartedKinds)
{
    TaskManager* tasks = TaskManager::shareManager();
    for (int kind : {0, 1}) {
        // Without the extra-task talent there are three tabs at most; -1 marks an unused one, and
        // its text id is -1 too.
        EXPECT_EQ(tabsOf(tasks, kind), (Tabs{1, 1, 1, -1, -1})) << kind;
        for (int tab = 0; tab < 3; ++tab) {
            EXPECT_GE(tasks->m_nTabDetailId[kind][tab], 0);
            EXPECT_LT(tasks->m_nTabDetailId[kind][tab], 165);
        }
        EXPECT_EQ(tasks->m_nTabDetailId[kind][3], -1);
        EXPECT_EQ(tasks->m_nLevel0[kind], 1);
        EXPECT_EQ(tasks->m_nLevel1[kind], 2);
        RowMap saved = DBHelper::getTaskSave(kind);
        EXPECT_EQ(saved["tab2_diff"], "1");
        EXPECT_EQ(saved["tab3_diff"], "-1");
        EXPECT_EQ(saved["tab0_detail_id"], std::to_string(tasks->m_nTabDetailId[kind][0]));
        EXPECT_EQ(saved["level1"], "2");
    }
    EXPECT_EQ(tasks->m_nLevel1[2], -1);  // never started
}

TEST_F(TaskManagerTest, DealsFollowTheTiers)
{
    // Counters hold how many tasks a tier needs, so counter minus finished is what can still be
    // dealt. With 3 of 4 done in tier 1, one tab is left. From tier 3 the room is shared: two
    // lower and one upper tab, or three and two with the talent. In {3, 4} one lower task remains
    // and its free place does not go to the upper tier. While the lower tier is 1, no tier 2 task
    // is dealt.
    const struct {
        bool moreTasks;
        int level0;
        int level0Cnt;
        int counter0;
        int level1;
        int level1Cnt;
        int counter1;
        Tabs dealt;
    } cases[] = {
        {false, 1, 3, 4, 2, 0, 5, {1, -1, -1, -1, -1}},
        {false, 1, 0, 4, 2, 0, 5, {1, 1, 1, -1, -1}},
        {true, 1, 0, 4, 2, 0, 5, {1, 1, 1, 1, -1}},
        {true, 3, 2, 10, 4, 0, 10, {3, 3, 3, 4, 4}},
        {false, 3, 4, 5, 4, 0, 10, {3, 4, -1, -1, -1}},
        {false, 3, 0, 10, 4, 0, 10, {3, 3, 4, -1, -1}},
        {false, 7, 10, 10, 8, 10, 10, {-1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        TaskManager* tasks = TaskManager::shareManager();
        // Entry 7 of the talents set to 2 raises the limit from three to five tabs; it must be set
        // before refreshTask reads it.
        TalentManager::shareManager()->m_nTalentStatus[7] = c.moreTasks ? 2 : 0;
        setTiers(tasks, 0, c.level0, c.level0Cnt, c.level1, c.level1Cnt);
        // Tiers start at 1 and the counters at index 0, hence the minus one.
        tasks->m_pTaskCounter[c.level0 - 1] = c.counter0;
        tasks->m_pTaskCounter[c.level1 - 1] = c.counter1;
        engine::LogCapture log;
        tasks->refreshTask(TASK_MINOTAUR);
        EXPECT_EQ(tabsOf(tasks, 0), c.dealt) << c.level0 << "/" << c.level0Cnt;
        EXPECT_EQ(tasks->m_nTaskMax, c.moreTasks ? 5 : 3);
        // The count read from the save must agree with the tabs in memory, which shows that
        // refreshTask stores its deal.
        EXPECT_EQ(DBHelper::getCurrTaskCnt(0),
                  static_cast<int>(std::count_if(c.dealt.begin(), c.dealt.end(), [](int d) { return d != -1; })));
        // The upper-tier line is expected only when that tier takes part in the deal, that is from
        // lower tier 2 on.
        if (c.level0 != 1) {
            EXPECT_TRUE(log.contains("m_nTab_id = " + std::to_string(c.level1)));
        }
        TaskManager::destroyInstance();
    }
}

TEST_F(TaskManagerTest, FinishingTasksMovesTheTiers)
{
    // Case one finishes the fifth of five lower tasks: the upper tier 4 becomes the lower one and
    // keeps its count of 2, and tier 5 starts at 0. Case three fills the upper tier at 10 of 10,
    // so only that moves to 5 and no promotion is logged. Tiers 7 and 8 are the last: filling
    // either resets both counts to 0 and keeps the tiers. Difficulty 6 matches neither tier and
    // changes no count.
    const struct {
        int level0, level0Cnt, level1, level1Cnt, difficulty;
        int counter0, counter1;
        int newLevel0, newLevel0Cnt, newLevel1, newLevel1Cnt;
        bool promoted;
    } cases[] = {
        {3, 4, 4, 2, 3, 5, 10, 4, 2, 5, 0, true},
        {3, 1, 4, 2, 3, 5, 10, 3, 2, 4, 2, false},
        {3, 1, 4, 9, 4, 5, 10, 3, 1, 5, 0, false},
        {7, 9, 8, 3, 7, 10, 10, 7, 0, 8, 0, false},
        {7, 0, 8, 9, 8, 10, 10, 7, 0, 8, 0, false},
        {3, 1, 4, 2, 6, 5, 10, 3, 1, 4, 2, false},
    };
    for (const auto& c : cases) {
        TaskManager* tasks = TaskManager::shareManager();
        setTiers(tasks, 0, c.level0, c.level0Cnt, c.level1, c.level1Cnt);
        tasks->m_pTaskCounter[c.level0 - 1] = c.counter0;
        tasks->m_pTaskCounter[c.level1 - 1] = c.counter1;
        // finishTask takes no arguments; it reads the kind, tab and difficulty from these three
        // fields, so they must be set before the call.
        GameConst::shareConst()->m_nTaskType = 0;
        GameConst::shareConst()->m_nTaskIndex = 0;
        GameConst::shareConst()->m_nTaskDifficulty = c.difficulty;
        engine::LogCapture log;
        tasks->finishTask();
        EXPECT_EQ(tasks->m_nLevel0[0], c.newLevel0) << c.level0 << "/" << c.difficulty;
        EXPECT_EQ(tasks->m_nLevel0Cnt[0], c.newLevel0Cnt) << c.level0 << "/" << c.difficulty;
        EXPECT_EQ(tasks->m_nLevel1[0], c.newLevel1) << c.level0 << "/" << c.difficulty;
        EXPECT_EQ(tasks->m_nLevel1Cnt[0], c.newLevel1Cnt) << c.level0 << "/" << c.difficulty;
        EXPECT_EQ(log.contains("升级！！！！！"), c.promoted);
        RowMap saved = DBHelper::getTaskSave(0);
        EXPECT_EQ(saved["level0"], std::to_string(c.newLevel0));
        EXPECT_EQ(saved["level1_cnt"], std::to_string(c.newLevel1Cnt));
        TaskManager::destroyInstance();
    }
}

TEST_F(TaskManagerTest, FinishingATaskClosesTheGap)
{
    TaskManager* tasks = TaskManager::shareManager();
    const int diffs[5] = {2, 3, 2, -1, -1};
    const int texts[5] = {11, 22, 33, -1, -1};
    std::copy(diffs, diffs + 5, tasks->m_nTabDiff[0]);
    std::copy(texts, texts + 5, tasks->m_nTabDetailId[0]);
    setTiers(tasks, 0, 2, 0, 3, 0);
    GameConst::shareConst()->m_nTaskType = 0;
    GameConst::shareConst()->m_nTaskIndex = 1;
    GameConst::shareConst()->m_nTaskDifficulty = 3;
    engine::LogCapture log;
    // Tab 1 is first marked -1, giving 2, -1, 2, and then the later tabs move up to 2, 2, -1. The
    // text id moves with its difficulty, so 33 ends up in tab 1. The two groups of log lines show
    // the state before and after the move.
    tasks->finishTask();
    EXPECT_EQ(tabsOf(tasks, 0), (Tabs{2, 2, -1, -1, -1}));
    EXPECT_EQ(tasks->m_nTabDetailId[0][1], 33);
    EXPECT_EQ(tasks->m_nTabDetailId[0][2], -1);
    EXPECT_TRUE(log.contains("sdfsdfs=2\nsdfsdfs=-1\nsdfsdfs=2\nsdfsdfs=-1\nsdfsdfs=-1\n"));
    EXPECT_TRUE(log.contains("sdfsdfs2=2\nsdfsdfs2=2\nsdfsdfs2=-1\n"));
    EXPECT_EQ(DBHelper::getCurrTaskCnt(0), 2);
}

TEST_F(TaskManagerTest, PrometheusStartsTwoTiersBelowMinotaur)
{
    const struct {
        int minotaurTier;
        int level0;
        int level1;
    } cases[] = {{2, 1, 2}, {6, 4, 5}, {1, 1, 2}, {7, 5, 6}};
    // The lower tier is the Minotaur tier minus two, but at least 1, and the upper is one above
    // it: 6 gives 4 and 5, while 2 and 1 both give 1 and 2.
    TaskManager* tasks = TaskManager::shareManager();
    for (const auto& c : cases) {
        tasks->m_nLevel0[0] = c.minotaurTier;
        // A leftover count is planted so that the check for 0 proves that starting the kind resets
        // it.
        tasks->m_nLevel0Cnt[1] = 3;
        tasks->setTaskBegin(TASK_PROMETHEUS);
        EXPECT_EQ(tasks->m_nLevel0[1], c.level0) << c.minotaurTier;
        EXPECT_EQ(tasks->m_nLevel1[1], c.level1) << c.minotaurTier;
        EXPECT_EQ(tasks->m_nLevel0Cnt[1], 0);
    }
    tasks->m_nLevel0[0] = 1;
    tasks->setTaskBegin(TASK_MINOTAUR);
    EXPECT_EQ(tasks->m_nLevel0[0], 1);
}

TEST_F(TaskManagerTest, TaskDetailTabReadsItsRows)
{
    TaskManager* tasks = TaskManager::shareManager();
    tasks->m_nTabDiff[1][0] = 3;
    tasks->m_nTabDetailId[1][0] = 42;
    // The record joins two rows: hero kind, coins and time come from the difficulty, and the texts
    // from the task kind and text id.
    const TASK_DETAIL_TAB detail = tasks->getTaskDetailTab(TASK_PROMETHEUS, 0);
    EXPECT_EQ(detail.difficulty, 3);
    EXPECT_EQ(detail.hero_kind, 4);
    EXPECT_EQ(detail.achieve_coin, 200);
    EXPECT_EQ(detail.expend_time, 3);
    EXPECT_STREQ(detail.name_en, "Fire 42");
    EXPECT_STREQ(detail.task_introduce_en, "Bring the fire 42");

    // Tab 4 is unused, so its difficulty of -1 is passed on and the other fields checked here are
    // zero or empty.
    const TASK_DETAIL_TAB empty = tasks->getTaskDetailTab(TASK_PROMETHEUS, 4);
    EXPECT_EQ(empty.difficulty, -1);
    EXPECT_EQ(empty.achieve_exp, 0);
    EXPECT_STREQ(empty.name_en, "");
}

class TaskArmyTest : public GameDataFixture {
protected:
    // Sets the kind and difficulty that the generator reads, runs it and returns the stored army.
    // Because the rows come from the save and not from the generator, a run that builds nothing
    // returns the previous army.
    RowList generate(int kind, int difficulty)
    {
        GameConst::shareConst()->m_nTaskType = kind;
        GameConst::shareConst()->m_nTaskDifficulty = difficulty;
        TaskManager::shareManager()->createTaskEmployQueue(0);
        return DBHelper::getTaskEnemyDate();
    }
};

TEST_F(TaskArmyTest, SixHeroesFillTheFrontRowAndOneSecondPosition)
{
    // The task row is changed before the first generate() call. Equal minimum and maximum fix the
    // army at six heroes, which leaves one over after the five lanes each have a front hero.
    execOnGame("update task_basic set hero_kind = 7, hero_kind_line = 3 where difficulty = 6");
    execOnGame("update task_basic set hero_nums_min = 6, hero_nums_max = 6 where difficulty = 6");
    for (int seed = 1; seed <= 30; ++seed) {
        engine::Random::seed(seed);
        const RowList army = generate(TASK_MINOTAUR, 6);
        ASSERT_EQ(army.size(), 20u);
        int frontCount = 0;
        int secondCount = 0;
        for (int slot = 0; slot < 20; ++slot) {
            // The row is copied because the army is const and operator[] on a map needs a
            // modifiable one.
            RowMap row = army[static_cast<std::size_t>(slot)];
            const bool filled = DBHelper::toInt(row, "hero_id") != -1;
            if (slot % 4 == 0) {
                EXPECT_TRUE(filled) << "seed " << seed << " slot " << slot;
                frontCount += filled;
            } else if (slot % 4 == 1) {
                // The sixth hero may stand in any lane, so only the total for this column is
                // checked after the loop.
                secondCount += filled;
            } else {
                EXPECT_FALSE(filled) << "seed " << seed << " slot " << slot;
            }
            if (!filled) {
                EXPECT_EQ(row["level"], "-1");
                EXPECT_EQ(row["quality"], "-1");
            } else {
                EXPECT_GE(DBHelper::toInt(row, "level"), 6);
                EXPECT_LE(DBHelper::toInt(row, "level"), 7);
                const int quality = DBHelper::toInt(row, "quality");
                EXPECT_TRUE(quality == 3 || quality == 4) << quality;
                EXPECT_GE(DBHelper::toInt(row, "hero_id"), 400);
                EXPECT_LE(DBHelper::toInt(row, "hero_id"), 406);
            }
        }
        EXPECT_EQ(frontCount, 5);
        EXPECT_EQ(secondCount, 1);
    }
}

TEST_F(TaskArmyTest, FirstPlacedHeroesStandAtTheFrontOfTheLanes)
{
    // Difficulty 2 of kind 1 picks two of (100, 102, 101): every army holds 102 or is all 100/101.
    bool sawKnight = false;
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        const RowList army = generate(TASK_PROMETHEUS, 2);
        std::vector<int> slotsOfKnights;
        int knights = 0;
        for (int slot = 0; slot < 20; ++slot) {
            RowMap row = army[static_cast<std::size_t>(slot)];
            const int heroId = DBHelper::toInt(row, "hero_id");
            EXPECT_TRUE(heroId == -1 || heroId == 100 || heroId == 101 || heroId == 102) << heroId;
            knights += heroId == 102;
        }
        // The generator's row u goes to slot S[u]: rows 0..4 are the lane fronts 0, 4, 8, 12, 16.
        const int fronts[5] = {0, 4, 8, 12, 16};
        // There are five lane fronts, so with more than five knights only the first five can be
        // checked here. With fewer, the remaining fronts may hold other heroes.
        for (int lane = 0; lane < std::min(knights, 5); ++lane) {
            RowMap row = army[static_cast<std::size_t>(fronts[lane])];
            EXPECT_EQ(row["hero_id"], "102") << "seed " << seed << " lane " << lane;
        }
        sawKnight = sawKnight || knights > 0;
    }
    // An army without a knight passes the lane checks without testing anything; this makes sure
    // that at least one of the forty seeds produced one.
    EXPECT_TRUE(sawKnight);
}

TEST_F(TaskArmyTest, SameSeedSameArmyAndUnstartedKindsBuildNothing)
{
    TaskManager::shareManager();  // its first deal draws too
    engine::Random::seed(99);
    const RowList first = generate(TASK_MINOTAUR, 4);
    // Seeding again restarts the random sequence, so the second army must repeat the first row for
    // row.
    engine::Random::seed(99);
    EXPECT_EQ(generate(TASK_MINOTAUR, 4), first);

    engine::LogCapture log;
    // Nothing is written for this kind, so generate() returns the army already stored, which
    // equals the first one.
    EXPECT_EQ(generate(TASK_HADES, 4), first);
    EXPECT_TRUE(log.contains("no hero list for task kind 2"));
}

TEST_F(TaskArmyTest, ArmyLogLines)
{
    // The capture must be in place before generate() runs. Other output may surround the two
    // lines, so each is searched for separately.
    engine::LogCapture log;
    generate(TASK_MINOTAUR, 2);
    EXPECT_TRUE(log.contains("Random_big!!----------------------------------random--hero_nums = 6\n"));
    EXPECT_TRUE(log.contains("出场英雄 = 2\n"));
}

} // namespace
