// The stored step across the settings file and save.db: its two writes, the completion at the
// next launch of a step cut between them, joined steps and a step given up.
#include <gtest/gtest.h>

#include "Classes/data/SaveStep.h"
#include "Classes/state/GameConst.h"
#include "data/StatementFailure.h"
#include "engine/base/LogCapture.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefault.h"
#include "support/GameDataFixture.h"

namespace {

using SaveStepTest = GameDataFixture;

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

constexpr const char* kOccupy = "update level_status set save0_status = 5 where level_id = 1090";

int cityState()
{
    DBHelper::OpenSaveDB();
    const int state = DBHelper::GetSingleData("select save0_status from level_status where level_id = 1090");
    DBHelper::CloseDB();
    return state;
}

int intentStep()
{
    DBHelper::OpenSaveDB();
    const int step = DBHelper::GetSingleData("select step from save_step where id = 1");
    DBHelper::CloseDB();
    return step;
}

// A city occupied for 777 coins, in one step.
bool occupyForCoins()
{
    SaveStep step;
    settings()->setIntegerForKey("coin", 777);
    settings()->flush();
    SaveStep::write({kOccupy});
    return step.close();
}

TEST_F(SaveStepTest, TheSettingsReachTheFileOnlyWhenTheStepCloses)
{
    SaveStep step;
    settings()->setIntegerForKey("coin", 777);
    EXPECT_TRUE(settings()->flush()) << "a held flush is owed, not failed";
    SaveStep::write({kOccupy});
    EXPECT_NE(cityState(), 5) << "statements wait for the step";
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("coin", 3000), 3000) << "the file is untouched while the step is open";
    settings()->setIntegerForKey("coin", 777);
    EXPECT_TRUE(step.close());
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("coin", 3000), 777);
    EXPECT_EQ(cityState(), 5);
    EXPECT_EQ(intentStep(), settings()->getIntegerForKey(SaveStep::kStepKey, 0));
}

// Killed between its two writes: save.db holds the step, the settings file the values before it.
// The next launch writes the step's settings, and a second launch changes nothing more.
TEST_F(SaveStepTest, AStepCutAtItsFlushIsCompletedAtTheNextLaunchOnce)
{
    settings()->refuseFlushesAfter(0);
    EXPECT_TRUE(occupyForCoins()) << "save.db took the step";
    settings()->refuseFlushesAfter(-1);
    settings()->setFilePath(m_settingsFile);
    ASSERT_EQ(settings()->getIntegerForKey("coin", 3000), 3000) << "the kill left the old settings";
    engine::LogCapture log;
    EXPECT_TRUE(SaveStep::completeUnfinished());
    EXPECT_TRUE(log.contains("step 1"));
    settings()->setFilePath(m_settingsFile);
    EXPECT_EQ(settings()->getIntegerForKey("coin", 3000), 777);
    EXPECT_EQ(cityState(), 5);
    EXPECT_FALSE(SaveStep::completeUnfinished()) << "a completed step is not completed again";
    settings()->setIntegerForKey("coin", 900);
    settings()->flush();
    EXPECT_FALSE(SaveStep::completeUnfinished());
    settings()->setFilePath(m_settingsFile);
    EXPECT_EQ(settings()->getIntegerForKey("coin", 3000), 900) << "later values are not taken back";
}

