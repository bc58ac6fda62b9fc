// The launch's look over the player's numbers in the settings file: each out of its range is held
// at the nearest end, with one line naming the file and the keys, a copy of the file kept first,
// and nothing more to say at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Classes/state/GameConst.h"
#include "Classes/state/SettingsAudit.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"
#include "support/GameDataFixture.h"

namespace {

namespace fs = std::filesystem;
using SettingsAuditTest = GameDataFixture;

// One row of the table: the numbers put into the file, a part of the line the audit must return,
// and the numbers the file must hold afterwards. A null `says` marks a row that must pass without
// a report, and its `held` is empty.
struct Stored {
    const char* what;
    std::vector<std::pair<const char*, int>> values;
    const char* says;
    std::vector<std::pair<const char*, int>> held;
};

// Counts the copies the audit has kept. Searching backwards from position 0 can match only at the
// start of the name, and each match adds 1 to the sum.
int keptCopies(const fs::path& folder)
{
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        copies += entry.path().filename().string().rfind("settings.xml.damaged-", 0) == 0;
    }
    return copies;
}

TEST_F(SettingsAuditTest, EachValueOutOfItsRangeIsHeldAtItsNearestEndOnce)
{
    // The sound row sits on several ends of the ranges (level 15, day 30, month 12, year 1700), so
    // a limit that is off by one fails it. The row with two bad keys expects both in one line.
    const Stored cases[] = {
        {"sound values", {{"coin", 0}, {"diamond", 7}, {"level", 15}, {"exp", 40000}, {"time_day", 30},
                          {"time_month", 12}, {"time_year", 1700}}, nullptr, {}},
        {"negative coins", {{"coin", -5}}, "\"coin\" -5 held at 0", {{"coin", 0}}},
        {"negative diamonds", {{"diamond", -1}}, "\"diamond\" -1 held at 0", {{"diamond", 0}}},
        {"level 99 with experience -1", {{"level", 99}, {"exp", -1}}, "\"level\" 99 held at 15, \"exp\" -1 held at 0",
         {{"level", 15}, {"exp", 0}}},
        {"level 0", {{"level", 0}}, "\"level\" 0 held at 1", {{"level", 1}}},
        {"month 13", {{"time_month", 13}}, "\"time_month\" 13 held at 12", {{"time_month", 12}}},
        {"day 0", {{"time_day", 0}}, "\"time_day\" 0 held at 1", {{"time_day", 1}}},
        {"a year before the first", {{"time_year", 1}}, "\"time_year\" 1 held at 1700", {{"time_year", 1700}}},
    };
    auto* store = engine::UserDefault::getInstance();
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one folder, so the last row's file and its kept copy must go, or the
        // count of copies below would be too high.
        fs::remove(m_settingsFile);
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            if (entry.path().filename().string().rfind("settings.xml.damaged-", 0) == 0) {
                fs::remove(entry.path());
            }
        }
        // Pointing the store at the absent file drops the previous row's values; otherwise they
        // would be flushed along with this row's.
        store->setFilePath(m_settingsFile);
        for (const auto& [key, value] : c.values) {
            store->setIntegerForKey(key, value);
        }
        ASSERT_TRUE(store->flush());
        // Read back from disk, so that the audit judges what the file holds and not what was just
        // set in memory.
        store->setFilePath(m_settingsFile);
        // The capture starts before the audit and lives for one row, so an earlier row's line
        // cannot satisfy the check.
        engine::LogCapture capture;
        const std::vector<std::string> faults = SettingsAudit::run();
        if (!c.says) {
            EXPECT_EQ(faults, std::vector<std::string>{});
            EXPECT_EQ(keptCopies(m_folder), 0);
            continue;
        }
        // This must stop the test on failure, because front() on an empty vector is undefined.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults.front().find(c.says), std::string::npos) << faults.front();
        EXPECT_TRUE(capture.contains("SettingsAudit: \"" + m_settingsFile + "\": ")) << "the line names the file";
        EXPECT_EQ(keptCopies(m_folder), 1);
        store->setFilePath(m_settingsFile);  // what the file holds now, as the next start reads it
        for (const auto& [key, value] : c.held) {
            // No row expects -12345, so a key that is absent from the file fails here instead of
            // passing by its default.
            EXPECT_EQ(store->getIntegerForKey(key, -12345), value) << key;
        }
        EXPECT_EQ(SettingsAudit::run(), std::vector<std::string>{}) << "held once, sound at the next start";
    }
}

// The fixture names a settings file but does not write one. If an absent level were taken as 0,
// the audit would report it as held at 1 and create the file.
TEST_F(SettingsAuditTest, AMissingKeyIsLeftToItsDefault)
{
    EXPECT_EQ(SettingsAudit::run(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(m_settingsFile)) << "nothing is written for a fresh start";
    EXPECT_EQ(GameConst::shareConst()->getTheGameLevel(), 1);
}

} // namespace
