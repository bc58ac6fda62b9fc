/*
 * Checks the data a first launch starts from, as the game's own readers return it. Each test reads
 * the freshly installed databases through GameConst, Tables, TalentManager or DBHelper and
 * compares the result with literal starting values, so a change to the shipped rows or to the
 * code's defaults shows up here. Nothing in these tests writes; installing the files is left to
 * the fixture. Across the tables -1 is the usual mark for an empty slot, an absent link or an
 * offer not yet made.
 */
#include <gtest/gtest.h>

#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "support/ShippedDataFixture.h"
#include "Classes/data/Tables.h"
#include "Classes/state/TalentManager.h"

namespace {

// What a player finds on the first launch: the shipped files just installed, no settings yet.
using FreshInstallTest = ShippedDataFixture;

constexpr int kFirstCity = 1000;
// A city with a row like the others, yet it starts occupied and has no battle table of its own.
constexpr int kHomeCity = 9999;

TEST_F(FreshInstallTest, PlayerStateStartsFromTheDefaultsAndTheShippedUnlocks)
{
    GameConst* state = GameConst::shareConst();
    EXPECT_EQ(state->getGameCoin(), 3000);
    EXPECT_EQ(state->getGameDiamond(), 30);
    EXPECT_EQ(state->getTheGameLevel(), 1);
    EXPECT_EQ(state->getTheGameExp(), 0);
    EXPECT_EQ(state->getTimeDay(), 1);
    EXPECT_EQ(state->getTimeMonth(), 1);
    EXPECT_EQ(state->getTimeYear(), 1700);
    EXPECT_FALSE(state->isNewTaskMark() || state->isNewEmployMark() || state->isNewRoleMark() ||
                 state->isNewTalentMark());
    EXPECT_TRUE(state->m_bTeachMap && state->m_bTeachBattle);
    EXPECT_TRUE(state->isFirstPlayGame());
    EXPECT_EQ(state->getSpeedUp(), SPEED_UP_X1);
    EXPECT_EQ(state->m_nBattleLevelId, kFirstCity);
    EXPECT_EQ(state->m_nUnlockHeroId, 100);
    // The footman and the archer start unlocked; every other type is won at a city.
    const bool unlocked[7] = {true, false, true, false, false, false, false};
    // Index i stands for hero id 100 + i, so the two true entries are heroes 100 and 102, the same
    // two that fill the starting roster.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(state->m_bHeroUnlock[i], unlocked[i]) << 100 + i;
    }
    EXPECT_FALSE(state->m_bQualityUnlock);
}

TEST_F(FreshInstallTest, RosterHoldsTheStartingHeroes)
{
    Tables* tables = Tables::getTables();
    // An assertion rather than an expectation, because the loop below reads rows 0 and 1.
    ASSERT_EQ(tables->m_vecHeroPackage.size(), 2u);
    const struct {
        int heroId;
        int quality;
        int num;
    } roster[] = {{100, 1, 4}, {102, 1, 3}};
    for (int packageId = 0; packageId < 2; ++packageId) {
        // Rows are asked for by position from 0, together with the player's level, which is 1
        // here.
        TableHeropackage* row = tables->getHeroPackage(packageId, GameConst::shareConst()->getTheGameLevel());
        EXPECT_EQ(row->hero_id, roster[packageId].heroId) << packageId;
        EXPECT_EQ(row->quality, roster[packageId].quality) << packageId;
        EXPECT_EQ(row->num, roster[packageId].num) << packageId;
        EXPECT_EQ(row->level, 1) << packageId;
    }
}

TEST_F(FreshInstallTest, FirstCityOpenAndHomeOccupied)
{
    RowList cities = DBHelper::getLevelInfoDate();
    ASSERT_EQ(cities.size(), 16u);
    for (RowMap& city : cities) {
        const int id = DBHelper::toInt(city, "level_id");
        // City 1000 must read 2, city 9999 must read 5, and any other id 0.
        const int expected = id == kFirstCity ? 2 : id == kHomeCity ? 5 : 0;
        EXPECT_EQ(DBHelper::getLevelSaveStatus(0, id), expected) << id;
    }
    // Comparing the whole list also rules out a second occupied city.
    EXPECT_EQ(DBHelper::getCityOccupy(), std::vector<int>{kHomeCity});
    EXPECT_EQ(GameConst::getCityOccupyTaxCnt(), 300);
}

TEST_F(FreshInstallTest, HomeCastleIsNeverABattle)
{
    for (RowMap& city : DBHelper::getLevelInfoDate()) {
        // Neither of a city's two unlock links may lead to the home city, or winning there would
        // open it as a battle.
        EXPECT_NE(DBHelper::toInt(city, "unlock_next_level0"), kHomeCity) << city["level_id"];
        EXPECT_NE(DBHelper::toInt(city, "unlock_next_level1"), kHomeCity) << city["level_id"];
    }
    EXPECT_EQ(DBHelper::getNextUnlockLevelId0(kHomeCity), -1);
    EXPECT_EQ(DBHelper::getUnlockHeroIdFromLevelManagerState(kHomeCity), -1);
    // tableIsExist is asked between an explicit open and close.
    DBHelper::OpenDB();
    EXPECT_FALSE(DBHelper::tableIsExist("human_level_9999"));
    // The counterpart that must be found: without it, a lookup that finds nothing at all would
    // pass the check above.
    EXPECT_TRUE(DBHelper::tableIsExist("human_level_1000"));
    DBHelper::CloseDB();
}

TEST_F(FreshInstallTest, OffersTasksTalentsAndFormationStartEmpty)
{
    const TABLE_SAVE_EMPLOY offers = DBHelper::getTableEmployDate().value();
    EXPECT_EQ(offers.employ_flag, -1);
    EXPECT_EQ(offers.employ_relist, -1);
    for (int heroId : {offers.employ_tab0, offers.employ_tab1, offers.employ_tab2, offers.employ_tab3,
                       offers.employ_tab4}) {
        EXPECT_EQ(heroId, -1);
    }
    EXPECT_EQ(DBHelper::getEmployFlag().value(), -1);

    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(DBHelper::getTaskSave(kind)["level1"], "-1") << kind;  // never set up
        // An untouched task counts 0, not the -1 used for its level.
        EXPECT_EQ(DBHelper::getCurrTaskCnt(kind), 0) << kind;
    }

    // The first talent of each chain is available (1), the others locked: none is in effect.
    TalentManager* talents = TalentManager::shareManager();
    // The chains are pairs (0 and 1, 2 and 3, and so on), so even positions hold 1 and odd ones 0.
    const int states[8] = {1, 0, 1, 0, 1, 0, 1, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(talents->m_nTalentStatus[i], states[i]) << i;
    }
    EXPECT_FALSE(talents->isEmployCutMoney() || talents->isEmployShouldListAgain() || talents->isBattleGetExpUp() ||
                 talents->isBattleCityCutMoney() || talents->isUnionGetMoneyUp() || talents->isBattleCityMoneyUp() ||
                 talents->isTaskPrometheusUnlock() || talents->isMoreTask());

    const int* memory = DBHelper::getHeroMemory();
    RowList enemies = DBHelper::getTaskEnemyDate();
    ASSERT_EQ(enemies.size(), 20u);
    // The ids must equal the position in the list, so the rows have to come back in slot order,
    // not merely be 20 in number.
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(memory[slot], -1) << slot;
        EXPECT_EQ(DBHelper::toInt(enemies[slot], "ids"), slot);
        EXPECT_EQ(DBHelper::toInt(enemies[slot], "hero_id"), -1) << slot;
    }
}

} // namespace
