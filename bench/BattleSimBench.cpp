// Whole battles simulated headless, as zorvanel-sim fights them: the last city's full army
// (20 units) against the automatic formation of the roster the campaign plans for it (20 heroes),
// on the shipped databases and unit animations, no picture, no sound, fixed 1/60 s frames as fast
// as they run. Prints, per battle and in total, the simulated length of the battle, the CPU time
// it took and their ratio, judged on the slowest battle against the headless battle goal.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BattleSimulator.h"
#include "Goals.h"
#include "Report.h"
#include "Samples.h"
#include "Timing.h"

namespace {

constexpr double kFramesPerSecond = 60.0;
constexpr int kCity = 1140;
constexpr int kPlayerLevel = 13;
constexpr const char* kRoster = "101:4x2,102:4x3,103:4x2,103:5x1,104:4x3,105:4x3,105:5x1,106:4x4,106:5x1";

} // namespace

// bench_BattleSimBench [battles] [first seed]; the asset tree is the build's (ZORVANEL_ASSET_DIR).
int main(int argc, char** argv)
{
    const int battles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const long firstSeed = argc > 2 ? std::atol(argv[2]) : 1;
    SimOptions options;
    options.assetsDir = ZORVANEL_ASSET_DIR;
    options.city = kCity;
    options.level = kPlayerLevel;
    std::string error;
    options.roster = SimOptions::parseRoster(kRoster, error).value();
    std::unique_ptr<BattleSimulator> simulator = BattleSimulator::create(options, error);
    if (!simulator) {
        std::fprintf(stderr, "cannot set the battle up: %s\n", error.c_str());
        return 2;
    }
    std::printf("city %d, 20 units a side, %d battles\n", kCity, battles);
    std::printf("%6s  %8s  %10s  %8s  %6s\n", "seed", "frames", "battle s", "CPU ms", "ratio");
    double simulated = 0.0;
    double spent = 0.0;
    bench::Samples ratios;
    for (int battle = 0; battle < battles; ++battle) {
        const double start = bench::processCpuSeconds();
        const BattleOutcome outcome = simulator->fight(firstSeed + battle);
        const double cpu = bench::processCpuSeconds() - start;
        const double length = outcome.frames / kFramesPerSecond;
        simulated += length;
        spent += cpu;
        ratios.add(length / cpu);
        std::printf("%6ld  %8d  %10.1f  %8.1f  %6.0f%s\n", firstSeed + battle, outcome.frames, length, cpu * 1e3,
                    length / cpu, outcome.cut ? "  (cut)" : "");
    }
    std::printf("total: %.1f s of battle in %.1f ms of CPU time: ratio %.0f; median battle %.0f\n", simulated,
                spent * 1e3, simulated / spent, ratios.median());
    std::printf("mean battle: %.1f s in %.1f ms\n", simulated / battles, spent * 1e3 / battles);
    return bench::printFigure("the slowest battle, times real time", ratios.smallest(), bench::goals::kHeadlessBattle)
               ? 0
               : 1;
}
