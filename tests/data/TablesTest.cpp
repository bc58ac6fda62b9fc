/*
 * Checks what the game reads from its installed database and writes to its save, through Tables,
 * DBHelper, LevelInfo and HeroDate. Hero types are compared with rows that SQLite reads directly,
 * other tables with fixed numbers from the installed data. Tables is a shared cache over the save,
 * so the hiring tests reload it with refreshTablePackAllDate or drop it with destroyInstance to
 * compare cache and file. The player's level lives in GameConst and is passed into the look-ups;
 * tests that need level 2 call addExpUpdate first.
 */
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Classes/state/GameConst.h"
#include "Classes/heroes/HeroDate.h"
#include "Classes/data/LevelInfo.h"
#include "engine/base/Random.h"
#include "support/ShippedDataFixture.h"
#include "Classes/data/Tables.h"
#include "data/ReadFailure.h"
#include "engine/base/LogCapture.h"
#include "support/VerboseLog.h"

namespace {

using TablesTest = ShippedDataFixture;
// The small fixture files: texts longer than their buffers and flags other than 0 and 1, which
// the shipped content (checked by the data checker) never holds.
using TablesOddRowsTest = GameDataFixture;

// Every hero_basic row of the installed "game", read with SQLite itself rather than DBHelper.
RowList heroRowsOf(const std::string& file)
{
    RowList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "select * from hero_basic",
            [](void* out, int count, char** values, char** names) {
                RowMap row;
                for (int i = 0; i < count; ++i) {
                    // SQLite hands a NULL column over as a null pointer, from which a string must
                    // not be built; it becomes an empty text, which intOf and floatOf read as 0.
                    row[names[i]] = values[i] ? values[i] : "";
                }
                static_cast<RowList*>(out)->push_back(row);
                return 0;
            },
            &rows, nullptr);
    }
    // A failed open can still leave a handle that needs closing, so the close stands outside the
    // if; closing a null handle does nothing.
    sqlite3_close(db);
    return rows;
}

int intOf(RowMap& row, const char* column)
{
    return std::atoi(row[column].c_str());
}

// Parses as double and then narrows to float. The tests compare floats exactly, so this rounding
// has to match the way the cache fills its fields.
float floatOf(RowMap& row, const char* column)
{
    return static_cast<float>(std::strtod(row[column].c_str(), nullptr));
}

TEST_F(TablesTest, EveryShippedHeroTypeIsFoundWithEveryColumn)
{
    RowList rows = heroRowsOf((m_folder / "game").string());
    // heroRowsOf gives an empty list when the file cannot be opened; without this check the loop
    // below would then pass without comparing anything.
    ASSERT_EQ(rows.size(), 14u);
    Tables* tables = Tables::getTables();
    for (RowMap& row : rows) {
        const int id = intOf(row, "id");
        SCOPED_TRACE(id);
        const TableHerobasic* type = tables->getHeroBasic(id);
        EXPECT_EQ(type->id, id);
        EXPECT_EQ(type->name, row["name"]);
        EXPECT_EQ(type->life, intOf(row, "life"));
        EXPECT_EQ(type->life_coe, floatOf(row, "life_coe"));
        EXPECT_EQ(type->attack_min, intOf(row, "attack_min"));
        EXPECT_EQ(type->attack_min_coe, floatOf(row, "attack_min_coe"));
        EXPECT_EQ(type->attack_max, intOf(row, "attack_max"));
        EXPECT_EQ(type->attack_max_coe, floatOf(row, "attack_max_coe"));
        EXPECT_EQ(type->defense_type, intOf(row, "defense_type"));
        EXPECT_EQ(type->attack_type, intOf(row, "attack_type"));
        EXPECT_EQ(type->far_close, intOf(row, "far_close"));
        EXPECT_EQ(type->beat, intOf(row, "beat") != 0);
        // The record holds the stored speed times 30: a stored 2 reads as 60, a stored 3 as 90.
        EXPECT_EQ(type->move_speed, 30 * intOf(row, "move_speed"));
        EXPECT_EQ(type->attack_frequency, intOf(row, "attack_frequency"));
        EXPECT_EQ(type->attack_distance, intOf(row, "attack_distance"));
        EXPECT_EQ(type->hurt_distance, intOf(row, "hurt_distance"));
        EXPECT_EQ(type->knocking, floatOf(row, "knocking"));
        EXPECT_EQ(type->knock_hurt, floatOf(row, "knock_hurt"));
        EXPECT_EQ(type->dodge, floatOf(row, "dodge"));
        EXPECT_EQ(type->growup, floatOf(row, "growup"));
        EXPECT_EQ(type->price, intOf(row, "price"));
        EXPECT_EQ(type->price_1_coe, floatOf(row, "price_1_coe"));
        EXPECT_EQ(type->price_2_coe, floatOf(row, "price_2_coe"));
        EXPECT_EQ(type->price_level_coe, floatOf(row, "price_level_coe"));
    }
}

