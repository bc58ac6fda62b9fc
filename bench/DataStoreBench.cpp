// Costs of the data store: one named query cycle (open, one statement, close) against the same
// cycle written directly on SQLite, adding a hero to the roster with its cache refresh, and a
// hero-type look-up on the table cache. Prints medians and the ratio to the bare cycle.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "DBHelper.h"
#include "GameConst.h"
#include "Tables.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/UserDefault.h"

namespace {

const char* const kStatement = "select * from level_status where level_id = 1020";

std::string g_savePath;

void buildFiles(const std::filesystem::path& folder)
{
    engine::FileUtils::getInstance()->setWritablePath(folder.string());
    engine::UserDefault::getInstance()->setFilePath((folder / "settings.xml").string());
    std::string heroes = "create table hero_basic(id integer, name text, life integer, life_coe real, move_speed integer,"
                         " beat integer, knocking real, price integer);";
    for (int id = 100; id < 140; ++id) {
        heroes += "insert into hero_basic values(" + std::to_string(id) + ", 'hero" + std::to_string(id) +
                  "', 100, 2.5, 2, 1, 0.1, 300);";
    }
    DBHelper::OpenDB();
    DBHelper::excute(heroes);
    DBHelper::CloseDB();
    std::string progress = "create table level_status(level_id integer, save0_status integer, save1_status integer,"
                           " save2_status integer);"
                           "create table hero_package(id integer primary key autoincrement, hero_id integer,"
                           " quality integer, num integer);"
                           "create table hero_lock(hero_id integer, save1_status integer);";
    for (int level = 1000; level < 1200; level += 10) {
        progress += "insert into level_status values(" + std::to_string(level) + ", 2, 0, 0);";
    }
    for (int i = 0; i < 20; ++i) {
        progress += "insert into hero_package(hero_id, quality, num) values(" + std::to_string(100 + i % 7) + ", " +
                    std::to_string(1 + i / 7) + ", 1);";
    }
    DBHelper::OpenSaveDB();
    DBHelper::excute(progress);
    DBHelper::CloseDB();
    g_savePath = (folder / "save.db").string();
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
    benchmark::DoNotOptimize(DBHelper::getLevelSaveStatus(0, 1020));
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
    Tables* tables = Tables::getTables();
    for (auto _ : state) {
        tables->addAHeroToPakcage(103, 2);
    }
}

void BM_GetHeroBasic(benchmark::State& state)
{
    Tables* tables = Tables::getTables();
    engine::ScopedPool pool;
    int heroId = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tables->getHeroBasic(heroId));
        heroId = heroId == 139 ? 100 : heroId + 1;
        if (pool.size() > 1024) {
            pool.drain();
        }
    }
}

BENCHMARK(BM_BareSqliteCycle)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NamedQueryCycle)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddHeroToPackage)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetHeroBasic)->Repetitions(5)->ReportAggregatesOnly(true);

template <typename F>
double medianMicroseconds(F&& run, int samples)
{
    std::vector<double> times;
    for (int i = 0; i < samples; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + samples / 2, times.end());
    return times[static_cast<std::size_t>(samples / 2)];
}

void printRatios()
{
    const double bare = medianMicroseconds(bareCycle, 2001);
    const double named = medianMicroseconds(namedQuery, 2001);
    const double add = medianMicroseconds([] { Tables::getTables()->addAHeroToPakcage(104, 3); }, 501);
    engine::ScopedPool pool;
    const double lookUp = medianMicroseconds([] { benchmark::DoNotOptimize(Tables::getTables()->getHeroBasic(139)); },
                                             2001);
    std::printf("median bare sqlite cycle      %9.2f us\n", bare);
    std::printf("median named query cycle      %9.2f us  (ratio %.2f, target <= 2.00: %s)\n", named, named / bare,
                named <= 2.0 * bare ? "met" : "MISSED");
    std::printf("median addAHeroToPakcage      %9.2f us\n", add);
    std::printf("median getHeroBasic (last id) %9.0f ns  (target < 5000 ns: %s)\n", lookUp * 1000.0,
                lookUp < 5.0 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    const auto folder = std::filesystem::temp_directory_path() / ("zorvanel-bench-data-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    buildFiles(folder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printRatios();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
