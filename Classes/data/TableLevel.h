#pragma once

#include "engine/base/Ref.h"

// One enemy slot of a level's army; hero_id -1 is an empty slot.
class TableLevel : public engine::Ref {
public:
    static TableLevel* create();
    virtual bool init();

    int id = 0;
    int hero_id = 0;
    int level = 0;
    int quality = 0;
};