TEST_F(TablesTest, HeroTypeLookUpScalesTheSpeedAndFallsBackToTheFirstType)
{
    Tables* tables = Tables::getTables();
    // The last three ids have no type of their own and must give the first one, so a caller gets a
    // usable record instead of null.
    const struct {
        int heroId;
        const char* name;
        int speed;
    } cases[] = {{100, "solider", 60}, {104, "assassin", 90}, {405, "drake", 90}, {406, "dragon", 60},
                 {9999, "solider", 60}, {-1, "solider", 60}, {0, "solider", 60}};
    for (const auto& c : cases) {
        const TableHerobasic* type = tables->getHeroBasic(c.heroId);
        EXPECT_STREQ(type->name, c.name) << c.heroId;
        EXPECT_EQ(type->move_speed, c.speed) << c.heroId;
    }
    EXPECT_EQ(tables->getHeroBasic(9999)->id, 100);
    // The name points into the cache, so it outlives the record that carried it.
    const char* name = tables->getHeroBasic(102)->name;
    tables->getHeroBasic(103);
    EXPECT_STREQ(name, "archer");
}

TEST_F(TablesTest, RosterRowsCarryThePlayerLevelAndSafeIds)
{
    // 100 points of experience bring the player to level 2. The level goes into getHeroPackage as
    // the second argument and comes out as row->level.
    GameConst::shareConst()->addExpUpdate(100);
    Tables* tables = Tables::getTables();
    TableHeropackage* row = tables->getHeroPackage(1, GameConst::shareConst()->getTheGameLevel());
    EXPECT_EQ(row->package_id, 1);
    EXPECT_EQ(row->hero_id, 102);
    EXPECT_EQ(row->quality, 1);
    EXPECT_EQ(row->num, 3);
    EXPECT_EQ(row->level, 2);
    EXPECT_EQ(row->experience, 0);
    // The save starts with two rows, at indexes 0 and 1, so 2 is the first index past the end. An
    // index outside gives a record with hero_id -1 and num 0, which callers can test for.
    for (int outside : {2, 50, -1}) {
        TableHeropackage* empty = tables->getHeroPackage(outside, GameConst::shareConst()->getTheGameLevel());
        EXPECT_EQ(empty->hero_id, -1) << outside;
        EXPECT_EQ(empty->num, 0) << outside;
    }
}

