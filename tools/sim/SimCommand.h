#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "BattleBatch.h"
#include "SimOptions.h"

// What zorvanel-sim does with its parsed options: one run of battles, or the whole campaign, with
// the figures printed to `out` and problems to `err`. Returns the exit code (2 for anything the
// user can fix in the arguments or the data).
class SimCommand {
public:
    static int run(const SimOptions& options, std::ostream& out, std::ostream& err);
    static int main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static constexpr int kUsageError = 2;
    // The band a city's win rate must stay in, in percent.
    static constexpr double kLowestWinRate = 55.0;
    static constexpr double kHighestWinRate = 95.0;

private:
    static int runOnce(const SimOptions& options, std::ostream& out, std::ostream& err);
    static int runCampaign(const SimOptions& options, std::ostream& out, std::ostream& err);
    static std::string enemyText(const SimOptions& options);
    static std::string formationText(const BatchResult& result);
};
