/*
 * Deals task offers for two kinds, follows each kind's progress through the difficulty tiers and
 * builds the enemy army of a chosen task. Each kind has two open tiers, a lower and an upper, with
 * a count of finished tasks for each; refreshTask deals tabs from them and finishTask moves them
 * on, and both store the result through saveKind. finishTask and createTaskEmployQueue take no
 * task as argument: they read kind, difficulty and tab from GameConst, which must be set first. In
 * the tabs and tiers, -1 means empty or not yet dealt.
 */
#include "Classes/tasks/TaskManager.h"

#include <algorithm>

#include "Classes/data/DBSchema.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskArmy.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace DBSchema;

namespace {
TaskManager* g_manager = nullptr;

// The highest upper tier. The lower one goes no further than 7, so that the two stay different.
constexpr int kTopTier = 8;
constexpr int kHeroListSize = 7;

// Hero types a task army may use, per kind (Minotaur, Prometheus) and difficulty 1..8.
constexpr int kHeroLists[2][kTaskDifficulties][kHeroListSize] = {
    {{400}, {400, 401, 402}, {400, 401, 402, 403}, {400, 401, 402, 403, 404}, {400, 401, 402, 403, 404, 405},
     {400, 401, 402, 403, 404, 405, 406}, {400, 401, 402, 403, 404, 405, 406}, {400, 401, 402, 403, 404, 405, 406}},
    {{100}, {100, 102, 101}, {100, 102, 101, 103}, {100, 102, 101, 103, 104}, {100, 102, 101, 103, 104, 105},
     {100, 102, 101, 103, 104, 105, 106}, {100, 102, 101, 103, 104, 105, 106}, {100, 102, 101, 103, 104, 105, 106}},
};

// Heroes that always stand at the front of their lane.
bool isFirstPlaced(int heroId)
{
    // The empty id -1 is not among these, so createTaskEmployQueue has to tell empty slots apart
    // itself.
    return heroId == 102 || heroId == 103 || heroId == 401 || heroId == 403;
}

int randomTextId()
{
    return engine::Random::index(engine::Random::uniform(), kTaskTexts);
}
} // namespace

TaskManager* TaskManager::shareManager()
{
    if (!g_manager) {
        g_manager = new TaskManager();
        g_manager->init();
    }
    return g_manager;
}

void TaskManager::destroyInstance()
{
    if (g_manager) {
        g_manager->release();
        g_manager = nullptr;
    }
}

bool TaskManager::init()
{
    m_nTaskMax = 3;
    m_pTaskCounter = DBHelper::getTaskCnt();
    readTaskSaveDate();
    return true;
}

void TaskManager::readTaskSaveDate()
{
    for (int kind = 0; kind < kKinds; ++kind) {
        m_mapTaskSave = DBHelper::getTaskSave(kind);
        for (int tab = 0; tab < kTabs; ++tab) {
            m_nTabDiff[kind][tab] = DBHelper::toInt(m_mapTaskSave, TaskSave::kTabDiff[tab]);
            m_nTabDetailId[kind][tab] = DBHelper::toInt(m_mapTaskSave, TaskSave::kTabDetailId[tab]);
        }
        m_nLevel0[kind] = DBHelper::toInt(m_mapTaskSave, TaskSave::kLevel0);
        m_nLevel1[kind] = DBHelper::toInt(m_mapTaskSave, TaskSave::kLevel1);
        m_nLevel0Cnt[kind] = DBHelper::toInt(m_mapTaskSave, TaskSave::kLevel0Cnt);
        m_nLevel1Cnt[kind] = DBHelper::toInt(m_mapTaskSave, TaskSave::kLevel1Cnt);
    }
    // A stored -1 marks a kind that was never dealt. refreshTask then opens tiers 1 and 2 and
    // saves them, so this happens once for each kind.
    if (m_nLevel1[TASK_MINOTAUR] == -1) {
        refreshTask(TASK_MINOTAUR);
    }
    if (m_nLevel1[TASK_PROMETHEUS] == -1) {
        refreshTask(TASK_PROMETHEUS);
    }
}