TEST_F(TablesTest, AddingAHeroKeepsEveryPackageId)
{
    Tables* tables = Tables::getTables();
    // A copy, because the hire below changes the member. Rows are addressed by their index, so a
    // hire must append: if it moved the old rows, a package id held elsewhere would name another
    // hero.
    const RowList before = tables->m_vecHeroPackage;
    tables->addAHeroToPakcage(101, 2);
    ASSERT_EQ(tables->m_vecHeroPackage.size(), 3u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(tables->m_vecHeroPackage[i], before[i]) << i;
    }
    EXPECT_EQ(tables->getHeroPackage(2, GameConst::shareConst()->getTheGameLevel())->hero_id, 101);
    EXPECT_EQ(tables->getHeroPackage(2, GameConst::shareConst()->getTheGameLevel())->quality, 2);
    EXPECT_EQ(tables->getHeroPackage(2, GameConst::shareConst()->getTheGameLevel())->num, 1);
    EXPECT_NE(tables->m_vecHeroPackage[2]["id"], "0");  // the key the next existence test reads

    tables->addAHeroToPakcage(101, 2);
    ASSERT_EQ(tables->m_vecHeroPackage.size(), 3u);
    EXPECT_EQ(tables->getHeroPackage(2, GameConst::shareConst()->getTheGameLevel())->num, 2);
    tables->addAHeroToPakcage(101, 3);  // same type, other quality: a row of its own
    // Type 100 of quality 1 is row 0 of the starting save, so its num goes from 4 to 5 and the
    // list stays at four rows.
    tables->addAHeroToPakcage(100, 1);
    ASSERT_EQ(tables->m_vecHeroPackage.size(), 4u);
    EXPECT_EQ(tables->getHeroPackage(0, GameConst::shareConst()->getTheGameLevel())->num, 5);
    EXPECT_EQ(tables->getHeroPackage(1, GameConst::shareConst()->getTheGameLevel())->num, 3);
    EXPECT_EQ(tables->getHeroPackage(3, GameConst::shareConst()->getTheGameLevel())->quality, 3);

    Tables::destroyInstance();  // what the cache showed is what the file holds
    EXPECT_EQ(Tables::getTables()->m_vecHeroPackage.size(), 4u);
    EXPECT_EQ(Tables::getTables()->getHeroPackage(2, GameConst::shareConst()->getTheGameLevel())->num, 2);
}

// A hire reads back only the rows it changed; the cache must then be what a whole reload gives,
// ids with gaps and a type held in two rows (an old save's) included.
TEST_F(TablesTest, AddingAHeroLeavesTheCacheAsAWholeReloadWould)
{
    // Type 102 of quality 2 stands in ids 2 and 5, and ids 3, 4 and 6 are free, so a position in
    // the cache does not follow from an id.
    execOnSave("DELETE FROM hero_package;"
               "INSERT INTO hero_package (id, hero_id, quality, num) VALUES "
               "(1, 100, 1, 4), (2, 102, 2, 1), (5, 102, 2, 3), (7, 103, 1, 2);");
    Tables* tables = Tables::getTables();
    tables->refreshTablePackAllDate();
    const struct {
        int heroId, quality;
    } adds[] = {{102, 2}, {104, 4}, {100, 1}, {104, 4}, {105, 5}, {103, 1}};
    for (const auto& add : adds) {
        ASSERT_TRUE(tables->addAHeroToPakcage(add.heroId, add.quality)) << add.heroId;
        // The copy keeps what the hire left in the cache; the reload then overwrites the member,
        // and the two must be equal in content and order.
        const RowList kept = tables->m_vecHeroPackage;
        tables->refreshTablePackAllDate();
        EXPECT_EQ(kept, tables->m_vecHeroPackage) << "after adding " << add.heroId << " of quality " << add.quality;
    }
    // Four rows at the start, plus one for 104 and one for 105; the other hires raise a count.
    EXPECT_EQ(tables->m_vecHeroPackage.size(), 6u);
}

// A read the file refuses (busy, locked by a second game) is a failure, never a row of zeros.
TEST_F(TablesTest, AReadThatFailsIsNoRowOfZeros)
{
    {
        ReadFailure refusal("employ");
        EXPECT_FALSE(DBHelper::getTableEmployDate().has_value());
        EXPECT_FALSE(DBHelper::getEmployFlag().has_value());
    }
    {
        ReadFailure refusal("hero_basic");
        EXPECT_FALSE(DBHelper::getEmployDetailInfo(100, 1, 1).has_value());
    }
    {
        ReadFailure refusal("hero_package");
        DBHelper::OpenSaveDB();
        EXPECT_FALSE(Tables::heroAddedStatement(100, 1).has_value());
        DBHelper::CloseDB();
        EXPECT_FALSE(Tables::getTables()->addAHeroToPakcage(100, 1));
    }
    // Still the two starting rows with 4 + 3 = 7 heroes: a hire that took the failed read for a
    // missing row would have inserted a third.
    EXPECT_EQ(rowOfSave("SELECT count(*) AS n, sum(num) AS s FROM hero_package"), (RowMap{{"n", "2"}, {"s", "7"}}))
        << "no second row of a hero type that was already owned";
    EXPECT_TRUE(Tables::getTables()->addAHeroToPakcage(100, 1));
    EXPECT_EQ(rowOfSave("SELECT num FROM hero_package WHERE hero_id = 100")["num"], "5");
}

