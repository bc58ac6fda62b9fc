#pragma once

#include "Classes/state/GameConst.h"

// The campaign's clock as the map runs it, apart from what the map shows of it. While it runs,
// each frame adds a third (X1) or two thirds (X2) of a day's progress to the calendar. A month that
// begins refreshes the gods' tasks and forgets the month's recruit site; a tax that falls due is
// paid into the purse. The map stops it while a panel or a card is up. The calendar and the purse
// are the player state's (read anew each time: a restart replaces the state).
class MapClock {
public:
    static constexpr float kDayStepX1 = 1.0f / 3.0f;
    static constexpr float kDayStepX2 = 2.0f / 3.0f;

    bool isRunning() const { return m_bRunning; }
    void setRunning(bool running) { m_bRunning = running; }
    // One frame of the map: the day's progress advanced while the clock runs. Whether it still
    // runs after (what the calendar posted may have stopped it).
    bool tick();

    // X1 and X2 only; another speed changes nothing. Whether the speed was taken.
    bool setSpeed(SPEED_UP speed);
    SPEED_UP nextSpeed() const;

    // Also when a month begins under the formation board, with no map shown.
    static void beginMonth();
    // The occupied cities' tax, added to the purse; what was paid.
    int payTax();

private:
    bool m_bRunning = true;
};
