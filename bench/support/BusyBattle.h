#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "FreshInstall.h"

class BattleManager;
class BattleWarScene;
namespace bench {
class BenchGame;
}
namespace engine {
class LogCapture;
}

// A battle that stays busy for as long as it is measured, shared by the battle benchmarks: a
// fresh install of the shipped databases in a folder of this run, changed so that every unit is a
// thousand times tougher (nobody falls, all 40 stay in their lanes, clashing, being knocked back
// and walking again), shooters aim 10 frames between shots instead of 40 to 100 (about 20
// projectiles in the air), and the last city's army is two shooters behind two fighters per lane
// like the player's formation.
namespace busybattle {

constexpr int kFullArmyLevel = 1140;  // the last city: four units in every lane

// Installs the changed databases and points the file utilities and settings at that folder,
// which goes with the install. Ends the process when the build has no databases.
std::unique_ptr<bench::FreshInstall> prepareInstall(const std::filesystem::path& assets);
// Recruits the formation into the roster and remembers it as the one to fight with.
void rememberFullFormation();
// The next battle is the level battle of the last city, on a fixed seed so that every run fights
// the same one.
void chooseFullArmyBattle();
// Runs the battle scene until its armies march (the frames' log lines dropped); null, with a line
// on stderr, when the scene could not be made or the fight did not start within 30 s of frames.
BattleWarScene* runUntilFight(engine::LogCapture& logLines);

// Everything the menu preloads loaded, the formation remembered, the battle chosen and its scene
// run until the armies march: runUntilFight on the game's log lines.
BattleWarScene* startFightingScene(bench::BenchGame& game);

struct Census {
    int units = 0;
    int projectiles = 0;
    int decidedLanes = 0;
};
Census count(const BattleManager* manager);
void printCensus(const std::vector<Census>& census);

} // namespace busybattle
