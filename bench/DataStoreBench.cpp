// Costs of the data store on fresh copies of the shipped "game" and "save.db": one named query
// cycle (open, one statement, close) against the same cycle written directly on SQLite, adding a
// hero to the roster with its cache refresh, a hero-type look-up on the table cache, and the look
// over the progress and the settings that every launch makes. Prints medians and the ratio to the
// bare cycle.
//
//   bench_DataStoreBench [--assets <folder of the built asset tree>] [Google Benchmark flags]
//
// The asset tree defaults to ../assets beside the folder of the executable (the build tree).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "FreshInstall.h"
#include "Timing.h"
#include "Classes/data/DBHelper.h"
#include "Classes/shell/GameApp.h"
#include "Classes/data/SaveAudit.h"
#include "Classes/data/Tables.h"
#include "Classes/state/SettingsAudit.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// The statement of DBHelper::getLevelSaveStatus(0, 1000), written out for the bare cycle.
const char* const kStatement = "select * from level_status where level_id = 1000";
constexpr int kNamedQueryLevel = 1000;

std::string g_savePath;
std::vector<int> g_heroIds;  // every shipped hero type, then one id the table lacks

// Takes "--assets <folder>" out of the arguments; Google Benchmark would reject it.
fs::path takeAssetFolder(int& argc, char** argv)
{
    fs::path folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0) {
            folder = argv[i + 1];
            std::copy(argv + i + 2, argv + argc, argv + i);
            argc -= 2;
            break;
        }
    }
    return folder;
}

// Installs the shipped files into `folder` the way the first launch does.
bool installShippedFiles(const fs::path& assets, const fs::path& folder)
{
    if (!bench::useFolders(assets, folder)) {
        return false;
    }
    GameApp app;
    app.installDatabaseFiles();
    g_savePath = (folder / "save.db").string();
    return fs::is_regular_file(folder / "game") && fs::is_regular_file(g_savePath);
}

void collectHeroIds()
{
    for (RowMap& row : Tables::getTables()->m_vecHeroBasic) {
        g_heroIds.push_back(DBHelper::toInt(row, "id"));
    }
    g_heroIds.push_back(9999);
}

int countRow(void* rows, int, char**, char**)
{
    ++*static_cast<int*>(rows);
    return 0;
}

void bareCycle()
{
    sqlite3* db = nullptr;
    sqlite3_open(g_savePath.c_str(), &db);
    int rows = 0;
    char* error = nullptr;
    sqlite3_exec(db, kStatement, countRow, &rows, &error);
    sqlite3_free(error);
    sqlite3_close(db);
    benchmark::DoNotOptimize(rows);
}

void namedQuery()
{
    benchmark::DoNotOptimize(DBHelper::getLevelSaveStatus(0, kNamedQueryLevel));
}

// Raises the count of a hero the shipped roster holds: an update, so the roster keeps its size.
void addHero()
{
    Tables::getTables()->addAHeroToPakcage(100, 1);
}

// One pass over every shipped type and the fall-back; autoreleased records are dropped per pass.
void lookUpEveryType()
{
    engine::ScopedPool pool;
    Tables* tables = Tables::getTables();
    for (int heroId : g_heroIds) {
        benchmark::DoNotOptimize(tables->getHeroBasic(heroId));
    }
}

// The board's save of the 20 slots: one transaction on one connection, as Start does it.
void saveFormation()
{
    int slots[20];
    for (int slot = 0; slot < 20; ++slot) {
        slots[slot] = slot % 4 == 3 ? 0 : -1;
    }
    engine::LogCapture quiet;  // one line per slot
    DBHelper::saveMemoryQuene(slots);
}

// What every launch runs before the first scene, on a sound save: nothing to mend.
void launchAudit()
{
    benchmark::DoNotOptimize(SaveAudit::run());
    benchmark::DoNotOptimize(SettingsAudit::run());
}

void BM_LaunchAudit(benchmark::State& state)
{
    for (auto _ : state) {
        launchAudit();
    }
}

void BM_SaveFormation(benchmark::State& state)
{
    for (auto _ : state) {
        saveFormation();
    }
}

void BM_BareSqliteCycle(benchmark::State& state)
{
    for (auto _ : state) {
        bareCycle();
    }
}

void BM_NamedQueryCycle(benchmark::State& state)
{
    for (auto _ : state) {
        namedQuery();
    }
}

void BM_AddHeroToPackage(benchmark::State& state)
{
    for (auto _ : state) {
        addHero();
    }
}

void BM_GetHeroBasic(benchmark::State& state)
{
    for (auto _ : state) {
        lookUpEveryType();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(g_heroIds.size()));
}

BENCHMARK(BM_BareSqliteCycle)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NamedQueryCycle)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddHeroToPackage)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetHeroBasic)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveFormation)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LaunchAudit)->Repetitions(5)->ReportAggregatesOnly(true);

// Median over `samples` timings of `repeat` runs each, per run, in microseconds.
template <typename F>
double medianMicroseconds(F&& run, int samples, int repeat = 1)
{
    std::vector<double> times;
    for (int i = 0; i < samples; ++i) {
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < repeat; ++r) {
            run();
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        times.push_back(took.count() / repeat);
    }
    return bench::median(times);
}

void printMedians()
{
    // Alternating samples of the two cycles, so that both see the same state of the machine.
    std::vector<double> bare;
    std::vector<double> named;
    for (int i = 0; i < 21; ++i) {
        bare.push_back(medianMicroseconds(bareCycle, 1, 100));
        named.push_back(medianMicroseconds(namedQuery, 1, 100));
    }
    const double bareMedian = bench::median(bare);
    const double namedMedian = bench::median(named);
    const double add = medianMicroseconds(addHero, 301);
    const double lookUp = medianMicroseconds(lookUpEveryType, 201, 100) / static_cast<double>(g_heroIds.size());
    const double audit = medianMicroseconds(launchAudit, 101);
    std::printf("median bare sqlite cycle        %9.2f us\n", bareMedian);
    std::printf("median named query cycle        %9.2f us  (ratio %.2f, target <= 2.00: %s)\n", namedMedian,
                namedMedian / bareMedian, namedMedian <= 2.0 * bareMedian ? "met" : "MISSED");
    std::printf("median addAHeroToPakcage        %9.2f us  (with the roster cache refresh)\n", add);
    std::printf("median getHeroBasic on the cache %8.0f ns  (%zu ids, target < 5000 ns: %s)\n", lookUp * 1000.0,
                g_heroIds.size(), lookUp < 5.0 ? "met" : "MISSED");
    std::printf("median launch audit             %9.2f us  (save.db and settings, target <= 5000 us: %s)\n", audit,
                audit <= 5000.0 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path assets = takeAssetFolder(argc, argv);
    const fs::path folder = bench::runFolder("bench-data");
    if (!installShippedFiles(assets, folder)) {
        std::fprintf(stderr, "the shipped databases are not in %s: build the assets or pass --assets <folder>\n",
                     assets.string().c_str());
        fs::remove_all(folder);
        return 1;
    }
    collectHeroIds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printMedians();
    benchmark::Shutdown();
    fs::remove_all(folder);
    return 0;
}
