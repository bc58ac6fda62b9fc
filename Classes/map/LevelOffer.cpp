/*
 * Turns a city's level record into the awards, costs and tax after difficulty and talents, and
 * carries them to the battle through the cache in GameConst. fromLevel computes, writeBattleCache
 * stores, and startLevelBattle checks the coins against the stored cost, so the cache must hold
 * this city's offer before a battle is started.
 */
#include "Classes/map/LevelOffer.h"

#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"

namespace {

constexpr float kExpTalent = 1.1f;
constexpr float kSiegeRewardTalent = 1.4f;
constexpr float kCheaperConquestTalent = 0.8f;
constexpr float kUnionRevenueTalent = 1.5f;
constexpr int kLevelBattle = 0;

// The product is taken in single precision on purpose: 100 × 1.4f gives 140 there, while the
// same factor widened to double gives 139.99999761... and truncates to 139.
int scaledIf(bool talent, int value, float factor)
{
    return talent ? static_cast<int>(static_cast<float>(value) * factor) : value;
}

} // namespace

LevelOffer LevelOffer::fromLevel(const LEVEL_DATE& level, const TalentManager& talents, const DifficultyRule& difficulty)
{
    LevelOffer offer;
    // With the talent, 105 after the difficulty's share becomes 115.5 and is cut to 115; without
    // it, 105 stays.
    offer.awardExp = scaledIf(talents.isBattleGetExpUp(), difficulty.award(level.get_exp), kExpTalent);
    offer.awardCoin = scaledIf(talents.isBattleCityMoneyUp(), difficulty.award(level.get_coin), kSiegeRewardTalent);
    offer.costCoin = scaledIf(talents.isBattleCityCutMoney(), level.take_coin, kCheaperConquestTalent);
    offer.awardDiamond = difficulty.award(level.get_diamond);
    offer.costDays = level.take_time;
    offer.shownTax = scaledIf(talents.isUnionGetMoneyUp(), level.tax, kUnionRevenueTalent);
    return offer;
}

void LevelOffer::writeBattleCache(GameConst& state) const
{
    // Cleared first, since clearing after the writes would lose them.
    state.clearCache();
    state.m_nAwardExp = awardExp;
    state.m_nAwardCoin = awardCoin;
    state.m_nAwardDiamond = awardDiamond;
    state.m_nExpendCoin = costCoin;
    state.m_nExpendDay = costDays;
}

bool LevelOffer::startLevelBattle(GameConst& state, int levelId)
{
    if (state.getGameCoin() < state.m_nExpendCoin) {
        return false;
    }
    state.m_nBattleType = kLevelBattle;
    state.m_nBattleLevelId = levelId;
    return true;
}