// Refused at any of its statements, the step is given up: neither file changes, and the
// player state reads the settings again.
TEST_F(SaveStepTest, AStepCutAtAnyStatementIsGivenUpInBothStores)
{
    {
        SaveStep first;  // the intent's table made by an earlier step
        SaveStep::write({"update level_status set save1_status = 1 where level_id = 1020"});
    }
    restart();
    engine::LogCapture log;
    for (int failing = 1; failing <= 2; ++failing) {
        GameConst::shareConst();
        {
            StatementFailure failure(failing);
            SaveStep step;
            GameConst::shareConst()->addGameCoin(500);
            SaveStep::write({kOccupy});
            EXPECT_FALSE(step.close()) << failing;
            EXPECT_TRUE(StatementFailure::fired());
        }
        EXPECT_EQ(GameConst::shareConst()->getGameCoin(), 3000) << "the player state follows the settings back";
        EXPECT_EQ(settings()->getIntegerForKey("coin", 3000), 3000);
        EXPECT_NE(cityState(), 5);
        restart();
        EXPECT_EQ(GameConst::shareConst()->getGameCoin(), 3000);
    }
    EXPECT_TRUE(log.contains("given up"));
}

TEST_F(SaveStepTest, AStepOpenedInsideAnotherJoinsItAndTheOutermostStoresBoth)
{
    SaveStep outer;
    settings()->setIntegerForKey("coin", 10);
    {
        SaveStep inner;
        settings()->setIntegerForKey("diamond", 20);
        SaveStep::write({kOccupy});
        EXPECT_TRUE(inner.close());
    }
    EXPECT_NE(cityState(), 5) << "the joined step waits for the outer one";
    EXPECT_TRUE(SaveStep::isOpen());
    EXPECT_TRUE(outer.close());
    EXPECT_FALSE(SaveStep::isOpen());
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("coin", 0), 10);
    EXPECT_EQ(settings()->getIntegerForKey("diamond", 0), 20);
    EXPECT_EQ(cityState(), 5);
}

TEST_F(SaveStepTest, AStepOfSettingsAloneWritesNoIntentAndAWriteOutsideAStepRunsAtOnce)
{
    {
        SaveStep step;
        settings()->setIntegerForKey("coin", 10);
        settings()->flush();
    }
    DBHelper::OpenSaveDB();
    EXPECT_FALSE(DBHelper::tableIsExist(SaveStep::kTable)) << "one flush is whole by itself";
    DBHelper::CloseDB();
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("coin", 0), 10);
    EXPECT_TRUE(SaveStep::write({kOccupy}));
    EXPECT_EQ(cityState(), 5);
}

// The days of a month's end and the tax it brings are one write: the tax can never be on disk
// with the old month, to be paid again after a restart.
TEST_F(SaveStepTest, TheLastDayOfAMonthReachesTheSettingsInOneFlush)
{
    settings()->setIntegerForKey("time_day", 30);
    settings()->setIntegerForKey("time_month", 5);
    settings()->flush();
    restart();
    GameConst* state = GameConst::shareConst();
    engine::NotificationCenter::getInstance()->addObserver(this, "notification_tax",
                                                           [](engine::Ref*) { GameConst::shareConst()->addGameCoin(150); });
    settings()->refuseFlushesAfter(1);
    state->expendDay(1);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    restart();
    EXPECT_EQ(GameConst::shareConst()->getTimeMonth(), 6);
    EXPECT_EQ(GameConst::shareConst()->getGameCoin(), 3150);
}

} // namespace

namespace {

// A progress file that cannot take a month (a table of it gone) never stops the calendar: what
// can be stored is, and the days pass.
TEST_F(SaveStepTest, ASaveThatCannotTakeTheMonthNeverStopsTheCalendar)
{
    execOnSave("drop table employ");
    settings()->setIntegerForKey("time_day", 30);
    settings()->setIntegerForKey("time_month", 2);
    settings()->flush();
    restart();
    engine::NotificationCenter::getInstance()->addObserver(this, "notification_month", [](engine::Ref*) {
        SaveStep::write({kOccupy});
        DBHelper::forgetMonthSite();
    });
    engine::LogCapture log;
    GameConst::shareConst()->expendDay(1);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EXPECT_TRUE(log.contains("goes on"));
    restart();
    EXPECT_EQ(GameConst::shareConst()->getTimeMonth(), 3);
    EXPECT_EQ(cityState(), 5) << "the month's other writes are stored";
}

} // namespace
