#pragma once

#include <array>

#include "Classes/heroes/HeroManager.h"

// The player's side as the formation board fills it: which slots a battle locks, and the
// automatic formation dealt out of the roster list.
class FormationDealer {
public:
    static constexpr int kSlots = 20;
    static constexpr int kLanes = 5;
    static constexpr int kColumns = 4;

    using Slots = std::array<int, kSlots>;  // a package id per slot, -1 when empty
    using Locks = std::array<bool, kSlots>;

    // City battles up to 1050 lock column 3; task difficulty 1 locks columns 2 and 3, 2 locks 3.
    static Locks cityLocks(int levelId);
    static Locks taskLocks(int difficulty);

    // Column by column from the rear, lane by lane from the top, each free slot takes the first
    // hero of `heroes` (in the order given) with a count left; the rest stay empty.
    static Slots deal(const HeroDateArray& heroes, const Locks& locks);
    // The slots with the locked ones emptied, as the board restores a remembered formation.
    static Slots withoutLocked(const Slots& slots, const Locks& locks);

private:
    static Locks lockColumns(int fromColumn);
};
