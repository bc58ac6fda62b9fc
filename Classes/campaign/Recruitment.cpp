/*
 * Rolls the five offers of a site, edits the record that holds them, prices them and hires from
 * them. Two tables of member pointers let a tab number from 0 to 4 pick the matching hero and
 * quality fields, so rolling, reading and removing offers share one indexing. Records are changed
 * as copies, and the caller's record is replaced only once the new one is stored.
 */
#include "Classes/campaign/Recruitment.h"

#include "Classes/data/SaveStep.h"
#include "Classes/data/Tables.h"
#include "Classes/map/EmployPrice.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

// Entry i here and entry i of the quality table must belong to the same offer, since the code
// below indexes both with one number.
int TABLE_SAVE_EMPLOY::* const kOfferHero[Recruitment::kOffers] = {
    &TABLE_SAVE_EMPLOY::employ_tab0, &TABLE_SAVE_EMPLOY::employ_tab1, &TABLE_SAVE_EMPLOY::employ_tab2,
    &TABLE_SAVE_EMPLOY::employ_tab3, &TABLE_SAVE_EMPLOY::employ_tab4};
int TABLE_SAVE_EMPLOY::* const kOfferQuality[Recruitment::kOffers] = {
    &TABLE_SAVE_EMPLOY::employ_tab0_quality, &TABLE_SAVE_EMPLOY::employ_tab1_quality,
    &TABLE_SAVE_EMPLOY::employ_tab2_quality, &TABLE_SAVE_EMPLOY::employ_tab3_quality,
    &TABLE_SAVE_EMPLOY::employ_tab4_quality};

// Unlock flags are indexed from this id: hero 103 is element 3.
constexpr int kFirstHeroId = 100;

GameConst* state() { return GameConst::shareConst(); }
bool isHeroUnlocked(int heroId) { return state()->m_bHeroUnlock[heroId - kFirstHeroId]; }
int r2() { return engine::Random::index(engine::Random::uniform(), 2); }
int r3() { return engine::Random::index(engine::Random::uniform(), 3); }

// The five hero types a site offers this time.
void drawOfferTypes(int site, int (&types)[Recruitment::kOffers])
{
    auto set = [&types](int a, int b, int c, int d, int e) {
        types[0] = a, types[1] = b, types[2] = c, types[3] = d, types[4] = e;
    };
    if (site == 0) {
        // Both types appear either way; the roll decides which of them gets three of the five
        // places.
        if (r2() == 0) set(100, 100, 100, 102, 102);
        else set(100, 100, 102, 102, 102);
    } else if (site == 1) {
        if (!isHeroUnlocked(103)) set(101, 101, 101, 101, 101);
        else if (r2() == 0) set(101, 101, 101, 103, 103);
        else set(101, 101, 103, 103, 103);
    } else if (isHeroUnlocked(106)) {
        // The first three places guarantee one of each type and the last two are free rolls: a = 2
        // and b = 0 give 104, 105, 106, 106, 104.
        const int a = r3();
        const int b = r3();
        set(104, 105, 106, 104 + a, 104 + b);
    } else if (isHeroUnlocked(105)) {
        set(104, 104, 105, 105, 104 + r2());
    } else {
        set(104, 104, 104, 104, 104);
    }
}

} // namespace

const Recruitment::Site& Recruitment::site(int site)
{
    // The index is not checked here, so callers must pass 0 to kSites - 1.
    return CampaignFacts::kRecruitSite[site];
}

bool Recruitment::isSiteUnlocked(int site)
{
    const int unlockHero = Recruitment::site(site).unlockHero;
    // The -1 test has to come first: without it, isHeroUnlocked would index the flags at -101.
    return unlockHero == -1 || isHeroUnlocked(unlockHero);
}

TABLE_SAVE_EMPLOY Recruitment::drawOffers(int site, TABLE_SAVE_EMPLOY record)
{
    int types[kOffers];
    drawOfferTypes(site, types);
    record.save_id = 1;
    record.employ_flag = site;
    for (int i = 0; i < kOffers; ++i) {
        record.*kOfferHero[i] = types[i];
        // Quality is rolled anew for each place, so two offers of one hero type can differ in
        // quality.
        record.*kOfferQuality[i] = state()->m_bQualityUnlock ? GameConst::getRandom5Quality() : GameConst::getRandom3Quality();
    }
    return record;
}

