#pragma once

#include "Classes/formation/FormationSlots.h"
#include "Classes/formation/SlotLocks.h"

// The formation a battle was last started with, kept in the save database: the board restores it
// when it opens and writes it on start, and the battle builds the player's units from it.
class RememberedFormation {
public:
    // As the board shows it: slots the current battle locks stay empty (their heroes stay in the
    // roster), and package ids no longer in the roster are dropped by the query.
    static formation::Slots restore(const SlotLocks& locks);
    static void save(const formation::Slots& slots);
};
