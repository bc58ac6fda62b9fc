/*
 * Reads the campaign plan from JSON into one record per city, and words a roster as a short count
 * by quality. A file that cannot be opened and content of the wrong shape both end in an empty
 * result with a message, so a caller gets the whole plan or none of it.
 */
#include "CampaignPlan.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

std::string CampaignPlan::defaultPath()
{
    // The directory is a macro fixed when the program is built and must be a string, so a source
    // tree moved later needs --plan.
    return std::string(ZORVANEL_SOURCE_DIR) + "/assets/data/campaign.json";
}

std::optional<std::vector<PlannedCity>> CampaignPlan::read(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the campaign plan " + path + " (pass --plan FILE)";
        return std::nullopt;
    }
    std::vector<PlannedCity> cities;
    // Bad syntax, a missing key and a wrong type all throw from the same exception family, so one
    // catch covers the whole walk.
    try {
        const nlohmann::json plan = nlohmann::json::parse(in);
        for (const auto& city : plan.at("cities")) {
            PlannedCity planned;
            planned.id = city.at("id").get<int>();
            const auto& player = city.at("player");
            planned.level = player.at("level").get<int>();
            for (const auto& row : player.at("roster")) {
                // A roster row is an array, not an object: the first two integers make the recruit
                // and the third is the count.
                planned.roster.push_back(RosterEntry{Recruit{row.at(0).get<int>(), row.at(1).get<int>()},
                                                     row.at(2).get<int>()});
            }
            cities.push_back(planned);
        }
    } catch (const nlohmann::json::exception& e) {
        error = "the campaign plan " + path + " is not as expected: " + e.what();
        return std::nullopt;
    }
    return cities;
}

std::string CampaignPlan::rosterSummary(const std::vector<RosterEntry>& roster)
{
    std::array<int, 6> byQuality{};
    int heroes = 0;
    for (const RosterEntry& entry : roster) {
        heroes += entry.count;
        // A quality outside 1 to 5 still counts in the total but gets no group, which also keeps
        // the array index in range.
        if (entry.hero.quality >= 1 && entry.hero.quality <= 5) {
            byQuality[static_cast<std::size_t>(entry.hero.quality)] += entry.count;
        }
    }
    std::string text = std::to_string(heroes) + " heroes:";
    const char* separator = " ";
    for (int quality = 1; quality <= 5; ++quality) {
        if (byQuality[static_cast<std::size_t>(quality)]) {
            text += separator + ("q" + std::to_string(quality)) + " " +
                    std::to_string(byQuality[static_cast<std::size_t>(quality)]);
            separator = ", ";
        }
    }
    return text;
}
