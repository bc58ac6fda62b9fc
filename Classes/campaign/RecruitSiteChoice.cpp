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
    if (state->getGameCoin() < fee) {
        return Outcome::NO_COINS;
    }
    SaveStep step;
    const TABLE_SAVE_EMPLOY offers = Recruitment::drawOffers(site, DBHelper::getTableEmployDate());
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
