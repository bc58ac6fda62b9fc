/*
 * Moves the calendar on frame by frame, switches its speed and carries out what a new month or a
 * due tax brings. The running flag is the only state kept here; the speed, the progress and the
 * purse live in the player state.
 */
#include "Classes/map/MapClock.h"

#include "Classes/data/DBHelper.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"

namespace {

GameConst& state() { return *GameConst::shareConst(); }

} // namespace

bool MapClock::tick()
{
    if (!m_bRunning) {
        return false;
    }
    // At X1 three frames make up a day, at X2 three frames make up two.
    state().addSpeedUpPro(state().getSpeedUp() == SPEED_UP_X1 ? kDayStepX1 : kDayStepX2);
    return m_bRunning;
}

bool MapClock::setSpeed(SPEED_UP speed)
{
    if (speed != SPEED_UP_X1 && speed != SPEED_UP_X2) {
        return false;
    }
    state().setSpeedUp(speed);
    return true;
}

SPEED_UP MapClock::nextSpeed() const
{
    return state().getSpeedUp() == SPEED_UP_X1 ? SPEED_UP_X2 : SPEED_UP_X1;
}

// The Prometheus task is refreshed only once it is unlocked; the Minotaur task needs no such test.
void MapClock::beginMonth()
{
    TaskManager::shareManager()->refreshTask(TASK_MINOTAUR);
    if (TalentManager::shareManager()->isTaskPrometheusUnlock()) {
        TaskManager::shareManager()->refreshTask(TASK_PROMETHEUS);
    }
    DBHelper::forgetMonthSite();
}

int MapClock::payTax()
{
    const int tax = GameConst::getCityOccupyTaxCnt();
    state().addGameCoin(tax);
    return tax;
}
