/*
 * Checks how the saved roster becomes the objects the game works with: HeroManager's sorted
 * arrays, HeroInfo's plain copies, and the units ready for battle that HeroPackage builds. The
 * rows come from Tables, so a test that changes the roster does so through Tables or writes to the
 * save database and refreshes, and only then creates or reinitialises the object that reads them.
 */
#include "BattleTestSupport.h"

#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "Classes/heroes/HeroInfo.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/heroes/HeroPackage.h"
#include "Classes/data/Tables.h"

using namespace battletest;

namespace {

// The shipped starting roster: package 0 holds 4 footmen, package 1 holds 3 archers, quality 1.
class RosterTest : public BattleTest {
protected:
    // Writes to the save database directly and then refreshes the tables, which would otherwise
    // still hold the rows read earlier. The function returns void because ASSERT_EQ requires it.
    static void runOnSave(const std::string& sql)
    {
        DBHelper::OpenSaveDB();
        ASSERT_EQ(DBHelper::excute(sql), 0) << sql;
        DBHelper::CloseDB();
        Tables::getTables()->refreshTablePackAllDate();
    }
};

} // namespace

// The new archer has quality 2, so it gets a row of its own beside the quality 1 archers, which
// makes three rows. Its battle value of 12 beats their 10 and puts it first. By attack type, both
// archer rows land in the puncture array and the footman in the normal one.
TEST_F(RosterTest, ArraysHoldEveryRowByAttackTypeSortedByBattleValue)
{
    Tables::getTables()->addAHeroToPakcage(102, 2);
    HeroManager* manager = HeroManager::shareManager();
    HeroDateArray& all = manager->getArrayAllHeroes();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->getHeroId(), 102);
    EXPECT_EQ(all[0]->getQuality(), 2);
    EXPECT_EQ(all[0]->getBattleValue(), 1 + 2 + 9);
    EXPECT_EQ(&manager->getArrayAllHeroes(), &all) << "the same array each time";
    EXPECT_EQ(manager->getArrayPunctureHeroes().size(), 2u);
    ASSERT_EQ(manager->getArrayNormalHeroes().size(), 1u);
    EXPECT_EQ(manager->getArrayNormalHeroes()[0]->getHeroId(), 100);
    EXPECT_TRUE(manager->getArrayMagicHeroes().empty());

    // Sorts a copy, so the manager's shared array keeps its order. The other sorting adds 50 for
    // close units, which lifts the footman above the archer's 12.
    HeroDateArray bySum = all;
    HeroManager::sortHeroesByBattleValueS(bySum);
    EXPECT_EQ(bySum[0]->getHeroId(), 100) << "close units count 50 more";
}

// The manager's arrays are a snapshot: after a recruit, init() has to be called to rebuild them.
// It also sets m_nShowCount back to 0.
TEST_F(RosterTest, ReinitialisingAfterARecruitShowsTheNewHeroAndRestartsTheCount)
{
    HeroManager* manager = HeroManager::shareManager();
    manager->m_nShowCount = 3;
    Tables::getTables()->addAHeroToPakcage(103, 1);
    manager->init();
    EXPECT_EQ(manager->m_nShowCount, 0);
    EXPECT_EQ(manager->getArrayAllHeroes().size(), 3u);
    ASSERT_EQ(manager->getArrayMagicHeroes().size(), 1u);
    EXPECT_EQ(manager->getArrayMagicHeroes()[0]->getHeroId(), 103);
}

// A new HeroInfo is empty, marked by the id -1, and a negative package id leaves it so. Package 1
// then fills it with the 3 archers. The lock is separate from the content: copying into a locked
// object works, and clearInfo() empties the values but leaves it locked.
TEST_F(RosterTest, HeroInfoCopiesARosterHeroAndEmptiesAgain)
{
    HeroInfo* info = HeroInfo::create();
    EXPECT_EQ(info->getHeroID(), -1);
    EXPECT_EQ(info->getTypeAttack(), 2);
    EXPECT_EQ(info->getTypeDefense(), 1);
    EXPECT_FALSE(info->isInit());
    info->initVariable(-1);
    EXPECT_FALSE(info->isInit());
    info->initVariable(1);
    EXPECT_TRUE(info->isInit());
    EXPECT_EQ(info->getPackageID(), 1);
    EXPECT_EQ(info->getHeroID(), 102);
    EXPECT_EQ(info->getNums(), 3);
    EXPECT_EQ(info->getBattleValue(), 10);
    EXPECT_GT(info->getLife(), 0);
    HeroInfo* copy = HeroInfo::create();
    copy->setLock();
    copy->copyContent(info);
    EXPECT_TRUE(copy->isInit());
    EXPECT_EQ(copy->getLife(), info->getLife());
    copy->clearInfo();
    EXPECT_FALSE(copy->isInit());
    EXPECT_TRUE(copy->isLock()) << "clearing keeps the lock";
    EXPECT_EQ(copy->getPackageID(), -1);
}

