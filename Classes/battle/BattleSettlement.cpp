/*
 * Books the outcome of a decided battle into the game state and the save. settle() picks the
 * winner, pays the awards or reports the defeat, then takes the costs, all inside one SaveStep. A
 * hero unlocked on the way only raises a flag, and the caches are reloaded from the save after the
 * step has closed. The result is kept, so a repeated call returns it without paying again.
 */
#include "Classes/battle/BattleSettlement.h"

#include <cstdio>
#include <string>

#include "Classes/data/DBHelper.h"
#include "Classes/data/SaveStep.h"
#include "Classes/data/Tables.h"
#include "Classes/formation/SlotLocks.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/InterFace.h"
#include "Classes/state/GameConst.h"
#include "Classes/tasks/TaskManager.h"
#include "Classes/data/CampaignFacts.h"
#include "engine/base/Log.h"

namespace {

constexpr int kLocked = 0;
constexpr int kJustOpened = 1;
constexpr int kOccupied = 5;
constexpr int kQualityCity = 1090;  // winning it opens recruit offers of every quality
constexpr int kQualityMarker = 999;
constexpr int kUnlockedHeroQuality = 2;

// A format with one placeholder leaves b unused, which printf allows. Text beyond 63 characters is
// cut off.
std::string formatted(const char* format, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void track(const std::string& name, const std::string& value)
{
    InterFace::shareInterFace()->setTrackEvent(name, value);
}

// A next city opens only while it is locked: the road network joins its branches, and a city
// already opened or occupied from the other branch keeps its state.
void openIfLocked(int levelId)
{
    if (levelId != -1 && DBHelper::getLevelSaveStatus(0, levelId) == kLocked) {
        DBHelper::updateLevelStatus(0, levelId, kJustOpened);
    }
}

} // namespace

float BattleSettlement::coinFactor(int lanesWon)
{
    switch (lanesWon) {
    case 3:
        return 0.9f;
    case 5:
        return 1.1f;
    default:
        return 1.0f;
    }
}

const BattleSettlement::Result& BattleSettlement::settle(int lanesWon, int lanesLost)
{
    if (m_result) {
        return *m_result;
    }
    Result result;
    // A draw counts as won, though five decided lanes cannot produce one.
    result.won = lanesWon >= lanesLost;
    result.lanesWon = lanesWon;
    result.lanesLost = lanesLost;
    {
        // The awards, the city's or the task's consequences and the costs are one stored step.
        SaveStep step(SaveStep::OnFailure::KEEP_GOING);
        if (result.won) {
            payAwards(result);
        } else {
            trackDefeat();
        }
        // Taken after the awards, so the coins just won are already booked when the battle's price
        // is deducted. Both outcomes pay it.
        payCosts();
        // A failed store is only logged. The result is still kept below, so the awards are not
        // paid a second time in this battle.
        if (!step.close()) {
            engine::log("BattleSettlement: the result of the battle was not stored");
        }
    }
    if (m_bHeroUnlocked) {
        refreshAfterUnlock();
    }
    m_result = result;
    return *m_result;
}

void BattleSettlement::payAwards(Result& result)
{
    const float factor = coinFactor(result.lanesWon);
    // The cast drops the fraction: an offer of 105 coins gives 94 for three lanes (94.5) and 115
    // for five (115.5).
    result.coins = static_cast<int>(static_cast<float>(m_state.m_nAwardCoin) * factor);
    result.diamonds = m_state.m_nAwardDiamond;
    engine::trace("count = %d,coe = %f,%d", result.lanesWon, static_cast<double>(factor), m_state.m_nAwardCoin);
    // Read before the experience is added, so the tracking event reports the level the battle was
    // fought at and not one gained by it.
    const int levelBefore = m_state.getTheGameLevel();
    if (m_state.m_nBattleType == SlotLocks::kTaskBattle) {
        awardFromTask();
    } else {
        awardFromLevel(m_state.m_nBattleLevelId);
    }
    trackVictory(result.lanesWon, levelBefore);
    m_state.addExpUpdate(m_state.m_nAwardExp);
    m_state.addGameCoin(result.coins);
    m_state.addGameDiamond(result.diamonds);
}

void BattleSettlement::awardFromTask()
{
    TaskManager::shareManager()->finishTask();
}

void BattleSettlement::awardFromLevel(int levelId)
{
    // A city can lead to two next ones, and -1 stands for no city. openIfLocked() skips that
    // value.
    openIfLocked(DBHelper::getNextUnlockLevelId0(levelId));
    openIfLocked(DBHelper::getNextUnlockLevelId1(levelId));
    const int heroId = DBHelper::getUnlockHeroIdFromLevelManagerState(levelId);
    engine::trace("解锁英雄 ＝%d", heroId);
    if (heroId != -1) {
        unlockHero(heroId);
    }
    // The marker goes through the same unlock call as a hero id, but without unlockHero(), so it
    // adds no hero to the roster and raises no new-hero marks.
    if (levelId == kQualityCity) {
        DBHelper::unlockHeroByLevelId(kQualityMarker);
        m_state.m_bQualityUnlock = true;
    }
    // Written without looking at the old state, unlike the next cities: the city just won becomes
    // occupied whatever it was before.
    DBHelper::updateLevelStatus(0, levelId, kOccupied);
    if (levelId == CampaignFacts::kFinalCityId) {
        m_state.setGameEndPending(true);
    }
}

void BattleSettlement::unlockHero(int heroId)
{
    engine::trace("解锁英雄 ＝%d", heroId);
    DBHelper::unlockHeroByLevelId(heroId);
    m_state.m_bNewHeroPending = true;
    Tables::getTables()->addAHeroToPakcage(heroId, kUnlockedHeroQuality);
    // Only noted here. settle() does the reload once the step has closed, because the caches have
    // to read what the step stored.
    m_bHeroUnlocked = true;
    m_state.setNewRoleMark(true);
    m_state.m_nUnlockHeroId = heroId;
    if (heroId == 101 || heroId == 104) {
        m_state.setNewEmployMark(true);
    }
}

// What the step stored is read back once it closed: the unlock flags, the roster and the heroes.
void BattleSettlement::refreshAfterUnlock()
{
    m_state.refreshHeroUnlocks();
    Tables::getTables()->refreshTablePackAllDate();
    HeroManager* heroes = HeroManager::shareManager();
    heroes->init();
    heroes->getArrayAllHeroes();
}

void BattleSettlement::payCosts()
{
    engine::trace("the expend money =%d", m_state.m_nExpendCoin);
    m_state.expendCoin(m_state.m_nExpendCoin);
    m_state.expendDay(m_state.m_nExpendDay);
}

void BattleSettlement::trackDefeat()
{
    if (m_state.m_nBattleType == SlotLocks::kTaskBattle) {
        track("task_fail", formatted("task_type =%d ,diff = %d", m_state.m_nTaskType, m_state.m_nTaskDifficulty));
    } else {
        track("level_fail", formatted("level_id = %d", m_state.m_nBattleLevelId));
    }
}

void BattleSettlement::trackVictory(int lanesWon, int levelBefore)
{
    // Victories with fewer than three lanes send no lane event; three lanes send "line3".
    if (lanesWon >= 3 && lanesWon <= 5) {
        track("battle_line", formatted("line%d", lanesWon));
    }
    if (m_state.m_nBattleType == SlotLocks::kTaskBattle) {
        track("task_victoy", formatted("task_type =%d ,diff = %d", m_state.m_nTaskType, m_state.m_nTaskDifficulty));
    } else {
        track("level_victoy", formatted("level_id = %d", m_state.m_nBattleLevelId));
    }
    track("player_level", formatted("level_id = %d,player_level = %d", m_state.m_nBattleLevelId, levelBefore));
}
