// The launch's look over save.db: a sound file says nothing; each kind of damage gives one line
// naming the file, the table and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "Classes/data/SaveAudit.h"
#include "engine/base/LogCapture.h"
#include "support/ShippedDataFixture.h"

namespace {

using SaveAuditTest = ShippedDataFixture;

// One way to spoil save.db: what labels the case in a failure trace, sql does the damage, and says
// is a part of the line the audit must give.
struct Damage {
    const char* what;
    const char* sql;
    const char* says;
};

TEST_F(SaveAuditTest, TheShippedProgressIsSound)
{
    std::string problem;
    EXPECT_TRUE(SaveAudit::isWholeDatabase(problem)) << problem;
    // Comparing with an empty list, rather than asking whether it is empty, prints the unexpected
    // lines on failure.
    EXPECT_EQ(SaveAudit::run(), std::vector<std::string>{});
}

TEST_F(SaveAuditTest, EachDamageIsOneLineNamingTheFileTableAndFault)
{
    // Reported rows count from 0 while the id column starts at 1, so id = 1 shows up as row 0. The
    // empty roster case also clears the formation, so that no slot names a missing row and adds a
    // second fault.
    const Damage damages[] = {
        {"rows missing", "DELETE FROM level_status WHERE level_id = 1010", "level_status lacks the cities 1010;"},
        {"a state that is none", "UPDATE level_status SET save0_status = 3 WHERE level_id = 1000",
         "city 1000 has \"3\""},
        {"text for a state", "UPDATE level_status SET save0_status = 'open' WHERE level_id = 1000",
         "city 1000 has \"open\""},
        {"a hero that does not exist", "INSERT INTO hero_package (hero_id, quality, num) VALUES (555, 1, 1)",
         "row 2 (hero \"555\""},
        {"a quality out of range", "UPDATE hero_package SET quality = 6 WHERE id = 1", "row 0 (hero \"100\", quality \"6\""},
        {"the roster empty", "DELETE FROM hero_package; UPDATE hero_war_quene SET hero_packageid = -1",
         "hero_package holds no hero"},
        {"a formation slot out of range", "UPDATE hero_war_quene SET hero_packageid = 2 WHERE ids = 7",
         "slot 7 names \"2\""},
        {"a table dropped", "DROP TABLE talent_city_status", "the table talent_city_status is missing"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Every case needs a new installation; otherwise earlier damage would pile up and give
        // more than one line.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        installDatabases();
        execOnSave(damage.sql);
        engine::LogCapture capture;
        const std::vector<std::string> faults = SaveAudit::run();
        // ASSERT guards the front() calls below, which need an element. It also ends the test, so
        // later cases are not tried.
        ASSERT_EQ(faults.size(), 1u) << "one line for one fault";
        EXPECT_NE(faults.front().find(damage.says), std::string::npos) << faults.front();
        EXPECT_TRUE(capture.contains("save.db\": ")) << "the line names the file";
    }
}

TEST_F(SaveAuditTest, AFileCutShortIsNoWholeDatabase)
{
    // 4000 rows of 100 digits add at least 400,000 bytes, so halving the file takes away many
    // pages while the header at its start stays.
    execOnSave("CREATE TABLE filler AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
               "SELECT i, printf('%0100d', i) AS t FROM n");
    const std::string path = (m_folder / "save.db").string();
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    std::string problem;
    EXPECT_FALSE(SaveAudit::isWholeDatabase(problem));
    EXPECT_FALSE(problem.empty());
}

} // namespace
