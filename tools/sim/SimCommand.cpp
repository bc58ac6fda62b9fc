/*
 * Parses the arguments, then either runs one set of battles or walks the campaign plan city by
 * city, turning each plan entry into a single-run set of options. Both paths hand the fighting to
 * BattleBatch and the arithmetic to BattleTally, and only format what comes back. Tables and
 * figures go to out, while notes, errors and log digests go to err, so the results can be
 * redirected on their own.
 */
#include "SimCommand.h"

#include <cstdio>
#include <map>
#include <ostream>

#include "BattleTally.h"
#include "CampaignPlan.h"
#include "RoadNetwork.h"
#include "SimInstall.h"
#include "Classes/data/CampaignDifficulty.h"

namespace {

// Both ends are included: seed 5 with 10 battles gives 5..14.
std::string seedRange(const SimOptions& options)
{
    return std::to_string(options.seed) + ".." + std::to_string(options.seed + options.battles - 1);
}

// Both limits belong to the band, and the unrounded rate is compared: 95.04 is printed as 95.0 but
// marked NO. The mark does not affect the exit code.
std::string cityRow(const PlannedCity& city, int depth, const BattleTally& tally)
{
    const bool inBand =
        tally.winRate() >= SimCommand::kLowestWinRate && tally.winRate() <= SimCommand::kHighestWinRate;
    char line[320];
    std::snprintf(line, sizeof line, "| %d | %d | %d | %s | %.1f | %.0f | %.2f | %d | %s |\n", city.id, depth,
                  city.level, CampaignPlan::rosterSummary(city.roster).c_str(), tally.winRate(), tally.meanFrames(),
                  tally.meanLanesWon(), tally.cuts(), inBand ? "yes" : "NO");
    return line;
}

} // namespace

int SimCommand::main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string error;
    const std::optional<SimOptions> options = SimOptions::parse(args, error);
    if (!options) {
        err << "zorvanel-sim: " << error << '\n';
        return kUsageError;
    }
    if (options->showHelp) {
        out << SimOptions::usage();
        return 0;
    }
    return run(*options, out, err);
}

int SimCommand::run(const SimOptions& options, std::ostream& out, std::ostream& err)
{
    return options.campaign ? runCampaign(options, out, err) : runOnce(options, out, err);
}

// Without a city, taskDifficulty must be set. Any taskKind other than 0 is named Prometheus.
std::string SimCommand::enemyText(const SimOptions& options)
{
    if (options.city) {
        return "city " + std::to_string(*options.city);
    }
    return std::string(options.taskKind == 0 ? "Minotaur" : "Prometheus") + " task of difficulty " +
           std::to_string(*options.taskDifficulty);
}

std::string SimCommand::formationText(const BatchResult& result)
{
    std::string text = "formation (columns 0..3, the front last; # locked, - empty):\n";
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        text += "  lane " + std::to_string(lane + 1) + ":";
        for (int column = 0; column < formation::kColumns; ++column) {
            text += " " + result.slots[static_cast<std::size_t>(formation::slotAt(lane, column))];
        }
        text += "\n";
    }
    return text;
}

int SimCommand::runOnce(const SimOptions& options, std::ostream& out, std::ostream& err)
{
    std::string error;
    const std::optional<BatchResult> result = BattleBatch::run(options, error);
    if (!result) {
        err << "zorvanel-sim: " << error << '\n';
        return kUsageError;
    }
    out << enemyText(options) << ", player level " << options.level << ", " << options.battles
        << " battles, seeds " << seedRange(options) << "\n";
    out << formationText(*result);
    // An empty lane is only noted: the battles have already been fought, and the exit code stays
    // 0.
    if (!result->emptyLanes().empty()) {
        err << "zorvanel-sim: note: no hero in lane " << result->emptyLanes()
            << "; the formation board would refuse to start this battle\n";
    }
    out << BattleTally(result->outcomes).report();
    err << result->log.report("zorvanel-sim: ");
    return 0;
}

// The first city whose battles cannot run ends the whole command with kUsageError, after the rows
// of the earlier cities have been printed.
int SimCommand::runCampaign(const SimOptions& options, std::ostream& out, std::ostream& err)
{
    std::string error;
    const std::string planFile = options.planFile.empty() ? CampaignPlan::defaultPath() : options.planFile;
    const std::optional<std::vector<PlannedCity>> cities = CampaignPlan::read(planFile, error);
    if (!cities) {
        err << "zorvanel-sim: " << error << '\n';
        return kUsageError;
    }
    std::map<int, int> depths;
    std::string difficulty;
    {
        // This install serves only to read the roads and the difficulty name. Its own scope drops
        // it before the battles below start, because the game's singletons are process-wide and
        // each simulator creates an install of its own.
        const std::unique_ptr<SimInstall> install = SimInstall::create(options.assetsDir, error);
        if (!install) {
            err << "zorvanel-sim: " << error << '\n';
            return kUsageError;
        }
        depths = RoadNetwork::depths();
        difficulty = CampaignDifficulty::rule(options.difficulty).name;
    }
    out << "campaign plan " << planFile << ", difficulty " << difficulty << ", "
        << options.battles << " battles per city, seeds " << seedRange(options) << "\n\n";
    out << "| city | depth | player level | roster | win % | mean frames | lanes won | cut | in band |\n";
    out << "|---|---|---|---|---|---|---|---|---|\n";
    bool anyCity = false;
    for (const PlannedCity& city : *cities) {
        if (options.city && *options.city != city.id) {
            continue;
        }
        anyCity = true;
        // Copying the options keeps the seed and battle count, so every city is fought with the
        // same seeds; only the city, level and roster come from the plan.
        SimOptions one = options;
        one.campaign = false;
        one.city = city.id;
        one.level = city.level;
        one.roster = city.roster;
        const std::optional<BatchResult> result = BattleBatch::run(one, error);
        if (!result) {
            err << "zorvanel-sim: city " << city.id << ": " << error << '\n';
            return kUsageError;
        }
        const auto depth = depths.find(city.id);
        // A city the road network does not know is shown with depth -1. Flushing both streams
        // makes a finished row visible while the next city is still being fought.
        out << cityRow(city, depth == depths.end() ? -1 : depth->second, BattleTally(result->outcomes)) << std::flush;
        err << result->log.report("zorvanel-sim: city " + std::to_string(city.id) + ": ") << std::flush;
    }
    if (!anyCity) {
        err << "zorvanel-sim: the campaign plan has no city " << *options.city << '\n';
        return kUsageError;
    }
    return 0;
}
