/*
 * Interface of the checker: construct it with the game file and the save file, call run() and read
 * the returned failures, where an empty list means that no rule was found broken. The individual
 * checks are private because they depend on rows that run() loads first.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

// A forward declaration is enough, since this header uses the class only through references.
class SqliteFile;

// Checks the rules that the game's code takes for granted about its two database files: tables
// and columns, row counts and orders, ids that must exist, byte limits of texts. Every broken rule
// is reported by name with what breaks it; nothing stops at the first failure.
class DataChecker {
public:
    // One broken rule: the first field takes one of the names below, the second says which table,
    // row or value broke it.
    struct Failure {
        std::string rule;
        std::string detail;
    };

    // Rule names, as they appear in the report.
    static constexpr const char* kSchema = "schema";
    // Kept apart from hero-values because unknown hero ids fall back to the first row, so a fault
    // there reaches further than its own hero.
    static constexpr const char* kFirstHero = "first-hero";
    static constexpr const char* kHeroValues = "hero-values";
    static constexpr const char* kLaneEnds = "lane-ends";
    static constexpr const char* kHeroIds = "hero-ids";
    static constexpr const char* kArmySlots = "army-slots";
    static constexpr const char* kLockedColumn = "locked-column";
    static constexpr const char* kEnemyTaskSlots = "enemy-task-slots";
    static constexpr const char* kWarQueueSlots = "war-queue-slots";
    static constexpr const char* kTaskTextIds = "task-text-ids";
    static constexpr const char* kTaskBasicOrder = "task-basic-order";
    static constexpr const char* kTaskHeroKinds = "task-hero-kinds";
    static constexpr const char* kUnlockIds = "unlock-ids";
    static constexpr const char* kReachable = "reachable";
    static constexpr const char* kHomeCity = "home-city";
    static constexpr const char* kTextLimits = "text-limits";
    static constexpr const char* kPackageKey = "package-key";
    static constexpr const char* kTalentChains = "talent-chains";
    static constexpr const char* kDifficultyLevels = "difficulty-levels";
    static constexpr const char* kSaveRows = "save-rows";

    // Keeps references and no copies, so both files must outlive the checker; do not pass
    // temporaries.
    DataChecker(const SqliteFile& game, const SqliteFile& save);
    // Returns a copy of the list, in the order in which the checks ran.
    std::vector<Failure> run();

private:
    using Table = std::vector<std::map<std::string, std::string>>;

    void fail(const char* rule, const std::string& detail);
    // Goes back to the file on each call; only heroes and cities are kept between checks.
    Table read(const SqliteFile& file, const std::string& table) const;
    static int intOf(const std::map<std::string, std::string>& row, const std::string& column);
    static double realOf(const std::map<std::string, std::string>& row, const std::string& column);

    void checkSchema();
    void checkHeroes();
    void checkBlows();
    void checkHeroIds();
    void checkArmies();
    void checkSlotTable(const SqliteFile& file, const std::string& table, const std::string& key, const char* rule);
    void checkTaskTexts();
    void checkTaskBasic();
    void checkUnlocks();
    void checkReachable();
    void checkHome();
    void checkTextLimits();
    void checkPackage();
    void checkTalents();
    void checkDifficultyLevels();
    void checkSaveRows();
    void checkIdsPresent(const SqliteFile& file, const std::string& table, const std::string& key,
                         const std::vector<int>& ids, const char* rule);
    // An empty string means that the row is in order.
    std::string heroProblem(const std::map<std::string, std::string>& hero) const;
    bool isHero(int id) const;
    bool isCity(int id) const;

    const SqliteFile& m_game;
    const SqliteFile& m_save;
    std::vector<Failure> m_failures;
    // Filled by run() and only read by the checks.
    Table m_heroes;
    Table m_cities;
};
