/*
 * Checks which of the twenty board slots a battle locks and that a formation loses its heroes
 * there. The locks come from a city id or a task difficulty; one test draws them as text and
 * compares that with the expected board, the other applies them to a full formation.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/formation/SlotLocks.h"

namespace {

// The board lane by lane, "#" for a locked slot: "ooo# ooo# ..." and so on.
std::string picture(const SlotLocks& locks)
{
    std::string text;
    for (int slot = 0; slot < formation::kSlots; ++slot) {
        text += locks.isLocked(slot) ? '#' : 'o';
        // A space closes each lane but the last, so the text has no trailing blank and can equal
        // the board literal.
        if (formation::columnOf(slot) == formation::kColumns - 1 && slot != formation::kSlots - 1) {
            text += ' ';
        }
    }
    return text;
}

} // namespace

TEST(SlotLocks, FollowTheBattleKind)
{
    // The two by-kind cases pass the same 1050 and 1, so 15 against 10 open slots shows that the
    // kind decides which of the two numbers counts.
    const struct {
        const char* what;
        SlotLocks locks;
        int open;
        const char* board;
    } cases[] = {
        {"first city", SlotLocks::forLevel(1000), 15, "ooo# ooo# ooo# ooo# ooo#"},
        {"last city without the front", SlotLocks::forLevel(1050), 15, "ooo# ooo# ooo# ooo# ooo#"},
        {"first city with the front", SlotLocks::forLevel(1060), 20, "oooo oooo oooo oooo oooo"},
        {"task difficulty 1", SlotLocks::forTask(1), 10, "oo## oo## oo## oo## oo##"},
        {"task difficulty 2", SlotLocks::forTask(2), 15, "ooo# ooo# ooo# ooo# ooo#"},
        {"task difficulty 3", SlotLocks::forTask(3), 20, "oooo oooo oooo oooo oooo"},
        {"task difficulty 8", SlotLocks::forTask(8), 20, "oooo oooo oooo oooo oooo"},
        {"level battle by kind", SlotLocks::forBattle(SlotLocks::kLevelBattle, 1050, 1), 15,
         "ooo# ooo# ooo# ooo# ooo#"},
        {"task battle by kind", SlotLocks::forBattle(SlotLocks::kTaskBattle, 1050, 1), 10,
         "oo## oo## oo## oo## oo##"},
        {"nothing locked", SlotLocks(), 20, "oooo oooo oooo oooo oooo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picture(c.locks), c.board) << c.what;
        EXPECT_EQ(c.locks.openSlots(), c.open) << c.what;
    }
}

TEST(SlotLocks, EmptyTheLockedSlotsOfAFormation)
{
    formation::Slots full;
    full.fill(7);
    // Difficulty 1 opens columns 0 and 1, so the 7 survives there and columns 2 and 3 turn to
    // kEmpty.
    const formation::Slots open = SlotLocks::forTask(1).withoutLocked(full);
    for (int slot = 0; slot < formation::kSlots; ++slot) {
        EXPECT_EQ(open[static_cast<std::size_t>(slot)], formation::columnOf(slot) < 2 ? 7 : formation::kEmpty)
            << "slot " << slot;
    }
}
