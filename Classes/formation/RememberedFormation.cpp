/*
 * Moves the remembered slots between the save database and the board, emptying locked slots when
 * restoring and saving the array as given.
 */
#include "Classes/formation/RememberedFormation.h"

#include <algorithm>

#include "Classes/data/DBHelper.h"

formation::Slots RememberedFormation::restore(const SlotLocks& locks)
{
    const int* remembered = DBHelper::getHeroMemory();
    formation::Slots slots;
    std::copy(remembered, remembered + formation::kSlots, slots.begin());
    return locks.withoutLocked(slots);
}

void RememberedFormation::save(const formation::Slots& slots)
{
    DBHelper::saveMemoryQuene(slots.data());
}
