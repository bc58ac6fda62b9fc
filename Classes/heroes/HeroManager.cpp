/*
 * Keeps a statistics record for each roster row and hands out sorted lists of them. init clears
 * the arrays and refills them from Tables, so it doubles as the refresh after a roster change;
 * sorting waits until a list is asked for.
 */
#include "Classes/heroes/HeroManager.h"

#include <algorithm>

#include "Classes/battle/MagicArrow.h"
#include "Classes/data/Tables.h"

namespace {

HeroManager* s_pInstance = nullptr;

template <typename Key>
void sortDescending(HeroDateArray& heroes, Key key)
{
    std::stable_sort(heroes.begin(), heroes.end(),
                     [&](const engine::RefPtr<HeroDate>& a, const engine::RefPtr<HeroDate>& b) {
                         return key(*a) > key(*b);
                     });
}

} // namespace

HeroManager* HeroManager::shareManager()
{
    if (!s_pInstance) {
        s_pInstance = new HeroManager();
        s_pInstance->init();
    }
    return s_pInstance;
}

void HeroManager::destroyInstance()
{
    if (s_pInstance) {
        // Drops the reference that new gave the instance; the next shareManager call builds a
        // fresh one from the roster.
        s_pInstance->release();
        s_pInstance = nullptr;
    }
}

bool HeroManager::init()
{
    m_pAllHeroes.clear();
    m_pNormalHeroes.clear();
    m_pPunctureHeroes.clear();
    m_pMagicHeroes.clear();
    readHeroDate();
    m_nShowCount = 0;
    return true;
}

void HeroManager::readHeroDate()
{
    const int rows = static_cast<int>(Tables::getTables()->m_vecHeroPackage.size());
    // Package ids are taken to run from 0 to rows - 1.
    for (int packageId = 0; packageId < rows; ++packageId) {
        HeroDate* hero = HeroDate::createDateToHeroPackage(packageId);
        m_pAllHeroes.emplace_back(hero);
        // The same record goes into the full array and at most one type array, so the arrays share
        // it; an unlisted attack type appears only in the full one.
        switch (hero->getTypeAttack()) {
        case ATTACK_NORMAL:
            m_pNormalHeroes.emplace_back(hero);
            break;
        case ATTACK_PIERCE:
            m_pPunctureHeroes.emplace_back(hero);
            break;
        case ATTACK_MAGIC:
            m_pMagicHeroes.emplace_back(hero);
            break;
        default:
            break;
        }
    }
}

HeroDateArray& HeroManager::getArrayAllHeroes()
{
    sortHeroesByBattleValue(m_pAllHeroes);
    return m_pAllHeroes;
}

HeroDateArray& HeroManager::getArrayNormalHeroes()
{
    sortHeroesByBattleValue(m_pNormalHeroes);
    return m_pNormalHeroes;
}

HeroDateArray& HeroManager::getArrayPunctureHeroes()
{
    sortHeroesByBattleValue(m_pPunctureHeroes);
    return m_pPunctureHeroes;
}

HeroDateArray& HeroManager::getArrayMagicHeroes()
{
    sortHeroesByBattleValue(m_pMagicHeroes);
    return m_pMagicHeroes;
}

void HeroManager::sortHeroesByBattleValue(HeroDateArray& heroes)
{
    sortDescending(heroes, [](const HeroDate& hero) { return hero.getBattleValue(); });
}

// Ranks by the value with the 50-point bonus, unlike the four getters above.
void HeroManager::sortHeroesByBattleValueS(HeroDateArray& heroes)
{
    sortDescending(heroes, [](const HeroDate& hero) { return hero.getBattleValueS(); });
}
