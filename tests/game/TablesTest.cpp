/*
 * Checks the records that Tables, LevelInfo, HeroDate and DBHelper build from database rows: type
 * conversion, cut texts, values computed from level and quality, and what is returned when no row
 * fits. Lookups answer with a usable record instead of null, but the fallback differs: the first
 * row for hero types and cities, -1 for roster ids, zeros for enemy slots. The player level in
 * GameConst feeds roster rows and offers, so tests that depend on it raise it first.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "GameConst.h"
#include "GameDataFixture.h"
#include "HeroDate.h"
#include "LevelInfo.h"
#include "Tables.h"
#include "engine/base/Log.h"

namespace {

using TablesTest = GameDataFixture;

TEST_F(TablesTest, HeroTypeLookUpConvertsAndFallsBackToTheFirstType)
{
    Tables* tables = Tables::getTables();
    TableHerobasic* pikeman = tables->getHeroBasic(100);
    EXPECT_STREQ(pikeman->name, "pikeman");
    EXPECT_EQ(pikeman->move_speed, 60);
    EXPECT_TRUE(pikeman->beat);  // stored 5
    EXPECT_FLOAT_EQ(pikeman->life_coe, 2.5f);
    EXPECT_FLOAT_EQ(pikeman->price_level_coe, 0.25f);
    EXPECT_FALSE(tables->getHeroBasic(101)->beat);

    TableHerobasic* missing = tables->getHeroBasic(9999);
    EXPECT_EQ(missing->id, 100);
    EXPECT_STREQ(missing->name, "pikeman");
}

TEST_F(TablesTest, RosterRowsCarryThePlayerLevelAndSafeIds)
{
    // Exactly 100 experience completes level 1, so the row below reads level 2, the player's
    // level.
    GameConst::shareConst()->addExpUpdate(100);
    Tables* tables = Tables::getTables();
    TableHeropackage* row = tables->getHeroPackage(1);
    EXPECT_EQ(row->package_id, 1);
    EXPECT_EQ(row->hero_id, 101);
    EXPECT_EQ(row->quality, 2);
    EXPECT_EQ(row->num, 1);
    EXPECT_EQ(row->level, 2);
    EXPECT_EQ(row->experience, 0);
    // The roster holds ids 0 to 2, so 3 is the first one past the end. Callers recognise the empty
    // record by hero_id -1.
    for (int outside : {3, 50, -1}) {
        TableHeropackage* empty = tables->getHeroPackage(outside);
        EXPECT_EQ(empty->hero_id, -1) << outside;
        EXPECT_EQ(empty->num, 0) << outside;
    }
}

TEST_F(TablesTest, AddingAHeroKeepsEveryPackageId)
{
    Tables* tables = Tables::getTables();
    // A copy is needed, because adding a hero changes the member vector that it is compared with.
    const RowList before = tables->m_vecHeroPackage;
    // A package id is the row's index, so new rows go to the end. Hero 101 already has a row of
    // quality 2, but quality 3 needs its own; hero and quality must both match before a count is
    // raised, as the second call does at index 3 and hero 100 with quality 1 does at index 0.
    tables->addAHeroToPakcage(101, 3);
    ASSERT_EQ(tables->m_vecHeroPackage.size(), 4u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(tables->m_vecHeroPackage[i], before[i]) << i;
    }
    EXPECT_EQ(tables->getHeroPackage(3)->hero_id, 101);
    EXPECT_EQ(tables->getHeroPackage(3)->num, 1);

    tables->addAHeroToPakcage(101, 3);
    ASSERT_EQ(tables->m_vecHeroPackage.size(), 4u);
    EXPECT_EQ(tables->getHeroPackage(3)->num, 2);
    tables->addAHeroToPakcage(100, 1);
    EXPECT_EQ(tables->getHeroPackage(0)->num, 3);
}

TEST_F(TablesTest, SingleRowLookUps)
{
    Tables* tables = Tables::getTables();
    const struct {
        int slot;
        int heroId;
        int level;
        int quality;
    } slots[] = {{3, 101, 4, 2}, {0, 100, 4, 1}, {5, -1, -1, -1}, {25, 0, 0, 0}};
    for (const auto& c : slots) {
        TableLevel* enemy = tables->getTableLevel(c.slot, 1090);
        EXPECT_EQ(enemy->hero_id, c.heroId) << c.slot;
        EXPECT_EQ(enemy->level, c.level) << c.slot;
        EXPECT_EQ(enemy->quality, c.quality) << c.slot;
    }
    const TABLE_TASK task = tables->getTableTask(7);
    EXPECT_EQ(task.ids, 7);
    EXPECT_EQ(task.hero_id, 400);

    const TABLE_TALENT_CITY talent = tables->getTableTalentCity(7);
    EXPECT_EQ(talent.expend_coin, 8000);
    EXPECT_EQ(talent.next_talent, -1);
    EXPECT_EQ(std::strlen(talent.description_en), 499u);
    EXPECT_EQ(talent.talent_id2, 7);

    EXPECT_EQ(tables->getTalentCityStatus(0), 2);
    // An unknown talent reads 0, the same as one stored with state 0.
    EXPECT_EQ(tables->getTalentCityStatus(42), 0);
    tables->saveTalentCityStatus(3, 1);
    EXPECT_EQ(tables->getTalentCityStatus(3), 1);
}

TEST_F(TablesTest, CityListFallsBackToTheFirstCity)
{
    LevelInfo* levels = LevelInfo::create();
    ASSERT_NE(levels, nullptr);
    // Capturing starts after create(), so the difficulty line has to come from the lookup itself.
    engine::LogCapture log;
    auto date = levels->getLevelDateById(1090);
    EXPECT_STREQ(date->name_city_en, "Dunmere");
    EXPECT_EQ(date->take_time, 8);
    EXPECT_EQ(date->m_nLevelDifficulty, 5);
    EXPECT_TRUE(log.contains("date->m_nLevelDifficulty = 5"));
    EXPECT_STREQ(levels->getLevelDateById(31337)->name_city_en, "Ashford");
}

TEST_F(TablesTest, OfferRecordRoundTripsIntoTheOneRow)
{
    TABLE_SAVE_EMPLOY offers = {7, 1, 2, 100, 1, 101, 2, -1, 3, 105, 4, 106, 5};
    DBHelper::saveTableEmployDate(offers);
    const TABLE_SAVE_EMPLOY read = DBHelper::getTableEmployDate();
    // The record was saved with id 7 but goes into row 1, so the expected copy takes that id
    // before the whole-record comparison.
    offers.save_id = 1;
    // Comparing bytes covers the fields that are not named below as well; it holds only while the
    // record has no padding and no pointers.
    EXPECT_EQ(std::memcmp(&read, &offers, sizeof offers), 0);
    EXPECT_EQ(read.employ_relist, 1);
    EXPECT_EQ(read.employ_flag, 2);
    EXPECT_EQ(DBHelper::getEmployFlag(), 2);
    EXPECT_EQ(rowOfSave("select count(*) as n from employ")["n"], "1");

    execOnSave("delete from employ");
    const TABLE_SAVE_EMPLOY none = DBHelper::getTableEmployDate();
    EXPECT_EQ(none.employ_flag, 0);
    EXPECT_EQ(none.employ_tab0, 0);
    EXPECT_EQ(DBHelper::getEmployFlag(), 0);
}

TEST_F(TablesTest, OfferDetailsComputeAtThePlayerLevelAndCutTexts)
{
    GameConst::shareConst()->addExpUpdate(100);  // level 2
    const EMPLOY_DETAIL_INFO pikeman = DBHelper::getEmployDetailInfo(100, 3);
    EXPECT_EQ(pikeman.level, 2);
    // The arguments run base, coefficient, quality, level: 3 is the quality passed in and 2 the
    // player's level. The attack checks use the same order.
    EXPECT_EQ(pikeman.life, GameConst::shareConst()->getHeroLife(100, 2.5f, 3, 2, 1));
    EXPECT_EQ(pikeman.life, 164);  // int(int(101 + 2.5 * 2) * 1.55)
    EXPECT_EQ(pikeman.attack_min, GameConst::shareConst()->getAttack(10, 1.5f, 3, 2, 1));
    EXPECT_EQ(pikeman.attack_max, GameConst::shareConst()->getAttack(20, 2.0f, 3, 2, 1));
    EXPECT_EQ(pikeman.attack_type, 1);
    EXPECT_EQ(pikeman.defense_type, 3);
    EXPECT_EQ(pikeman.price, 100);
    EXPECT_FLOAT_EQ(pikeman.price_2_coe, 2.0f);
    EXPECT_STREQ(pikeman.hero_name_cn, "枪兵");

    // The name is cut to 99 characters and still ends with a terminator, or strlen would run on.
    EXPECT_EQ(std::strlen(DBHelper::getEmployDetailInfo(106, 1).hero_name_en), 99u);

    // Hero id -1 stands for an empty offer: the id and quality are handed back, and the texts and
    // numbers checked here stay empty or zero.
    const EMPLOY_DETAIL_INFO empty = DBHelper::getEmployDetailInfo(-1, 4);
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
    EXPECT_EQ(owned->getNums(), 2);
    EXPECT_STREQ(owned->getName(), "pikeman");
    EXPECT_EQ(owned->getLife(), 100);  // quality 1, level 1: the base life exactly
    EXPECT_EQ(owned->getSpeed(), 60);
    EXPECT_EQ(owned->getBattleValueS(), 60);  // close unit, level 1, quality 1

    HeroDate* enemy = HeroDate::createDateByLevelId(Tables::getTables()->getTableLevel(3, 1090));
    EXPECT_EQ(enemy->getTableId(), 3);
    EXPECT_EQ(enemy->getLevel(), 4);
    EXPECT_EQ(enemy->getBattleValue(), 4 + 2 + 9);
    EXPECT_EQ(enemy->getBattleValueS(), 15);  // ranged

    HeroDate* task = HeroDate::createDateByTask(400, 4, 5);
    EXPECT_EQ(task->getTableId(), 0);
    EXPECT_EQ(task->getNums(), 1);
    EXPECT_EQ(task->getBattleValue(), 35);
    // The record was created with level 4 before quality 5, but getAttack takes quality before
    // level, so the two numbers swap places here.
    EXPECT_EQ(task->getAttackMin(), GameConst::shareConst()->getAttack(12, 1.5f, 5, 4, 1));
    // Life is not held at zero: damage of 5 more than what is left gives -5, so code that tests
    // for death has to accept negative values.
    task->hurtLife(task->getLife() + 5);
    EXPECT_EQ(task->getLife(), -5);
}

TEST_F(TablesTest, AttackRollStaysWithinItsRange)
{
    HeroDate* hero = HeroDate::createDateByTask(101, 3, 2);
    // With equal ends, one roll would satisfy both flags and the test would not show that the two
    // ends can be reached.
    ASSERT_LT(hero->getAttackMin(), hero->getAttackMax());
    bool sawMin = false;
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        const int roll = hero->getAttack();
        ASSERT_GE(roll, hero->getAttackMin());
        ASSERT_LE(roll, hero->getAttackMax());
        sawMin = sawMin || roll == hero->getAttackMin();
        sawMax = sawMax || roll == hero->getAttackMax();
    }
    EXPECT_TRUE(sawMin && sawMax);

    // A zero coefficient with level 1 and quality 1 leaves the base value, so both ends become 9
    // and the roll must cope with a range of a single number.
    hero->setAttackMinBasic(9);
    hero->setAttackMaxBasic(9);
    hero->setAttackMinCoe(0.0f);
    hero->setAttackMaxCoe(0.0f);
    hero->setLevel(1);
    hero->setQuality(1);
    // These two calls take no value and recompute the limits from the fields set above, so they
    // have to come after those setters.
    hero->setAttackMin();
    hero->setAttackMax();
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(hero->getAttack(), 9);
    }
}

} // namespace
