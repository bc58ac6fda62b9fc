/*
 * Destroys the singletons that cache progress in a fixed order, each reader ahead of what it
 * reads, from the tasks down to the tables and the player state.
 */
#include "Classes/shell/ProgressCaches.h"

#include "Classes/data/Tables.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/heroes/HeroPackage.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"

void ProgressCaches::dropAll()
{
    // Those that read others first.
    TaskManager::destroyInstance();
    TalentManager::destroyInstance();
    HeroManager::destroyInstance();
    HeroPackage::destroyInstance();
    Tables::destroyInstance();
    GameConst::destroyInstance();
}
