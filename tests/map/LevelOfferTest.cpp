/*
 * Checks how a city's costs and awards are worked out and reach the battle. A city record and the
 * talent states go into LevelOffer::fromLevel, which yields the adjusted figures; writeBattleCache
 * copies them into the game state. startLevelBattle is given just that state and a city id, so the
 * cache must be written before it is called. Talents and game state are shared objects, and the
 * tests set them before the step they check.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/map/LevelOffer.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"
#include "engine/base/RefPtr.h"
#include "support/ShippedDataFixture.h"

namespace {

// Indexes into the talent manager's status array, which unlockTalent sets.
constexpr int kCheaperConquest = 3, kSiegeReward = 5, kExpBonus = 2, kUnionRevenue = 4;

class LevelOfferTest : public ShippedDataFixture {
protected:
    // The record is filled by position, in an order that differs from the parameters. The fixed 9
    // and 7 come back as the days and diamonds, which no talent here changes.
    static LEVEL_DATE level(int takeCoin, int getCoin, int getExp, int tax)
    {
        return LEVEL_DATE{"Brackenford", "Goblin Clans", "A ferry village.", tax, takeCoin, 9, getCoin, 7, getExp, 3};
    }
    // Changes the status in memory only, so it has to run before fromLevel reads it.
    static void unlockTalent(int index) { TalentManager::shareManager()->m_nTalentStatus[index] = TalentManager::kUnlocked; }
};

struct TalentCase {
    const char* name;
    int talent;  // -1: none
    int costCoin, awardCoin, awardExp, shownTax;
};

class LevelOfferTalentTest : public LevelOfferTest, public ::testing::WithParamInterface<TalentCase> {};

// A city costing 250 coins and paying 100 coins, 15 experience and a tax of 75.
TEST_P(LevelOfferTalentTest, TalentsChangeOnlyTheirOwnFigure)
{
    // 250 * 0.8 = 200 coins of cost, 100 * 1.4 = 140 coins of award and 15 * 1.1 = 16.5 -> 16
    // experience. Each row changes one figure and repeats the base values for the rest, so a
    // talent applied to the wrong figure fails.
    const TalentCase& c = GetParam();
    if (c.talent >= 0) unlockTalent(c.talent);
    const LevelOffer offer = LevelOffer::fromLevel(level(250, 100, 15, 75), *TalentManager::shareManager());
    EXPECT_EQ(offer.costCoin, c.costCoin);
    EXPECT_EQ(offer.awardCoin, c.awardCoin);
    EXPECT_EQ(offer.awardExp, c.awardExp);
    EXPECT_EQ(offer.shownTax, c.shownTax);
    EXPECT_EQ(offer.awardDiamond, 7);
    EXPECT_EQ(offer.costDays, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelOfferTalentTest,
    ::testing::Values(TalentCase{"NoTalent", -1, 250, 100, 15, 75},
                      TalentCase{"CheaperConquest", kCheaperConquest, 200, 100, 15, 75},
                      TalentCase{"SiegeReward", kSiegeReward, 250, 140, 15, 75},
                      TalentCase{"ExperienceBonusTruncates", kExpBonus, 250, 100, 16, 75},
                      TalentCase{"UnionRevenueShownOnly", kUnionRevenue, 250, 100, 15, 112}),
    [](const ::testing::TestParamInfo<TalentCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The shipped first city with the three battle talents: what the board and the battle read.
TEST_F(LevelOfferTest, TheBattleCacheHoldsTheAwardsAndCostsAfterTalents)
{
    for (int talent : {kCheaperConquest, kSiegeReward, kExpBonus}) unlockTalent(talent);
    engine::RefPtr<LevelInfo> levels = LevelInfo::create();
    const std::unique_ptr<LEVEL_DATE> city = levels->getLevelDateById(1000);
    GameConst& state = *GameConst::shareConst();
    // A stale amount that must be replaced; adding the award to it would fail the check below.
    state.m_nAwardCoin = 12345;
    LevelOffer::fromLevel(*city, *TalentManager::shareManager()).writeBattleCache(state);
    EXPECT_EQ(state.m_nExpendCoin, static_cast<int>(city->take_coin * 0.8f));
    EXPECT_EQ(state.m_nAwardCoin, static_cast<int>(city->get_coin * 1.4f));
    EXPECT_EQ(state.m_nAwardExp, static_cast<int>(city->get_exp * 1.1f));
    EXPECT_EQ(state.m_nAwardDiamond, city->get_diamond);
    EXPECT_EQ(state.m_nExpendDay, city->take_time);
    // With a cost of 0 the check of the 0.8 factor would hold whatever the factor was.
    EXPECT_GT(state.m_nExpendCoin, 0);
}

struct CoinCase {
    const char* name;
    int coinsOverCost;
    bool starts;
};

class LevelOfferCoinTest : public LevelOfferTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(LevelOfferCoinTest, FewerCoinsThanTheCostRefuseExactlyAsManyStart)
{
    GameConst& state = *GameConst::shareConst();
    LevelOffer::fromLevel(level(250, 100, 15, 75), *TalentManager::shareManager()).writeBattleCache(state);
    // Spends down to 250 plus the case's difference: -1 leaves 249 coins, one short of the cost.
    state.expendCoin(state.getGameCoin() - 250 - GetParam().coinsOverCost);
    // Both values differ from the 0 and 1070 that a start writes, so a refused start is shown to
    // leave them alone.
    state.m_nBattleType = 1;
    state.m_nBattleLevelId = 1000;
    const int coins = state.getGameCoin();

    EXPECT_EQ(LevelOffer::startLevelBattle(state, 1070), GetParam().starts);
    EXPECT_EQ(state.m_nBattleType, GetParam().starts ? 0 : 1);
    EXPECT_EQ(state.m_nBattleLevelId, GetParam().starts ? 1070 : 1000);
    EXPECT_EQ(state.getGameCoin(), coins);  // the battle pays when it ends
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelOfferCoinTest,
                         ::testing::Values(CoinCase{"OneCoinShort", -1, false}, CoinCase{"ExactlyTheCost", 0, true},
                                           CoinCase{"MoreThanTheCost", 1, true}),
                         [](const ::testing::TestParamInfo<CoinCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Stars count from 0, so difficulty 3 fills stars 0, 1 and 2. A difficulty of 9, above the eight
// stars there are, still fills the last one, star 7.
TEST(LevelOfferStars, DifficultyThreeFillsThreeOfEightStars)
{
    int filled = 0;
    for (int star = 0; star < LevelOffer::kMaxStars; ++star) filled += LevelOffer::isStarFilled(star, 3) ? 1 : 0;
    EXPECT_EQ(filled, 3);
    EXPECT_TRUE(LevelOffer::isStarFilled(2, 3));
    EXPECT_FALSE(LevelOffer::isStarFilled(3, 3));
    EXPECT_TRUE(LevelOffer::isStarFilled(7, 9));
}

} // namespace
