#pragma once

#include <array>
#include <map>
#include <vector>

#include "Classes/formation/FormationSlots.h"
#include "Classes/formation/SlotLocks.h"
#include "Classes/heroes/HeroInfo.h"
#include "engine/base/RefPtr.h"

// The roster tabs of the board, in the order of their lists.
enum POP_SELECT_STATUS {
    POP_SELECT_ALL = 1,
    POP_SELECT_NORMAL = 2,
    POP_SELECT_PIERCE = 3,
    POP_SELECT_MAGIC = 4,
};

// What the formation board holds, apart from how it is drawn: the player's 20 slots, the locks of
// the battle, and the roster lists with how many of each hero are left to place. The board scene
// draws every slot and list button from this at once, so a picture never outlives a change.
// Counts are kept per package id: a hero has one button in the all-heroes list and one in the
// list of its attack type, and both always show the same count.
class FormationBoard {
public:
    explicit FormationBoard(SlotLocks locks);

    // The four lists as the hero manager holds them now, every count back to the roster's and
    // every slot empty.
    void readRoster();

    bool isLocked(int slot) const { return m_locks.isLocked(slot); }
    // Never null; an empty slot's record is not initialised (package id -1).
    HeroInfo* slot(int slot) const { return m_slots[static_cast<std::size_t>(slot)].get(); }
    int packageAt(int slot) const { return slot >= 0 && slot < formation::kSlots ? this->slot(slot)->getPackageID() : -1; }
    formation::Slots packages() const;

    // Package ids of a tab's list, in the list's order (shown or not).
    const std::vector<int>& list(POP_SELECT_STATUS tab) const;
    // How many of the hero are left to place; below 1 its buttons are hidden.
    int count(int packageId) const;

    // A hero of the lists into a slot. The hero that stood there goes back to the lists; its
    // package id is returned (-1 when the slot was empty). Nothing happens, and -1 is returned,
    // for a locked slot or a hero with none left.
    int place(int slot, int packageId);
    // A hero dragged from one slot to another: onto a hero the two change places, onto an empty
    // slot it moves. Nothing happens when either slot is locked or `from` is empty.
    void move(int from, int to);
    // The slot's hero back to the lists; its package id (-1 for an empty slot).
    int takeBack(int slot);
    // Every hero back to the lists.
    void clear();
    // The automatic formation, dealt from full roster counts.
    void deal();
    // The remembered formation, where this battle's locks allow. A hero remembered more often
    // than the roster now holds stands in every slot it was remembered in; its count goes below 0.
    void restore();
    void save() const;

    int laneSum(int lane) const;
    bool isEveryLaneFilled() const;

private:
    void emptySlots();
    void putInto(int slot, int packageId);
    void resetCounts();

    SlotLocks m_locks;
    std::array<engine::RefPtr<HeroInfo>, formation::kSlots> m_slots;
    std::array<std::vector<int>, 4> m_lists;
    std::map<int, int> m_counts;
    std::map<int, int> m_rosterCounts;
};
