/*
 * Keeps one shared set of units, one for each filled roster row, and builds single units for the
 * player and for enemies. The builders make a HeroDate record from table rows and pass it through
 * buildUnit; addHero stores the result, while the create methods return a unit that the array does
 * not hold. The roster is read at init and again on reBulidHeroPackage, so changes in between do
 * not show here.
 */
#include "Classes/heroes/HeroPackage.h"

#include <algorithm>

#include "Classes/state/GameConst.h"
#include "Classes/data/Tables.h"
#include "engine/base/Log.h"

namespace {

HeroPackage* s_pShared = nullptr;

int rosterRows()
{
    return static_cast<int>(Tables::getTables()->m_vecHeroPackage.size());
}

} // namespace

HeroPackage* HeroPackage::create()
{
    return engine::createAutoreleased<HeroPackage>();
}

HeroPackage* HeroPackage::sharePackage()
{
    if (!s_pShared) {
        s_pShared = create();
        // create() returns an autoreleased object, so this retain keeps the shared one alive until
        // destroyInstance releases it.
        s_pShared->retain();
    }
    return s_pShared;
}

void HeroPackage::destroyInstance()
{
    if (s_pShared) {
        s_pShared->release();
        s_pShared = nullptr;
    }
}

bool HeroPackage::init()
{
    if (!Node::init()) {
        return false;
    }
    addEveryRosterRow();
    return true;
}

void HeroPackage::addEveryRosterRow()
{
    // This drops the array's hold on the old units, so a pointer taken from getHero must not be
    // used after a rebuild unless its holder retained it.
    m_pHeroArray.clear();
    const int rows = rosterRows();
    engine::trace("package表中有%d个英雄", rows);
    for (int packageId = 0; packageId < rows; ++packageId) {
        addHero(packageId);
    }
}

HeroFactory* HeroPackage::buildUnit(HeroDate* record)
{
    HeroFactory* unit = HeroFactory::create();
    unit->initHero(record);
    // The autoreleased record becomes a child of the unit, which keeps it alive as long as the
    // unit needs it.
    unit->addChild(record);
    unit->initAnim();
    return unit;
}

HeroFactory* HeroPackage::createHero(int packageId)
{
    Tables* tables = Tables::getTables();
    TableHeropackage* row = tables->getHeroPackage(packageId, GameConst::shareConst()->getTheGameLevel());
    if (row->hero_id == -1) {
        return nullptr;
    }
    return buildUnit(HeroDate::createDate(tables->getHeroBasic(row->hero_id), row));
}

HeroFactory* HeroPackage::createEnemyByLevelId(int slot)
{
    // The level comes from GameConst, so m_nBattleLevelId must be set before enemies are built.
    TableLevel* row = Tables::getTables()->getTableLevel(slot, GameConst::shareConst()->m_nBattleLevelId);
    if (row->hero_id == -1) {
        return nullptr;
    }
    return buildUnit(HeroDate::createDateByLevelId(row));
}

HeroFactory* HeroPackage::createEnemyByTaskId(int slot)
{
    const TABLE_TASK row = Tables::getTables()->getTableTask(slot);
    if (row.hero_id == -1) {
        return nullptr;
    }
    return buildUnit(HeroDate::createDateByTask(row.hero_id, row.level, row.quality));
}

void HeroPackage::addHero(int packageId)
{
    Tables* tables = Tables::getTables();
    TableHeropackage* row = tables->getHeroPackage(packageId, GameConst::shareConst()->getTheGameLevel());
    engine::trace("添加一个id＝%d的英雄", row->hero_id);
    if (row->hero_id == -1) {
        return;
    }
    m_pHeroArray.emplace_back(buildUnit(HeroDate::createDate(tables->getHeroBasic(row->hero_id), row)));
}

void HeroPackage::reBulidHeroPackage()
{
    addEveryRosterRow();
}

HeroFactory* HeroPackage::getHero(int packageId)
{
    engine::trace("package  id = %d", packageId);
    for (auto& unit : m_pHeroArray) {
        // Empty rows are left out and getBattleHeroes reorders the array, so a package id is no
        // index into it and has to be searched for.
        if (unit->getHeroDate()->getTableId() == packageId) {
            return unit.get();
        }
    }
    return nullptr;
}

HeroFactory* HeroPackage::getHeroByHeroID(int heroId, int quality)
{
    // Several roster rows may match; the first in the array's present order wins, and sorting in
    // getBattleHeroes can change which one that is.
    for (auto& unit : m_pHeroArray) {
        if (unit->getHeroDate()->getHeroId() == heroId && unit->getHeroDate()->getQuality() == quality) {
            return unit.get();
        }
    }
    return nullptr;
}

HeroFactoryArray& HeroPackage::getBattleHeroes()
{
    // Sorts the shared array itself, not a copy. The sort is stable: values 50, 80, 50 become 80,
    // 50, 50 with the two equal units in their former order.
    std::stable_sort(m_pHeroArray.begin(), m_pHeroArray.end(), [](const auto& a, const auto& b) {
        return a->getHeroDate()->getBattleValue() > b->getHeroDate()->getBattleValue();
    });
    return m_pHeroArray;
}

HeroFactoryArray& HeroPackage::getHeroGroups()
{
    return getBattleHeroes();
}