TEST_F(TablesTest, AHeroCountAtTheLargestIntStaysThere)
{
    // One below the largest 32-bit int. The first hire reaches 2147483647 and the second must stay
    // there; SQLite stores 64-bit integers, so the column itself would accept 2147483648, which no
    // longer fits an int.
    execOnSave("UPDATE hero_package SET num = 2147483646 WHERE hero_id = 100");
    for (const char* expected : {"2147483647", "2147483647"}) {
        ASSERT_TRUE(Tables::getTables()->addAHeroToPakcage(100, 1));
        EXPECT_EQ(rowOfSave("SELECT num FROM hero_package WHERE hero_id = 100")["num"], expected);
    }
    EXPECT_EQ(Tables::getTables()->getHeroPackage(0, 1)->num, 2147483647);
}

TEST_F(TablesTest, SingleRowLookUps)
{
    Tables* tables = Tables::getTables();
    const struct {
        int slot;
        int heroId;
        int level;
        int quality;
    } slots[] = {{3, 404, 9, 2}, {0, 401, 9, 3}, {1, -1, -1, -1}, {19, 404, 9, 2}, {25, 0, 0, 0}};
    for (const auto& c : slots) {
        // There are two kinds of nothing: slot 1 lies between filled slots and reads -1 in the
        // three fields, slot 25 lies past them and reads zeros.
        TableLevel* enemy = tables->getTableLevel(c.slot, 1090);
        EXPECT_EQ(enemy->hero_id, c.heroId) << c.slot;
        EXPECT_EQ(enemy->level, c.level) << c.slot;
        EXPECT_EQ(enemy->quality, c.quality) << c.slot;
    }
    EXPECT_EQ(tables->getTableLevel(0, 9999)->hero_id, 0);  // the home castle has no army

    const TABLE_TASK task = tables->getTableTask(7);
    EXPECT_EQ(task.ids, 7);
    EXPECT_EQ(task.hero_id, -1);

    const TABLE_TALENT_CITY coins = tables->getTableTalentCity(6);
    EXPECT_EQ(coins.expend_coin, 2000);
    EXPECT_EQ(coins.expend_diamond, 0);
    EXPECT_EQ(coins.next_talent, 7);
    EXPECT_STREQ(coins.description_en, "Unlock tasks of Prometheus: the titan offers his own tasks, fought against rebel heroes.");
    EXPECT_EQ(coins.talent_id2, 6);
    const TABLE_TALENT_CITY diamonds = tables->getTableTalentCity(1);
    EXPECT_EQ(diamonds.expend_coin, 0);
    EXPECT_EQ(diamonds.expend_diamond, 20);
    EXPECT_EQ(diamonds.next_talent, -1);

    EXPECT_EQ(tables->getTalentCityStatus(0), 1);
    EXPECT_EQ(tables->getTalentCityStatus(1), 0);
    // An id without a status reads 0, the same as talent 1, so the status alone does not tell
    // whether the id exists.
    EXPECT_EQ(tables->getTalentCityStatus(42), 0);
    tables->saveTalentCityStatus(3, 2);
    EXPECT_EQ(tables->getTalentCityStatus(3), 2);
    EXPECT_EQ(tables->getTalentCityStatus(2), 1);
}