int TaskManager::counterOf(int difficulty) const
{
    // Tiers stay within 1..8 by construction; a damaged save row must still not read outside.
    return difficulty >= 1 && difficulty <= kTaskDifficulties ? m_pTaskCounter[difficulty - 1] : 0;
}

void TaskManager::dealTab(int kind, int tab, int difficulty)
{
    m_nTabDiff[kind][tab] = difficulty;
    m_nTabDetailId[kind][tab] = randomTextId();
}

// Replaces all offers of the kind, also those not yet played; the tiers and their counts stay,
// except on the first deal.
void TaskManager::refreshTask(TASK_KIND kind)
{
    engine::trace("refreshTask");
    if (!isValidKind(kind)) {
        return;
    }
    m_nTaskMax = TalentManager::shareManager()->isMoreTask() ? 5 : 3;
    // Emptied first, because fewer tabs may be dealt below than were filled before.
    std::fill(std::begin(m_nTabDiff[kind]), std::end(m_nTabDiff[kind]), -1);
    std::fill(std::begin(m_nTabDetailId[kind]), std::end(m_nTabDetailId[kind]), -1);
    if (m_nLevel0[kind] == -1 || m_nLevel1[kind] == -1) {
        m_nLevel0[kind] = 1;
        m_nLevel1[kind] = 2;
        m_nLevel0Cnt[kind] = 0;
        m_nLevel1Cnt[kind] = 0;
        for (int tab = 0; tab < m_nTaskMax; ++tab) {
            dealTab(kind, tab, 1);
        }
    } else if (m_nLevel0[kind] == 1) {
        // Tier 1 is dealt alone, and never more offers than it still needs: with 4 tasks required
        // and 2 finished, two tabs are filled and the rest stay empty.
        int rest = std::min(m_pTaskCounter[0] - m_nLevel0Cnt[kind], 5);
        for (int tab = 0; tab < m_nTaskMax && rest > 0; ++tab, --rest) {
            dealTab(kind, tab, 1);
        }
    } else {
        const int level0 = m_nLevel0[kind];
        const int level1 = m_nLevel1[kind];
        int rest0 = counterOf(level0) - m_nLevel0Cnt[kind];
        int rest1 = counterOf(level1) - m_nLevel1Cnt[kind];
        engine::trace("m_nTab_id = %d", level1);
        // With three tabs at most 2 offers come from the lower tier and 1 from the upper, with
        // five tabs 3 and 2. If the lower tier needs 1 more task and the upper 4, three tabs get
        // one lower offer, one upper offer and an empty tab.
        rest0 = std::min(rest0, m_nTaskMax == 3 ? 2 : 3);
        rest1 = std::min(rest1, m_nTaskMax == 3 ? 1 : 2);
        engine::trace("_tmpLevel0Cnt = %d,_tmpLevel1Cnt = %d", rest0, rest1);
        for (int tab = 0; tab < m_nTaskMax; ++tab) {
            if (rest0 >= 1) {
                dealTab(kind, tab, level0);
                --rest0;
            } else if (rest1 >= 1) {
                dealTab(kind, tab, level1);
                --rest1;
            }
        }
    }
    saveKind(kind);
}

void TaskManager::saveKind(int kind)
{
    DBHelper::saveTaskSave(kind, m_nTabDiff[kind], m_nTabDetailId[kind], m_nLevel0[kind], m_nLevel0Cnt[kind],
                           m_nLevel1[kind], m_nLevel1Cnt[kind]);
}

void TaskManager::setTaskBegin(TASK_KIND kind)
{
    if (kind != TASK_PROMETHEUS) {
        return;
    }
    // Prometheus starts two tiers below Minotaur, but not below 1: Minotaur's lower tier 5 gives
    // tiers 3 and 4, its tier 2 gives 1 and 2. Only the fields change here; they are stored when
    // saveKind next runs for this kind, as at the end of refreshTask.
    m_nLevel0[TASK_PROMETHEUS] = std::max(m_nLevel0[TASK_MINOTAUR] - 2, 1);
    m_nLevel1[TASK_PROMETHEUS] = m_nLevel0[TASK_PROMETHEUS] + 1;
    m_nLevel0Cnt[TASK_PROMETHEUS] = 0;
    m_nLevel1Cnt[TASK_PROMETHEUS] = 0;
}

