/*
 * Loads the level_manager rows once and answers each look-up by a linear search through them,
 * converting the matching row into a fresh record whose numbers are copied and whose texts are
 * borrowed.
 */
#include "Classes/data/LevelInfo.h"

#include "Classes/data/DBSchema.h"
#include "engine/base/Log.h"

using namespace DBSchema;

LevelInfo* LevelInfo::create()
{
    return engine::createAutoreleased<LevelInfo>();
}

bool LevelInfo::init()
{
    // An empty list does not fail init; getLevelDateById then answers with blank texts and zeros.
    m_vecLevel = DBHelper::getLevelInfoDate();
    return true;
}

std::unique_ptr<LEVEL_DATE> LevelInfo::getLevelDateById(int levelId)
{
    auto date = std::make_unique<LEVEL_DATE>();
    *date = LEVEL_DATE{"", "", "", 0, 0, 0, 0, 0, 0, 0};
    if (m_vecLevel.empty()) {
        engine::trace("date->m_nLevelDifficulty = %d", date->m_nLevelDifficulty);
        return date;
    }
    // Starting at the first row gives an unknown id a result without a null check after the loop.
    RowMap* found = &m_vecLevel.front();
    for (RowMap& row : m_vecLevel) {
        if (DBHelper::toInt(row, LevelManager::kLevelId) == levelId) {
            found = &row;
            break;
        }
    }
    // Must stay a reference: the text pointers taken below would dangle if this were a local copy.
    RowMap& row = *found;
    date->name_city_en = row[LevelManager::kNameCityEn].c_str();
    date->name_power_en = row[LevelManager::kNamePowerEn].c_str();
    date->introduce_en = row[LevelManager::kIntroduceEn].c_str();
    date->tax = DBHelper::toInt(row, LevelManager::kTax);
    date->take_coin = DBHelper::toInt(row, LevelManager::kTakeCoin);
    date->take_time = DBHelper::toInt(row, LevelManager::kTakeTime);
    date->get_coin = DBHelper::toInt(row, LevelManager::kGetCoin);
    date->get_diamond = DBHelper::toInt(row, LevelManager::kGetDiamond);
    date->get_exp = DBHelper::toInt(row, LevelManager::kGetExp);
    date->m_nLevelDifficulty = DBHelper::toInt(row, LevelManager::kDifficulty);
    engine::trace("date->m_nLevelDifficulty = %d", date->m_nLevelDifficulty);
    return date;
}
