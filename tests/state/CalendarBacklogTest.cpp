#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/state/GameConst.h"
#include "Classes/shell/NotificationNames.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefault.h"
#include "support/ShippedDataFixture.h"

namespace {

using engine::NotificationCenter;

class CalendarBacklogTest : public ShippedDataFixture {
protected:
    static GameConst* stateOn(int day, int month, int year)
    {
        engine::UserDefault::getInstance()->setIntegerForKey("time_day", day);
        engine::UserDefault::getInstance()->setIntegerForKey("time_month", month);
        engine::UserDefault::getInstance()->setIntegerForKey("time_year", year);
        GameConst::destroyInstance();
        return GameConst::shareConst();
    }

    // Everything left, oldest first; the backlog is empty afterwards.
    static std::vector<CALENDAR_ENTRY> takeAll(GameConst* state)
    {
        std::vector<CALENDAR_ENTRY> entries;
        while (std::optional<CALENDAR_ENTRY> entry = state->getCalendarBacklog().takeFirst()) {
            entries.push_back(*entry);
        }
        return entries;
    }
};

// Observes the given notifications for as long as it lives, as a scene does while it is shown.
class Observer {
public:
    explicit Observer(const std::vector<const char*>& names)
    {
        for (const char* name : names) {
            NotificationCenter::getInstance()->addObserver(this, name, [](engine::Ref*) {});
        }
    }
    ~Observer() { NotificationCenter::getInstance()->removeAllObservers(this); }
};

} // namespace

TEST_F(CalendarBacklogTest, KeepsWhatNoOneObservedOnceEachInCalendarOrder)
{
    // A battle ending on day 25 of month 11 costs 10 days: month 12 begins and its tax falls due.
    GameConst* state = stateOn(25, 11, 1700);
    state->expendDay(10);
    // A second battle, still with no map in between, rolls into the next year.
    state->expendDay(30);
    EXPECT_EQ(takeAll(state), (std::vector<CALENDAR_ENTRY>{
                                  {CALENDAR_MONTH, 1700, 12}, {CALENDAR_TAX, 1700, 12}, {CALENDAR_MONTH, 1701, 1}}));
    EXPECT_TRUE(state->getCalendarBacklog().isEmpty());
    EXPECT_EQ(state->getCalendarBacklog().takeFirst(), std::nullopt);
}

TEST_F(CalendarBacklogTest, KeepsOnlyWhatTheShownSceneDoesNotObserve)
{
    const struct {
        const char* what;
        std::vector<const char*> observed;
        std::vector<CALENDAR_ENTRY> kept;
    } cases[] = {
        {"the map observes both", {NotificationNames::kMonth, NotificationNames::kTax}, {}},
        {"the board observes the month only", {NotificationNames::kMonth}, {{CALENDAR_TAX, 1700, 6}}},
        {"the battle observes nothing", {}, {{CALENDAR_MONTH, 1700, 6}, {CALENDAR_TAX, 1700, 6}}},
    };
    for (const auto& c : cases) {
        GameConst* state = stateOn(30, 5, 1700);
        const Observer scene(c.observed);
        state->expendDay(1);
        EXPECT_EQ(takeAll(state), c.kept) << c.what;
    }
}

TEST_F(CalendarBacklogTest, AMonthWithoutTaxKeepsOnlyTheMonth)
{
    GameConst* state = stateOn(28, 3, 1700);
    state->expendDay(6);
    EXPECT_EQ(takeAll(state), (std::vector<CALENDAR_ENTRY>{{CALENDAR_MONTH, 1700, 4}}));
}

TEST_F(CalendarBacklogTest, WhatIsKeptSurvivesARestartAndIsTakenOnce)
{
    // A battle rolls into month 6 and the player quits on the result: the next run still owes the
    // month and its tax, and once taken they are gone for good.
    GameConst* state = stateOn(28, 5, 1700);
    state->expendDay(5);
    restart();
    state = GameConst::shareConst();
    EXPECT_EQ(takeAll(state), (std::vector<CALENDAR_ENTRY>{{CALENDAR_MONTH, 1700, 6}, {CALENDAR_TAX, 1700, 6}}));
    restart();
    EXPECT_TRUE(GameConst::shareConst()->getCalendarBacklog().isEmpty());
}
