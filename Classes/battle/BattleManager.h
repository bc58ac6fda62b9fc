#pragma once

#include <vector>

#include "Classes/battle/HeroLine.h"
#include "Classes/battle/HitLabels.h"
#include "Classes/heroes/HeroPackage.h"
#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"

// Turns the remembered formation and the battle's enemy army into five lanes of units, starts
// them together and counts every frame how many lanes are won and lost.
class BattleManager : public engine::Node {
public:
    static constexpr int kLanes = 5;
    static constexpr int kSlots = 20;
    static constexpr int kColumns = 4;

    static BattleManager* create();
    bool init() override;
    ~BattleManager() override;

    void initBattleLine();
    void initHeroes();
    void initEnemy();
    void setBattleStatus();
    void updateBattle();
    // Keeps the words over the fight clear of each other, also while the result shows.
    void update(float dt) override;

    int getWinCount() const { return m_nWinCount; }
    int getLoseCount() const { return m_nLoseCount; }
    int getBattleKind() const { return m_nBattleKind; }
    const std::vector<engine::RefPtr<HeroLine>>& getLines() const { return m_pLines; }
    // Every lane decided.
    bool isDecided() const { return m_nWinCount + m_nLoseCount == kLanes; }
    const HitLabels& getHitLabels() const { return m_hitLabels; }

    static float heroColumnX(int column) { return static_cast<float>(column * 100 + 60); }
    static float enemyColumnX(int column) { return static_cast<float>(900 - column * 100); }

private:
    std::vector<engine::RefPtr<HeroLine>> m_pLines;
    HitLabels m_hitLabels;
    engine::RefPtr<HeroPackage> m_pPackage;
    int m_nWinCount = 0;
    int m_nLoseCount = 0;
    int m_nBattleKind = 0;
};
