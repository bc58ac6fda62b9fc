// Costs of the data store on fresh copies of the shipped "game" and "save.db": one named query
// cycle (open, one statement, close) against the same cycle written directly on SQLite, adding a
// hero to the roster with its cache refresh, a hero-type look-up on the table cache, and the look
// over the progress and the settings that every launch makes. Prints medians, the named cycle
// judged against the bare one, the look-up and the launch's look against their goals.
//
//   bench_DataStoreBench [--assets <folder of the built asset tree>] [Google Benchmark flags]
//
// The asset tree defaults to the build's.
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "FreshInstall.h"
#include "Goals.h"
#include "Report.h"
#include "Samples.h"
#include "Timing.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/SaveAudit.h"
#include "Classes/data/Tables.h"
#include "Classes/state/SettingsAudit.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/LogCapture.h"


namespace {

// The statement of DBHelper::getLevelSaveStatus(0, 1000), written out for the bare cycle.
const char* const kStatement = "select * from level_status where level_id = 1000";
constexpr int kNamedQueryLevel = 1000;

std::string g_savePath;
std::vector<int> g_heroIds;  // every shipped hero type, then one id the table lacks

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
    bench::Samples times;
    for (int i = 0; i < samples; ++i) {
        times.add(bench::timeMs([&] {
                      for (int r = 0; r < repeat; ++r) {
                          run();
                      }
                  }) * 1000.0 / repeat);
    }
    return times.median();
}

// True when both goals were met.
bool printMedians()
{
    // Alternating samples of the two cycles, so that both see the same state of the machine.
    bench::Samples bare, named;
    for (int i = 0; i < 21; ++i) {
        bare.add(medianMicroseconds(bareCycle, 1, 100));
        named.add(medianMicroseconds(namedQuery, 1, 100));
    }
    const double add = medianMicroseconds(addHero, 301);
    const double lookUp = medianMicroseconds(lookUpEveryType, 201, 100) / static_cast<double>(g_heroIds.size());
    const double audit = medianMicroseconds(launchAudit, 101);
    std::printf("median bare sqlite cycle         %9.2f us\n", bare.median());
    std::printf("median named query cycle         %9.2f us\n", named.median());
    std::printf("median addAHeroToPakcage         %9.2f us  (with the roster cache refresh)\n", add);
    std::printf("median getHeroBasic on the cache %9.3f us  (%zu ids)\n", lookUp, g_heroIds.size());
    std::printf("median launch audit              %9.2f us  (save.db and settings)\n", audit);
    bool met = bench::printFigure("named query cycle over the bare one", named.median() / bare.median(),
                                  bench::goals::kNamedQueryOverBare);
    met = bench::printFigure("getHeroBasic on the cache", lookUp, bench::goals::kCachedLookUp) && met;
    met = bench::printFigure("launch audit", audit, bench::goals::kLaunchAudit) && met;
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::FreshInstall install(bench::FreshInstall::takeAssetFolder(argc, argv), "bench-data");
    g_savePath = (install.folder() / "save.db").string();
    collectHeroIds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const bool met = printMedians();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
