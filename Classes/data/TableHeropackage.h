#pragma once

#include "engine/base/Ref.h"

// One roster row. The roster keeps no level of its own: every owned hero has the player's level.
class TableHeropackage : public engine::Ref {
public:
    static TableHeropackage* create();
    virtual bool init();

    int package_id = 0;  // position of the row in the cached roster
    int hero_id = 0;
    int level = 0;
    int experience = 0;
    int quality = 0;
    int num = 0;
};
