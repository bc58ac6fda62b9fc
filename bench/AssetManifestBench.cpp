// The check of the shipped tree against its manifest that every start runs: every file read and
// hashed (FNV-1a 64) and compared. Target: well under 50 ms on the built tree.
//
//   bench_AssetManifestBench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/AssetManifest.h"

namespace {

void VerifyTheShippedTree(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<std::string> problems = engine::AssetManifest::problems(ZORVANEL_ASSET_DIR);
        if (!problems.empty()) {
            state.SkipWithError(("the built tree does not match its manifest: " + problems.front()).c_str());
            return;
        }
        benchmark::DoNotOptimize(problems);
    }
}

} // namespace

BENCHMARK(VerifyTheShippedTree)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