// Counts one finished task and opens the next tier once a tier has its required number. A
// difficulty that is neither of the two open tiers counts for nothing.
void TaskManager::moveTiersAfter(int kind, int difficulty)
{
    if (difficulty == m_nLevel0[kind]) {
        m_nLevel0Cnt[kind] += 1;
        if (m_nLevel0Cnt[kind] >= counterOf(m_nLevel0[kind])) {
            if (m_nLevel1[kind] <= kTopTier - 1) {
                // The upper tier becomes the lower one and brings its count along, so tasks
                // already finished there are not lost. From tiers 2 and 3 with counts 3 and 1, the
                // fourth of 4 tasks at tier 2 leads to tiers 3 and 4 with counts 1 and 0. The
                // order matters: the upper values are copied down before they are overwritten.
                m_nLevel0[kind] = m_nLevel1[kind];
                m_nLevel0Cnt[kind] = m_nLevel1Cnt[kind];
                m_nLevel1[kind] += 1;
                m_nLevel1Cnt[kind] = 0;
                engine::trace("升级！！！！！");
            } else {
                // Past the top the pair 7 and 8 starts over with empty counts, so there are always
                // tasks left to deal.
                m_nLevel0[kind] = kTopTier - 1;
                m_nLevel0Cnt[kind] = 0;
                m_nLevel1[kind] = kTopTier;
                m_nLevel1Cnt[kind] = 0;
            }
        }
    } else if (difficulty == m_nLevel1[kind]) {
        m_nLevel1Cnt[kind] += 1;
        if (m_nLevel1Cnt[kind] >= counterOf(m_nLevel1[kind])) {
            // The upper tier can be completed first and then moves on alone: 3 and 4 become 3 and
            // 5. When tier 3 is completed later, the pair becomes 5 and 6. At tier 8 only the
            // count starts again.
            m_nLevel1[kind] = std::min(m_nLevel1[kind] + 1, kTopTier);
            m_nLevel1Cnt[kind] = 0;
        }
    }
}

void TaskManager::logTabs(int kind, const char* format) const
{
    for (int tab = 0; tab < kTabs; ++tab) {
        // The format must take exactly one int.
        engine::trace(format, m_nTabDiff[kind][tab]);
    }
}

// Moves the tabs behind the first empty one forward by a place, so that offers stay together at
// the front: 2, -1, 3, -1 becomes 2, 3, -1, -1. One call closes one gap, which is enough after
// finishTask has emptied a single tab. Difficulty and text id must move together, as they describe
// the same offer.
void TaskManager::closeGap(int kind)
{
    int* diffs = m_nTabDiff[kind];
    int* texts = m_nTabDetailId[kind];
    const int gap = static_cast<int>(std::find(diffs, diffs + kTabs, -1) - diffs);
    if (gap == kTabs) {
        return;
    }
    for (int tab = gap; tab < kTabs - 1; ++tab) {
        diffs[tab] = diffs[tab + 1];
        texts[tab] = texts[tab + 1];
    }
    diffs[kTabs - 1] = -1;
    texts[kTabs - 1] = -1;
}

void TaskManager::finishTask()
{
    GameConst* state = GameConst::shareConst();
    const int kind = state->m_nTaskType;
    const int tab = state->m_nTaskIndex;
    if (!isValidKind(kind) || tab < 0 || tab >= kTabs) {
        engine::log("finishTask: no task of kind %d on tab %d", kind, tab);
        return;
    }
    // Emptying the tab first loses nothing, since moveTiersAfter gets the difficulty from
    // GameConst and not from the tab.
    m_nTabDiff[kind][tab] = -1;
    m_nTabDetailId[kind][tab] = -1;
    moveTiersAfter(kind, state->m_nTaskDifficulty);
    logTabs(kind, "sdfsdfs=%d");
    closeGap(kind);
    logTabs(kind, "sdfsdfs2=%d");
    saveKind(kind);
}

