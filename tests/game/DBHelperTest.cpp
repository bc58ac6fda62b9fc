/*
 * Runs DBHelper against fixture databases and pins what its readers return for missing rows, NULL
 * cells and unknown ids, and what its writers change. The raw query calls work on one shared
 * static connection, so those tests open a file first and close it afterwards. The game-level
 * calls, such as isUnlockHero or getHeroMemory, are used without an open call in the test. The
 * static result, errMsg and constr stay readable after a call and are checked as part of the
 * contract.
 */
#include <gtest/gtest.h>

#include "DBHelper.h"
#include "GameDataFixture.h"
#include "engine/base/Log.h"

namespace {

using DBHelperTest = GameDataFixture;

TEST_F(DBHelperTest, SingleRowKeepsTheFirstRowAndMissingColumnsReadEmpty)
{
    execOnSave("create table three(k integer, v text); insert into three values (1,'a'),(2,'b'),(3,NULL)");
    DBHelper::OpenSaveDB();
    RowMap none = DBHelper::GetSingleTable("select * from three where k = 9");
    RowMap first = DBHelper::GetSingleTable("select * from three");
    RowMap nullRow = DBHelper::GetSingleTable("select * from three where k = 3");
    RowList all = DBHelper::GetTable("select * from three");
    DBHelper::CloseDB();

    // This check has to come before the next one: operator[] inserts a missing key, so reading
    // none["v"] leaves the map no longer empty.
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none["v"], "");
    EXPECT_EQ(DBHelper::toInt(none, "k"), 0);
    EXPECT_EQ(first["k"], "1");
    EXPECT_EQ(first["v"], "a");
    // Asserting the key first separates a NULL cell, which is present with empty text, from a
    // column that is absent; the [] read below would give "" for both.
    ASSERT_EQ(nullRow.count("v"), 1u);
    EXPECT_EQ(nullRow["v"], "");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]["v"], "b");
}

TEST_F(DBHelperTest, SingleDataCountsAndTakesTheLastRow)
{
    execOnSave("create table empty_one(k integer); create table many(k real); insert into many values (4),(7.9)");
    DBHelper::OpenSaveDB();
    // A count over an empty table and a select without rows both give 0, so the number alone can't
    // tell them apart. With rows 4 and 7.9 the last one wins and its fraction is dropped, giving
    // 7, whereas GetSingleTable keeps the first row.
    EXPECT_EQ(DBHelper::GetSingleData("select count(*) from empty_one"), 0);
    EXPECT_EQ(DBHelper::GetSingleData("select * from empty_one"), 0);
    EXPECT_EQ(DBHelper::GetSingleData("select * from many"), 7);
    DBHelper::CloseDB();
}

TEST_F(DBHelperTest, TableExistenceNeedsAConnection)
{
    ASSERT_EQ(DBHelper::pDB, nullptr);
    // 1234 is a marker: any statement run by tableIsExist would be expected to overwrite it, so
    // finding it intact shows that the call gave up before querying.
    DBHelper::result = 1234;
    EXPECT_FALSE(DBHelper::tableIsExist("employ"));
    EXPECT_EQ(DBHelper::result, 1234);  // no query was run

    DBHelper::OpenSaveDB();
    EXPECT_TRUE(DBHelper::tableIsExist("employ"));
    EXPECT_FALSE(DBHelper::tableIsExist("no_such_table"));
    DBHelper::CloseDB();
    // Closing again with nothing open is allowed and reports 0.
    EXPECT_EQ(DBHelper::CloseDB(), 0);
}

TEST_F(DBHelperTest, TheFileOpenedLastTakesTheStatements)
{
    // Both files are opened without a close between them. Statements then reach the save file,
    // which has employ but not hero_basic, and constr names that file.
    DBHelper::OpenDB();
    DBHelper::OpenSaveDB();
    EXPECT_EQ(DBHelper::constr, m_folder.string() + "/save.db");
    EXPECT_TRUE(DBHelper::tableIsExist("employ"));
    EXPECT_FALSE(DBHelper::tableIsExist("hero_basic"));
    DBHelper::CloseDB();
}

