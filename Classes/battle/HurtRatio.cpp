/*
 * Picks a damage multiplier from one of two 3x3 tables, one for close blows and one for
 * projectiles; melee starts from the close ratio and cuts it down for a ranged unit.
 */
#include "Classes/battle/HurtRatio.h"

namespace {

constexpr float kRangedMeleeFactor = 0.3f;

// Rows: attack type 1..3; columns: defense type 1..3.
constexpr float kCloseRatios[3][3] = {{1.2f, 0.9f, 1.0f}, {1.0f, 1.2f, 0.9f}, {0.9f, 1.0f, 1.2f}};
constexpr float kProjectileRatios[3][3] = {{1.1f, 0.9f, 1.0f}, {1.0f, 0.9f, 1.1f}, {0.9f, 1.0f, 1.1f}};

float lookUpRatio(const float (&table)[3][3], int attackType, int defenseType)
{
    if (attackType < 1 || attackType > 3 || defenseType < 1 || defenseType > 3) {
        return 1.0f;
    }
    return table[attackType - 1][defenseType - 1];
}

} // namespace

float HurtRatio::close(int attackType, int defenseType)
{
    return lookUpRatio(kCloseRatios, attackType, defenseType);
}

float HurtRatio::projectile(int attackType, int defenseType)
{
    return lookUpRatio(kProjectileRatios, attackType, defenseType);
}

float HurtRatio::melee(int attackType, int defenseType, bool ranged)
{
    // Attack type 1 against defense type 2 gives 0.9, so a ranged unit strikes with 0.9 * 0.3 =
    // 0.27.
    const float ratio = close(attackType, defenseType);
    return ranged ? ratio * kRangedMeleeFactor : ratio;
}
