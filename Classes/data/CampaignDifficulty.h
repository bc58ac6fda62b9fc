#pragma once

#include <optional>
#include <string>

// One difficulty level's rule, as the game file's table campaign_difficulty gives it. The default
// is the campaign as tuned: Normal.
struct DifficultyRule {
    int difficulty = 1;
    std::string name = "NORMAL";
    int enemyLevelShift = 0;
    int shiftedPercent = 100;  // the share of an army's slots whose units are shifted
    int awardPercent = 100;

    // The level of a city army's unit in `slot` (0..19) under this rule: shifted when the slot is
    // among the shifted share, never below the first level.
    int enemyLevel(int level, int slot) const;
    // Whether the slot is among the shifted share: the share is spread evenly over the slots, so
    // that of every four slots at 25 % it is the last (the lane's front line).
    bool shifts(int slot) const;
    // A city battle's award (coins, diamonds or experience) under this rule, truncated toward zero.
    int award(int value) const;
};

// The campaign's difficulty: chosen when a campaign starts and kept in the settings store, where
// a store without it (one older than the levels) or with a value no level has reads as Normal.
// What a level changes is data, read from the game file; a game file without the table, or
// without the level's row, plays the level by Normal's rule.
class CampaignDifficulty {
public:
    enum Level { kEasy = 0, kNormal = 1, kHard = 2 };
    static constexpr int kLevels = 3;
    static constexpr const char* kKey = "difficulty";

    static int chosen();
    // Kept at once; a level that does not exist keeps Normal.
    static void choose(int level);
    static DifficultyRule rule(int level);
    static DifficultyRule current() { return rule(chosen()); }
    // The level a command line names: "easy", "normal" or "hard"; nothing for another word.
    static std::optional<int> levelNamed(const std::string& word);

private:
    static bool exists(int level) { return level >= kEasy && level <= kHard; }
};
