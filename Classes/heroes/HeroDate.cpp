/*
 * Builds the statistics record of one hero from a roster row, a level's slot row or plain task
 * values. Each builder sets identity, level and quality, copies the basic values of the hero type
 * with copyType, and then calls derive for life, attack range and battle value. The records are
 * autoreleased, so a caller that keeps one must retain it or hand it to an owner.
 */
#include "Classes/heroes/HeroDate.h"

#include "Classes/state/GameConst.h"
#include "Classes/data/Tables.h"
#include "engine/base/Random.h"

HeroDate* HeroDate::create()
{
    return engine::createAutoreleased<HeroDate>();
}

bool HeroDate::init()
{
    if (!Node::init()) {
        return false;
    }
    initVariable();
    return true;
}

void HeroDate::initVariable()
{
    m_nTableId = 0;
    m_nHeroId = 0;
    m_nLevel = 0;
    m_nQuality = 0;
    m_nExperienceNow = 0;
    m_nFarClose = 0;
    m_nLife = 0;
    m_nAttackMin = 0;
    m_nAttackMax = 0;
    m_nSpeed = 0;
    m_nAttackFrequency = 0;
    m_nAttackDistance = 0;
    m_nHurtDistance = 0;
    m_nExperienceTotal = 0;
    m_fKnocking = 0.0f;
    m_fDodge = 0.0f;
    m_fKnockHurt = 0.0f;
    m_fGrowUp = 0.0f;
    m_fAttackMaxCoe = 0.0f;
    m_nTypeDefense = 1;
    m_nTypeAttack = 2;
    m_pName = "";
}

void HeroDate::copyType(TableHerobasic* type)
{
    m_pName = type->name;
    m_nLifeBasic = type->life;
    m_fLifeCoe = type->life_coe;
    m_nFarClose = type->far_close;
    m_fAttackMaxCoe = type->attack_max_coe;
    m_fAttackMinCoe = type->attack_min_coe;
    m_nAttackMinBasic = type->attack_min;
    m_nAttackMaxBasic = type->attack_max;
    m_nTypeDefense = type->defense_type;
    m_nTypeAttack = type->attack_type;
    m_nSpeed = type->move_speed;
    m_nAttackFrequency = type->attack_frequency;
    m_nAttackDistance = type->attack_distance;
    m_nHurtDistance = type->hurt_distance;
    m_fKnocking = type->knocking;
    m_fKnockHurt = type->knock_hurt;
    m_fDodge = type->dodge;
    m_fGrowUp = type->growup;
}

// Reads level and quality as well as the copied basic values, so it has to run after all of them
// are set; changing one later leaves these results stale until it runs again.
void HeroDate::derive()
{
    setAttackMin();
    setAttackMax();
    setLife();
    setBattleValue();
}

HeroDate* HeroDate::createDate(TableHerobasic* type, TableHeropackage* row)
{
    HeroDate* hero = create();
    // The table id is the roster's package id here, which is how HeroPackage::getHero finds the
    // unit again.
    hero->m_nTableId = row->package_id;
    hero->m_nHeroId = row->hero_id;
    hero->m_nLevel = row->level;
    hero->m_nQuality = row->quality;
    hero->m_nExperienceNow = row->experience;
    hero->m_nNums = row->num;
    hero->copyType(type);
    hero->derive();
    return hero;
}

HeroDate* HeroDate::createDateToHeroPackage(int packageId)
{
    Tables* tables = Tables::getTables();
    // The row is looked up for the current game level and must hold a hero, since its hero id goes
    // straight into the type lookup.
    TableHeropackage* row = tables->getHeroPackage(packageId, GameConst::shareConst()->getTheGameLevel());
    return createDate(tables->getHeroBasic(row->hero_id), row);
}

HeroDate* HeroDate::createDateByLevelId(TableLevel* slot)
{
    HeroDate* hero = create();
    // This is the level row's id, not a package id, so it must not be used to look up the roster.
    hero->m_nTableId = slot->id;
    hero->m_nHeroId = slot->hero_id;
    hero->m_nLevel = slot->level;
    hero->m_nQuality = slot->quality;
    hero->m_nNums = 1;
    hero->copyType(Tables::getTables()->getHeroBasic(slot->hero_id));
    hero->derive();
    return hero;
}

HeroDate* HeroDate::createDateByTask(int heroId, int level, int quality)
{
    HeroDate* hero = create();
    hero->m_nHeroId = heroId;
    hero->m_nLevel = level;
    hero->m_nQuality = quality;
    hero->m_nNums = 1;
    hero->copyType(Tables::getTables()->getHeroBasic(heroId));
    hero->derive();
    return hero;
}

void HeroDate::setLife()
{
    m_nLife = GameConst::shareConst()->getHeroLife(m_nLifeBasic, m_fLifeCoe, m_nQuality, m_nLevel, m_nFarClose);
}

void HeroDate::setAttackMin()
{
    m_nAttackMin =
        GameConst::shareConst()->getAttack(m_nAttackMinBasic, m_fAttackMinCoe, m_nQuality, m_nLevel, m_nFarClose);
}

void HeroDate::setAttackMax()
{
    m_nAttackMax =
        GameConst::shareConst()->getAttack(m_nAttackMaxBasic, m_fAttackMaxCoe, m_nQuality, m_nLevel, m_nFarClose);
}

void HeroDate::setBattleValue()
{
    m_nBattleValue = GameConst::shareConst()->getBattleValue(m_nLevel, m_nQuality);
}

int HeroDate::getAttack() const
{
    // Each call draws anew between the derived minimum and maximum, so a caller that needs one
    // value for a hit must keep the result.
    return engine::Random::scaled(engine::Random::uniform(), m_nAttackMin, m_nAttackMax);
}

float HeroDate::getQualityCoe(int quality) const
{
    return GameConst::shareConst()->getQualityCoe(quality);
}
