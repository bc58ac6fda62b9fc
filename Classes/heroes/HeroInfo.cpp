/*
 * Fills a slot's display values from a HeroDate built for the moment, copying the numbers out so
 * the record itself need not be kept. Player heroes get the full set and m_bInit; enemies get only
 * hero id, quality and battle value through setEnemy.
 */
#include "Classes/heroes/HeroInfo.h"

#include "Classes/heroes/HeroDate.h"
#include "Classes/data/Tables.h"

HeroInfo* HeroInfo::create()
{
    return engine::createAutoreleased<HeroInfo>();
}

bool HeroInfo::init()
{
    clearInfo();
    return true;
}

void HeroInfo::initVariable(int packageId)
{
    if (packageId == -1) {
        return;
    }
    HeroDate* hero = HeroDate::createDateToHeroPackage(packageId);
    m_nPackageId = packageId;
    m_nHeroId = hero->getHeroId();
    m_nNums = hero->getNums();
    m_nBattleValue = hero->getBattleValue();
    m_nAttackMin = hero->getAttackMin();
    m_nAttackMax = hero->getAttackMax();
    m_nLife = hero->getLife();
    m_nQuality = hero->getQuality();
    m_nTypeAttack = hero->getTypeAttack();
    m_nTypeDefense = hero->getTypeDefense();
    m_bInit = true;
}

void HeroInfo::initEnemyVariable(int slot, int levelId)
{
    HeroDate* hero = HeroDate::createDateByLevelId(Tables::getTables()->getTableLevel(slot, levelId));
    setEnemy(hero->getHeroId(), hero->getQuality(), hero->getBattleValue());
}

void HeroInfo::initEnemyTaskVariable(int heroId, int quality, int level)
{
    HeroDate* hero = HeroDate::createDateByTask(heroId, level, quality);
    setEnemy(heroId, quality, hero->getBattleValue());
}

void HeroInfo::setEnemy(int heroId, int quality, int battleValue)
{
    m_nHeroId = heroId;
    // An enemy slot without a hero takes the same -1 marks that clearInfo uses, and the quality
    // and battle value passed in are ignored.
    if (heroId == -1) {
        m_nBattleValue = -1;
        m_nQuality = -1;
        return;
    }
    m_nBattleValue = battleValue;
    m_nQuality = quality;
}

// Copies all values but the lock, which stays with the slot, and marks this record filled whatever
// the other's m_bInit says.
void HeroInfo::copyContent(HeroInfo* other)
{
    m_nPackageId = other->m_nPackageId;
    m_nHeroId = other->m_nHeroId;
    m_nNums = other->m_nNums;
    m_nQuality = other->m_nQuality;
    m_nBattleValue = other->m_nBattleValue;
    m_nAttackMin = other->m_nAttackMin;
    m_nAttackMax = other->m_nAttackMax;
    m_nLife = other->m_nLife;
    m_nTypeAttack = other->m_nTypeAttack;
    m_nTypeDefense = other->m_nTypeDefense;
    m_bInit = true;
}

// Leaves m_bLock alone, so a locked slot stays locked after it is emptied.
void HeroInfo::clearInfo()
{
    m_nPackageId = -1;
    m_nHeroId = -1;
    m_nNums = 0;
    m_nQuality = -1;
    m_nBattleValue = -1;
    m_nAttackMin = -1;
    m_nAttackMax = -1;
    m_nLife = -1;
    m_nTypeAttack = 2;
    m_nTypeDefense = 1;
    m_bInit = false;
}

bool HeroInfo::cutNums()
{
    --m_nNums;
    return m_nNums != 0;
}
