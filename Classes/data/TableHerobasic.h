#pragma once

#include "engine/base/Ref.h"

// The values of one hero type, named after their columns. `name` points into the table cache's
// text (never null, never owned). The cache keeps one of these per type, parsed once, so that a
// look-up only copies it.
struct TABLE_HEROBASIC {
    int id = 0;
    const char* name = "";
    int life = 0;
    float life_coe = 0.0f;
    int attack_min = 0;
    float attack_min_coe = 0.0f;
    int attack_max = 0;
    float attack_max_coe = 0.0f;
    int defense_type = 0;
    int attack_type = 0;
    int far_close = 0;
    bool beat = false;
    int move_speed = 0;  // 30 times the stored walking speed
    int attack_frequency = 0;
    int attack_distance = 0;
    int hurt_distance = 0;
    float knocking = 0.0f;
    float knock_hurt = 0.0f;
    float dodge = 0.0f;
    float growup = 0.0f;
    int price = 0;
    float price_1_coe = 0.0f;
    float price_2_coe = 0.0f;
    float price_level_coe = 0.0f;
};

// One hero type from the cached hero table, handed out autoreleased: callers copy what they need.
class TableHerobasic : public engine::Ref, public TABLE_HEROBASIC {
public:
    static TableHerobasic* create();
    virtual bool init();
};
