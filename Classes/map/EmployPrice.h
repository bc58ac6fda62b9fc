#pragma once

struct EMPLOY_DETAIL_INFO;

// The price of a recruitment offer. Qualities 1 to 3 are paid in coins, truncated to tens before
// the cheaper-recruitment talent takes its fifth off; qualities 4 and 5 in diamonds, from the
// base price, the quality and the player level. Exactly one of the two is not 0.
class EmployPrice {
public:
    // The price coefficient of qualities 1 to 5 (not the statistics coefficient); 0 outside.
    static float priceCoe(int quality);
    static int coinPrice(const EMPLOY_DETAIL_INFO& detail, bool cheaperRecruits);
    static int diamondPrice(const EMPLOY_DETAIL_INFO& detail, int playerLevel);
};