TEST_F(TablesTest, CityListFallsBackToTheFirstCity)
{
    LevelInfo* levels = LevelInfo::create();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->m_vecLevel.size(), 16u);
    // 9999 is a city of its own with zeros after its tax, while 31337 is no known id and gives the
    // values of 1000.
    const struct {
        int levelId;
        const char* city;
        const char* power;
        int tax, takeCoin, takeTime, getCoin, getDiamond, getExp, difficulty;
    } cases[] = {
        {1000, "Brackenford", "Goblin Clans", 150, 200, 5, 600, 3, 150, 1},
        {1090, "Emberfall", "Drake Riders", 900, 1600, 10, 4500, 10, 4600, 5},
        {1140, "Obsidian Throne", "Elder Dragon", 2000, 4000, 15, 10000, 20, 12000, 8},
        {9999, "Highmoor Castle", "Your Realm", 300, 0, 0, 0, 0, 0, 0},
        {31337, "Brackenford", "Goblin Clans", 150, 200, 5, 600, 3, 150, 1},
    };
    for (const auto& c : cases) {
        const VerboseLog verbose;  // it reads trace lines
        // One capture for each case, so a difficulty logged for an earlier city cannot satisfy the
        // check: the first and the last case both expect 1.
        engine::LogCapture log;
        auto date = levels->getLevelDateById(c.levelId);
        EXPECT_STREQ(date->name_city_en, c.city) << c.levelId;
        EXPECT_STREQ(date->name_power_en, c.power) << c.levelId;
        EXPECT_GT(std::strlen(date->introduce_en), 40u) << c.levelId;
        EXPECT_EQ(date->tax, c.tax) << c.levelId;
        EXPECT_EQ(date->take_coin, c.takeCoin) << c.levelId;
        EXPECT_EQ(date->take_time, c.takeTime) << c.levelId;
        EXPECT_EQ(date->get_coin, c.getCoin) << c.levelId;
        EXPECT_EQ(date->get_diamond, c.getDiamond) << c.levelId;
        EXPECT_EQ(date->get_exp, c.getExp) << c.levelId;
        EXPECT_EQ(date->m_nLevelDifficulty, c.difficulty) << c.levelId;
        EXPECT_TRUE(log.contains("date->m_nLevelDifficulty = " + std::to_string(c.difficulty))) << c.levelId;
    }
}

TEST_F(TablesTest, OfferRecordRoundTripsIntoTheOneRow)
{
    TABLE_SAVE_EMPLOY offers = {7, 1, 2, 100, 1, 101, 2, -1, 3, 105, 4, 106, 5};
    DBHelper::saveTableEmployDate(offers);
    const TABLE_SAVE_EMPLOY read = DBHelper::getTableEmployDate().value();
    // The record went in with id 7 and comes back with id 1, so the expected copy is adjusted
    // before the comparison.
    offers.save_id = 1;
    // Compares the bytes of the whole record, padding included; a new member that brings padding
    // or a pointer would need a comparison field by field.
    EXPECT_EQ(std::memcmp(&read, &offers, sizeof offers), 0);
    EXPECT_EQ(read.employ_relist, 1);
    EXPECT_EQ(read.employ_flag, 2);
    EXPECT_EQ(DBHelper::getEmployFlag().value(), 2);
    EXPECT_EQ(rowOfSave("select count(*) as n from employ")["n"], "1");

    execOnSave("delete from employ");
    // A missing row is not a failed read: the optional holds a record with save_id 1 and the other
    // checked fields at 0, where a refused read gives an empty optional.
    const TABLE_SAVE_EMPLOY none = DBHelper::getTableEmployDate().value();
    EXPECT_EQ(none.save_id, 1);
    EXPECT_EQ(none.employ_flag, 0);
    EXPECT_EQ(none.employ_relist, 0);
    EXPECT_EQ(none.employ_tab0, 0);
    EXPECT_EQ(DBHelper::getEmployFlag().value(), 0);
}

