#pragma once

// Facts of the campaign's design that more than one room needs: the game plays by them and the
// automatic player plans by them, so both read them here.
namespace CampaignFacts {

// Winning it ends the campaign.
inline constexpr int kFinalCityId = 1140;

struct RecruitSite {
    const char* name;
    const char* title;  // the frame of its title picture
    int fee;            // coins, for the month's offers
    int unlockHero;     // the hero type that opens it, or -1 for open from the start
};
inline constexpr int kRecruitSites = 3;
inline constexpr RecruitSite kRecruitSite[kRecruitSites] = {
    {"ACADEMY", "employPage/e_school.png", 400, -1},
    {"UNION", "employPage/e_union.png", 400, 101},
    {"TAVERN", "employPage/e_tavern.png", 600, 104},
};

} // namespace CampaignFacts