TASK_BASIC TaskManager::getTaskBaisc(int difficulty)
{
    // The row stays in m_mapTaskBasic after the call, and getTaskDetailTab reads the rewards from
    // it.
    m_mapTaskBasic = DBHelper::getTaskInfoDate(difficulty);
    RowMap& row = m_mapTaskBasic;
    return {DBHelper::toInt(row, TaskBasic::kDifficulty),   DBHelper::toInt(row, TaskBasic::kHeroNumsMin),
            DBHelper::toInt(row, TaskBasic::kHeroNumsMax),  DBHelper::toInt(row, TaskBasic::kLevelMin),
            DBHelper::toInt(row, TaskBasic::kLevelMax),     DBHelper::toInt(row, TaskBasic::kQuality1),
            DBHelper::toFloat(row, TaskBasic::kQuality1Coe), DBHelper::toInt(row, TaskBasic::kQuality2),
            DBHelper::toFloat(row, TaskBasic::kQuality2Coe), DBHelper::toInt(row, TaskBasic::kTasksCounter),
            DBHelper::toInt(row, TaskBasic::kHeroKind),     DBHelper::toInt(row, TaskBasic::kHeroKindLine)};
}

TASK_DETAIL_TAB TaskManager::getTaskDetailTab(TASK_KIND kind, int tab)
{
    TASK_DETAIL_TAB detail{};
    if (!isValidKind(kind) || tab < 0 || tab >= kTabs) {
        // For an invalid kind or tab the caller gets a zeroed detail whose difficulty of -1 tells
        // it that there is no task.
        detail.difficulty = -1;
        return detail;
    }
    m_mapTaskDetail = DBHelper::getTaskDetailDate(kind, m_nTabDetailId[kind][tab]);
    // Fills only the base part of detail, and has to run before the rewards are read below,
    // because it also loads the row they come from.
    static_cast<TASK_BASIC&>(detail) = getTaskBaisc(m_nTabDiff[kind][tab]);
    // The tab's own difficulty, also for an empty tab whose difficulty has no task_basic row.
    detail.difficulty = m_nTabDiff[kind][tab];
    RowMap& row = m_mapTaskBasic;
    detail.achieve_exp = DBHelper::toInt(row, TaskBasic::kAchieveExp);
    detail.achieve_coin = DBHelper::toInt(row, TaskBasic::kAchieveCoin);
    detail.achieve_diamond = DBHelper::toInt(row, TaskBasic::kAchieveDiamond);
    detail.expend_time = DBHelper::toInt(row, TaskBasic::kExpendTime);
    DBHelper::copyText(detail.name_cn, sizeof detail.name_cn, m_mapTaskDetail[TaskText::kNameCn]);
    DBHelper::copyText(detail.name_en, sizeof detail.name_en, m_mapTaskDetail[TaskText::kNameEn]);
    DBHelper::copyText(detail.task_introduce_cn, sizeof detail.task_introduce_cn,
                       m_mapTaskDetail[TaskText::kIntroduceCn]);
    DBHelper::copyText(detail.task_introduce_en, sizeof detail.task_introduce_en,
                       m_mapTaskDetail[TaskText::kIntroduceEn]);
    return detail;
}

