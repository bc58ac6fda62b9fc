#include <gtest/gtest.h>

#include <optional>

#include "Classes/battle/BattleSettlement.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/state/GameConst.h"
#include "support/ShippedDataFixture.h"

namespace {

class BattleSettlementTest : public ShippedDataFixture {
protected:
    // A level battle from the map: awards and costs in the battle cache.
    static GameConst* levelBattle(int levelId)
    {
        GameConst* state = GameConst::shareConst();
        state->m_nBattleType = 0;
        state->m_nBattleLevelId = levelId;
        state->m_nAwardCoin = 1000;
        state->m_nAwardDiamond = 3;
        state->m_nAwardExp = 50;
        state->m_nExpendCoin = 100;
        state->m_nExpendDay = 5;
        return state;
    }

    static int cityState(int levelId) { return DBHelper::getLevelSaveStatus(0, levelId); }
    static void setCityState(int levelId, int status) { DBHelper::updateLevelStatus(0, levelId, status); }
    // 0 when the roster has no such hero: a missing row reads as zeros.
    static int rosterCount(int heroId, int quality)
    {
        RowMap row = rowOfSave("SELECT num FROM hero_package WHERE hero_id = " + std::to_string(heroId) +
                               " AND quality = " + std::to_string(quality));
        return DBHelper::toInt(row, "num");
    }
};

} // namespace

TEST(BattleSettlementFactor, ComesFromTheLanesWon)
{
    const struct {
        int lanesWon;
        float factor;
    } cases[] = {{0, 1.0f}, {2, 1.0f}, {3, 0.9f}, {4, 1.0f}, {5, 1.1f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BattleSettlement::coinFactor(c.lanesWon), c.factor) << c.lanesWon;
    }
}

// A victory pays the awards scaled by the lanes won, then the costs; a second settlement (a
// second tap, a second frame) changes nothing.
TEST_F(BattleSettlementTest, AVictoryPaysOnce)
{
    GameConst* state = levelBattle(1010);
    BattleSettlement settlement(*state);
    const BattleSettlement::Result first = settlement.settle(5, 0);
    EXPECT_TRUE(first.won);
    EXPECT_EQ(first.coins, 1100);
    EXPECT_EQ(first.diamonds, 3);
    EXPECT_EQ(state->getGameCoin(), 3000 + 1100 - 100);
    EXPECT_EQ(state->getGameDiamond(), 33);
    EXPECT_EQ(state->getTheGameExp(), 50);
    EXPECT_EQ(state->getTimeDay(), 6);
    EXPECT_EQ(cityState(1010), 5);
    EXPECT_EQ(cityState(1020), 1);
    EXPECT_EQ(cityState(1030), 1);
    // 1010 unlocks the archer: one at quality 2 joins the roster.
    EXPECT_TRUE(DBHelper::isUnlockHero(101));
    EXPECT_TRUE(state->m_bHeroUnlock[1]);
    EXPECT_TRUE(state->m_bNewHeroPending);
    EXPECT_EQ(state->m_nUnlockHeroId, 101);
    EXPECT_TRUE(state->isNewEmployMark());
    EXPECT_EQ(rosterCount(101, 2), 1);

    const BattleSettlement::Result again = settlement.settle(5, 0);
    EXPECT_EQ(again.coins, first.coins);
    EXPECT_EQ(state->getGameCoin(), 4000);
    EXPECT_EQ(state->getTimeDay(), 6);
    EXPECT_EQ(rosterCount(101, 2), 1);
}

TEST_F(BattleSettlementTest, TheCoinsFollowTheLanesWon)
{
    const struct {
        int won, lost, coins;
    } cases[] = {{3, 2, 900}, {4, 1, 1000}, {5, 0, 1100}};
    for (const auto& c : cases) {
        GameConst::destroyInstance();
        GameConst* state = levelBattle(1060);
        const int before = state->getGameCoin();
        EXPECT_EQ(BattleSettlement(*state).settle(c.won, c.lost).coins, c.coins) << c.won;
        EXPECT_EQ(state->getGameCoin(), before + c.coins - 100) << c.won;
    }
}

// The road network joins its branches: a city reached again from the other branch keeps its state.
TEST_F(BattleSettlementTest, AVictoryOpensOnlyLockedNextCities)
{
    const struct {
        int before, after;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}};
    for (const auto& c : cases) {
        setCityState(1040, c.before);
        BattleSettlement(*levelBattle(1030)).settle(3, 2);
        EXPECT_EQ(cityState(1040), c.after) << "1040 was " << c.before;
    }
}

TEST_F(BattleSettlementTest, TheQualityCityAndTheFinalCityRaiseTheirFlags)
{
    GameConst* state = levelBattle(1090);
    BattleSettlement(*state).settle(4, 1);
    EXPECT_TRUE(state->m_bQualityUnlock);
    EXPECT_TRUE(DBHelper::isUnlockHero(999));
    EXPECT_FALSE(state->isGameEndPending());

    BattleSettlement(*levelBattle(1140)).settle(3, 2);
    EXPECT_TRUE(state->isGameEndPending());
    EXPECT_EQ(cityState(1140), 5);
}

// A defeat pays the days and the coins of the battle and nothing else; coins short are not paid.
TEST_F(BattleSettlementTest, ADefeatPaysTheCostsOnly)
{
    GameConst* state = levelBattle(1010);
    const BattleSettlement::Result result = BattleSettlement(*state).settle(2, 3);
    EXPECT_FALSE(result.won);
    EXPECT_EQ(result.coins, 0);
    EXPECT_EQ(state->getGameCoin(), 2900);
    EXPECT_EQ(state->getGameDiamond(), 30);
    EXPECT_EQ(state->getTheGameExp(), 0);
    EXPECT_EQ(state->getTimeDay(), 6);
    EXPECT_EQ(cityState(1010), 0);
    EXPECT_FALSE(DBHelper::isUnlockHero(101));

    state->m_nExpendCoin = 5000;
    BattleSettlement(*state).settle(1, 4);
    EXPECT_EQ(state->getGameCoin(), 2900);
    EXPECT_EQ(state->getTimeDay(), 11);
}

// The battle's days can roll the month while no map listens: the player state keeps it.
TEST_F(BattleSettlementTest, AMonthRolledByTheBattleWaitsForTheMap)
{
    GameConst* state = levelBattle(1060);
    state->m_nExpendDay = 30;
    BattleSettlement(*state).settle(3, 2);
    const std::optional<CALENDAR_ENTRY> kept = state->getCalendarBacklog().takeFirst();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->kind, CALENDAR_MONTH);
    EXPECT_EQ(kept->month, 2);
}
