// The shipped database files keep every rule, and a copy with one rule broken is caught by name.
#include "DataChecker.h"
#include "SqliteFile.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Target { Game, Save };

// A rule, the file to damage, and the SQL that damages it. The rule is compared by its text with
// the rule of each reported failure.
struct BrokenCopy {
    const char* rule;
    Target file;
    const char* statement;
};

// One statement per case, each breaking exactly the rule it names.
const BrokenCopy kCases[] = {
    {DataChecker::kSchema, Target::Game, "ALTER TABLE hero_basic DROP COLUMN dodge"},
    {DataChecker::kSchema, Target::Save, "DROP TABLE employ"},
    {DataChecker::kSchema, Target::Game, "DROP TABLE human_level_1120"},
    {DataChecker::kFirstHero, Target::Game, "UPDATE hero_basic SET move_speed = 0 WHERE id = 100"},
    {DataChecker::kHeroValues, Target::Game, "UPDATE hero_basic SET dodge = 1.5 WHERE id = 405"},
    {DataChecker::kHeroIds, Target::Game, "DELETE FROM hero_basic WHERE id = 404"},
    {DataChecker::kHeroIds, Target::Save, "UPDATE hero_package SET hero_id = 777 WHERE id = 1"},
    {DataChecker::kArmySlots, Target::Game, "DELETE FROM human_level_1060 WHERE id = 7"},
    {DataChecker::kArmySlots, Target::Game, "UPDATE human_level_1060 SET id = 100 WHERE id = 0"},
    {DataChecker::kArmySlots, Target::Game, "UPDATE human_level_1100 SET quality = 6 WHERE hero_id <> -1"},
    {DataChecker::kLockedColumn, Target::Game,
     "UPDATE human_level_1020 SET hero_id = 400, level = 1, quality = 1 WHERE id = 3"},
    {DataChecker::kLockedColumn, Target::Game,
     "UPDATE human_level_1050 SET hero_id = 400, level = 1, quality = 1 WHERE id = 7"},
    {DataChecker::kLaneEnds, Target::Game, "UPDATE hero_basic SET attack_min = 1 WHERE id = 400"},
    {DataChecker::kLaneEnds, Target::Game, "UPDATE hero_basic SET attack_min = 3 WHERE id = 401"},
    {DataChecker::kLaneEnds, Target::Game, "UPDATE hero_basic SET attack_min_coe = -0.1 WHERE id = 405"},
    {DataChecker::kEnemyTaskSlots, Target::Save, "DELETE FROM enemy_task WHERE ids = 19"},
    {DataChecker::kWarQueueSlots, Target::Save, "INSERT INTO hero_war_quene VALUES (20, -1)"},
    {DataChecker::kTaskTextIds, Target::Game, "DELETE FROM task_Hades WHERE task_id = 164"},
    {DataChecker::kTaskBasicOrder, Target::Game, "DELETE FROM task_basic WHERE difficulty = 8"},
    {DataChecker::kTaskBasicOrder, Target::Game, "UPDATE task_basic SET difficulty = 9 WHERE difficulty = 1"},
    {DataChecker::kTaskHeroKinds, Target::Game, "UPDATE task_basic SET hero_kind = 2 WHERE difficulty = 1"},
    {DataChecker::kTaskHeroKinds, Target::Game, "UPDATE task_basic SET hero_kind_line = 5 WHERE difficulty = 3"},
    {DataChecker::kUnlockIds, Target::Game, "UPDATE level_manager SET unlock_next_level1 = 1075 WHERE level_id = 1060"},
    {DataChecker::kUnlockIds, Target::Game, "UPDATE level_manager SET unlock_hero = 400 WHERE level_id = 1010"},
    {DataChecker::kReachable, Target::Game, "UPDATE level_manager SET unlock_next_level1 = -1 WHERE level_id = 1010"},
    {DataChecker::kHomeCity, Target::Save, "UPDATE level_status SET save0_status = 2 WHERE level_id = 9999"},
    {DataChecker::kTextLimits, Target::Game,
     "UPDATE hero_basic SET hero_name_cn = replace(hex(zeroblob(50)), '0', 'x') WHERE id = 103"},
    {DataChecker::kTextLimits, Target::Game,
     "UPDATE task_Diana SET task_introduce_en = replace(hex(zeroblob(150)), '0', 'x') WHERE task_id = 7"},
    {DataChecker::kPackageKey, Target::Save, "INSERT INTO hero_package (id, hero_id, quality, num) VALUES (0, 101, 1, 1)"},
    {DataChecker::kTalentChains, Target::Game, "UPDATE talent_city SET next_talent = 8 WHERE talent_id = 6"},
    {DataChecker::kTalentChains, Target::Save, "DELETE FROM talent_city_status WHERE talent_city_id = 7"},
    {DataChecker::kDifficultyLevels, Target::Game, "DELETE FROM campaign_difficulty WHERE difficulty = 2"},
    {DataChecker::kDifficultyLevels, Target::Game, "UPDATE campaign_difficulty SET award_percent = 90 WHERE difficulty = 1"},
    {DataChecker::kDifficultyLevels, Target::Game,
     "UPDATE campaign_difficulty SET enemy_level_shift = 1, shifted_percent = 10 WHERE difficulty = 1"},
    {DataChecker::kSaveRows, Target::Save, "DELETE FROM hero_lock WHERE hero_id = 999"},
};