TEST_F(TablesTest, OfferDetailsComputeAtThePlayerLevel)
{
    GameConst* state = GameConst::shareConst();
    state->addExpUpdate(100);  // level 2
    const EMPLOY_DETAIL_INFO footman = DBHelper::getEmployDetailInfo(100, 3, GameConst::shareConst()->getTheGameLevel()).value();
    EXPECT_EQ(footman.hero_id, 100);
    EXPECT_EQ(footman.level, 2);
    // Checked against GameConst, to show which arguments are used, and then against the number
    // itself, which would catch a change of the formula: 129 * 1.55 = 199.95 is cut to 199. The
    // last argument is 1 for a close unit and 0 for a ranged one.
    EXPECT_EQ(footman.life, state->getHeroLife(120, 4.0f, 3, 2, 1));
    EXPECT_EQ(footman.life, 199);  // int(int(121 + 4.0 * 2) * 1.55)
    EXPECT_EQ(footman.attack_min, state->getAttack(14, 0.6f, 3, 2, 1));
    EXPECT_EQ(footman.attack_max, state->getAttack(20, 0.9f, 3, 2, 1));
    EXPECT_EQ(footman.attack_type, 2);
    EXPECT_EQ(footman.defense_type, 2);
    EXPECT_EQ(footman.price, 100);
    EXPECT_FLOAT_EQ(footman.price_level_coe, 0.5f);
    EXPECT_STREQ(footman.hero_name_en, "Footman");
    EXPECT_STREQ(footman.hero_name_cn, "步兵");
    EXPECT_EQ(std::strncmp(footman.hero_introduce_en, "A sworn soldier of the free towns.", 34), 0);

    const EMPLOY_DETAIL_INFO archer = DBHelper::getEmployDetailInfo(102, 1, GameConst::shareConst()->getTheGameLevel()).value();
    EXPECT_EQ(archer.life, state->getHeroLife(70, 2.4f, 1, 2, 0));  // ranged: two points a level

    // An offer without a hero, id -1, gives a blank record that keeps the requested quality. It
    // still holds a value, unlike a refused read.
    const EMPLOY_DETAIL_INFO empty = DBHelper::getEmployDetailInfo(-1, 4, GameConst::shareConst()->getTheGameLevel()).value();
    EXPECT_EQ(empty.hero_id, -1);
    EXPECT_EQ(empty.quality, 4);
    EXPECT_STREQ(empty.hero_name_en, "");
    EXPECT_EQ(empty.price, 0);
    EXPECT_FLOAT_EQ(empty.price_1_coe, 0.0f);
}

TEST_F(TablesTest, HeroRecordsOfTheThreeSides)
{
    HeroDate* owned = HeroDate::createDateToHeroPackage(0);
    EXPECT_EQ(owned->getTableId(), 0);
    EXPECT_EQ(owned->getHeroId(), 100);
    EXPECT_EQ(owned->getNums(), 4);
    EXPECT_STREQ(owned->getName(), "solider");
    EXPECT_EQ(owned->getLife(), 120);  // quality 1, level 1: the base life exactly
    EXPECT_EQ(owned->getSpeed(), 60);
    EXPECT_EQ(owned->getBattleValueS(), 60);  // close unit, level 1, quality 1
    HeroDate* archer = HeroDate::createDateToHeroPackage(1);
    EXPECT_EQ(archer->getHeroId(), 102);
    EXPECT_EQ(archer->getAttackDistance(), 320);
    EXPECT_EQ(archer->getBattleValueS(), 10);  // ranged

    HeroDate* enemy = HeroDate::createDateByLevelId(Tables::getTables()->getTableLevel(3, 1090));
    EXPECT_EQ(enemy->getTableId(), 3);
    EXPECT_EQ(enemy->getHeroId(), 404);
    EXPECT_EQ(enemy->getLevel(), 9);
    EXPECT_EQ(enemy->getBattleValue(), 9 + 2 + 9);
    EXPECT_EQ(enemy->getBattleValueS(), 70);  // the stone guard fights close
    EXPECT_EQ(enemy->getLife(), GameConst::shareConst()->getHeroLife(190, 6.0f, 2, 9, 1));

    // The order here is type, level, quality, while getAttack and getHeroLife take quality before
    // level: hence 4, 5 in this call and 5, 4 in the one below.
    HeroDate* task = HeroDate::createDateByTask(400, 4, 5);
    EXPECT_EQ(task->getTableId(), 0);
    EXPECT_EQ(task->getNums(), 1);
    EXPECT_EQ(task->getBattleValue(), 35);
    EXPECT_EQ(task->getAttackMin(), GameConst::shareConst()->getAttack(10, 0.5f, 5, 4, 1));
    // Life is not held at 0: taking five points more than it has leaves -5, so a test for death
    // has to ask for 0 or less.
    task->hurtLife(task->getLife() + 5);
    EXPECT_EQ(task->getLife(), -5);
}

