/*
 * Spends a local copy of each hero's count, so the heroes passed in stay unchanged. Counts of 2, 0
 * and 1 fill the first three open slots with the first hero twice, then the third.
 */
#include "Classes/formation/AutoFormation.h"

#include <vector>

formation::Slots AutoFormation::deal(const HeroDateArray& heroes, const SlotLocks& locks)
{
    std::vector<int> left;
    left.reserve(heroes.size());
    for (const auto& hero : heroes) {
        left.push_back(hero->getNums());
    }
    formation::Slots slots;
    slots.fill(formation::kEmpty);
    std::size_t first = 0;  // heroes before it have no count left
    for (int column = 0; column < formation::kColumns; ++column) {
        for (int lane = 0; lane < formation::kLanes; ++lane) {
            const int slot = formation::slotAt(lane, column);
            if (locks.isLocked(slot)) {
                continue;
            }
            while (first < heroes.size() && left[first] < 1) {
                ++first;
            }
            // Tested before the list is indexed; the slots not reached yet keep kEmpty.
            if (first == heroes.size()) {
                return slots;
            }
            --left[first];
            slots[static_cast<std::size_t>(slot)] = heroes[first]->getTableId();
        }
    }
    return slots;
}
