#pragma once

#include "Classes/formation/FormationSlots.h"

// Which columns of the board a battle keeps closed, on both sides: the early cities and the easy
// god tasks are fought with fewer heroes. Locks always close the front columns, so one number,
// the first closed column, says it all.
class SlotLocks {
public:
    // Battle kinds as the player state carries them.
    static constexpr int kLevelBattle = 0;
    static constexpr int kTaskBattle = 1;

    // Nothing locked.
    SlotLocks() = default;
    static SlotLocks forLevel(int levelId);
    static SlotLocks forTask(int difficulty);
    static SlotLocks forBattle(int battleKind, int levelId, int taskDifficulty);

    bool isLocked(int slot) const;
    bool isColumnLocked(int column) const { return column >= m_firstLockedColumn; }
    int openSlots() const { return m_firstLockedColumn * formation::kLanes; }
    // The slots with the locked ones emptied.
    formation::Slots withoutLocked(const formation::Slots& slots) const;

private:
    explicit SlotLocks(int firstLockedColumn) : m_firstLockedColumn(firstLockedColumn) {}

    int m_firstLockedColumn = formation::kColumns;
};
