// The map's clock without the map: days by speed, a stopped clock, what a month's beginning
// forgets and what a tax pays, on fresh copies of the shipped data.
#include <gtest/gtest.h>

#include "Classes/data/DBHelper.h"
#include "Classes/map/MapClock.h"
#include "Classes/state/GameConst.h"
#include "support/ShippedDataFixture.h"

namespace {

using MapClockTest = ShippedDataFixture;

// Returns the number of the tick on which the day changed, or -1 if `limit` ticks pass without a
// change. Any difference counts, so a fall from a month's last day back to its first is seen as
// well. The count starts wherever the shared calendar stands, which may be in the middle of a day.
int ticksToNextDay(MapClock& clock, int limit)
{
    const int day = GameConst::shareConst()->getTimeDay();
    for (int ticks = 1; ticks <= limit; ++ticks) {
        clock.tick();
        if (GameConst::shareConst()->getTimeDay() != day) return ticks;
    }
    return -1;
}

TEST_F(MapClockTest, ADayLasts300TicksAtX1And151AtX2)
{
    struct Case {
        SPEED_UP speed;
        int ticks;
    } const cases[] = {{SPEED_UP_X1, 300}, {SPEED_UP_X2, 151}};
    for (const Case& c : cases) {
        MapClock clock;
        ASSERT_TRUE(clock.setSpeed(c.speed));
        // The calendar lives in the shared GameConst, not in the clock, so a new clock may start
        // partway through a day. This call's result is dropped; the next one then measures a whole
        // day.
        ticksToNextDay(clock, 400);  // to the start of a day
        EXPECT_EQ(ticksToNextDay(clock, 400), c.ticks) << "speed " << c.speed;
    }
}

TEST_F(MapClockTest, AStoppedClockLeavesTheDayAsItIs)
{
    MapClock clock;
    clock.setRunning(false);
    // Progress is read as well as the day, because a clock that only crept forward could leave the
    // day alone. The 400 ticks are more than the 300 of a day at X1.
    const int day = GameConst::shareConst()->getTimeDay(), progress = GameConst::shareConst()->getTimeLoadingPre();
    EXPECT_EQ(ticksToNextDay(clock, 400), -1);
    EXPECT_EQ(GameConst::shareConst()->getTimeLoadingPre(), progress);
    EXPECT_EQ(GameConst::shareConst()->getTimeDay(), day);
}

TEST_F(MapClockTest, OnlyX1AndX2AreSpeedsAndTheNextOfOneIsTheOther)
{
    MapClock clock;
    EXPECT_FALSE(clock.setSpeed(static_cast<SPEED_UP>(2)));
    EXPECT_EQ(GameConst::shareConst()->getSpeedUp(), SPEED_UP_X1);
    EXPECT_EQ(clock.nextSpeed(), SPEED_UP_X2);
    ASSERT_TRUE(clock.setSpeed(SPEED_UP_X2));
    EXPECT_EQ(clock.nextSpeed(), SPEED_UP_X1);
}

TEST_F(MapClockTest, AMonthsBeginningForgetsTheRecruitSiteAndItsReRoll)
{
    TABLE_SAVE_EMPLOY employ = DBHelper::getTableEmployDate().value();
    // Both are set to 1 first, so the -1 read back can only come from beginMonth().
    employ.employ_flag = 1;
    employ.employ_relist = 1;
    DBHelper::saveTableEmployDate(employ);
    MapClock::beginMonth();
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_flag, -1);
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_relist, -1);
}

TEST_F(MapClockTest, ATaxPaysTheOccupiedCitiesIntoThePurse)
{
    const int coins = GameConst::shareConst()->getGameCoin();
    const int tax = MapClock().payTax();
    EXPECT_EQ(tax, GameConst::getCityOccupyTaxCnt());
    // Without this, a tax of 0 would satisfy the other two checks.
    EXPECT_GT(tax, 0) << "the home castle pays from the start";
    EXPECT_EQ(GameConst::shareConst()->getGameCoin(), coins + tax);
}

} // namespace