bool Recruitment::listOffers(int site, TABLE_SAVE_EMPLOY& stored)
{
    const std::optional<TABLE_SAVE_EMPLOY> saved = DBHelper::getTableEmployDate();
    if (!saved) {
        engine::log("Recruitment: the offers could not be read; site %d was not listed", site);
        return false;
    }
    // The saved record is the base of the new one, so its re-roll marker is carried over instead
    // of being reset.
    const TABLE_SAVE_EMPLOY record = drawOffers(site, *saved);
    if (!DBHelper::saveTableEmployDate(record)) {
        engine::log("Recruitment: the offers of site %d were not stored", site);
        return false;
    }
    stored = record;
    return true;
}

bool Recruitment::canReList(const TABLE_SAVE_EMPLOY& record)
{
    // The range test on the flag also guards reList, which passes the flag on as a site index.
    return TalentManager::shareManager()->isEmployShouldListAgain() && record.employ_relist == -1 &&
           record.employ_flag >= 0 && record.employ_flag < kSites;
}

bool Recruitment::reList(TABLE_SAVE_EMPLOY& record)
{
    // The marker is set on a copy, so after a failed write the caller's record still shows the
    // re-roll as unused.
    TABLE_SAVE_EMPLOY used = record;
    used.employ_relist = 1;
    const TABLE_SAVE_EMPLOY relisted = drawOffers(used.employ_flag, used);
    if (!DBHelper::saveTableEmployDate(relisted)) {
        engine::log("Recruitment: the re-rolled offers of site %d were not stored", used.employ_flag);
        return false;
    }
    record = relisted;
    return true;
}

int Recruitment::heroOf(const TABLE_SAVE_EMPLOY& record, int tab)
{
    return record.*kOfferHero[tab];
}

int Recruitment::qualityOf(const TABLE_SAVE_EMPLOY& record, int tab)
{
    return record.*kOfferQuality[tab];
}

TABLE_SAVE_EMPLOY Recruitment::withoutOffer(TABLE_SAVE_EMPLOY record, int tab)
{
    // Copies from left to right so that no offer is overwritten before it has moved: taking tab 1
    // out of A, B, C, D, E leaves A, C, D, E and an empty place.
    for (int i = tab; i < kOffers - 1; ++i) {
        record.*kOfferHero[i] = record.*kOfferHero[i + 1];
        record.*kOfferQuality[i] = record.*kOfferQuality[i + 1];
    }
    record.*kOfferHero[kOffers - 1] = -1;
    record.*kOfferQuality[kOffers - 1] = -1;
    return record;
}

Recruitment::Price Recruitment::priceOf(const EMPLOY_DETAIL_INFO& detail)
{
    return {EmployPrice::coinPrice(detail, TalentManager::shareManager()->isEmployCutMoney()),
            EmployPrice::diamondPrice(detail, state()->getTheGameLevel())};
}

std::optional<EMPLOY_DETAIL_INFO> Recruitment::detailOf(int heroId, int quality)
{
    return DBHelper::getEmployDetailInfo(heroId, quality, state()->getTheGameLevel());
}

Recruitment::Hire Recruitment::hire(int tab, int heroId, int quality, const Price& price, TABLE_SAVE_EMPLOY& remaining)
{
    if (state()->getGameCoin() < price.coins) {
        return Hire::NO_COINS;
    }
    if (state()->getGameDiamond() < price.diamonds) {
        return Hire::NO_DIAMONDS;
    }
    // This call opens and closes the shared connection itself, so it must be finished before the
    // save is opened for the roster statement.
    const std::optional<TABLE_SAVE_EMPLOY> saved = DBHelper::getTableEmployDate();
    DBHelper::OpenSaveDB();
    const std::optional<std::string> heroAdded = Tables::heroAddedStatement(heroId, quality);
    DBHelper::CloseDB();
    if (!saved || !heroAdded) {
        engine::log("Recruitment: the offers or the roster could not be read; hero %d was not hired and nothing "
                    "was charged", heroId);
        return Hire::NOT_STORED;
    }
    // The list is built from the saved record, not from what the panel holds, so tab must still
    // point at the same offer in the save.
    const TABLE_SAVE_EMPLOY left = withoutOffer(*saved, tab);
    bool stored = false;
    {
        SaveStep step;
        state()->expendCoin(price.coins);
        state()->expendDiamond(price.diamonds);
        // The new hero and the shortened list are written together, so a stored hire cannot leave
        // its offer behind to be hired again.
        SaveStep::write({*heroAdded, DBHelper::employSavedStatement(left)});
        stored = step.close();
    }
    Tables::getTables()->refreshHeroRows(heroId, quality);
    if (!stored) {
        engine::log("Recruitment: the hire of hero %d was not stored; nothing was charged", heroId);
        return Hire::NOT_STORED;
    }
    remaining = left;
    return Hire::HIRED;
}
