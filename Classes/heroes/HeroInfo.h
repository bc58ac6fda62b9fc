#pragma once

#include "engine/base/Ref.h"

// What a formation slot or a hero-list button carries: which hero sits there and the values the
// board shows. -1 marks an empty slot.
class HeroInfo : public engine::Ref {
public:
    static HeroInfo* create();
    virtual bool init();

    // The hero of roster row packageId; -1 leaves the record as it is.
    void initVariable(int packageId);
    void initEnemyVariable(int slot, int levelId);
    // Quality comes before level here, unlike the record builders.
    void initEnemyTaskVariable(int heroId, int quality, int level);
    void copyContent(HeroInfo* other);
    void clearInfo();

    // One fewer left in the roster list; true while some remain.
    bool cutNums();
    void addNums() { ++m_nNums; }

    bool isInit() const { return m_bInit; }
    bool isLock() const { return m_bLock; }
    void setLock() { m_bLock = true; }

    int getPackageID() const { return m_nPackageId; }
    int getHeroID() const { return m_nHeroId; }
    int getQuality() const { return m_nQuality; }
    int getNums() const { return m_nNums; }
    int getBattleValue() const { return m_nBattleValue; }
    int getAttackMin() const { return m_nAttackMin; }
    int getAttackMax() const { return m_nAttackMax; }
    int getLife() const { return m_nLife; }
    int getTypeAttack() const { return m_nTypeAttack; }
    int getTypeDefense() const { return m_nTypeDefense; }

private:
    void setEnemy(int heroId, int quality, int battleValue);

    int m_nPackageId = -1;
    int m_nHeroId = -1;
    int m_nNums = 0;
    int m_nQuality = -1;
    int m_nBattleValue = -1;
    int m_nAttackMin = -1;
    int m_nAttackMax = -1;
    int m_nLife = -1;
    int m_nTypeAttack = 2;
    int m_nTypeDefense = 1;
    bool m_bInit = false;
    bool m_bLock = false;
};
