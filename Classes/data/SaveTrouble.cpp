/*
 * Turns either kind of failed save into one notice per run, remembering that it was given.
 */
#include "Classes/data/SaveTrouble.h"

#include "engine/base/UserDefault.h"

bool SaveTrouble::takeUntold()
{
    if (s_told || !(s_databaseRefused || engine::UserDefault::getInstance()->hasUnwrittenValues())) {
        return false;
    }
    s_told = true;
    return true;
}

void SaveTrouble::reset()
{
    s_databaseRefused = false;
    s_told = false;
}
