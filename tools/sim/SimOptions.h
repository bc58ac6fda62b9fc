#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// One hero type at one quality, as a roster row or a formation slot names it.
struct Recruit {
    int heroId = -1;
    int quality = 1;

    bool operator==(const Recruit& other) const = default;
};

// A roster row: `count` heroes of one type and quality.
struct RosterEntry {
    Recruit hero;
    int count = 1;

    bool operator==(const RosterEntry& other) const = default;
};

// 20 formation slots (slot s is lane s / 4, column s % 4; column 3 is the front); an empty
// optional is an empty slot.
using FormationSlots = std::array<std::optional<Recruit>, 20>;

// What zorvanel-sim was asked to do on its command line.
struct SimOptions {
    bool showHelp = false;

    std::string assetsDir;  // empty: the asset tree next to the executable
    std::string planFile;   // empty: the campaign plan of the source tree

    // Enemy: a city's army, or a god task's army generated anew for every battle.
    std::optional<int> city;
    std::optional<int> taskDifficulty;
    int taskKind = 0;  // 0 Minotaur, 1 Prometheus

    // Player: exactly one of these.
    std::string saveFile;                  // the remembered formation and roster of a save
    std::vector<RosterEntry> roster;       // dealt out as the automatic formation does
    std::optional<FormationSlots> formation;
    bool campaign = false;                 // every city with the plan's roster and level

    int level = 1;  // player level: every owned hero fights at it
    int difficulty = 1;  // the campaign's difficulty level: 0 Easy, 1 Normal, 2 Hard
    int battles = 200;
    long seed = 1;  // battle i uses seed + i
    int jobs = 1;
    int frameLimit = 60 * 300;  // a battle still undecided after this many frames is cut

    // Parses the arguments after the program name; on a bad argument returns nothing and sets
    // `error` to a message for the user.
    static std::optional<SimOptions> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();

    // "100:1x4,102:1x3" (hero:quality x count), and 20 comma-separated "hero:quality" or "-".
    static std::optional<std::vector<RosterEntry>> parseRoster(const std::string& text, std::string& error);
    static std::optional<FormationSlots> parseFormation(const std::string& text, std::string& error);
    static std::string rosterText(const std::vector<RosterEntry>& roster);
};
