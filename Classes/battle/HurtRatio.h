#pragma once

// How much of an attack reaches the target, by the attacker's attack type (1 pierce, 2 normal,
// 3 magic) and the target's defense type (1 cloth, 2 leather, 3 heavy). Types outside 1..3 take
// the attack whole.
class HurtRatio {
public:
    static float close(int attackType, int defenseType);
    static float projectile(int attackType, int defenseType);
    // A blow struck in melee: a ranged unit caught at close quarters hits with a fraction of it.
    static float melee(int attackType, int defenseType, bool ranged);
};
