#pragma once

#include "Classes/data/DBHelper.h"

#include <functional>

// The choice of this month's recruit site, apart from the panel that offers it: the site's fee
// taken, its five new offers stored as the month's choice and its six days passed, as one stored
// step. A month the days end (its tasks dealt, the choice forgotten, a tax) is part of the step.
class RecruitSiteChoice {
public:
    enum class Outcome { CHOSEN, NO_COINS, NOT_STORED };

    // `showOffers` gets the new offers once the fee is taken and before the days pass, as the
    // panel shows them; the save holds them only when the step closes, so it is not read inside.
    static Outcome choose(int site, const std::function<void(const TABLE_SAVE_EMPLOY&)>& showOffers);
};
