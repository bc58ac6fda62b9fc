#pragma once

// A hero's numbers by quality and level, in single precision and truncating as the game always
// has. Numbers only, linked in the rules library, so the data layer, the data checker and the
// simulator compute them as the game does without the player's state.
class HeroFormula {
public:
    // Life or an attack bound at a level: the base grows by 1 a level for a close unit (farClose
    // 1), 2 for a ranged one (0), plus coe for each level's triangle number, times the quality's
    // coefficient.
    static int grownByLevel(int base, float coe, int quality, int level, int farClose);
    static int battleValue(int level, int quality);
    static float qualityCoefficient(int quality);
    static int qualityBonus(int quality);
};
