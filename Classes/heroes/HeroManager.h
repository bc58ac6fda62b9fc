#pragma once

#include <vector>

#include "Classes/heroes/HeroDate.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

using HeroDateArray = std::vector<engine::RefPtr<HeroDate>>;

// One statistics record per roster row, in four arrays: all heroes and one per attack type. The
// arrays are rebuilt whenever the roster changes; records are never edited in place.
class HeroManager : public engine::Ref {
public:
    static HeroManager* shareManager();
    static void destroyInstance();
    virtual bool init();

    void readHeroDate();

    // Sorted by battle value, highest first; heroes of equal value keep their roster order.
    HeroDateArray& getArrayAllHeroes();
    HeroDateArray& getArrayNormalHeroes();
    HeroDateArray& getArrayPunctureHeroes();
    HeroDateArray& getArrayMagicHeroes();
    static void sortHeroesByBattleValue(HeroDateArray& heroes);
    static void sortHeroesByBattleValueS(HeroDateArray& heroes);

    int m_nShowCount = 0;

private:
    HeroManager() = default;

    HeroDateArray m_pAllHeroes;
    HeroDateArray m_pNormalHeroes;
    HeroDateArray m_pPunctureHeroes;
    HeroDateArray m_pMagicHeroes;
};
