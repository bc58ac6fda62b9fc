/*
 * Runs saves to save.db again and again, with a StatementFailure set to cut the save at its first
 * statement, then its second and so on, and compares what is read back with what was stored
 * before. The formation test does this for a whole table and for three kinds of damage, and goes
 * one statement past the end to see the save finish. The other tests cover the task army, a
 * transaction that fails halfway, and the log line written when a damaged table is restored. Each
 * round stores its old state before the failure is set, and reads the result after it has gone.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "Classes/data/DBHelper.h"
#include "data/StatementFailure.h"
#include "engine/base/LogCapture.h"
#include "support/GameDataFixture.h"

namespace {

// A save cut short at any one of its statements leaves the old formation or the new one, never a
// mix of the two; finished, it leaves the new one in 20 rows.
using WholeSavesTest = GameDataFixture;
using Formation = std::array<int, 20>;

// Two formations that differ in every slot, with ids of the small roster (0..2).
Formation formationOf(int shift)
{
    // Shift 0 gives 0, 1, 2, 0 and so on, shift 1 gives 1, 2, 0, 1; two shifts differ in every
    // slot unless their difference is a multiple of 3.
    Formation formation{};
    for (int slot = 0; slot < 20; ++slot) {
        formation[slot] = (slot + shift) % 3;
    }
    return formation;
}

Formation recalled()
{
    // The 20 ints are copied out, so a formation recalled before a save can be compared with one
    // recalled after it, whatever happens to the memory behind the pointer.
    const int* memory = DBHelper::getHeroMemory();
    Formation formation{};
    std::copy(memory, memory + 20, formation.begin());
    return formation;
}

int formationRows()
{
    DBHelper::OpenSaveDB();
    const int rows = DBHelper::GetSingleData("select count(*) from hero_war_quene");
    DBHelper::CloseDB();
    return rows;
}

bool formationTableExists()
{
    // A look that changes nothing: the test has to know whether the table is there before it dares
    // to recall, because recalling creates it.
    DBHelper::OpenSaveDB();
    const bool exists = DBHelper::tableIsExist("hero_war_quene");
    DBHelper::CloseDB();
    return exists;
}

// What a missing table recalls as, without making the table as recalling it would.
Formation emptyFormation()
{
    Formation formation{};
    formation.fill(-1);
    return formation;
}

struct Damage {
    const char* name;
    const char* statements;  // run on save.db after the old formation is stored
    int writes;              // statements of the save that follows
};

// From 20 rows, the third entry leaves 17 and the fourth makes 21. Each damage makes the save
// longer, 41 statements instead of 20, and a cut is tried at every one of them. A change in how
// the save writes or mends the table must be followed in these counts.
const Damage kDamages[] = {
    {"a whole table", "", 20},
    {"no table", "drop table hero_war_quene", 41},
    {"three rows lost", "delete from hero_war_quene where ids in (4, 9, 17)", 41},
    {"a slot twice", "insert into hero_war_quene(ids,hero_packageid) values (2, 1)", 41},
};

TEST_F(WholeSavesTest, AFormationSaveCutAtAnyStatementLeavesTheOldOrTheNewFormation)
{
    const Formation before = formationOf(0);
    const Formation after = formationOf(1);
    engine::LogCapture log;
    for (const Damage& damage : kDamages) {
        // The last round, 21 or 42, asks for a failure one past the end. It must not fire, which
        // together with the firing round before it pins the number of statements exactly.
        for (int failing = 1; failing <= damage.writes + 1; ++failing) {
            // Stores the old formation afresh and also mends what the round before left damaged,
            // so the rounds do not depend on each other.
            DBHelper::saveMemoryQuene(before.data());
            if (*damage.statements) {
                execOnSave(damage.statements);
            }
            // Taken after the damage, not before: with rows lost, the old formation is what the
            // damaged table recalls as. A dropped table is not recalled here, since that would
            // create it and the save below would no longer meet a missing table.
            const Formation old = formationTableExists() ? recalled() : emptyFormation();
            {
                // Lives only for the one save; the recall below runs statements of its own, which
                // must not be counted or cut.
                StatementFailure failure(failing);
                DBHelper::saveMemoryQuene(after.data());
                EXPECT_EQ(StatementFailure::fired(), failing <= damage.writes) << damage.name << ", " << failing;
            }
            const Formation now = recalled();
            if (failing <= damage.writes) {
                EXPECT_EQ(now, old) << damage.name << ": cut at statement " << failing;
            } else {
                EXPECT_EQ(now, after) << damage.name << ": not cut";
                // Rows are counted as well because a recall of 20 slots need not show a surplus
                // row: "a slot twice" enters the save with 21 rows and has to leave it with 20.
                EXPECT_EQ(formationRows(), 20) << damage.name;
            }
        }
    }
}

TEST_F(WholeSavesTest, ATaskArmySaveCutAtAnyStatementLeavesTheOldOrTheNewArmy)
{
    RowList army;
    for (int slot = 0; slot < 20; ++slot) {
        // The level is different in every slot, 50 to 69, so the check at the end also notices
        // rows that come back in another order.
        army.push_back({{"ids", std::to_string(slot)},
                        {"hero_id", std::to_string(100 + slot % 7)},
                        {"level", std::to_string(50 + slot)},
                        {"quality", std::to_string(1 + slot % 5)}});
    }
    engine::LogCapture log;
    // Read once, before the loop: each cut save must lead back to this same state, so a trace left
    // by one round would also show in the next.
    const RowList old = DBHelper::getTaskEnemyDate();
    for (int failing = 1; failing <= 20; ++failing) {
        StatementFailure failure(failing);
        DBHelper::saveTaskEnemyDate(army);
        EXPECT_TRUE(StatementFailure::fired());
        EXPECT_EQ(DBHelper::getTaskEnemyDate(), old) << "cut at statement " << failing;
    }
    // The same army saved without a failure goes in whole, so the cut attempts left nothing behind
    // that blocks a later save.
    DBHelper::saveTaskEnemyDate(army);
    const RowList stored = DBHelper::getTaskEnemyDate();
    ASSERT_EQ(stored.size(), 20u);
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(stored[slot].at("level"), std::to_string(50 + slot)) << slot;
    }
}

TEST_F(WholeSavesTest, AFailedTransactionLeavesTheConnectionFreeForTheNextStatement)
{
    engine::LogCapture log;
    DBHelper::OpenSaveDB();
    // The first update is valid and the second names a table that does not exist, so the
    // transaction fails with work already done that has to be undone: slot 0 must still read -1
    // below.
    EXPECT_NE(DBHelper::excuteTransaction({"update hero_war_quene set hero_packageid = 2 where ids = 0",
                                           "update no_such_table set x = 1"}),
              0);
    // Runs on the same open connection. Were the failed transaction still open, this update would
    // join it and be lost on closing, although it returned 0.
    EXPECT_EQ(DBHelper::excute("update hero_war_quene set hero_packageid = 1 where ids = 1"), 0);
    DBHelper::CloseDB();
    EXPECT_EQ(rowOfSave("select * from hero_war_quene where ids = 0")["hero_packageid"], "-1");
    EXPECT_EQ(rowOfSave("select * from hero_war_quene where ids = 1")["hero_packageid"], "1")
        << "a statement after the failed transaction is not swallowed by it";
}

TEST_F(WholeSavesTest, ARestoredFormationTableIsReported)
{
    // Leaves slots 0 to 11, the 12 rows that the log line has to name. The capture starts after
    // this, so it holds only what the save reports.
    execOnSave("delete from hero_war_quene where ids >= 12");
    engine::LogCapture log;
    const Formation formation = formationOf(2);
    DBHelper::saveMemoryQuene(formation.data());
    EXPECT_TRUE(log.contains("hero_war_quene")) << "a damaged table is mended with a word";
    EXPECT_TRUE(log.contains("12 rows"));
    EXPECT_EQ(recalled(), formation);
}

} // namespace
