/*
 * Drives FormationBoard directly, without a scene, against the shipped save data. A test first
 * rewrites the saved roster, then builds a board with the locks of one battle and calls
 * readRoster, which gives the board its lists and counts. It then places, moves, deals, clears,
 * saves or restores heroes and compares the slots, the counts left and the lane sums. The slots
 * are mostly compared as short text pictures, one group of four characters a lane. Package ids
 * must stay below 10 for that, since each takes one digit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/data/Tables.h"
#include "Classes/formation/FormationBoard.h"
#include "Classes/formation/RememberedFormation.h"
#include "Classes/heroes/HeroManager.h"
#include "support/ShippedDataFixture.h"

namespace {

// One kind of hero for rosterOf; a count of 3 becomes three separate additions of the same hero
// and quality.
struct Recruit {
    int heroId;
    int quality;
    int count;
};

class FormationBoardTest : public ShippedDataFixture {
protected:
    // A roster of exactly these heroes; package ids follow the order given.
    static void rosterOf(const std::vector<Recruit>& recruits)
    {
        execOnSave("DELETE FROM hero_package");
        // The DELETE goes straight to the save, so Tables has to reread the package table before
        // heroes are added through it.
        Tables* tables = Tables::getTables();
        tables->refreshTablePackAllDate();
        for (const Recruit& r : recruits) {
            for (int i = 0; i < r.count; ++i) {
                tables->addAHeroToPakcage(r.heroId, r.quality);
            }
        }
        // Dropped last, so that the next HeroManager is built from the finished roster and not
        // from the one before it.
        HeroManager::destroyInstance();
    }

    static std::vector<Recruit> sevenSingles()
    {
        return {{100, 1, 1}, {101, 1, 1}, {102, 1, 1}, {103, 1, 1}, {104, 1, 1}, {105, 1, 1}, {106, 1, 1}};
    }

    // The board lane by lane, "." for an empty slot, "#" for a locked one, else the package id.
    static std::string picture(const FormationBoard& board)
    {
        std::string text;
        for (int s = 0; s < formation::kSlots; ++s) {
            const int id = board.packageAt(s);
            // The lock is asked first, so a locked slot shows "#" whatever it holds. An id of 12
            // would come out as '<', not as two digits.
            text += board.isLocked(s) ? '#' : (id == -1 ? '.' : static_cast<char>('0' + id));
            // A space follows slots 3, 7, 11 and 15, but not 19, so the text has 20 slot
            // characters and 4 spaces.
            if (formation::columnOf(s) == formation::kColumns - 1 && s != formation::kSlots - 1) {
                text += ' ';
            }
        }
        return text;
    }

    // The list's order need not be that of the package ids, so tests ask for a position; at()
    // throws when the list is shorter.
    static int firstOfAll(const FormationBoard& board, std::size_t i) { return board.list(POP_SELECT_ALL).at(i); }

    // The same picture with each hero shown by its position in the all-heroes list.
    static std::string inListPositions(const FormationBoard& board)
    {
        // Lets expected pictures be written without knowing how the list sorts the heroes. With a
        // list of {2, 0, 1}, the lane "20.." becomes "01..". Dots, locks and spaces pass through
        // unchanged.
        std::string text = picture(board);
        const std::vector<int>& all = board.list(POP_SELECT_ALL);
        for (char& ch : text) {
            if (ch >= '0' && ch <= '9') {
                const auto at = std::find(all.begin(), all.end(), ch - '0');
                ch = static_cast<char>('0' + (at - all.begin()));
            }
        }
        return text;
    }
};

} // namespace

TEST_F(FormationBoardTest, TheListsHoldEveryHeroOnceInAllAndOnceInItsAttackType)
{
    rosterOf(sevenSingles());
    FormationBoard board(SlotLocks::forLevel(1060));
    board.readRoster();
    EXPECT_EQ(board.list(POP_SELECT_ALL).size(), 7u);
    // Only the sum is checked, so the test holds however the seven heroes divide among the three
    // attack types.
    const std::size_t typed = board.list(POP_SELECT_NORMAL).size() + board.list(POP_SELECT_PIERCE).size() +
                              board.list(POP_SELECT_MAGIC).size();
    EXPECT_EQ(typed, 7u);
    for (int id : board.list(POP_SELECT_ALL)) {
        EXPECT_EQ(board.count(id), 1) << id;
    }
}

// A hero whose count is 1 is hidden in both of its lists once placed and shown again when it comes
// back; a drop onto an occupied slot sends the hero there back.
TEST_F(FormationBoardTest, PlacingAndTakingBackKeepTheCounts)
{
    rosterOf({{100, 1, 1}, {101, 2, 2}});
    FormationBoard board(SlotLocks::forLevel(1060));
    board.readRoster();
    // The differing counts, 1 and 2, tell the two heroes apart, so nothing here depends on which
    // one got id 0.
    const int single = board.count(0) == 1 ? 0 : 1;
    const int twice = 1 - single;

    EXPECT_EQ(board.place(0, single), -1);
    EXPECT_EQ(board.count(single), 0);
    // place returns the id it displaced, and -1 both for an empty slot and for a refusal. Only the
    // slot itself shows that nothing was placed.
    EXPECT_EQ(board.place(1, single), -1) << "none left";
    EXPECT_EQ(board.packageAt(1), -1);
    EXPECT_EQ(board.place(0, twice), single) << "the hero standing there goes back";
    EXPECT_EQ(board.count(single), 1);
    EXPECT_EQ(board.count(twice), 1);
    EXPECT_EQ(board.takeBack(0), twice);
    EXPECT_EQ(board.count(twice), 2);
    EXPECT_EQ(board.takeBack(0), -1) << "an empty slot gives nothing back";
    EXPECT_EQ(board.count(twice), 2);
}

TEST_F(FormationBoardTest, LockedSlotsTakeNoHero)
{
    rosterOf({{100, 1, 3}});
    FormationBoard board(SlotLocks::forTask(1));
    board.readRoster();
    // With task difficulty 1, columns 2 and 3 are locked. The -1 alone proves no refusal; the
    // picture and the count below do: of three heroes only the one on slot 0 is gone, leaving 2.
    EXPECT_EQ(board.place(2, 0), -1);
    EXPECT_EQ(board.place(3, 0), -1);
    board.place(0, 0);
    board.move(0, 3);
    EXPECT_EQ(picture(board), "0.## ..## ..## ..## ..##");
    EXPECT_EQ(board.count(0), 2);
    EXPECT_TRUE(board.slot(2)->isLock());
    EXPECT_FALSE(board.slot(1)->isLock());
}

// Moving onto a hero exchanges the two; onto an empty slot moves it; both lanes are summed anew.
TEST_F(FormationBoardTest, MovesAndSwapsRecountBothLanes)
{
    rosterOf({{106, 5, 1}, {100, 1, 1}});
    FormationBoard board(SlotLocks::forLevel(1060));
    board.readRoster();
    const int strong = firstOfAll(board, 0);
    const int weak = firstOfAll(board, 1);
    // Slots 0 and 4 are column 0 of lanes 0 and 1. With one hero in each lane, a lane's sum is
    // that hero's own value.
    board.place(0, strong);
    board.place(4, weak);
    const int strongValue = board.laneSum(0);
    const int weakValue = board.laneSum(1);
    // Were the values equal, the sums after the swap would match even if nothing had been
    // recounted.
    ASSERT_GT(strongValue, weakValue);

    board.move(0, 4);
    EXPECT_EQ(board.packageAt(0), weak);
    EXPECT_EQ(board.packageAt(4), strong);
    EXPECT_EQ(board.laneSum(0), weakValue);
    EXPECT_EQ(board.laneSum(1), strongValue);

    // Slot 9 is lane 2, column 1 (2 * 4 + 1), so lane 1 must fall to 0 while lane 2 takes over the
    // value.
    board.move(4, 9);
    EXPECT_EQ(board.packageAt(4), -1);
    EXPECT_EQ(board.packageAt(9), strong);
    EXPECT_EQ(board.laneSum(1), 0);
    EXPECT_EQ(board.laneSum(2), strongValue);
    EXPECT_EQ(board.slot(4)->getQuality(), -1) << "an emptied slot draws nothing";

    board.move(9, 9);
    EXPECT_EQ(board.packageAt(9), strong) << "a move onto its own slot changes nothing";
    board.move(1, 2);
    EXPECT_EQ(board.packageAt(2), -1) << "an empty slot has nothing to move";
}

// In positions of the all-heroes list: its first five available heroes go down column 0.
TEST_F(FormationBoardTest, AutomaticFormationFillsColumnByColumnAndClearEmptiesIt)
{
    // Seven heroes put positions 0 to 4 in column 0 and 5 and 6 in column 1 of lanes 0 and 1,
    // hence "05.#" and "16.#". The cleared pictures keep their "#", because clearing removes
    // heroes and not locks.
    const struct {
        const char* what;
        std::vector<Recruit> roster;
        SlotLocks locks;
        const char* dealt;
        bool everyLane;
        const char* cleared;
    } cases[] = {
        {"seven heroes, column 3 locked", sevenSingles(), SlotLocks::forLevel(1050), "05.# 16.# 2..# 3..# 4..#", true,
         "...# ...# ...# ...# ...#"},
        {"one hero three times", {{103, 2, 3}}, SlotLocks::forLevel(1060), "0... 0... 0... .... ....", false,
         ".... .... .... .... ...."},
        {"an empty roster", {}, SlotLocks::forLevel(1060), ".... .... .... .... ....", false,
         ".... .... .... .... ...."},
    };
    for (const auto& c : cases) {
        rosterOf(c.roster);
        FormationBoard board(c.locks);
        board.readRoster();
        board.deal();
        EXPECT_EQ(inListPositions(board), c.dealt) << c.what;
        EXPECT_EQ(board.isEveryLaneFilled(), c.everyLane) << c.what;
        // Holds because each roster here fits its open slots: 7 heroes in 15, 3 in 20.
        for (int id : board.list(POP_SELECT_ALL)) {
            EXPECT_EQ(board.count(id), 0) << c.what << ": every hero is used up";
        }

        board.clear();
        EXPECT_EQ(picture(board), c.cleared) << c.what;
        for (int lane = 0; lane < formation::kLanes; ++lane) {
            EXPECT_EQ(board.laneSum(lane), 0) << c.what;
        }
        for (int id : board.list(POP_SELECT_ALL)) {
            // A lower bound serves both rosters, whose heroes are held once or three times.
            EXPECT_GE(board.count(id), 1) << c.what << ": every hero is back";
        }
    }
}

// A second deal starts from the roster's counts again, whatever was placed by hand before.
TEST_F(FormationBoardTest, ADealStartsFromTheFullRoster)
{
    rosterOf({{100, 1, 2}});
    FormationBoard board(SlotLocks::forLevel(1060));
    board.readRoster();
    // Slot 19 is the last column of lane 4. Had the deal kept this hero there, only one would be
    // left for column 0; instead both lanes 0 and 1 are filled and slot 19 is empty.
    board.place(19, 0);
    board.deal();
    EXPECT_EQ(picture(board), "0... 0... .... .... ....");
    EXPECT_EQ(board.count(0), 0);
}

TEST_F(FormationBoardTest, TheRememberedFormationComesBackWhereTheBattleAllowsIt)
{
    // The first board is gone before the next one is made, so the formation can come back only
    // through what save stored.
    rosterOf({{100, 1, 1}, {101, 1, 1}});
    {
        FormationBoard open(SlotLocks::forLevel(1060));
        open.readRoster();
        open.place(0, 0);
        open.place(3, 1);
        open.save();
    }
    FormationBoard again(SlotLocks::forLevel(1060));
    again.readRoster();
    again.restore();
    EXPECT_EQ(picture(again), "0..1 .... .... .... ....");
    EXPECT_EQ(again.count(0), 0);

    // Slot 3 is column 3 of lane 0, which level 1050 locks, so the same stored formation yields
    // only the hero of slot 0.
    FormationBoard early(SlotLocks::forLevel(1050));
    early.readRoster();
    early.restore();
    EXPECT_EQ(picture(early), "0..# ...# ...# ...# ...#");
    EXPECT_EQ(early.count(1), 1) << "the hero of the locked slot stays in the roster";
}

// The restore does not check counts: a hero remembered twice but held once stands twice.
TEST_F(FormationBoardTest, ARestoreCanUseAHeroMoreOftenThanTheRosterHoldsIt)
{
    rosterOf({{100, 1, 1}});
    formation::Slots remembered;
    // Package id 0 is a real hero, so unused slots have to be filled with kEmpty explicitly.
    remembered.fill(formation::kEmpty);
    remembered[0] = 0;
    remembered[4] = 0;
    // Stored directly, since place on a board would refuse the second copy. Restoring then counts
    // down twice from 1, which gives the -1 below.
    RememberedFormation::save(remembered);
    FormationBoard board(SlotLocks::forLevel(1060));
    board.readRoster();
    board.restore();
    EXPECT_EQ(picture(board), "0... 0... .... .... ....");
    EXPECT_EQ(board.count(0), -1);
}

TEST_F(FormationBoardTest, StartNeedsAHeroInEveryLane)
{
    rosterOf({{100, 1, 5}});
    FormationBoard board(SlotLocks::forLevel(1060));
    board.readRoster();
    // Fills lanes 0 to 3 and leaves lane 4 empty. The last hero then goes to column 3 instead of
    // column 1, as a lane counts as filled whichever column its hero stands in.
    for (int lane = 0; lane < 4; ++lane) {
        board.place(formation::slotAt(lane, 1), 0);
    }
    EXPECT_FALSE(board.isEveryLaneFilled());
    board.place(formation::slotAt(4, 3), 0);
    EXPECT_TRUE(board.isEveryLaneFilled());
}
