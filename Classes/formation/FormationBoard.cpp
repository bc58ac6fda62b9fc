/*
 * Keeps the account of which hero stands in which slot and how many of each are left to place.
 * readRoster comes first, since it fills the lists and the roster counts that later resets copy.
 * From then on putInto takes one from a hero's count and takeBack returns one, so the count plus
 * the slots holding that hero equals the roster number. Dealing and restoring start again from
 * empty slots and full counts.
 */
#include "Classes/formation/FormationBoard.h"

#include "Classes/formation/AutoFormation.h"
#include "Classes/formation/RememberedFormation.h"
#include "Classes/heroes/HeroManager.h"

namespace {

std::vector<int> packageIdsOf(const HeroDateArray& heroes)
{
    std::vector<int> ids;
    ids.reserve(heroes.size());
    for (const auto& hero : heroes) {
        ids.push_back(hero->getTableId());
    }
    return ids;
}

} // namespace

// The records are created once and reused for the board's whole life. Until readRoster runs, each
// count reads 0, so place refuses any hero.
FormationBoard::FormationBoard(SlotLocks locks) : m_locks(locks)
{
    for (auto& slot : m_slots) {
        slot = HeroInfo::create();
    }
    for (int s = 0; s < formation::kSlots; ++s) {
        if (isLocked(s)) {
            slot(s)->setLock();
        }
    }
}

void FormationBoard::readRoster()
{
    HeroManager* heroes = HeroManager::shareManager();
    const HeroDateArray& all = heroes->getArrayAllHeroes();
    // Tabs count from 1 and the array from 0, so POP_SELECT_MAGIC, 4, lands in entry 3.
    m_lists[POP_SELECT_ALL - 1] = packageIdsOf(all);
    m_lists[POP_SELECT_NORMAL - 1] = packageIdsOf(heroes->getArrayNormalHeroes());
    m_lists[POP_SELECT_PIERCE - 1] = packageIdsOf(heroes->getArrayPunctureHeroes());
    m_lists[POP_SELECT_MAGIC - 1] = packageIdsOf(heroes->getArrayMagicHeroes());
    m_rosterCounts.clear();
    for (const auto& hero : all) {
        m_rosterCounts[hero->getTableId()] = hero->getNums();
    }
    // Must follow the loop above; any earlier it would copy an unfinished map.
    resetCounts();
    emptySlots();
}

void FormationBoard::resetCounts()
{
    m_counts = m_rosterCounts;
}

void FormationBoard::emptySlots()
{
    // Gives nothing back to the counts, so callers pair it with resetCounts.
    for (auto& slot : m_slots) {
        slot->clearInfo();
    }
}

formation::Slots FormationBoard::packages() const
{
    formation::Slots ids;
    for (int s = 0; s < formation::kSlots; ++s) {
        ids[static_cast<std::size_t>(s)] = packageAt(s);
    }
    return ids;
}

const std::vector<int>& FormationBoard::list(POP_SELECT_STATUS tab) const
{
    return m_lists[static_cast<std::size_t>(tab - 1)];
}

int FormationBoard::count(int packageId) const
{
    // Uses find because operator[] would insert unknown ids and cannot be called in a const
    // method.
    const auto it = m_counts.find(packageId);
    return it == m_counts.end() ? 0 : it->second;
}

void FormationBoard::putInto(int slot, int packageId)
{
    // The parameter hides the method of the same name, hence this->.
    this->slot(slot)->initVariable(packageId);
    --m_counts[packageId];
}

int FormationBoard::place(int slot, int packageId)
{
    // The range is tested first, so isLocked never sees a bad slot. The count is tested before
    // anything is taken back: dropping a hero with none left onto a slot it already holds changes
    // nothing.
    if (slot < 0 || slot >= formation::kSlots || isLocked(slot) || count(packageId) < 1) {
        return -1;
    }
    // Has to come before putInto, which overwrites the record and with it the id to credit.
    const int previous = takeBack(slot);
    putInto(slot, packageId);
    return previous;
}

void FormationBoard::move(int from, int to)
{
    const bool inside = from >= 0 && from < formation::kSlots && to >= 0 && to < formation::kSlots;
    if (!inside || isLocked(from) || isLocked(to) || !slot(from)->isInit()) {
        return;
    }
    // The records stay with their slots (the scene hangs them on its buttons); their contents move.
    HeroInfo* source = slot(from);
    HeroInfo* target = slot(to);
    if (!target->isInit()) {
        // Counts stay as they are, since the same heroes remain on the board.
        target->copyContent(source);
        source->clearInfo();
        return;
    }
    // With A in slot 3 and B in slot 7, move(3, 7) holds B, writes A into 7, then B into 3.
    // Without the spare record B would be lost at the second copy.
    engine::RefPtr<HeroInfo> held = HeroInfo::create();
    held->copyContent(target);
    target->copyContent(source);
    source->copyContent(held.get());
}

int FormationBoard::takeBack(int slot)
{
    // packageAt also answers -1 for a slot out of range, so such a slot ends here.
    const int packageId = packageAt(slot);
    if (packageId == -1) {
        return -1;
    }
    ++m_counts[packageId];
    this->slot(slot)->clearInfo();
    return packageId;
}

void FormationBoard::clear()
{
    for (int s = 0; s < formation::kSlots; ++s) {
        takeBack(s);
    }
}

void FormationBoard::deal()
{
    emptySlots();
    resetCounts();
    const formation::Slots dealt = AutoFormation::deal(HeroManager::shareManager()->getArrayAllHeroes(), m_locks);
    for (int s = 0; s < formation::kSlots; ++s) {
        if (dealt[static_cast<std::size_t>(s)] != formation::kEmpty) {
            // putInto checks neither locks nor counts, so the dealt slots must already respect
            // both.
            putInto(s, dealt[static_cast<std::size_t>(s)]);
        }
    }
}

void FormationBoard::restore()
{
    emptySlots();
    resetCounts();
    const formation::Slots remembered = RememberedFormation::restore(m_locks);
    for (int s = 0; s < formation::kSlots; ++s) {
        if (remembered[static_cast<std::size_t>(s)] != formation::kEmpty) {
            // With 2 in the roster and 3 remembered, the count runs 2, 1, 0, -1; place would have
            // refused the third.
            putInto(s, remembered[static_cast<std::size_t>(s)]);
        }
    }
}

void FormationBoard::save() const
{
    RememberedFormation::save(packages());
}

int FormationBoard::laneSum(int lane) const
{
    int sum = 0;
    for (int column = 0; column < formation::kColumns; ++column) {
        const int value = slot(formation::slotAt(lane, column))->getBattleValue();
        // A value of -1 is skipped so that it does not lower the sum: 300, -1 and 200 give 500,
        // not 499.
        if (value != -1) {
            sum += value;
        }
    }
    return sum;
}

bool FormationBoard::isEveryLaneFilled() const
{
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        // One hero with a value above 0 is enough to fill a lane; heroes worth 0 leave it
        // unfilled.
        if (laneSum(lane) == 0) {
            return false;
        }
    }
    return true;
}
