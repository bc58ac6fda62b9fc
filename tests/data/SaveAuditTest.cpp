// The launch's look over save.db: a sound file says nothing; each kind of damage gives one line
// naming the file, the table and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "Classes/data/SaveAudit.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "data/ReadFailure.h"
#include "support/ShippedDataFixture.h"

namespace {

namespace fs = std::filesystem;

// The shipped save.db stays findable, as in the game, so that rows can be put back from it.
class SaveAuditTest : public ShippedDataFixture {
protected:
    // The base fixture goes first, so the paths saved here are the ones it left in place; only
    // then is the list replaced by the asset folder alone.
    void SetUp() override
    {
        ShippedDataFixture::SetUp();
        m_searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({ZORVANEL_ASSET_DIR});
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the paths go back before the base fixture cleans
        // up, so later tests don't inherit the asset folder.
        engine::FileUtils::getInstance()->setSearchPaths(m_searchPaths);
        ShippedDataFixture::TearDown();
    }
    int keptCopies() const
    {
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            // rfind with position 0 can match only at the start of the name, which makes it a
            // prefix test; the result adds 1 or 0. The live save.db lacks the suffix and is not
            // counted.
            copies += entry.path().filename().string().rfind("save.db.damaged-", 0) == 0;
        }
        return copies;
    }

    std::vector<std::string> m_searchPaths;
};

// A table's NOT NULL and key constraints gone, as in a file written by something else.
std::string loosened(const std::string& table)
{
    // SQLite's CREATE TABLE AS SELECT copies the columns and rows but no keys, NOT NULL or
    // defaults. The old table is dropped before the rename so that its name is free. The text ends
    // in a semicolon, so a caller can append the UPDATE that writes the NULLs.
    return "CREATE TABLE loose AS SELECT * FROM " + table + "; DROP TABLE " + table + "; ALTER TABLE loose RENAME TO " +
           table + ";";
}

// One case of the table below: sql is run on a fresh install, says must occur in the first line
// reported, and query must then give mended.
struct Damage {
    const char* what;
    std::string sql;
    // Only a fragment of the line, but its wording also steers the test: "holds no hero" marks the
    // case that is not mended, and "made again as" the one that gives two lines.
    const char* says;
    // A query of the mended file and the one row it must give (columns joined by '|').
    const char* query;
    // Compared as text with the column r, so every query has to name its result r.
    const char* mended;
};

TEST_F(SaveAuditTest, TheShippedProgressIsSound)
{
    std::string problem;
    EXPECT_TRUE(SaveAudit::isWholeDatabase(problem)) << problem;
    EXPECT_EQ(SaveAudit::run(), std::vector<std::string>{});
    EXPECT_EQ(keptCopies(), 0);
}

