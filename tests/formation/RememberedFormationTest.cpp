#include <gtest/gtest.h>

#include "Classes/formation/RememberedFormation.h"
#include "support/ShippedDataFixture.h"

class RememberedFormationTest : public ShippedDataFixture {};

TEST_F(RememberedFormationTest, ComesBackAsSavedWhereTheBattleLocksNothing)
{
    formation::Slots saved;
    saved.fill(formation::kEmpty);
    saved[0] = 1;
    saved[3] = 0;
    saved[19] = 1;
    RememberedFormation::save(saved);
    EXPECT_EQ(RememberedFormation::restore(SlotLocks::forLevel(1060)), saved);
}

// A slot locked in this battle is shown empty and its hero stays in the roster; the stored
// formation keeps it for a battle that opens the slot again.
TEST_F(RememberedFormationTest, LockedSlotsComeBackEmptyAndStayStored)
{
    formation::Slots saved;
    saved.fill(formation::kEmpty);
    saved[2] = 0;
    saved[3] = 1;
    RememberedFormation::save(saved);

    const formation::Slots easyTask = RememberedFormation::restore(SlotLocks::forTask(1));
    EXPECT_EQ(easyTask[2], formation::kEmpty);
    EXPECT_EQ(easyTask[3], formation::kEmpty);
    const formation::Slots earlyCity = RememberedFormation::restore(SlotLocks::forLevel(1050));
    EXPECT_EQ(earlyCity[2], 0);
    EXPECT_EQ(earlyCity[3], formation::kEmpty);
    EXPECT_EQ(RememberedFormation::restore(SlotLocks::forLevel(1060)), saved);
}

TEST_F(RememberedFormationTest, AFreshSaveRemembersNothing)
{
    formation::Slots empty;
    empty.fill(formation::kEmpty);
    EXPECT_EQ(RememberedFormation::restore(SlotLocks()), empty);
}
