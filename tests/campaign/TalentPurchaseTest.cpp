// Buying a talent without the panel: the price in its currency, the next of the chain opened,
// Prometheus's first tasks, and nothing changed when the purse or the save refuses.
#include <gtest/gtest.h>

#include "Classes/campaign/TalentPurchase.h"
#include "Classes/data/Tables.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "data/StatementFailure.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"
#include "support/ShippedDataFixture.h"

namespace {

using TalentPurchaseTest = ShippedDataFixture;

// Points straight into the manager's array, so a write through it changes the status in memory
// without storing it. Calling it again after each restart() avoids holding an old pointer.
int* states() { return TalentManager::shareManager()->m_nTalentStatus; }

// Builds the row by hand, so prices and chain do not depend on the shipped table. The other fields
// are zero, and a next of -1 ends the chain.
TABLE_TALENT_CITY talent(int coins, int diamonds, int next)
{
    TABLE_TALENT_CITY t{};
    t.expend_coin = coins;
    t.expend_diamond = diamonds;
    t.next_talent = next;
    return t;
}

TEST_F(TalentPurchaseTest, ATalentIsPaidInItsCurrencyAndOpensTheNextOfItsChain)
{
    // The last two numbers are the balances left from 3000 coins and 30 diamonds: 3000 - 1500 =
    // 1500, 30 - 12 = 18 and 3000 - 800 = 2200.
    struct Case {
        int index;
        TABLE_TALENT_CITY row;
        int next, coins, diamonds;
    } const cases[] = {
        {0, talent(1500, 0, 1), 1, 1500, 30},
        {2, talent(0, 12, 3), 3, 3000, 18},   // no coin price: paid in diamonds
        {4, talent(800, 5, -1), -1, 2200, 30}, // a coin price wins over a diamond price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Loads the purse that the previous case refilled and flushed at its end.
        restart();
        // With every status at 0, an available next talent can only come from the purchase.
        for (int i = 0; i < TalentManager::kTalentCount; ++i) states()[i] = 0;
        states()[c.index] = TalentPurchase::kAvailable;
        EXPECT_EQ(TalentPurchase::buy(c.index, c.row), TalentPurchase::Outcome::BOUGHT);
        restart();
        EXPECT_EQ(states()[c.index], TalentManager::kUnlocked);
        if (c.next >= 0) {
            EXPECT_EQ(states()[c.next], TalentPurchase::kAvailable);
        }
        EXPECT_EQ(GameConst::shareConst()->getGameCoin(), c.coins);
        EXPECT_EQ(GameConst::shareConst()->getGameDiamond(), c.diamonds);
        engine::UserDefault::getInstance()->setIntegerForKey("coin", 3000);
        engine::UserDefault::getInstance()->setIntegerForKey("diamond", 30);
        engine::UserDefault::getInstance()->flush();
    }
}

TEST_F(TalentPurchaseTest, ABoughtTalentStaysBoughtWhenItsChainComesBackToIt)
{
    // Talent 1 is already owned and is also the next of talent 0. Opening it must not lower it
    // from unlocked to available, or it would have to be bought twice.
    states()[1] = TalentManager::kUnlocked;
    EXPECT_EQ(TalentPurchase::buy(0, talent(100, 0, 1)), TalentPurchase::Outcome::BOUGHT);
    EXPECT_EQ(states()[1], TalentManager::kUnlocked);
}

TEST_F(TalentPurchaseTest, PrometheusBeginsItsTasksInTheSameStep)
{
    TaskManager* tasks = TaskManager::shareManager();
    // Set before the purchase, because the starting tier is derived from it: 5 - 2 = 3.
    tasks->m_nLevel0[TASK_MINOTAUR] = 5;
    EXPECT_EQ(TalentPurchase::buy(TalentPurchase::kPrometheus, talent(100, 0, 7)), TalentPurchase::Outcome::BOUGHT);
    EXPECT_TRUE(GameConst::shareConst()->isNewTaskMark());
    restart();
    EXPECT_EQ(TaskManager::shareManager()->m_nLevel0[TASK_PROMETHEUS], 3) << "two tiers below the Minotaur's";
    EXPECT_GT(DBHelper::getCurrTaskCnt(TASK_PROMETHEUS), 0);
}

TEST_F(TalentPurchaseTest, APurchaseThePurseOrTheSaveRefusesChangesNothing)
{
    // At this tier a successful purchase would start Prometheus's tasks, so an unchanged tier
    // below shows that they were not begun.
    TaskManager::shareManager()->m_nLevel0[TASK_MINOTAUR] = 5;
    const int tierBefore = TaskManager::shareManager()->m_nLevel0[TASK_PROMETHEUS];
    int before[TalentManager::kTalentCount];
    std::copy(states(), states() + TalentManager::kTalentCount, before);
    // One coin and then one diamond more than the purse holds.
    EXPECT_EQ(TalentPurchase::buy(0, talent(3001, 0, 1)), TalentPurchase::Outcome::NO_COINS);
    EXPECT_EQ(TalentPurchase::buy(1, talent(0, 31, -1)), TalentPurchase::Outcome::NO_DIAMONDS);
    engine::LogCapture log;
    {
        // The 100 coins can be paid, so only the save can refuse here. The failure ends with the
        // braces, before the restart reads the save.
        StatementFailure failure(4);
        EXPECT_EQ(TalentPurchase::buy(TalentPurchase::kPrometheus, talent(100, 0, 7)),
                  TalentPurchase::Outcome::NOT_STORED);
    }
    // First the state in memory is compared, then after the restart the state that was saved. A
    // purchase undone in only one of the two would fail one of the checks.
    EXPECT_TRUE(std::equal(before, before + TalentManager::kTalentCount, states()));
    EXPECT_EQ(TaskManager::shareManager()->m_nLevel0[TASK_PROMETHEUS], tierBefore) << "the tasks in memory follow the save";
    EXPECT_EQ(GameConst::shareConst()->getGameCoin(), 3000);
    restart();
    EXPECT_EQ(states()[TalentPurchase::kPrometheus], before[TalentPurchase::kPrometheus]);
    EXPECT_EQ(TaskManager::shareManager()->m_nLevel0[TASK_PROMETHEUS], tierBefore);
}

} // namespace
