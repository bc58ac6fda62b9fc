/*
 * Holds one hero's numbers in two layers: inputs copied from the tables, and life, attack range
 * and battle value computed from them. The static builders do both steps. The plain setters change
 * only an input, so whoever uses them must call setLife, setAttackMin, setAttackMax or
 * setBattleValue afterwards to bring the derived values up to date. Damage is then taken off the
 * computed life in place by hurtLife.
 */
#pragma once

#include "engine/2d/Node.h"

class TableHerobasic;
class TableHeropackage;
class TableLevel;

// The statistics of one hero as shown or fought: its type's values, level and quality, and what
// the formulas derive from them. A battle unit keeps it as a child node.
class HeroDate : public engine::Node {
public:
    // Gives a blank record with no derived values; the builders below start from it.
    static HeroDate* create();
    bool init() override;
    void initVariable();

    // An owned hero of the roster, an enemy of a city level, an enemy of a god task.
    static HeroDate* createDate(TableHerobasic* type, TableHeropackage* row);
    static HeroDate* createDateToHeroPackage(int packageId);
    static HeroDate* createDateByLevelId(TableLevel* slot);
    // Level comes before quality, the reverse of HeroInfo::initEnemyTaskVariable.
    static HeroDate* createDateByTask(int heroId, int level, int quality);

    // Recomputes life from the inputs, so it also undoes any loss through hurtLife.
    void setLife();
    void setAttackMin();
    void setAttackMax();
    void setBattleValue();
    // One attack roll, every value from minimum to maximum equally likely.
    int getAttack() const;
    // Has no floor: a hit of 30 on 20 life leaves -10, so callers have to test for zero or less.
    void hurtLife(int n) { m_nLife -= n; }
    // Adds 50 for heroes whose m_nFarClose is 1: a battle value of 120 then ranks as 170.
    // HeroManager::sortHeroesByBattleValueS sorts by it.
    int getBattleValueS() const { return m_nBattleValue + (m_nFarClose == 1 ? 50 : 0); }
    float getQualityCoe(int quality) const;

    int getTableId() const { return m_nTableId; }
    void setTableId(int v) { m_nTableId = v; }
    int getHeroId() const { return m_nHeroId; }
    void setHeroId(int v) { m_nHeroId = v; }
    const char* getName() const { return m_pName; }
    void setName(const char* v) { m_pName = v; }
    int getNums() const { return m_nNums; }
    void setNums(int v) { m_nNums = v; }
    int getLevel() const { return m_nLevel; }
    void setLevel(int v) { m_nLevel = v; }
    int getQuality() const { return m_nQuality; }
    void setQuality(int v) { m_nQuality = v; }
    int getExperienceNow() const { return m_nExperienceNow; }
    void setExperienceNow(int v) { m_nExperienceNow = v; }
    int getFarClose() const { return m_nFarClose; }
    void setFarClose(int v) { m_nFarClose = v; }
    int getLife() const { return m_nLife; }
    void setLifeBasic(int v) { m_nLifeBasic = v; }
    void setLifeCoe(float v) { m_fLifeCoe = v; }
    int getAttackMin() const { return m_nAttackMin; }
    int getAttackMax() const { return m_nAttackMax; }
    void setAttackMinBasic(int v) { m_nAttackMinBasic = v; }
    void setAttackMaxBasic(int v) { m_nAttackMaxBasic = v; }
    void setAttackMinCoe(float v) { m_fAttackMinCoe = v; }
    void setAttackMaxCoe(float v) { m_fAttackMaxCoe = v; }
    int getTypeDefense() const { return m_nTypeDefense; }
    void setTypeDefense(int v) { m_nTypeDefense = v; }
    int getTypeAttack() const { return m_nTypeAttack; }
    void setTypeAttack(int v) { m_nTypeAttack = v; }
    int getSpeed() const { return m_nSpeed; }
    void setSpeed(int v) { m_nSpeed = v; }
    int getAttackFrequency() const { return m_nAttackFrequency; }
    void setAttackFrequency(int v) { m_nAttackFrequency = v; }
    int getAttackDistance() const { return m_nAttackDistance; }
    void setAttackDistance(int v) { m_nAttackDistance = v; }
    float getKnocking() const { return m_fKnocking; }
    void setKnocking(float v) { m_fKnocking = v; }
    float getKnockHurt() const { return m_fKnockHurt; }
    void setKnockHurt(float v) { m_fKnockHurt = v; }
    int getHurtDistance() const { return m_nHurtDistance; }
    void setHurtDistance(int v) { m_nHurtDistance = v; }
    int getExperienceTotal() const { return m_nExperienceTotal; }
    void setExperienceTotal(int v) { m_nExperienceTotal = v; }
    float getDodge() const { return m_fDodge; }
    void setDodge(float v) { m_fDodge = v; }
    float getGrowUp() const { return m_fGrowUp; }
    void setGrowUp(float v) { m_fGrowUp = v; }
    int getBattleValue() const { return m_nBattleValue; }

private:
    void copyType(TableHerobasic* type);
    void derive();

    // The package id for a roster hero, the level row's id for a city enemy, 0 for a task enemy.
    int m_nTableId = 0;
    int m_nHeroId = 0;
    // Points at text owned elsewhere, so that text has to outlive the record.
    const char* m_pName = "";
    // The number held in the roster row; 1 for an enemy.
    int m_nNums = 0;
    int m_nLevel = 0;
    int m_nQuality = 0;
    int m_nExperienceNow = 0;
    int m_nFarClose = 0;
    int m_nLife = 0;
    int m_nLifeBasic = 0;
    float m_fLifeCoe = 0.0f;
    int m_nAttackMinBasic = 0;
    float m_fAttackMinCoe = 0.0f;
    int m_nAttackMin = 0;
    int m_nAttackMaxBasic = 0;
    float m_fAttackMaxCoe = 0.0f;
    int m_nAttackMax = 0;
    int m_nTypeDefense = 1;
    int m_nTypeAttack = 2;
    // Comes from level and quality alone, so heroes of different types with the same two score
    // alike.
    int m_nBattleValue = 0;
    int m_nSpeed = 0;
    int m_nAttackFrequency = 0;
    int m_nAttackDistance = 0;
    float m_fKnocking = 0.0f;
    float m_fDodge = 0.0f;
    float m_fKnockHurt = 0.0f;
    int m_nHurtDistance = 0;
    // Not filled by the builders; it stays 0 until setExperienceTotal is called.
    int m_nExperienceTotal = 0;
    float m_fGrowUp = 0.0f;
};