// The count starts at 0 and goes up to 2. cutNums() returns whether any are left after the cut, so
// it is true at 1 and false at 0.
TEST_F(RosterTest, CountingDownToZeroReportsNoneLeft)
{
    HeroInfo* info = HeroInfo::create();
    info->addNums();
    info->addNums();
    EXPECT_TRUE(info->cutNums());
    EXPECT_FALSE(info->cutNums());
    EXPECT_EQ(info->getNums(), 0);
}

// An empty slot overwrites only some fields. Id, quality and battle value become -1, but life
// stays from the hero loaded before, so a reader must test the id before using the rest.
TEST_F(RosterTest, EmptyEnemySlotKeepsThePackageAndMarksTheValuesEmpty)
{
    HeroInfo* info = HeroInfo::create();
    info->initVariable(0);
    const int life = info->getLife();
    info->initEnemyVariable(0, 1000);  // slot 0 of the first city is empty
    EXPECT_EQ(info->getHeroID(), -1);
    EXPECT_EQ(info->getBattleValue(), -1);
    EXPECT_EQ(info->getQuality(), -1);
    EXPECT_EQ(info->getPackageID(), 0);
    EXPECT_EQ(info->getLife(), life);
    info->initEnemyVariable(2, 1000);
    EXPECT_EQ(info->getHeroID(), 400);
    EXPECT_EQ(info->getBattleValue(), 10);
    info->initEnemyTaskVariable(401, 3, 4);  // quality before level
    EXPECT_EQ(info->getQuality(), 3);
    EXPECT_EQ(info->getBattleValue(), 4 + 5 + 9);
}

// Package 3 repeats the footman of package 0 with the same quality, so the search has two matches.
// Package ids are now 0, 1 and 3, while getHero(2) finds the third unit: its argument is a
// position in the array, not a package id.
TEST_F(RosterTest, PackageBuildsReadyUnitsAndFindsTheFirstOfAKind)
{
    runOnSave("INSERT INTO hero_package (id, hero_id, quality, num) VALUES (3, 100, 1, 2)");
    HeroPackage* package = HeroPackage::create();
    ASSERT_EQ(package->getBattleHeroes().size(), 3u);
    HeroFactory* footman = package->getHeroByHeroID(100, 1);
    ASSERT_NE(footman, nullptr);
    EXPECT_EQ(footman->getHeroDate()->getTableId(), 0) << "the first in roster order";
    EXPECT_EQ(package->getHero(2)->getHeroDate()->getHeroId(), 100);
    EXPECT_EQ(package->getHero(7), nullptr);
    EXPECT_EQ(package->getHeroByHeroID(100, 5), nullptr);
    EXPECT_NE(footman->getArmatureSprite(), nullptr);
}

// Empty slots and unknown ids give null, so callers must check before they add the unit to a
// scene. createEnemyByLevelId() gets only the slot; the city comes from m_nBattleLevelId, which
// has to be set first. An enemy's table id is its slot number.
TEST_F(RosterTest, BuildersGiveNullForEmptySlots)
{
    HeroPackage* package = HeroPackage::create();
    GameConst::shareConst()->m_nBattleLevelId = 1000;
    EXPECT_EQ(package->createEnemyByLevelId(0), nullptr);
    HeroFactory* goblin = package->createEnemyByLevelId(2);
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->getHeroDate()->getHeroId(), 400);
    EXPECT_EQ(goblin->getHeroDate()->getTableId(), 2);
    EXPECT_EQ(package->createEnemyByTaskId(0), nullptr) << "no task army generated yet";
    EXPECT_EQ(package->createHero(-1), nullptr);
    EXPECT_EQ(package->createHero(9), nullptr);
    HeroFactory* archer = package->createHero(1);
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->getHeroDate()->getParent(), archer) << "the unit owns its record";
    EXPECT_EQ(archer->getArmatureSprite()->getParent(), archer);
    EXPECT_EQ(archer->getArmatureSprite()->getLocalZOrder(), 3);
}
