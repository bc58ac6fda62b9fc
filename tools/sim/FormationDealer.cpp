/*
 * Decides which slots a battle locks and fills the open ones from the roster. Slots are numbered
 * along each lane, as lane * 4 + column, and a lock covers whole columns from a given one to the
 * last. The locks are worked out first and passed in, and a slot that is locked or gets no hero
 * holds -1.
 */
#include "FormationDealer.h"

#include <vector>

namespace {

constexpr int kLastOpenCityWithLocks = 1050;

} // namespace

FormationDealer::Locks FormationDealer::lockColumns(int fromColumn)
{
    Locks locks{};
    for (int slot = 0; slot < kSlots; ++slot) {
        // The remainder is the column: fromColumn 3 locks slots 3, 7, 11, 15 and 19, and
        // fromColumn 4 locks none.
        locks[static_cast<std::size_t>(slot)] = slot % kColumns >= fromColumn;
    }
    return locks;
}

FormationDealer::Locks FormationDealer::cityLocks(int levelId)
{
    return lockColumns(levelId <= kLastOpenCityWithLocks ? 3 : kColumns);
}

FormationDealer::Locks FormationDealer::taskLocks(int difficulty)
{
    switch (difficulty) {
    case 1:
        return lockColumns(2);
    case 2:
        return lockColumns(3);
    default:
        return lockColumns(kColumns);
    }
}

FormationDealer::Slots FormationDealer::deal(const HeroDateArray& heroes, const Locks& locks)
{
    // The counts are copied so that dealing does not use up the roster's own heroes.
    std::vector<int> left;
    left.reserve(heroes.size());
    for (const auto& hero : heroes) {
        left.push_back(hero->getNums());
    }
    Slots slots;
    slots.fill(-1);
    for (int column = 0; column < kColumns; ++column) {
        for (int lane = 0; lane < kLanes; ++lane) {
            const auto slot = static_cast<std::size_t>(lane * kColumns + column);
            if (locks[slot]) {
                continue;
            }
            // The search restarts at the first hero for each slot, so a hero with count 3 fills
            // three slots before the next one gets a turn.
            for (std::size_t i = 0; i < heroes.size(); ++i) {
                if (left[i] >= 1) {
                    --left[i];
                    slots[slot] = heroes[i]->getTableId();
                    break;
                }
            }
        }
    }
    return slots;
}

FormationDealer::Slots FormationDealer::withoutLocked(const Slots& slots, const Locks& locks)
{
    Slots open = slots;
    for (std::size_t slot = 0; slot < open.size(); ++slot) {
        if (locks[slot]) {
            open[slot] = -1;
        }
    }
    return open;
}
