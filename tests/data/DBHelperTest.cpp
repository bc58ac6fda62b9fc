/*
 * Runs the DBHelper calls against the save and game files in the fixture's folder, from raw
 * queries and number conversion up to heroes, cities, tasks and the remembered formation. The raw
 * query calls share one static connection, along with its path, last result code and error text,
 * so tests that query directly open a file first and close it afterwards. The calls for game data
 * are made without opening anything. Rows or damage that a test needs are put into the file with
 * execOnSave, and results are read back through DBHelper or from the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "support/ShippedDataFixture.h"
#include "Classes/data/Tables.h"
#include "engine/base/LogCapture.h"
#include "support/VerboseLog.h"

namespace {

using DBHelperTest = ShippedDataFixture;
// The small fixture files: rows the shipped content never holds (a stored 0 lock, distinct save
// slots) and damaged states (a formation table that is gone, ids from an older roster).
using DBHelperOddRowsTest = GameDataFixture;

TEST_F(DBHelperTest, SingleRowKeepsTheFirstRowAndMissingColumnsReadEmpty)
{
    // Three rows cover three cases: the first of several, an ordinary second one, and a NULL
    // value.
    execOnSave("create table three(k integer, v text); insert into three values (1,'a'),(2,'b'),(3,NULL)");
    DBHelper::OpenSaveDB();
    RowMap none = DBHelper::GetSingleTable("select * from three where k = 9");
    RowMap first = DBHelper::GetSingleTable("select * from three");
    RowMap nullRow = DBHelper::GetSingleTable("select * from three where k = 3");
    RowList all = DBHelper::GetTable("select * from three");
    DBHelper::CloseDB();

    // Must be asked before the next line, because operator[] on the map inserts the missing key
    // and the row would no longer be empty.
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none["v"], "");
    EXPECT_EQ(DBHelper::toInt(none, "k"), 0);
    EXPECT_EQ(first["k"], "1");
    EXPECT_EQ(first["v"], "a");
    // A NULL column is present with an empty text, while a row that was not found has no columns
    // at all. Only count() tells them apart, and it has to run before operator[] adds the key.
    ASSERT_EQ(nullRow.count("v"), 1u);
    EXPECT_EQ(nullRow["v"], "");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]["v"], "b");
}

TEST(DBHelperConversionTest, NumbersReadAsTheirDigitsHeldInsideTheIntRange)
{
    // Reading skips leading space, takes a sign and digits, and stops at the first other
    // character, so "12abc" gives 12 and "3.9" gives 3 without rounding. Text without a leading
    // number gives 0, and a number too large for an int is held at the nearest limit.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"42", 42},          {"-7", -7},        {"12abc", 12},          {"", 0},
                 {"abc", 0},          {" 5", 5},         {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
                 {"2147483647", INT_MAX}, {"3.9", 3}};
    for (const auto& c : cases) {
        RowMap row = {{"v", c.text}};
        EXPECT_EQ(DBHelper::toInt(row, "v"), c.value) << c.text;
    }
}

TEST_F(DBHelperTest, SingleDataCountsAndTakesTheLastRow)
{
    execOnSave("create table empty_one(k integer); create table many(k real); insert into many values (4),(7.9)");
    DBHelper::OpenSaveDB();
    // An empty table and a count of nothing both answer 0, so a caller cannot tell a missing row
    // from a stored 0.
    EXPECT_EQ(DBHelper::GetSingleData("select count(*) from empty_one"), 0);
    EXPECT_EQ(DBHelper::GetSingleData("select * from empty_one"), 0);
    // With several rows the last one wins, and its fraction is cut: 4 is passed over and 7.9 reads
    // as 7.
    EXPECT_EQ(DBHelper::GetSingleData("select * from many"), 7);
    DBHelper::CloseDB();
}

TEST_F(DBHelperTest, TableExistenceNeedsAConnection)
{
    ASSERT_EQ(DBHelper::pDB, nullptr);
    // A marker value. Any query would overwrite the shared result code, so finding 1234 afterwards
    // proves that none was run.
    DBHelper::result = 1234;
    EXPECT_FALSE(DBHelper::tableIsExist("employ"));
    EXPECT_EQ(DBHelper::result, 1234);  // no query was run

    DBHelper::OpenSaveDB();
    EXPECT_TRUE(DBHelper::tableIsExist("employ"));
    EXPECT_FALSE(DBHelper::tableIsExist("no_such_table"));
    DBHelper::CloseDB();
    // A second close, with no connection left, still reports success.
    EXPECT_EQ(DBHelper::CloseDB(), 0);
}

TEST_F(DBHelperTest, TheFileOpenedLastTakesTheStatements)
{
    // The second open follows without a close in between, and the statements then go to the save.
    // The employ table is found there, while hero_basic, which belongs to the game file, is not.
    DBHelper::OpenDB();
    DBHelper::OpenSaveDB();
    EXPECT_EQ(DBHelper::constr, m_folder.string() + "/save.db");
    EXPECT_TRUE(DBHelper::tableIsExist("employ"));
    EXPECT_FALSE(DBHelper::tableIsExist("hero_basic"));
    DBHelper::CloseDB();
}

TEST_F(DBHelperTest, AFailingStatementReturnsAndKeepsItsCode)
{
    engine::LogCapture log;
    DBHelper::OpenSaveDB();
    const int code = DBHelper::excute("update no_such_table set a = 1");
    DBHelper::CloseDB();
    // Checked after CloseDB on purpose: the code and the error text must outlast the connection so
    // that a caller can still look at them.
    EXPECT_NE(code, 0);
    EXPECT_EQ(DBHelper::result, code);
    ASSERT_NE(DBHelper::errMsg, nullptr);
    EXPECT_TRUE(log.contains("失败，错误码:" + std::to_string(code) + " ，错误原因:no such table: no_such_table"));
}

TEST_F(DBHelperTest, EveryDatabaseErrorLineNamesItsFile)
{
    const std::string save = (m_folder / "save.db").string();
    const std::string game = (m_folder / "game").string();
    // The opening call and the failing call are kept apart, so the expected path depends only on
    // which file was opened. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    const struct {
        const char* what;
        void (*open)();
        void (*run)();
        std::string file;
    } cases[] = {
        {"excute", DBHelper::OpenSaveDB, [] { DBHelper::excute("update no_such_table set a = 1"); }, save},
        {"GetTable", DBHelper::OpenDB, [] { DBHelper::GetTable("select * from no_such_table"); }, game},
        {"GetSingleTable", DBHelper::OpenSaveDB, [] { DBHelper::GetSingleTable("select * from no_such_table"); },
         save},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a line logged by an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        c.open();
        c.run();
        DBHelper::CloseDB();
        EXPECT_TRUE(log.contains("失败，错误码:")) << c.what;
        EXPECT_TRUE(log.contains("(file " + c.file + ")")) << c.what;
    }

    // Removing the file alone might not be enough, since SQLite's plain open creates a missing
    // database. A directory in its place makes the open itself fail.
    std::filesystem::remove(game);
    std::filesystem::create_directory(game);  // cannot be opened as a database
    engine::LogCapture log;
    DBHelper::OpenDB();
    DBHelper::CloseDB();
    EXPECT_TRUE(log.contains("读取数据库失败")) << "an open that fails says so";
    EXPECT_TRUE(log.contains("(file " + game + ")"));
}

TEST_F(DBHelperTest, HeroUnlocksOfTheShippedSave)
{
    const struct {
        int heroId;
        bool unlocked;
    } cases[] = {{100, true}, {101, false}, {102, true}, {103, false}, {106, false}, {999, false}, {555, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(DBHelper::isUnlockHero(c.heroId), c.unlocked) << c.heroId;
    }
    // Despite the method's name, the ids passed here are hero ids, as the isUnlockHero checks
    // below show. Hero 104 is asked as well, to see that only the named rows change.
    DBHelper::unlockHeroByLevelId(103);
    DBHelper::unlockHeroByLevelId(999);
    EXPECT_TRUE(DBHelper::isUnlockHero(103));
    EXPECT_TRUE(DBHelper::isUnlockHero(999));
    EXPECT_FALSE(DBHelper::isUnlockHero(104));
}

TEST_F(DBHelperTest, OccupiedCitiesComeInStoredOrderAndPayTheirTax)
{
    // Occupied in the reverse of the expected order, so the list must follow the stored rows and
    // not the time of the change. City 9999 is already occupied in the shipped save.
    DBHelper::updateLevelStatus(0, 1090, 5);
    DBHelper::updateLevelStatus(0, 1010, 5);
    EXPECT_EQ(DBHelper::getCityOccupy(), (std::vector<int>{1010, 1090, 9999}));
    // The income is the sum over the listed cities, here 1400.
    EXPECT_EQ(GameConst::getCityOccupyTaxCnt(), 200 + 900 + 300);
    EXPECT_EQ(DBHelper::getCityTaxByLevelId(1140), 2000);
    EXPECT_EQ(DBHelper::getCityTaxByLevelId(4242), 0);
    // With state 2 everywhere no city counts as occupied, so the list is empty and the tax is 0.
    execOnSave("update level_status set save0_status = 2");
    EXPECT_TRUE(DBHelper::getCityOccupy().empty());
    EXPECT_EQ(GameConst::getCityOccupyTaxCnt(), 0);
}

TEST_F(DBHelperTest, CityUnlocksAndBackgrounds)
{
    // In a stored row -1 means nothing is unlocked, while 0 means there is no such row, so callers
    // have to treat both as nothing. City 1010, for example, unlocks hero 101 and opens cities
    // 1020 and 1030.
    const struct {
        int levelId;
        int hero;
        int next0;
        int next1;
        int background;
    } cases[] = {
        {1000, -1, 1010, -1, 0}, {1010, 101, 1020, 1030, 0}, {1050, 104, 1060, 1070, 2},
        {1090, -1, 1100, -1, 4}, {1140, -1, -1, -1, 5},     {7777, 0, 0, 0, 0},  // no row reads 0, not -1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DBHelper::getUnlockHeroIdFromLevelManagerState(c.levelId), c.hero) << c.levelId;
        EXPECT_EQ(DBHelper::getNextUnlockLevelId0(c.levelId), c.next0) << c.levelId;
        EXPECT_EQ(DBHelper::getNextUnlockLevelId1(c.levelId), c.next1) << c.levelId;
        EXPECT_EQ(DBHelper::getCurrLevelMapId(c.levelId), c.background) << c.levelId;
    }
}

TEST_F(DBHelperTest, CityStatesAreWrittenToSlotZeroOnly)
{
    // The slot argument is 2, yet the new state arrives in slot 0 and slot 2 keeps its 0. A caller
    // cannot use this call to write another slot.
    DBHelper::updateLevelStatus(2, 1020, 5);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1020), 5);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(1, 1020), 0);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(2, 1020), 0);
    // City 9999 does hold a state in the real slots, so the 0 comes from the slot number being out
    // of range.
    EXPECT_EQ(DBHelper::getLevelSaveStatus(3, 9999), 0);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(1, 9999), 5);
}

TEST_F(DBHelperTest, HeroTexts)
{
    EXPECT_EQ(DBHelper::getHeroNameByHeroId(101), "Pikeman");
    EXPECT_EQ(DBHelper::getHeroAnimNameByHeroId(101), "pikema");
    // rfind with position 0 can match only at the very start, which makes this a test for the
    // beginning of the text.
    EXPECT_EQ(DBHelper::getHeroAnimIntrByHeroId(101).rfind("Behind a tower shield and a long pike", 0), 0u);
    EXPECT_EQ(DBHelper::getHeroAnimNameByHeroId(406), "dragon");
    EXPECT_EQ(DBHelper::getHeroNameByHeroId(-1), "");
    EXPECT_EQ(DBHelper::getHeroAnimNameByHeroId(-1), "");
}

TEST_F(DBHelperTest, TaskRowsAndTheirLogLines)
{
    const int* counters = DBHelper::getTaskCnt();
    // The call returns a bare pointer without a length, so the eight values have to be counted
    // here by hand.
    EXPECT_EQ(std::vector<int>(counters, counters + 8), (std::vector<int>{3, 4, 5, 5, 6, 6, 8, 10}));
    RowMap third = DBHelper::getTaskInfoDate(3);
    EXPECT_EQ(third["hero_kind"], "4");
    EXPECT_EQ(third["expend_time"], "10");
    EXPECT_TRUE(DBHelper::getTaskInfoDate(9).empty());
    // The kinds of task run from 0 to 3, and a kind outside them gives an empty row.
    EXPECT_TRUE(DBHelper::getTaskDetailDate(4, 10).empty());
    EXPECT_EQ(DBHelper::getTaskDetailDate(1, 42)["name_en"], "Free the Forge Masters");
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_FALSE(DBHelper::getTaskDetailDate(kind, 164)["name_en"].empty()) << kind;
    }

    // Must exist before saveTaskSave runs, as the line checked below is written at trace level.
    const VerboseLog verbose;  // it reads trace lines
    engine::LogCapture log;
    const int diffs[5] = {1, 1, 1, -1, -1};
    const int texts[5] = {5, 77, 120, -1, -1};
    // The four numbers after the arrays are a level and its count, twice: level0 = 1 with 0, then
    // level1 = 2 with 0.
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
    // Counts the tabs whose difficulty is not -1: three of the five.
    EXPECT_EQ(DBHelper::getCurrTaskCnt(0), 3);
    EXPECT_EQ(DBHelper::getTaskSave(1)["level1"], "-1");  // only the kind's own row

    // The count reads the five tabs whatever order the tiers left them in.
    const int mixed[5] = {2, 2, 3, -1, -1};
    DBHelper::saveTaskSave(1, mixed, texts, 2, 1, 3, 0);
    EXPECT_EQ(DBHelper::getCurrTaskCnt(1), 3);
    // A missing row reads as five zeros. None of them is -1, so all five tabs count as tasks, and
    // a caller must not take this for an empty kind.
    EXPECT_EQ(DBHelper::getCurrTaskCnt(9), 5);  // a missing row reads as zeros
}

TEST_F(DBHelperTest, RememberedFormationRoundTripsInTheShippedTable)
{
    int formation[20];
    std::fill(formation, formation + 20, -1);
    // 0 is a real package id, which is why empty slots hold -1. It stands in two slots to show
    // that one id may be used more than once.
    formation[3] = 0;
    formation[7] = 1;
    formation[11] = 0;
    DBHelper::saveMemoryQuene(formation);
    const int* memory = DBHelper::getHeroMemory();
    EXPECT_TRUE(std::equal(formation, formation + 20, memory));
    DBHelper::OpenSaveDB();
    EXPECT_EQ(DBHelper::GetSingleData("select count(*) from hero_war_quene"), 20);  // updated, not appended
    DBHelper::CloseDB();

    // A hero appended to the roster afterwards is a valid id for the next formation.
    Tables::getTables()->addAHeroToPakcage(101, 2);
    // If the recall still went by the roster from before the addition, id 2 would lie past its end
    // and come back as -1.
    formation[15] = 2;
    DBHelper::saveMemoryQuene(formation);
    EXPECT_EQ(DBHelper::getHeroMemory()[15], 2);
}

TEST_F(DBHelperOddRowsTest, HeroIsLockedOnlyByAStoredMinusOne)
{
    // Only a stored -1 locks a hero. A stored 0 counts as unlocked, and so does an id such as 555
    // that nothing has locked.
    const struct {
        int heroId;
        bool unlocked;
    } cases[] = {{100, true}, {102, false}, {103, true}, {555, true}, {999, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(DBHelper::isUnlockHero(c.heroId), c.unlocked) << c.heroId;
    }
}

TEST_F(DBHelperOddRowsTest, EachSaveSlotReadsItsOwnColumn)
{
    // The three columns hold different values for the same city, so reading the wrong one cannot
    // go unnoticed. The slots 3 and -1 have no column and read as 0.
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1020), 2);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(1, 1020), 13);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(2, 1020), 23);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(3, 1020), 0);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(-1, 1020), 0);
}

TEST_F(DBHelperOddRowsTest, EnemyRowsAreWrittenAsIntegersOnly)
{
    // The second row carries SQL in its values. Each value is turned into a number before it is
    // written, so "1; drop table enemy_task" is stored as 1, "7 or 1=1" as 7 and "x" as 0.
    RowList rows = {
        {{"ids", "2"}, {"hero_id", "101"}, {"level", "3"}, {"quality", "4"}},
        {{"ids", "5"}, {"hero_id", "1; drop table enemy_task"}, {"level", "7 or 1=1"}, {"quality", "x"}},
    };
    DBHelper::saveTaskEnemyDate(rows);
    RowList stored = DBHelper::getTaskEnemyDate();
    // All 20 rows being there also shows that the table was not dropped.
    ASSERT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored[2]["hero_id"], "101");
    EXPECT_EQ(stored[2]["quality"], "4");
    EXPECT_EQ(stored[5]["hero_id"], "1");
    EXPECT_EQ(stored[5]["level"], "7");
    EXPECT_EQ(stored[5]["quality"], "0");
    // Had "7 or 1=1" reached the statement as text, the condition could have matched every row.
    // Row 6, which was not in the list, keeps its level.
    EXPECT_EQ(stored[6]["level"], "1");  // no other row was touched
}

TEST_F(DBHelperOddRowsTest, MissingFormationTableIsCreatedEmptyOnRecall)
{
    execOnSave("drop table hero_war_quene");
    // The recall itself makes the missing table and fills it with 20 rows of -1, so a damaged save
    // gives an empty formation instead of an error.
    const int* memory = DBHelper::getHeroMemory();
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(memory[slot], -1) << slot;
    }
    DBHelper::OpenSaveDB();
    EXPECT_TRUE(DBHelper::tableIsExist("hero_war_quene"));
    EXPECT_EQ(DBHelper::GetSingleData("select count(*) from hero_war_quene"), 20);
    DBHelper::CloseDB();
}

TEST_F(DBHelperOddRowsTest, FormationIsStoredEvenWhenItsTableHadToBeCreated)
{
    execOnSave("drop table hero_war_quene");
    int formation[20];
    for (int slot = 0; slot < 20; ++slot) {
        // Fills the last slot of each four: slots 3, 7, 11, 15 and 19 get the ids 0, 1, 2, 0 and
        // 1. All are within this roster's ids 0 to 2, so the recall returns them unchanged.
        formation[slot] = slot % 4 == 3 ? slot % 3 : -1;
    }
    // The table must be created and given its 20 rows before the slots are written, because
    // updating rows that do not exist would store nothing and report no error.
    DBHelper::saveMemoryQuene(formation);
    const int* memory = DBHelper::getHeroMemory();
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(memory[slot], formation[slot]) << slot;
    }
}

TEST_F(DBHelperOddRowsTest, RememberedIdsOutsideTheRosterReadAsEmptySlots)
{
    int formation[20];
    std::fill(formation, formation + 20, -1);
    formation[0] = 2;   // the last roster row
    formation[1] = 3;   // one past it
    formation[2] = 40;  // from a roster that is gone
    formation[3] = -7;
    // The ids are saved without complaint, and those outside 0 to 2 are replaced by -1 when the
    // formation is recalled.
    DBHelper::saveMemoryQuene(formation);
    // Starts after the save, so the line about id 40 must come from the recall.
    engine::LogCapture log;
    const int* memory = DBHelper::getHeroMemory();
    EXPECT_EQ(memory[0], 2);
    EXPECT_EQ(memory[1], -1);
    EXPECT_EQ(memory[2], -1);
    EXPECT_EQ(memory[3], -1);
    EXPECT_TRUE(log.contains("remembered package id 40 of slot 2"));
}

} // namespace
