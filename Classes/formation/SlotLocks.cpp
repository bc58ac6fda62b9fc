/*
 * Turns a level or task difficulty into the first closed column and blanks the slots from there
 * on.
 */
#include "Classes/formation/SlotLocks.h"

namespace {

// Cities up to this one are fought without the front column.
constexpr int kLastCityWithoutFrontColumn = 1050;

} // namespace

SlotLocks SlotLocks::forLevel(int levelId)
{
    return SlotLocks(levelId <= kLastCityWithoutFrontColumn ? 3 : formation::kColumns);
}

SlotLocks SlotLocks::forTask(int difficulty)
{
    switch (difficulty) {
    case 1:
        return SlotLocks(2);
    case 2:
        return SlotLocks(3);
    default:
        return SlotLocks(formation::kColumns);
    }
}

SlotLocks SlotLocks::forBattle(int battleKind, int levelId, int taskDifficulty)
{
    // Every kind but kTaskBattle is treated as a city level.
    return battleKind == kTaskBattle ? forTask(taskDifficulty) : forLevel(levelId);
}

bool SlotLocks::isLocked(int slot) const
{
    return isColumnLocked(formation::columnOf(slot));
}

formation::Slots SlotLocks::withoutLocked(const formation::Slots& slots) const
{
    formation::Slots open = slots;
    // For difficulty 1 the first closed column is 2: slot 5 is in column 1 and stays, slot 6 is in
    // column 2 and is emptied.
    for (int slot = 0; slot < formation::kSlots; ++slot) {
        if (isLocked(slot)) {
            open[static_cast<std::size_t>(slot)] = formation::kEmpty;
        }
    }
    return open;
}
