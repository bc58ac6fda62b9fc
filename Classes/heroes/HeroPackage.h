#pragma once

#include <vector>

#include "Classes/battle/HeroFactory.h"
#include "Classes/battle/HeroLine.h"
#include "engine/2d/Node.h"

// Builds battle units: one for a roster row, and the enemy unit of a slot of the city level or
// god task being fought. Keeps a ready unit for every roster row as well.
class HeroPackage : public engine::Node {
public:
    static HeroPackage* create();
    static HeroPackage* sharePackage();
    static void destroyInstance();
    bool init() override;

    // A new unit, or null for an empty slot.
    HeroFactory* createHero(int packageId);
    HeroFactory* createEnemyByLevelId(int slot);
    HeroFactory* createEnemyByTaskId(int slot);

    void addHero(int packageId);
    void reBulidHeroPackage();
    HeroFactory* getHero(int packageId);
    HeroFactory* getHeroByHeroID(int heroId, int quality);
    HeroFactoryArray& getBattleHeroes();
    HeroFactoryArray& getHeroGroups();

private:
    // The unit around a filled record: record child, then its animation.
    static HeroFactory* buildUnit(HeroDate* record);
    void addEveryRosterRow();

    HeroFactoryArray m_pHeroArray;
};