// Builds the army in steps: level and quality for each row, a draw of hero types, a type for each
// row, an ordering with front-line heroes first, a partial shuffle, and then the save. The early
// returns leave the army saved before as it was.
void TaskManager::createTaskEmployQueue(int unused)
{
    GameConst* state = GameConst::shareConst();
    const int kind = state->m_nTaskType;
    const int difficulty = state->m_nTaskDifficulty;
    // Both values index kHeroLists below, which has two kinds and difficulties 1 to 8, so anything
    // else must stop here.
    if ((kind != TASK_MINOTAUR && kind != TASK_PROMETHEUS) || difficulty < 1 || difficulty > kTaskDifficulties) {
        engine::log("createTaskEmployQueue: no hero list for task kind %d at difficulty %d", kind, difficulty);
        return;
    }
    const TASK_BASIC basic = getTaskBaisc(difficulty);
    // The row's numbers are held within the list's seven places, and the types drawn within the
    // types to draw from: 3 types with 5 to draw gives 3.
    const int heroKind = std::clamp(basic.hero_kind, 0, kHeroListSize);
    const int heroKindLine = std::clamp(basic.hero_kind_line, 0, heroKind);
    // With no type chosen the draw for each row would have nothing to pick from.
    if (heroKindLine < 1) {
        engine::log("createTaskEmployQueue: task_basic of difficulty %d picks no hero type", difficulty);
        return;
    }

    // Count, then level and quality of every row.
    const int count = engine::Random::scaled(engine::Random::uniform(), basic.hero_nums_min, basic.hero_nums_max);
    engine::trace("Random_big!!----------------------------------random--hero_nums = %d", count);
    EMPLOY_QUENU enemies[kFormationSlots];
    for (int u = 0; u < kFormationSlots; ++u) {
        if (u < count) {
            enemies[u].level = engine::Random::scaled(engine::Random::uniform(), basic.level_min, basic.level_max);
            // quality1_coe is a threshold: a draw below it gives quality1, any other gives
            // quality2.
            enemies[u].quality = engine::Random::uniform() < basic.quality1_coe ? basic.quality1 : basic.quality2;
        } else {
            enemies[u] = {-1, -1};
        }
    }
    engine::trace("出场英雄 = %d", basic.hero_kind_line);

    // The hero types of this army, then one of them per row.
    int chosen[kHeroListSize] = {};
    // Draws from the first heroKind entries only. The shorter lists are filled up with zeros, so
    // hero_kind must not exceed the types listed for its difficulty, which is 3 at difficulty 2;
    // otherwise 0 could be drawn as a hero id.
    TaskArmy::pickAtRandom(heroKind, heroKindLine, kHeroLists[kind][difficulty - 1], chosen);
    int heroIds[kFormationSlots];
    for (int u = 0; u < kFormationSlots; ++u) {
        heroIds[u] = u < count
                         ? chosen[engine::Random::index(engine::Random::uniform(), heroKindLine)]
                         : -1;
    }

    // Front-line heroes first, then the others, then empty slots.
    int ordered[kFormationSlots];
    // Two passes keep the drawn order within each group: 400, 401, 402, 403 becomes 401, 403, 400,
    // 402. Each id is taken in at most one pass, so next never runs past the array.
    int next = 0;
    for (int heroId : heroIds) {
        if (isFirstPlaced(heroId)) {
            ordered[next++] = heroId;
        }
    }
    for (int heroId : heroIds) {
        if (heroId != -1 && !isFirstPlaced(heroId)) {
            ordered[next++] = heroId;
        }
    }
    std::fill(ordered + next, ordered + kFormationSlots, -1);

    // Rows keep their level and quality; only hero ids moved.
    struct Row {
        int heroId;
        int level;
        int quality;
    } rows[kFormationSlots];
    for (int u = 0; u < kFormationSlots; ++u) {
        // Level and quality belong to the position, so a hero moved forward takes the values drawn
        // for its new row. All rows past count are empty in both parts, which keeps heroes and
        // values paired.
        rows[u] = {ordered[u], enemies[u].level, enemies[u].quality};
    }
    // Five random swaps mix rows 5 to 9, which rotatedSlot places in the board's second column.
    // Whole rows are swapped, empty ones too, so with 7 heroes the two in this column can end up
    // anywhere in it. A swap of a row with itself changes nothing.
    for (int i = 0; i < 5; ++i) {
        const int a = engine::Random::index(engine::Random::uniform(), 5);
        const int b = engine::Random::index(engine::Random::uniform(), 5);
        std::swap(rows[5 + a], rows[5 + b]);
    }

    RowList army;
    for (int u = 0; u < kFormationSlots; ++u) {
        // The slot comes from the row's final position, so row 5 is saved for slot 1. Empty rows
        // are saved as well, with -1 as hero id, level and quality, so an army always has
        // kFormationSlots rows.
        army.push_back({{EnemyTask::kIds, std::to_string(TaskArmy::rotatedSlot(u))},
                        {EnemyTask::kHeroId, std::to_string(rows[u].heroId)},
                        {EnemyTask::kLevel, std::to_string(rows[u].level)},
                        {EnemyTask::kQuality, std::to_string(rows[u].quality)}});
    }
    DBHelper::saveTaskEnemyDate(army);
}
