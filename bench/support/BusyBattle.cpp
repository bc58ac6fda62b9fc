/*
 * Sets up a long, crowded battle for benchmarks to time and sums up what is on the field while it
 * runs. prepareInstall comes before the rest, since it changes the database rows the battle is
 * fought with. startFightingScene then loads the resources, fills the roster, picks the level and
 * steps the director until the fight state is reached. These steps pass little to each other
 * directly: they meet in the database and in the singletons Tables, GameConst and Director. count
 * takes a snapshot of one moment, and printCensus reduces a series of them to one line.
 */
#include "BusyBattle.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchGame.h"
#include "FreshInstall.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/base/LogCapture.h"
#include "engine/base/Random.h"

namespace fs = std::filesystem;

namespace busybattle {

namespace {

constexpr int kToughness = 1000;
constexpr int kShooterAimFrames = 10;
constexpr long kSeed = 2024;
// 1800 frames. The bound turns a battle that never reaches the fight into an error instead of an
// endless loop.
constexpr int kFightLimit = 60 * 30;

// Per lane, columns 0..3 from the back: two shooters behind two fighters, qualities spread so
// that every animation variant of these kinds is on the field.
struct Recruit {
    int heroId;
    int quality;
};
// No pair of type and quality occurs twice. packageIdOf returns the first match, so a repeated
// pair would put the same roster row into two slots.
constexpr std::array<std::array<Recruit, 4>, 5> kFormation = {{
    {{{102, 1}, {103, 3}, {100, 1}, {101, 2}}},
    {{{103, 4}, {102, 3}, {104, 3}, {100, 3}}},
    {{{102, 5}, {103, 1}, {105, 4}, {106, 2}}},
    {{{103, 5}, {102, 4}, {100, 4}, {104, 5}}},
    {{{102, 2}, {103, 2}, {106, 5}, {105, 1}}},
}};

// The caller picks the database by passing the function that opens it. Each statement has an open
// and close of its own, and a failed one ends the process with status 2, so no benchmark goes on
// with a half-changed battle.
void runSql(void (*open)(), const std::string& sql)
{
    open();
    if (DBHelper::excute(sql) != 0) {
        std::fprintf(stderr, "could not prepare the battle: %s\n", sql.c_str());
        std::exit(2);
    }
    DBHelper::CloseDB();
}

// The roster position of the row holding this hero type at this quality; -1 when none does.
int packageIdOf(const Recruit& recruit)
{
    RowList& roster = Tables::getTables()->m_vecHeroPackage;
    for (std::size_t id = 0; id < roster.size(); ++id) {
        if (DBHelper::toInt(roster[id], "hero_id") == recruit.heroId &&
            DBHelper::toInt(roster[id], "quality") == recruit.quality) {
            return static_cast<int>(id);
        }
    }
    return -1;
}

} // namespace

// The databases and settings of a fresh install in a folder of this run, changed as the header says.
std::unique_ptr<bench::FreshInstall> prepareInstall(const fs::path& assets)
{
    auto install = std::make_unique<bench::FreshInstall>(assets, "busy-battle");
    const std::string tough = std::to_string(kToughness);
    // Both columns grow by the same factor, which keeps their proportion as shipped.
    runSql(DBHelper::OpenDB, "UPDATE hero_basic SET life = life * " + tough + ", life_coe = life_coe * " + tough);
    // The value is set, not scaled, so every matching row ends up with the same 10.
    runSql(DBHelper::OpenDB, "UPDATE hero_basic SET attack_frequency = " + std::to_string(kShooterAimFrames) +
                                 " WHERE far_close <> 1");
    // Two shooters behind two fighters, as on the player's side, qualities 3 to 5 by lane.
    runSql(DBHelper::OpenDB, "UPDATE human_level_" + std::to_string(kFullArmyLevel) +
                                 " SET hero_id = CASE id % 4 WHEN 0 THEN 403 WHEN 1 THEN 401 WHEN 2 THEN 404 ELSE 405 END,"
                                 " quality = 3 + (id / 4) % 3, level = MAX(level, 1)");
    // The caller must hold on to the install while the battle runs: its destructor removes the
    // folder with the databases.
    return install;
}

// Recruits the formation into the roster and remembers it as the one to fight with.
void rememberFullFormation()
{
    std::array<int, BattleManager::kSlots> packageIds{};
    for (std::size_t lane = 0; lane < kFormation.size(); ++lane) {
        for (std::size_t column = 0; column < kFormation[lane].size(); ++column) {
            const Recruit& recruit = kFormation[lane][column];
            Tables::getTables()->addAHeroToPakcage(recruit.heroId, recruit.quality);
            // The look-up scans the in-memory roster, so the recruit has to be added first. Slots
            // run lane by lane: lane 2, column 3 is slot 2 * 4 + 3 = 11.
            packageIds[lane * 4 + column] = packageIdOf(recruit);
        }
    }
    DBHelper::saveMemoryQuene(packageIds.data());
}

void chooseFullArmyBattle()
{
    GameConst::shareConst()->m_nBattleType = 0;
    // The same number names the human_level_ table that prepareInstall rewrites, so the army
    // fought is the changed one.
    GameConst::shareConst()->m_nBattleLevelId = kFullArmyLevel;
    // Random numbers drawn between this and the fight would shift its course, so seed right before
    // the scene is made.
    engine::Random::seed(kSeed);
}

BattleWarScene* runUntilFight(engine::LogCapture& logLines)
{
    engine::Scene* scene = BattleWarScene::scene();
    // The battle is expected as the scene's one child; another count or another type gives null.
    auto* battle = scene->getChildrenCount() == 1 ? dynamic_cast<BattleWarScene*>(scene->getChildren().front()) : nullptr;
    if (!battle) {
        std::fprintf(stderr, "the battle scene could not be made\n");
        return nullptr;
    }
    auto* director = engine::Director::getInstance();
    director->runWithScene(scene);
    for (int i = 0; i < kFightLimit && battle->getStatus() != BATTLEWAR_FIGHT; ++i) {
        director->mainLoop();
        // Dropped after every frame so that the lines do not pile up.
        logLines.clear();
    }
    // The loop also ends when its limit runs out, so the status has to be asked again.
    if (battle->getStatus() != BATTLEWAR_FIGHT) {
        std::fprintf(stderr, "the battle did not start within %d frames\n", kFightLimit);
        return nullptr;
    }
    return battle;
}

BattleWarScene* startFightingScene(bench::BenchGame& game)
{
    // The empty body is meant: the call itself does the loading and returns how far it has come.
    while (AssetLoader::getInstance()->loadResSync() < 100) {
    }
    rememberFullFormation();
    chooseFullArmyBattle();
    return runUntilFight(game.logLines());
}

Census count(const BattleManager* manager)
{
    Census census;
    for (const auto& line : manager->getLines()) {
        census.units += static_cast<int>(line->getHeroes().size() + line->getEnemyes().size());
        census.projectiles += static_cast<int>(line->getHeroArrow().size() + line->getEnemyArrow().size());
        census.decidedLanes += line->getResultStatus() != 0 ? 1 : 0;
    }
    return census;
}

// Needs at least one census, as the average divides by their number. Projectile counts of 18, 22
// and 20 print as 20.0 on average (18..22).
void printCensus(const std::vector<Census>& census)
{
    int fewestUnits = 1 << 30, fewestProjectiles = 1 << 30, mostProjectiles = 0, undecided = 0;
    long projectileFrames = 0;
    for (const Census& c : census) {
        fewestUnits = std::min(fewestUnits, c.units);
        fewestProjectiles = std::min(fewestProjectiles, c.projectiles);
        mostProjectiles = std::max(mostProjectiles, c.projectiles);
        projectileFrames += c.projectiles;
        // A frame counts only while none of its lanes has a result; one decided lane is enough to
        // leave it out.
        undecided += c.decidedLanes == 0 ? 1 : 0;
    }
    std::printf("units: at least %d of 40 all along; projectiles in flight: %.1f on average (%d..%d); "
                "frames with every lane still fighting: %d of %zu\n",
                fewestUnits, static_cast<double>(projectileFrames) / static_cast<double>(census.size()),
                fewestProjectiles, mostProjectiles, undecided, census.size());
}

} // namespace busybattle