TEST_F(DBHelperTest, AFailingStatementReturnsAndKeepsItsCode)
{
    // The capture must exist before the failing statement runs, or its log line would be missed.
    engine::LogCapture log;
    DBHelper::OpenSaveDB();
    const int code = DBHelper::excute("update no_such_table set a = 1");
    DBHelper::CloseDB();
    EXPECT_NE(code, 0);
    // The code and the message are read after CloseDB, so closing must not reset either of them.
    EXPECT_EQ(DBHelper::result, code);
    ASSERT_NE(DBHelper::errMsg, nullptr);
    EXPECT_TRUE(log.contains("失败，错误码:" + std::to_string(code) + " ，错误原因:no such table: no_such_table"));
}

TEST_F(DBHelperTest, HeroIsLockedOnlyByAStoredMinusOne)
{
    const struct {
        int heroId;
        bool unlocked;
    } cases[] = {{100, true}, {102, false}, {103, true}, {555, true}, {999, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(DBHelper::isUnlockHero(c.heroId), c.unlocked) << c.heroId;
    }
}

TEST_F(DBHelperTest, OccupiedCitiesComeInStoredOrderAndPayTheirTax)
{
    EXPECT_EQ(DBHelper::getCityOccupy(), (std::vector<int>{1000, 1010}));
    EXPECT_EQ(DBHelper::getCityTaxByLevelId(1010), 150);
    EXPECT_EQ(DBHelper::getCityTaxByLevelId(4242), 0);
    // Setting every row to state 2 empties the list, so a city in that state does not count as
    // occupied. City 1020 starts in state 2 and is missing from the first list for the same
    // reason.
    execOnSave("update level_status set save0_status = 2");
    EXPECT_TRUE(DBHelper::getCityOccupy().empty());
}

TEST_F(DBHelperTest, LevelRowsAndStates)
{
    EXPECT_EQ(DBHelper::getLevelInfoDate().size(), 4u);
    EXPECT_EQ(DBHelper::getUnlockHeroIdFromLevelManagerState(1000), 101);
    EXPECT_EQ(DBHelper::getNextUnlockLevelId0(1000), 1010);
    EXPECT_EQ(DBHelper::getNextUnlockLevelId1(1010), -1);
    EXPECT_EQ(DBHelper::getCurrLevelMapId(1020), 3);
    EXPECT_EQ(DBHelper::getUnlockHeroIdFromLevelManagerState(7777), 0);  // no row reads 0, not -1

    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1020), 2);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(1, 1020), 13);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(2, 1020), 23);
    // There is no save 3, and the read answers 0 for it.
    EXPECT_EQ(DBHelper::getLevelSaveStatus(3, 1020), 0);
    // The write lands in save 0 although 2 is passed first: save 0 goes from 2 to 5 while save 2
    // keeps its 23.
    DBHelper::updateLevelStatus(2, 1020, 5);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1020), 5);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(2, 1020), 23);
}

TEST_F(DBHelperTest, HeroUnlockAndTexts)
{
    // The argument is used as a hero id: 102 is locked in the fixture data and reads as unlocked
    // afterwards.
    DBHelper::unlockHeroByLevelId(102);
    EXPECT_TRUE(DBHelper::isUnlockHero(102));
    EXPECT_EQ(DBHelper::getHeroNameByHeroId(101), "Archer");
    EXPECT_EQ(DBHelper::getHeroAnimIntrByHeroId(101), "Shoots from afar.");
    EXPECT_EQ(DBHelper::getHeroAnimNameByHeroId(101), "archer");
    EXPECT_EQ(DBHelper::getHeroAnimNameByHeroId(-1), "");
}

