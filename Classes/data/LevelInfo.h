#pragma once

#include <memory>

#include "Classes/data/DBHelper.h"
#include "engine/base/Ref.h"

// One city of the campaign. The texts point into the LevelInfo that made the record and stay
// valid while it lives.
struct LEVEL_DATE {
    const char* name_city_en;
    const char* name_power_en;
    const char* introduce_en;
    int tax;
    int take_coin;
    int take_time;
    int get_coin;
    int get_diamond;
    int get_exp;
    int m_nLevelDifficulty;
};

// The city list of the map, read once when the map is built.
class LevelInfo : public engine::Ref {
public:
    static LevelInfo* create();
    virtual bool init();

    // The city of that id, or the first city when no row has it; owned by the caller.
    std::unique_ptr<LEVEL_DATE> getLevelDateById(int levelId);

    RowList m_vecLevel;
};
