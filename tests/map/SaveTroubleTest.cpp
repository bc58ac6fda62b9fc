// Progress that cannot be written (a full disk, a read-only folder): the step is refused as a
// whole, the player is told once by a card, and the game goes on, the calendar running.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sqlite3.h>

#include "Classes/data/DBHelper.h"
#include "Classes/shell/CardMessage.h"
#include "Classes/state/GameConst.h"
#include "engine/base/FileUtils.h"
#include "engine/text/LabelBMFont.h"
#include "tests/map/MapPanelFixture.h"

namespace {

// While one lives, every connection opened from then on refuses writes as a read-only file does
// (SQLite's read-only result code), whoever runs as which user.
class ReadOnlyDatabases {
public:
    ReadOnlyDatabases() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installOnConnection)); }
    ~ReadOnlyDatabases() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&installOnConnection)); }
    ReadOnlyDatabases(const ReadOnlyDatabases&) = delete;
    ReadOnlyDatabases& operator=(const ReadOnlyDatabases&) = delete;

private:
    static int installOnConnection(sqlite3* db, char**, const void*)
    {
        return sqlite3_exec(db, "PRAGMA query_only = ON;", nullptr, nullptr, nullptr);
    }
};

class SaveTroubleTest : public MapPanelFixture {
protected:
    std::string cardText() const { return map()->getMsgBound()->getText()->getString(); }
    // Shown and not faded out.
    bool saveCardShown() const
    {
        return cardShown() && map()->getMsgBound()->getOpacity() > 0 && cardText().find("Progress cannot") != std::string::npos;
    }

    // Frames until the card of a refused save shows, at most `frames`.
    bool saveCardWithin(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (saveCardShown()) return true;
            ui().advanceFrames(1);
        }
        return saveCardShown();
    }

    void chooseSiteReadOnly()
    {
        tapAndSettle("btn_employ");
        ASSERT_TRUE(ui().isShown("bound_employ0"));
        ReadOnlyDatabases readOnly;
        tapAndSettle("select_0");
    }

    // Days the calendar moves in `frames` frames.
    int daysIn(int frames)
    {
        const int before = state()->getTimeDay() + 30 * state()->getTimeMonth();
        ui().advanceFrames(frames);
        return state()->getTimeDay() + 30 * state()->getTimeMonth() - before;
    }
};

TEST_F(SaveTroubleTest, ASiteChoiceThatCannotBeStoredShutsChargesNothingTellsOnceAndTimeRunsOn)
{
    enterMap();
    chooseSiteReadOnly();
    EXPECT_FALSE(ui().isShown("bound_employ0")) << "the choice waits for no retry";
    EXPECT_FALSE(ui().isShown("bound_employ1"));
    EXPECT_EQ(state()->getGameCoin(), 3000);
    EXPECT_EQ(DBHelper::getEmployFlag(), -1);
    EXPECT_TRUE(saveCardWithin(2)) << "card: " << cardText();
    ui().advanceFrames(150);  // the card fades out
    EXPECT_FALSE(saveCardShown());
    EXPECT_TRUE(map()->isTimeRun());
    EXPECT_GE(daysIn(2 * 300), 1);

    chooseSiteReadOnly();
    EXPECT_FALSE(ui().isShown("bound_employ0"));
    EXPECT_FALSE(saveCardWithin(30)) << "told once, not at every refused write";
    EXPECT_GE(daysIn(2 * 300), 1);
}

TEST_F(SaveTroubleTest, AHireThatCannotBeStoredShutsThePanelChargesNothingAndTellsOnce)
{
    execOnSave("UPDATE employ SET employ_flag = 0, employ_tab0 = 100, employ_tab0_quality = 1;");
    enterMap();
    tapAndSettle("btn_employ");
    ASSERT_TRUE(ui().isShown("bound_employ1"));
    {
        ReadOnlyDatabases readOnly;
        tapAndSettle("btn_recruit");
    }
    EXPECT_FALSE(ui().isShown("bound_employ1")) << "the panel waits for no retry";
    EXPECT_EQ(state()->getGameCoin(), 3000);
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_tab0, 100) << "the offer is still there";
    EXPECT_TRUE(saveCardWithin(2)) << "card: " << cardText();
    ui().advanceFrames(150);
    EXPECT_TRUE(map()->isTimeRun());
}

TEST_F(SaveTroubleTest, SettingsThatCannotBeWrittenAreToldOnceAndTheCalendarKeepsItsDaysInMemory)
{
    enterMap();
    const int day = state()->getTimeDay();
    // A settings file in a folder that does not exist: every flush fails, as on a full disk.
    engine::UserDefault::getInstance()->setFilePath(
        (std::filesystem::path(engine::FileUtils::getInstance()->getWritablePath()) / "gone" / "settings.xml").string());
    EXPECT_TRUE(saveCardWithin(2 * 300)) << "the day's flush fails";
    EXPECT_EQ(state()->getTimeDay(), day + 1);
    ui().advanceFrames(150);
    EXPECT_FALSE(saveCardShown());
    EXPECT_FALSE(saveCardWithin(3 * 300)) << "told once";
    EXPECT_GE(state()->getTimeDay(), day + 3);
}

} // namespace