TEST_F(DBHelperTest, TaskRowsAndTheirLogLines)
{
    const int* counters = DBHelper::getTaskCnt();
    EXPECT_EQ(counters[0], 4);
    EXPECT_EQ(counters[7], 10);
    EXPECT_EQ(DBHelper::getTaskInfoDate(3)["hero_kind"], "4");
    // The first argument is the task kind and the second the text id; a kind without texts gives
    // an empty row.
    EXPECT_TRUE(DBHelper::getTaskDetailDate(4, 10).empty());
    EXPECT_EQ(DBHelper::getTaskDetailDate(1, 10)["name_en"], "Fire 10");

    engine::LogCapture log;
    const int diffs[5] = {1, 1, 1, -1, -1};
    const int texts[5] = {5, 77, 120, -1, -1};
    // The four numbers after the arrays are level0, its count, level1 and its count, as the row
    // read back below shows.
    DBHelper::saveTaskSave(0, diffs, texts, 1, 0, 2, 0);
    EXPECT_TRUE(log.contains("saveTaskSave\n0,1,1,1,-1-1\n"));
    RowMap row = DBHelper::getTaskSave(0);
    EXPECT_EQ(row["tab2_diff"], "1");
    EXPECT_EQ(row["tab1_detail_id"], "77");
    EXPECT_EQ(row["tab3_detail_id"], "-1");
    EXPECT_EQ(row["level0"], "1");
    EXPECT_EQ(row["level1"], "2");
    EXPECT_EQ(row["level0_cnt"], "0");
    EXPECT_EQ(row["level1_cnt"], "0");
    // A tab counts when its difficulty is not -1, so {1, 1, 1, -1, -1} gives 3. By the same rule
    // five zeros from a missing row give 5.
    EXPECT_EQ(DBHelper::getCurrTaskCnt(0), 3);

    execOnSave("update task_save set tab0_diff = 2, tab1_diff = 2, tab2_diff = 3 where task_type = 1");
    EXPECT_EQ(DBHelper::getCurrTaskCnt(1), 3);
    EXPECT_EQ(DBHelper::getCurrTaskCnt(9), 5);  // a missing row reads as zeros
}

TEST_F(DBHelperTest, EnemyRowsAreWrittenAsIntegersOnly)
{
    RowList rows = {
        {{"ids", "2"}, {"hero_id", "101"}, {"level", "3"}, {"quality", "4"}},
        {{"ids", "5"}, {"hero_id", "1; drop table enemy_task"}, {"level", "7 or 1=1"}, {"quality", "x"}},
    };
    // Rows are matched by ids and each value is reduced to its leading integer: "7 or 1=1" is
    // stored as 7 and "x", which has no digits, as 0.
    DBHelper::saveTaskEnemyDate(rows);
    RowList stored = DBHelper::getTaskEnemyDate();
    ASSERT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored[2]["hero_id"], "101");
    EXPECT_EQ(stored[2]["quality"], "4");
    EXPECT_EQ(stored[5]["hero_id"], "1");
    EXPECT_EQ(stored[5]["level"], "7");
    EXPECT_EQ(stored[5]["quality"], "0");
    EXPECT_EQ(stored[6]["level"], "1");  // no other row was touched
}

TEST_F(DBHelperTest, MissingFormationTableIsCreatedEmptyOnRecall)
{
    execOnSave("drop table hero_war_quene");
    // Reading is enough to create the missing table, with twenty rows that each hold -1.
    const int* memory = DBHelper::getHeroMemory();
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(memory[slot], -1) << slot;
    }
    DBHelper::OpenSaveDB();
    EXPECT_TRUE(DBHelper::tableIsExist("hero_war_quene"));
    EXPECT_EQ(DBHelper::GetSingleData("select count(*) from hero_war_quene"), 20);
    DBHelper::CloseDB();
}

TEST_F(DBHelperTest, FormationIsStoredEvenWhenItsTableHadToBeCreated)
{
    execOnSave("drop table hero_war_quene");
    int formation[20];
    for (int slot = 0; slot < 20; ++slot) {
        // Fills slots 3, 7, 11, 15 and 19 with 0, 1, 2, 0 and 1. The values must stay within the
        // three roster rows, since getHeroMemory turns other ids into -1 and the comparison would
        // fail.
        formation[slot] = slot % 4 == 3 ? slot % 3 : -1;
    }
    DBHelper::saveMemoryQuene(formation);
    const int* memory = DBHelper::getHeroMemory();
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(memory[slot], formation[slot]) << slot;
    }
}

TEST_F(DBHelperTest, RememberedIdsOutsideTheRosterReadAsEmptySlots)
{
    int formation[20];
    std::fill(formation, formation + 20, -1);
    formation[0] = 2;   // the last roster row
    formation[1] = 3;   // one past it
    formation[2] = 40;  // from a roster that is gone
    formation[3] = -7;
    DBHelper::saveMemoryQuene(formation);
    // The capture starts after the save, so the message about slot 2 can only come from the read,
    // where ids are checked against the roster.
    engine::LogCapture log;
    const int* memory = DBHelper::getHeroMemory();
    EXPECT_EQ(memory[0], 2);
    EXPECT_EQ(memory[1], -1);
    EXPECT_EQ(memory[2], -1);
    EXPECT_EQ(memory[3], -1);
    EXPECT_TRUE(log.contains("remembered package id 40 of slot 2"));
}

} // namespace