TEST_F(SaveAuditTest, EachDamageIsOneLineNamingTheFileTableAndFaultAndIsMendedOnce)
{
    // Shows the two flags and the first two offers side by side, so a case can prove that a sound
    // neighbour survives. In SQLite, joining with a NULL gives NULL, so a cell left NULL would
    // spoil the whole text. The string has to outlive the array, which keeps only its c_str()
    // pointer.
    const std::string offers = "SELECT employ_flag || '|' || employ_relist || '|' || employ_tab0 || '|' || "
                               "employ_tab0_quality || '|' || employ_tab1 || '|' || employ_tab1_quality AS r FROM employ";
    // Mended values follow a few patterns. An offer falls as a pair: a NULL hero takes its quality
    // 2 down to -1 too, while the second offer, 102 with quality 3, stays. Numbers with bounds are
    // held at the nearest one: quality 6 becomes 5, quality 0 becomes 1, count -3 becomes 0. City
    // states return to their starting value, 2 for city 1000 and 0 for 1020. Roster lines count
    // from 0 while ids count from 1, so id 1 is reported as row 0; with two heroes, formation slot
    // value 2 is already out of range.
    const Damage damages[] = {
        {"the recruitment table emptied", "DELETE FROM employ", "employ: the row save_id 1 was missing: put back",
         "SELECT count(*) || '|' || employ_flag || '|' || employ_tab4 AS r FROM employ", "1|-1|-1"},
        {"an offer cell NULL", loosened("employ") + "UPDATE employ SET employ_flag = 0, employ_tab0 = NULL, "
                                                       "employ_tab0_quality = 2, employ_tab1 = 102, employ_tab1_quality = 3",
         "save_id 1 (employ_tab0 NULL set to -1, employ_tab0_quality \"2\" set to -1)", offers.c_str(), "0|-1|-1|-1|102|3"},
        {"an offer's quality a text", "UPDATE employ SET employ_tab0 = 100, employ_tab0_quality = 'rare'",
         "employ_tab0_quality \"rare\" set to -1", offers.c_str(), "-1|-1|-1|-1|-1|-1"},
        {"an offer's hero huge", "UPDATE employ SET employ_tab0 = 99999999999, employ_tab0_quality = 4, employ_relist = 7",
         "employ_tab0 \"99999999999\" set to -1", offers.c_str(), "-1|-1|-1|-1|-1|-1"},
        {"task rows missing", "DELETE FROM task_save WHERE task_type >= 2", "the rows task_type 2, 3 were missing",
         "SELECT count(*) || '|' || min(level1) AS r FROM task_save", "4|-1"},
        {"task cells out of range",
         "UPDATE task_save SET tab0_diff = 9, tab0_detail_id = 12, level0 = 3, level1 = 4, level0_cnt = -7 "
         "WHERE task_type = 0",
         "task_type 0 (tab0_diff \"9\" set to -1, tab0_detail_id \"12\" set to -1, level0_cnt \"-7\" held at 0)",
         "SELECT tab0_diff || '|' || tab0_detail_id || '|' || level0 || '|' || level0_cnt AS r FROM task_save "
         "WHERE task_type = 0",
         "-1|-1|3|0"},
        {"talents down to five of eight", "DELETE FROM talent_city_status WHERE talent_city_id >= 5",
         "the rows talent_city_id 5, 6, 7 were missing",
         "SELECT group_concat(talent_city_id || ':' || status) AS r FROM talent_city_status", "0:1,1:0,2:1,3:0,4:1,5:0,6:1,7:0"},
        {"a task-army slot with NULLs", loosened("enemy_task") + "UPDATE enemy_task SET hero_id = 400, level = NULL, "
                                                                  "quality = 2 WHERE ids = 3",
         "ids 3 (hero_id \"400\" set to -1, level NULL set to -1, quality \"2\" set to -1)", "SELECT hero_id || '|' || level || '|' || quality AS r FROM enemy_task WHERE ids = 3",
         "-1|-1|-1"},
        {"a task-army slot missing", "DELETE FROM enemy_task WHERE ids = 4",
         "enemy_task: held 19 rows instead of the slots 0 to 19 in order: written again",
         "SELECT count(*) || '|' || group_concat(ids) AS r FROM enemy_task",
         "20|0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"},
        {"a roster row naming a hero that does not exist",
         "INSERT INTO hero_package (hero_id, quality, num) VALUES (0, 0, 1)", "row 2 (hero_id \"0\" set to -1, quality \"0\" held at 1)",
         "SELECT hero_id || '|' || quality || '|' || num AS r FROM hero_package WHERE id = 3", "-1|1|1"},
        {"a roster quality out of range", "UPDATE hero_package SET quality = 6 WHERE id = 1",
         "row 0 (quality \"6\" held at 5)", "SELECT quality AS r FROM hero_package WHERE id = 1", "5"},
        {"a roster count below one", "UPDATE hero_package SET num = -3 WHERE id = 2", "row 1 (num \"-3\" held at 0)",
         "SELECT num AS r FROM hero_package WHERE id = 2", "0"},
        {"a city row missing", "DELETE FROM level_status WHERE level_id = 1010", "the row level_id 1010 was missing",
         "SELECT save0_status AS r FROM level_status WHERE level_id = 1010", "0"},
        {"a city state that is none", "UPDATE level_status SET save0_status = 3 WHERE level_id = 1000",
         "level_id 1000 (save0_status \"3\" set to 2)", "SELECT save0_status AS r FROM level_status WHERE level_id = 1000", "2"},
        {"text for a city state", "UPDATE level_status SET save0_status = 'open' WHERE level_id = 1020",
         "level_id 1020 (save0_status \"open\" set to 0)", "SELECT save0_status AS r FROM level_status WHERE level_id = 1020",
         "0"},
        {"a hero lock that is none", "UPDATE hero_lock SET save1_status = 0 WHERE hero_id = 103",
         "hero_id 103 (save1_status \"0\" set to -1)", "SELECT save1_status AS r FROM hero_lock WHERE hero_id = 103", "-1"},
        {"a formation slot out of range", "UPDATE hero_war_quene SET hero_packageid = 2 WHERE ids = 7",
         "ids 7 (hero_packageid \"2\" set to -1)", "SELECT hero_packageid AS r FROM hero_war_quene WHERE ids = 7", "-1"},
        {"the roster empty", "DELETE FROM hero_package; UPDATE hero_war_quene SET hero_packageid = -1",
         "hero_package holds no hero", "SELECT count(*) AS r FROM hero_package", "0"},
        {"a table dropped", "DROP TABLE talent_city_status",
         "the table talent_city_status was missing: made again as the shipped save.db declares it",
         "SELECT group_concat(talent_city_id || ':' || status) AS r FROM talent_city_status", "0:1,1:0,2:1,3:0,4:1,5:0,6:1,7:0"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each case starts from an empty folder and newly installed files, so neither an earlier
        // case's damage nor its kept copy can reach the count below.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        installDatabases();
        execOnSave(damage.sql);
        // An empty roster is reported but not filled again, so this case expects no kept copy and
        // skips the second run.
        const bool mendable = std::string(damage.says).find("holds no hero") == std::string::npos;
        // A table made again is one line, and the starting rows put back into it are another.
        const bool tableMadeAgain = std::string(damage.says).find("made again as") != std::string::npos;
        // Opened after the damage is done and before the audit, so it covers the audit's own
        // output.
        engine::LogCapture capture;
        const std::vector<std::string> faults = SaveAudit::run();
        // Has to stop the test on a mismatch, since front() on an empty vector is undefined.
        ASSERT_EQ(faults.size(), tableMadeAgain ? 2u : 1u) << "one line for one fault";
        EXPECT_NE(faults.front().find(damage.says), std::string::npos) << faults.front();
        // The returned lines are searched for the fault itself; the file's name is looked for in
        // the log.
        EXPECT_TRUE(capture.contains("save.db\": ")) << "the line names the file";
        // Read from the file again, so a fault that was reported but not stored fails here.
        EXPECT_EQ(rowOfSave(damage.query)["r"], damage.mended);
        EXPECT_EQ(keptCopies(), mendable ? 1 : 0) << "the file before the mending is kept";
        if (mendable) {
            EXPECT_NE(faults.front().find("the file before was kept as"), std::string::npos) << faults.front();
            // Also proves that the mended values themselves pass the audit; a replacement outside
            // the accepted range would be reported again.
            EXPECT_EQ(SaveAudit::run(), std::vector<std::string>{}) << "mended once, sound at the next start";
        }
    }
}

// A read that fails is no empty table: nothing is judged on it and nothing is mended.
TEST_F(SaveAuditTest, WhatCannotBeReadNowIsLeftAsItIs)
{
    // Quality 9 lies above the upper bound of 5, so there is something to mend while another table
    // can't be read.
    execOnSave("UPDATE hero_package SET quality = 9 WHERE id = 1");
    {
        // With hero_basic refused, the audit can't tell which hero ids exist. It must leave heroes
        // 100 and 102 alone and still report the quality, which gives the single line expected.
        // The block ends the refusal before the next one is made, as both share the same static
        // state.
        ReadFailure refusal("hero_basic");
        const std::vector<std::string> faults = SaveAudit::run();
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults.front().find("hero_id"), std::string::npos) << "no hero judged unknown: " << faults.front();
    }
    // Quality 9 was held at 5 and both hero ids are unchanged.
    EXPECT_EQ(rowOfSave("SELECT group_concat(hero_id || ':' || quality) AS r FROM hero_package")["r"], "100:5,102:1");
    // Damaged again because the first run mended it; otherwise the second run would have nothing
    // to leave alone.
    execOnSave("UPDATE hero_package SET quality = 9 WHERE id = 1");
    // Now the damaged table itself is refused, so the audit can't see the 9 and must neither judge
    // nor rewrite the roster.
    ReadFailure refusal("hero_package");
    engine::LogCapture capture;
    SaveAudit::run();
    EXPECT_TRUE(capture.contains("cannot be read now"));
    // Mending keeps a copy of the file first, so a second copy would mean that the unreadable
    // roster had led to a write.
    EXPECT_EQ(keptCopies(), 1) << "only the first run mended";
}

TEST_F(SaveAuditTest, AFileCutShortIsNoWholeDatabase)
{
    // Makes the file large enough for the cut to matter: 4000 rows, each with a number padded to
    // 100 digits, add at least 400,000 bytes.
    execOnSave("CREATE TABLE filler AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
               "SELECT i, printf('%0100d', i) AS t FROM n");
    const std::string path = (m_folder / "save.db").string();
    // Half the bytes go while the start of the file remains, so it still looks like a database at
    // its head but lacks pages it counts on.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    std::string problem;
    EXPECT_FALSE(SaveAudit::isWholeDatabase(problem));
    // The reason must be filled in along with the false result, since it is all a caller has to
    // report.
    EXPECT_FALSE(problem.empty());
}

} // namespace