// Gives each test its own copies of the two shipped files, so a statement that damages one never
// reaches the originals.
class ContentCopy : public ::testing::Test {
protected:
    // The folder must exist before the copies are made, and it must not hold them yet: copy_file
    // throws when its target is already there. Whoever calls this a second time has to call
    // TearDown first.
    void SetUp() override {
        m_dir = testFolder("content");
        fs::create_directories(m_dir);
        fs::copy_file(fs::path(ZORVANEL_ASSET_DIR) / "game", gamePath());
        fs::copy_file(fs::path(ZORVANEL_ASSET_DIR) / "save.db", savePath());
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string gamePath() const { return (m_dir / "game").string(); }
    std::string savePath() const { return (m_dir / "save.db").string(); }

    // Runs one statement through SQLite directly. A failed assertion in here leaves only this
    // function, so the calling test is marked as failed but carries on to its own checks.
    static void apply(const std::string& path, const char* statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, statement, nullptr, nullptr, &error);
        // SQLite leaves the error pointer null on success, and a std::string must not be built
        // from null. The text is copied because the next call frees it.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        // Closes before the result is asserted, since ASSERT_EQ returns at once on a failure and
        // would leave the file open.
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << statement << ": " << message;
    }

    // Opens both files anew for each call and lets go of them on return. The tests can therefore
    // change, replace or delete a file between setup and check, and the checker sees what is on
    // disk at that time.
    std::vector<DataChecker::Failure> check() const {
        const SqliteFile game(gamePath());
        const SqliteFile save(savePath());
        return DataChecker(game, save).run();
    }

    // Puts each failure on its own line, so a failing test shows everything the checker reported
    // and not just a count.
    static std::string describe(const std::vector<DataChecker::Failure>& failures) {
        std::string out;
        for (const auto& f : failures)
            out += "  [" + f.rule + "] " + f.detail + "\n";
        return out;
    }

    // Set by SetUp, and the base of both paths, so gamePath and savePath mean nothing before it
    // has run.
    fs::path m_dir;
};

// The counterpart of the broken copies: without it, a checker that always reported every rule
// would pass the next test.
TEST_F(ContentCopy, shippedFilesKeepEveryRule) {
    const auto failures = check();
    EXPECT_TRUE(failures.empty()) << describe(failures);
}

TEST_F(ContentCopy, eachBrokenRuleIsNamed) {
    for (const BrokenCopy& c : kCases) {
        SCOPED_TRACE(c.statement);
        // Each case starts from fresh copies. Otherwise the damage would pile up, and a rule could
        // be reported because of an earlier statement, for instance a dropped table, rather than
        // the one under test.
        TearDown();
        SetUp();
        apply(c.file == Target::Game ? gamePath() : savePath(), c.statement);
        const auto failures = check();
        // One failure with the expected rule is enough, and others may stand beside it, because a
        // single change can break several rules. Deleting a hero row, for example, can also leave
        // references to it without a target.
        bool named = false;
        for (const auto& f : failures)
            named |= f.rule == c.rule;
        EXPECT_TRUE(named) << "expected rule " << c.rule << ", got:\n" << describe(failures);
    }
}

TEST_F(ContentCopy, aFileThatIsNoDatabaseIsReportedNotCrashed) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the checker opens the file. SQLite usually notices such content only at the first read and
    // not on opening, so the checker has to handle an error there too.
    std::ofstream(savePath(), std::ios::trunc) << "this is not a database file, just text of some length....";
    const auto failures = check();
    // Exactly one failure: an unreadable file must not add a complaint for each rule that could
    // not be checked. It is an ASSERT because front() on an empty vector is undefined.
    ASSERT_EQ(failures.size(), 1u) << describe(failures);
    EXPECT_EQ(failures.front().rule, DataChecker::kSchema);
    // The detail has to name the file, as the rule alone does not tell which of the two is
    // damaged.
    EXPECT_NE(failures.front().detail.find("save.db"), std::string::npos);
}

TEST_F(ContentCopy, aMissingFileIsReportedAndNotCreated) {
    fs::remove(gamePath());
    const auto failures = check();
    // Here the number of failures is left open. Only the first one matters, and it must be there
    // before front() is called.
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures.front().rule, DataChecker::kSchema);
    // SQLite's plain open creates a missing file as an empty database. This check keeps the
    // checker from leaving such a file behind and hiding that the real one is gone.
    EXPECT_FALSE(fs::exists(gamePath()));
}

} // namespace
