/*
 * Tests the god tasks against fresh copies of the shipped tables: how the manager deals tasks into
 * tabs, moves the two difficulty tiers as tasks are finished, starts Prometheus, and builds enemy
 * armies. The tests write straight into the shared managers' arrays and into GameConst, call one
 * step, then compare the arrays, the stored rows and sometimes the trace log. Creating the manager
 * already deals tasks and draws random numbers, so where the draws matter it has to exist before
 * the seed is set. Loops that need a new manager for each case destroy the instance at the end of
 * the pass.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "support/ShippedDataFixture.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/base/LogCapture.h"
#include "support/VerboseLog.h"
#include "engine/base/Random.h"

namespace {

// The god tasks on the shipped tables: the counters of task_basic are {3, 4, 5, 5, 6, 6, 8, 10}.
using TaskManagerTest = ShippedDataFixture;
using Tabs = std::array<int, 5>;

// Copies the five tabs of one kind, so that a whole deal compares, and prints on failure, as one
// value. A tab of -1 holds no task.
Tabs tabsOf(const TaskManager* tasks, int kind)
{
    Tabs tabs;
    std::copy(tasks->m_nTabDiff[kind], tasks->m_nTabDiff[kind] + 5, tabs.begin());
    return tabs;
}

// Puts a kind at a chosen point of its progress, in memory only: level0 is the lower tier and
// level1 the upper, each with the number of tasks already finished at it. Nothing is stored until
// a later refreshTask or finishTask does so.
void setTiers(TaskManager* tasks, int kind, int level0, int level0Cnt, int level1, int level1Cnt)
{
    tasks->m_nLevel0[kind] = level0;
    tasks->m_nLevel0Cnt[kind] = level0Cnt;
    tasks->m_nLevel1[kind] = level1;
    tasks->m_nLevel1Cnt[kind] = level1Cnt;
}

// A talent counts as on at status 2: slot 7 answers isMoreTask, slot 0 isEmployCutMoney and slot 2
// isBattleGetExpUp.
TEST_F(TaskManagerTest, TalentFlagsFollowTheSavedStates)
{
    TalentManager* talents = TalentManager::shareManager();
    ASSERT_FALSE(talents->isMoreTask());
    talents->m_nTalentStatus[7] = 2;
    talents->m_nTalentStatus[0] = 2;
    talents->m_nTalentStatus[2] = 0;
    talents->saveTalentCityDate();
    // Without dropping the instance the checks below would read the values just set in memory
    // instead of the saved ones.
    TalentManager::destroyInstance();
    TalentManager* again = TalentManager::shareManager();
    EXPECT_TRUE(again->isMoreTask());
    EXPECT_TRUE(again->isEmployCutMoney());
    EXPECT_FALSE(again->isBattleGetExpUp());
    EXPECT_EQ(again->m_nTalentStatus[2], 0);
    EXPECT_EQ(again->m_nTalentStatus[4], 1);  // untouched
}

// No deal is asked for here: creating the manager makes it. Both kinds start at tiers 1 and 2 with
// three tasks of difficulty 1, and the stored row holds the same values as text, -1 for an empty
// tab included.
TEST_F(TaskManagerTest, FirstDealSetsUpBothStartedKinds)
{
    TaskManager* tasks = TaskManager::shareManager();
    for (int kind : {0, 1}) {
        EXPECT_EQ(tabsOf(tasks, kind), (Tabs{1, 1, 1, -1, -1})) << kind;
        for (int tab = 0; tab < 3; ++tab) {
            // Task texts are numbered 0 to 164, and an empty tab has -1 for its text as well.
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

// A tier offers what its counter still lacks. Tier 3 needs 5 tasks: with 2 done, five tabs take
// the 3 left and two of tier 4. With three tabs the split is two and one, so 4 done gives one 3
// and one 4, and the third tab stays empty rather than taking another 4. At 7 and 8 with both
// counters full (8 and 10) nothing is dealt.
TEST_F(TaskManagerTest, DealsFollowTheTiers)
{
    const struct {
        bool moreTasks;
        int level0;
        int level0Cnt;
        int level1;
        int level1Cnt;
        Tabs dealt;
    } cases[] = {
        {false, 1, 2, 2, 0, {1, -1, -1, -1, -1}},  // one left of three: no difficulty 2 while at tier 1
        {false, 1, 0, 2, 0, {1, 1, 1, -1, -1}},
        {true, 1, 0, 2, 0, {1, 1, 1, -1, -1}},     // five tabs, but only three tasks make the tier
        {true, 3, 2, 4, 0, {3, 3, 3, 4, 4}},
        {false, 3, 4, 4, 0, {3, 4, -1, -1, -1}},
        {false, 3, 0, 4, 0, {3, 3, 4, -1, -1}},
        {true, 5, 5, 6, 6, {5, -1, -1, -1, -1}},
        {false, 7, 8, 8, 10, {-1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        TaskManager* tasks = TaskManager::shareManager();
        // Status 2 raises the number of tabs from three to five. The talent manager outlives the
        // loop's passes, so the status is set both ways each time.
        TalentManager::shareManager()->m_nTalentStatus[7] = c.moreTasks ? 2 : 0;
        setTiers(tasks, 0, c.level0, c.level0Cnt, c.level1, c.level1Cnt);
        const VerboseLog verbose;  // it reads trace lines
        engine::LogCapture log;
        tasks->refreshTask(TASK_MINOTAUR);
        EXPECT_EQ(tabsOf(tasks, 0), c.dealt) << c.level0 << "/" << c.level0Cnt;
        EXPECT_EQ(tasks->m_nTaskMax, c.moreTasks ? 5 : 3);
        // The stored count has to agree with the tabs in memory, empty ones left out.
        EXPECT_EQ(DBHelper::getCurrTaskCnt(0),
                  static_cast<int>(std::count_if(c.dealt.begin(), c.dealt.end(), [](int d) { return d != -1; })));
        // The upper tier is traced even when it deals nothing, as with 5 and 6 where all 6 tasks
        // of difficulty 6 are done. Tier 1 is left out of this check, since it deals no difficulty
        // 2.
        if (c.level0 != 1) {
            EXPECT_TRUE(log.contains("m_nTab_id = " + std::to_string(c.level1)));
        }
        TaskManager::destroyInstance();
    }
}

// A finished task counts for the tier whose difficulty it matches, and a full counter moves the
// tiers. The fifth task of difficulty 3 turns 3 and 4 into 4 and 5, and the 2 tasks already done
// at 4 are kept. When the upper tier fills first, only it moves: 3 and 4 become 3 and 5, its count
// back at 0. At 7 and 8 there is no higher tier, so filling either one resets both counts.
// Difficulty 6 matches neither 3 nor 4 and changes nothing.
TEST_F(TaskManagerTest, FinishingTasksMovesTheTiers)
{
    const struct {
        int level0, level0Cnt, level1, level1Cnt, difficulty;
        int newLevel0, newLevel0Cnt, newLevel1, newLevel1Cnt;
        bool promoted;
    } cases[] = {
        {1, 2, 2, 0, 1, 2, 0, 3, 0, true},
        {3, 4, 4, 2, 3, 4, 2, 5, 0, true},
        {3, 1, 4, 2, 3, 3, 2, 4, 2, false},
        {3, 1, 4, 4, 4, 3, 1, 5, 0, false},
        {7, 7, 8, 3, 7, 7, 0, 8, 0, false},
        {7, 0, 8, 9, 8, 7, 0, 8, 0, false},
        {3, 1, 4, 2, 6, 3, 1, 4, 2, false},
    };
    for (const auto& c : cases) {
        TaskManager* tasks = TaskManager::shareManager();
        setTiers(tasks, 0, c.level0, c.level0Cnt, c.level1, c.level1Cnt);
        // finishTask takes no arguments: the kind, the tab and the difficulty of the finished task
        // reach it through GameConst.
        GameConst::shareConst()->m_nTaskType = 0;
        GameConst::shareConst()->m_nTaskIndex = 0;
        GameConst::shareConst()->m_nTaskDifficulty = c.difficulty;
        const VerboseLog verbose;  // it reads trace lines
        engine::LogCapture log;
        tasks->finishTask();
        EXPECT_EQ(tasks->m_nLevel0[0], c.newLevel0) << c.level0 << "/" << c.difficulty;
        EXPECT_EQ(tasks->m_nLevel0Cnt[0], c.newLevel0Cnt) << c.level0 << "/" << c.difficulty;
        EXPECT_EQ(tasks->m_nLevel1[0], c.newLevel1) << c.level0 << "/" << c.difficulty;
        EXPECT_EQ(tasks->m_nLevel1Cnt[0], c.newLevel1Cnt) << c.level0 << "/" << c.difficulty;
        // The promotion line is expected only when the lower tier moves up. Replacing a full upper
        // tier, or starting 7 and 8 over, must not log it.
        EXPECT_EQ(log.contains("升级！！！！！"), c.promoted);
        RowMap saved = DBHelper::getTaskSave(0);
        EXPECT_EQ(saved["level0"], std::to_string(c.newLevel0));
        EXPECT_EQ(saved["level1_cnt"], std::to_string(c.newLevel1Cnt));
        TaskManager::destroyInstance();
    }
}

// Tab 1 of {2, 3, 2} is finished: it is first emptied to {2, -1, 2}, then the later task moves
// down to give {2, 2, -1}. Its text, 33, has to move with it, or the tab would show another task's
// words.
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
    const VerboseLog verbose;  // it reads trace lines
    engine::LogCapture log;
    tasks->finishTask();
    EXPECT_EQ(tabsOf(tasks, 0), (Tabs{2, 2, -1, -1, -1}));
    EXPECT_EQ(tasks->m_nTabDetailId[0][1], 33);
    EXPECT_EQ(tasks->m_nTabDetailId[0][2], -1);
    // The first trace shows the tabs with the gap, the second after it is closed, so the two
    // together fix the order of the steps.
    EXPECT_TRUE(log.contains("sdfsdfs=2\nsdfsdfs=-1\nsdfsdfs=2\nsdfsdfs=-1\nsdfsdfs=-1\n"));
    EXPECT_TRUE(log.contains("sdfsdfs2=2\nsdfsdfs2=2\nsdfsdfs2=-1\n"));
    EXPECT_EQ(DBHelper::getCurrTaskCnt(0), 2);
}

// His lower tier is Minotaur's less two but never below 1, and the upper is one above it: 6 gives
// 4 and 5, while 1 and 2 both give 1 and 2.
TEST_F(TaskManagerTest, PrometheusStartsTwoTiersBelowMinotaur)
{
    const struct {
        int minotaurTier;
        int level0;
        int level1;
    } cases[] = {{2, 1, 2}, {6, 4, 5}, {1, 1, 2}, {7, 5, 6}};
    TaskManager* tasks = TaskManager::shareManager();
    for (const auto& c : cases) {
        tasks->m_nLevel0[0] = c.minotaurTier;
        // A leftover count, set anew for each case, shows that the start clears it.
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

// Starting Prometheus only sets his tiers up; the deal that follows it is what stores them.
TEST_F(TaskManagerTest, StartingPrometheusStoresNothingUntilHisDeal)
{
    TaskManager* tasks = TaskManager::shareManager();
    const RowMap stored = DBHelper::getTaskSave(TASK_PROMETHEUS);
    tasks->m_nLevel0[TASK_MINOTAUR] = 6;
    tasks->setTaskBegin(TASK_PROMETHEUS);
    EXPECT_EQ(DBHelper::getTaskSave(TASK_PROMETHEUS), stored);
    tasks->refreshTask(TASK_PROMETHEUS);
    RowMap saved = DBHelper::getTaskSave(TASK_PROMETHEUS);
    EXPECT_EQ(DBHelper::toInt(saved, "level0"), 4);
    EXPECT_EQ(DBHelper::toInt(saved, "level1"), 5);
}

// The difficulty comes from the tab and the other values from table rows. Prometheus has no task
// in tab 4 after the first deal, so reading it must give difficulty -1, zero rewards and an empty
// name.
TEST_F(TaskManagerTest, TaskDetailTabReadsItsRows)
{
    TaskManager* tasks = TaskManager::shareManager();
    tasks->m_nTabDiff[1][0] = 3;
    tasks->m_nTabDetailId[1][0] = 42;
    const TASK_DETAIL_TAB detail = tasks->getTaskDetailTab(TASK_PROMETHEUS, 0);
    EXPECT_EQ(detail.difficulty, 3);
    EXPECT_EQ(detail.hero_kind, 4);
    EXPECT_EQ(detail.hero_kind_line, 2);
    EXPECT_FLOAT_EQ(detail.quality1_coe, 0.4f);
    EXPECT_EQ(detail.achieve_coin, 600);
    EXPECT_EQ(detail.achieve_exp, 250);
    EXPECT_EQ(detail.expend_time, 10);
    EXPECT_STREQ(detail.name_en, "Free the Forge Masters");
    EXPECT_EQ(std::string(detail.task_introduce_en).rfind("Chains must be broken", 0), 0u);
    EXPECT_NE(detail.name_cn[0], '\0');

    const TASK_DETAIL_TAB empty = tasks->getTaskDetailTab(TASK_PROMETHEUS, 4);
    EXPECT_EQ(empty.difficulty, -1);
    EXPECT_EQ(empty.achieve_exp, 0);
    EXPECT_STREQ(empty.name_en, "");
}

// Builds an army for a kind and difficulty passed through GameConst, then returns it as stored: 20
// rows, five lanes of four slots, with hero_id -1 in an empty slot.
class TaskArmyTest : public ShippedDataFixture {
protected:
    RowList generate(int kind, int difficulty)
    {
        GameConst::shareConst()->m_nTaskType = kind;
        GameConst::shareConst()->m_nTaskDifficulty = difficulty;
        TaskManager::shareManager()->createTaskEmployQueue(0);
        return DBHelper::getTaskEnemyDate();
    }
};

// The heroes that are placed before the others and so take the lane fronts.
bool isFirstPlaced(int heroId)
{
    return heroId == 102 || heroId == 103 || heroId == 401 || heroId == 403;
}

// With exactly six heroes, the five lane fronts (slots 0, 4, 8, 12, 16) fill first and the sixth
// stands second in some lane. Which lane depends on the draw, so the seconds are counted rather
// than looked up.
TEST_F(TaskArmyTest, SixHeroesFillTheFrontRowAndOneSecondPosition)
{
    // Fixing both limits at 6 takes the size out of the draw. The change stays in this test's own
    // copy of the tables.
    execOnGame("update task_basic set hero_nums_min = 6, hero_nums_max = 6 where difficulty = 6");
    for (int seed = 1; seed <= 30; ++seed) {
        engine::Random::seed(seed);
        const RowList army = generate(TASK_MINOTAUR, 6);
        ASSERT_EQ(army.size(), 20u);
        int frontCount = 0;
        int secondCount = 0;
        for (int slot = 0; slot < 20; ++slot) {
            RowMap row = army[static_cast<std::size_t>(slot)];
            const bool filled = DBHelper::toInt(row, "hero_id") != -1;
            if (slot % 4 == 0) {
                EXPECT_TRUE(filled) << "seed " << seed << " slot " << slot;
                frontCount += filled;
            } else if (slot % 4 == 1) {
                secondCount += filled;
            } else {
                EXPECT_FALSE(filled) << "seed " << seed << " slot " << slot;
            }
            if (!filled) {
                EXPECT_EQ(row["level"], "-1");
                EXPECT_EQ(row["quality"], "-1");
            }
        }
        EXPECT_EQ(frontCount, 5);
        EXPECT_EQ(secondCount, 1);
    }
}

// Every army keeps to its difficulty row and the god's hero list, and its first-placed heroes
// stand at the lane fronts (slots 0, 4, 8, 12, 16), lane 0 first.
TEST_F(TaskArmyTest, ArmiesFollowTheirDifficultyRow)
{
    const struct {
        TASK_KIND kind;
        int difficulty;
        std::vector<int> candidates;  // the leading hero_kind entries of the god's list
    } cases[] = {
        {TASK_MINOTAUR, 1, {400}},
        {TASK_MINOTAUR, 4, {400, 401, 402, 403, 404}},
        {TASK_MINOTAUR, 8, {400, 401, 402, 403, 404, 405, 406}},
        {TASK_PROMETHEUS, 2, {100, 102, 101}},
        {TASK_PROMETHEUS, 8, {100, 102, 101, 103, 104, 105, 106}},
    };
    const int fronts[5] = {0, 4, 8, 12, 16};
    for (const auto& c : cases) {
        const TASK_BASIC row = TaskManager::shareManager()->getTaskBaisc(c.difficulty);
        bool sawFirstPlaced = false;
        for (int seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " difficulty " << c.difficulty << " seed " << seed);
            engine::Random::seed(seed);
            RowList army = generate(c.kind, c.difficulty);
            // Stops here on a wrong size, as the lane checks below index up to slot 16.
            ASSERT_EQ(army.size(), 20u);
            std::vector<int> types;
            int heroes = 0;
            int firstPlaced = 0;
            for (RowMap& slot : army) {
                const int heroId = DBHelper::toInt(slot, "hero_id");
                if (heroId == -1) {
                    continue;
                }
                ++heroes;
                firstPlaced += isFirstPlaced(heroId);
                EXPECT_NE(std::find(c.candidates.begin(), c.candidates.end(), heroId), c.candidates.end()) << heroId;
                if (std::find(types.begin(), types.end(), heroId) == types.end()) {
                    types.push_back(heroId);
                }
                const int level = DBHelper::toInt(slot, "level");
                EXPECT_GE(level, row.level_min);
                EXPECT_LE(level, row.level_max);
                const int quality = DBHelper::toInt(slot, "quality");
                EXPECT_TRUE(quality == row.quality1 || quality == row.quality2) << quality;
            }
            EXPECT_GE(heroes, row.hero_nums_min);
            EXPECT_LE(heroes, std::min(row.hero_nums_max, 20));
            EXPECT_LE(static_cast<int>(types.size()), row.hero_kind_line);
            // More than five first-placed heroes cannot all stand in front, so the check ends at
            // five. With two of them, slots 0 and 4 must hold them.
            for (int lane = 0; lane < std::min(firstPlaced, 5); ++lane) {
                EXPECT_TRUE(isFirstPlaced(DBHelper::toInt(army[fronts[lane]], "hero_id"))) << "lane " << lane;
            }
            sawFirstPlaced = sawFirstPlaced || firstPlaced > 0;
        }
        // Works both ways: a list with such heroes must bring one out within 25 seeds, and a list
        // without them, like {400}, never may.
        const bool listHasFirstPlaced = std::any_of(c.candidates.begin(), c.candidates.end(), isFirstPlaced);
        EXPECT_EQ(sawFirstPlaced, listHasFirstPlaced);
    }
}

// The largest draw gives every army its largest size and its highest level, and the deal its
// last task text.
TEST_F(TaskArmyTest, TheLargestDrawKeepsEveryArmyInsideItsRow)
{
    TaskManager* tasks = TaskManager::shareManager();
    // Stays in force to the end of the test, so it also governs the deal after the loop. The
    // manager above was created, and made its first deal, before it.
    const engine::Random::FixedDraws largest(engine::Random::kLargestDraw);
    for (TASK_KIND kind : {TASK_MINOTAUR, TASK_PROMETHEUS}) {
        for (int difficulty = 1; difficulty <= 8; ++difficulty) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " difficulty " << difficulty);
            const TASK_BASIC row = tasks->getTaskBaisc(difficulty);
            RowList army = generate(kind, difficulty);
            int heroes = 0;
            for (RowMap& slot : army) {
                if (DBHelper::toInt(slot, "hero_id") == -1) {
                    continue;
                }
                ++heroes;
                EXPECT_EQ(DBHelper::toInt(slot, "level"), row.level_max);
            }
            EXPECT_EQ(heroes, std::min(row.hero_nums_max, 20));
        }
    }
    // Deals again under the fixed draws, since the texts of the first deal were drawn freely.
    tasks->refreshTask(TASK_MINOTAUR);
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_EQ(tasks->m_nTabDetailId[TASK_MINOTAUR][tab], 164) << "tab " << tab;
    }
}

// If the manager were created inside the first generate, its deal would use up draws after the
// seed and the two armies would differ.
TEST_F(TaskArmyTest, SameSeedSameArmyAndUnstartedKindsBuildNothing)
{
    TaskManager::shareManager();  // its first deal draws too
    engine::Random::seed(99);
    const RowList first = generate(TASK_MINOTAUR, 4);
    engine::Random::seed(99);
    EXPECT_EQ(generate(TASK_MINOTAUR, 4), first);

    engine::LogCapture log;
    // No army is built for this kind, so the stored rows are still those of the previous call.
    EXPECT_EQ(generate(TASK_HADES, 4), first);
    EXPECT_TRUE(log.contains("no hero list for task kind 2"));
}

// The hero count in the trace is checked against the filled slots actually stored, so the draw and
// the placing must agree.
TEST_F(TaskArmyTest, ArmyLogLines)
{
    const VerboseLog verbose;  // it reads trace lines
    engine::LogCapture log;
    RowList army = generate(TASK_MINOTAUR, 2);
    const auto heroes = std::count_if(army.begin(), army.end(), [](RowMap& row) { return row["hero_id"] != "-1"; });
    EXPECT_TRUE(log.contains("Random_big!!----------------------------------random--hero_nums = " +
                             std::to_string(heroes) + "\n"));
    EXPECT_TRUE(log.contains("出场英雄 = 2\n"));
}

} // namespace
