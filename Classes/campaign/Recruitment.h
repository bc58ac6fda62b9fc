#pragma once

#include "Classes/data/CampaignFacts.h"
#include "Classes/data/DBHelper.h"

#include <optional>

// The rules of recruitment, apart from the panel that shows them: the three recruit sites with
// their fees and the hero types that open them, the five offers a site rolls, the price of an
// offer, and the hire, which stores the hero, takes the offer off the list and takes its price
// as one stored step.
//
// The game data say which city unlocks which hero type, but not which types a site offers or
// which type opens a site: those are the recruitment's own rules. The sites themselves (fees, the
// types that open them) are facts of the campaign the automatic player plans by too, kept in
// CampaignFacts.
class Recruitment {
public:
    static constexpr int kSites = CampaignFacts::kRecruitSites;
    static constexpr int kOffers = 5;
    static constexpr int kSiteDays = 6;
    // A list with no offer and no site chosen: what the panel shows when the save cannot be read.
    static constexpr TABLE_SAVE_EMPLOY kNoOffers = {1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    using Site = CampaignFacts::RecruitSite;
    static const Site& site(int site);
    static bool isSiteUnlocked(int site);

    // The offers as drawn for a site, in the record given (its re-list marker kept), the site
    // made the chosen one.
    static TABLE_SAVE_EMPLOY drawOffers(int site, TABLE_SAVE_EMPLOY record);
    // Draws and stores new offers of a site; the record stored, or nothing when the saved offers
    // could not be read or the new ones not stored.
    static bool listOffers(int site, TABLE_SAVE_EMPLOY& stored);
    // The free re-roll of the month: with its talent, not used this month, and only for a chosen site.
    static bool canReList(const TABLE_SAVE_EMPLOY& record);
    // Uses the re-roll and stores new offers of the record's site in one write; whether stored.
    static bool reList(TABLE_SAVE_EMPLOY& record);

    static int heroOf(const TABLE_SAVE_EMPLOY& record, int tab);
    static int qualityOf(const TABLE_SAVE_EMPLOY& record, int tab);
    // The offers after the one at `tab` move up; the last place becomes empty.
    static TABLE_SAVE_EMPLOY withoutOffer(TABLE_SAVE_EMPLOY record, int tab);

    // Exactly one of the two is not 0 for an offer of quality 1 to 5.
    struct Price {
        int coins = 0;
        int diamonds = 0;
    };
    static Price priceOf(const EMPLOY_DETAIL_INFO& detail);
    // The details of an offer, its numbers grown to the player's level; empty when they could not
    // be read.
    static std::optional<EMPLOY_DETAIL_INFO> detailOf(int heroId, int quality);

    enum class Hire { HIRED, NO_COINS, NO_DIAMONDS, NOT_STORED };
    // Hires the offer at `tab` (hero type and quality as shown) for its price: the hero joins the
    // roster, the offer leaves the list and the price is paid, all stored together or not at all
    // (NOT_STORED also when the saved offers could not be read). On HIRED, `remaining` is the
    // stored list.
    static Hire hire(int tab, int heroId, int quality, const Price& price, TABLE_SAVE_EMPLOY& remaining);
};