TEST_F(TablesTest, AttackRollStaysWithinItsRange)
{
    HeroDate* hero = HeroDate::createDateByTask(101, 3, 2);
    // With equal ends a single value would set both flags below and prove nothing about the range.
    ASSERT_LT(hero->getAttackMin(), hero->getAttackMax());
    bool sawMin = false;
    bool sawMax = false;
    // Both ends must come up, which a range that leaves out its top would miss. With ten equally
    // likely values, one given end stays away for 2000 rolls with a chance of 0.9 to the power of
    // 2000, as good as none.
    for (int i = 0; i < 2000; ++i) {
        const int roll = hero->getAttack();
        ASSERT_GE(roll, hero->getAttackMin());
        ASSERT_LE(roll, hero->getAttackMax());
        sawMin = sawMin || roll == hero->getAttackMin();
        sawMax = sawMax || roll == hero->getAttackMax();
    }
    EXPECT_TRUE(sawMin && sawMax);

    // The largest draw is the top of the range, for heroes of every quality and many levels.
    {
        // Holds the draws at the largest value, so the top is checked directly instead of waiting
        // for chance. A roll that rounded up here would pass the maximum.
        const engine::Random::FixedDraws largest(engine::Random::kLargestDraw);
        for (int heroId : {100, 101, 104, 106}) {
            for (int quality = 1; quality <= 5; ++quality) {
                for (int level = 1; level <= 15; level += 7) {
                    HeroDate* top = HeroDate::createDateByTask(heroId, level, quality);
                    EXPECT_EQ(top->getAttack(), top->getAttackMax()) << heroId << " level " << level << " quality " << quality;
                }
            }
        }
    }

    // Base values, coefficients, level and quality are set first, because setAttackMin and
    // setAttackMax without an argument work out the range from them. With no growth, at level 1
    // and quality 1, both ends are 9.
    hero->setAttackMinBasic(9);
    hero->setAttackMaxBasic(9);
    hero->setAttackMinCoe(0.0f);
    hero->setAttackMaxCoe(0.0f);
    hero->setLevel(1);
    hero->setQuality(1);
    hero->setAttackMin();
    hero->setAttackMax();
    // A range of a single value must still give a roll, 9 each time.
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(hero->getAttack(), 9);
    }
}


TEST_F(TablesOddRowsTest, FlagsAreTrueWhenNotZero)
{
    Tables* tables = Tables::getTables();
    // A comparison with 1 would read this flag as false, so the stored number has to be tested
    // against 0.
    EXPECT_TRUE(tables->getHeroBasic(100)->beat);  // stored 5
    EXPECT_FALSE(tables->getHeroBasic(101)->beat);
}

TEST_F(TablesOddRowsTest, TextsLongerThanTheirBuffersAreCut)
{
    // 99 characters and the closing zero fill a buffer of 100, and the 499 below one of 500.
    // strlen counts up to that zero, so the cut text has to be terminated.
    EXPECT_EQ(std::strlen(DBHelper::getEmployDetailInfo(106, 1, GameConst::shareConst()->getTheGameLevel()).value().hero_name_en), 99u);  // 150 stored
    const TABLE_TALENT_CITY talent = Tables::getTables()->getTableTalentCity(7);
    EXPECT_EQ(std::strlen(talent.description_en), 499u);  // 600 stored
    EXPECT_EQ(talent.expend_coin, 8000);
}

} // namespace
