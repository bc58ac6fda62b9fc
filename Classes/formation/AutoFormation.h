#pragma once

#include "Classes/formation/FormationSlots.h"
#include "Classes/formation/SlotLocks.h"
#include "Classes/heroes/HeroManager.h"

// The automatic formation of the board's "auto" button: the all-heroes list dealt out column by
// column from the rear, lane by lane from the top, so every lane gets a hero before any lane gets
// a second one.
class AutoFormation {
public:
    // Each open slot takes the first hero of `heroes` (in the order given) with a roster count
    // left; a hero counted more than once is dealt again until its count is used up. Slots beyond
    // the heroes stay empty.
    static formation::Slots deal(const HeroDateArray& heroes, const SlotLocks& locks);
};
