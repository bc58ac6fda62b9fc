/*
 * Checks the fee and reads the saved offers first, then puts the new offers, the fee and the
 * passing days into one step that is kept or dropped as a whole when it closes. The callback runs
 * inside the step, so it can show offers that are dropped afterwards if closing fails.
 */
#include "Classes/campaign/RecruitSiteChoice.h"

#include "Classes/campaign/Recruitment.h"
#include "Classes/data/SaveStep.h"
#include "Classes/state/GameConst.h"
#include "engine/base/Log.h"

RecruitSiteChoice::Outcome RecruitSiteChoice::choose(int site,
                                                     const std::function<void(const TABLE_SAVE_EMPLOY&)>& showOffers)
{
    GameConst* state = GameConst::shareConst();
    const int fee = Recruitment::site(site).fee;
    // A balance equal to the fee is enough: with 400 coins site 0 can be chosen, with 399 it
    // cannot.
    if (state->getGameCoin() < fee) {
        return Outcome::NO_COINS;
    }
    // Read before the step opens: the step's own writes are not seen by reads inside it.
    const std::optional<TABLE_SAVE_EMPLOY> saved = DBHelper::getTableEmployDate();
    if (!saved) {
        engine::log("RecruitSiteChoice: the offers could not be read; site %d was not chosen and nothing was charged",
                    site);
        return Outcome::NOT_STORED;
    }
    SaveStep step;
    const TABLE_SAVE_EMPLOY offers = Recruitment::drawOffers(site, *saved);
    DBHelper::saveTableEmployDate(offers);
    state->expendCoin(fee);
    showOffers(offers);
    state->expendDay(Recruitment::kSiteDays);
    if (!step.close()) {
        engine::log("RecruitSiteChoice: site %d was not chosen; nothing was charged and no day passed", site);
        return Outcome::NOT_STORED;
    }
    return Outcome::CHOSEN;
}
