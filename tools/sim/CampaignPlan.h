#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SimOptions.h"

// What the campaign plan (assets/data/campaign.json) says a player has when a city opens.
struct PlannedCity {
    int id = 0;
    int level = 1;
    std::vector<RosterEntry> roster;
};

class CampaignPlan {
public:
    // The cities in plan order; nothing, with a message for the user, when the file is unreadable.
    static std::optional<std::vector<PlannedCity>> read(const std::string& path, std::string& error);
    // The plan of the source tree this simulator was built from.
    static std::string defaultPath();
    // "18 heroes: q2 10, q3 8"
    static std::string rosterSummary(const std::vector<RosterEntry>& roster);
};
