// Talents as a player buys them: the panel from the map's talent button, a talent bought with
// coins or diamonds, the next of its chain opened, and the effect where the game shows it.
#include <gtest/gtest.h>

#include "Classes/data/DBHelper.h"
#include "Classes/map/LevelOffer.h"
#include "Classes/map/TalentPanel.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "data/StatementFailure.h"
#include "engine/ui/ScrollView.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

class TalentPanelTest : public MapPanelFixture {
protected:
    static void setStates(const std::string& values)  // "(id, status), ..."
    {
        execOnSave("DELETE FROM talent_city_status; INSERT INTO talent_city_status (talent_city_id, status) VALUES " +
                   values + ";");
    }
    int stateOf(int index) { return TalentManager::shareManager()->m_nTalentStatus[index]; }
    static int savedStateOf(int index)
    {
        DBHelper::OpenSaveDB();
        const int status = DBHelper::GetSingleData("SELECT status FROM talent_city_status WHERE talent_city_id = " +
                                                   std::to_string(index));
        DBHelper::CloseDB();
        return status;
    }
    void openTalents()
    {
        tapAndSettle(MapUi::btn_talent);
        ASSERT_TRUE(ui().isShown(MapUi::bound_talent));
    }
    void buy(const char* button)
    {
        tapAndSettle(std::string("scroll_city/") + button);
        ASSERT_TRUE(ui().isShown(MapUi::btn_unlock)) << button << " is not for sale";
        tapAndSettle(MapUi::btn_unlock);
    }
    // The coin cost the city pop-up of the first city shows.
    std::string firstCityCost()
    {
        auto* scroll = ui().findAs<engine::ui::ScrollView>(MapUi::map);
        auto* city = dynamic_cast<engine::ui::Widget*>(scroll->getChildByTag(1000));
        EXPECT_TRUE(passes(ui().tapAt(city->getWorldCenter())));
        ui().advanceFrames(kPopupFrames);
        const std::string cost = label(layout::path(MapUi::bound2, MapUi::expend_coin));
        tapAndSettle(layout::path(MapUi::bound_level, MapUi::btn_close));
        return cost;
    }
};

TEST_F(TalentPanelTest, OpensOnTheFirstTalentAndStopsTheClock)
{
    enterMap();
    openTalents();
    EXPECT_EQ(map()->getTalentPanel()->getSelectedTalent(), 0);
    EXPECT_EQ(label(layout::path(MapUi::btn_unlock, MapUi::num_talent)), "1500");
    EXPECT_FALSE(map()->isTimeRun());
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"page", "talent"}));
    EXPECT_TRUE(ui().find(layout::path(MapUi::scroll_city, MapUi::city0))->isGray());
    tapAndSettle(layout::path(MapUi::bound_talent, MapUi::btn_close));
    EXPECT_FALSE(ui().isShown(MapUi::bound_talent));
    EXPECT_TRUE(map()->isTimeRun());
}

TEST_F(TalentPanelTest, ALockedTalentShowsItsPriceInDiamondsButCannotBeBought)
{
    enterMap();
    openTalents();
    tapAndSettle(layout::path(MapUi::scroll_city, MapUi::city1));
    EXPECT_EQ(map()->getTalentPanel()->getCoinPrice(), 0);
    EXPECT_EQ(map()->getTalentPanel()->getDiamondPrice(), 20);
    EXPECT_FALSE(ui().isShown(MapUi::btn_unlock));
}

TEST_F(TalentPanelTest, BuyingTheCheaperRecruitsOpensTheReRollAndCutsTheRecruitmentPrices)
{
    execOnSave("UPDATE employ SET employ_flag = 0, employ_tab0 = 102, employ_tab0_quality = 1;");
    enterMap("UPDATE hero_basic SET price = 1234, price_1_coe = 1.0 WHERE id = 102;");
    tapAndSettle(MapUi::btn_employ);
    ASSERT_EQ(label(layout::path(MapUi::btn_recruit, MapUi::nums_recruit)), "1230");
    tapAndSettle(layout::path(MapUi::bound_employ1, MapUi::btn_close));

    openTalents();
    buy("city0");
    EXPECT_EQ(state()->getGameCoin(), 3000 - 1500);
    EXPECT_EQ(label(layout::path(MapUi::bound_top, MapUi::num_coin)), "1500");
    EXPECT_EQ(savedStateOf(0), TalentManager::kUnlocked);
    EXPECT_TRUE(TalentManager::shareManager()->isEmployCutMoney());
    EXPECT_FALSE(ui().isShown(MapUi::btn_unlock)) << "a bought talent is not for sale";
    EXPECT_FALSE(ui().find(layout::path(MapUi::scroll_city, MapUi::city0))->isGray());
    EXPECT_EQ(savedStateOf(1), TalentPanel::kAvailable);
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"talent_select", "Recruit with 20% less cost"}));
    tapAndSettle(layout::path(MapUi::scroll_city, MapUi::city1));
    EXPECT_TRUE(ui().isShown(MapUi::btn_unlock)) << "the next of the chain is for sale";
    tapAndSettle(layout::path(MapUi::bound_talent, MapUi::btn_close));

    tapAndSettle(MapUi::btn_employ);
    EXPECT_EQ(label(layout::path(MapUi::btn_recruit, MapUi::nums_recruit)), "984");
}

TEST_F(TalentPanelTest, TheCheaperConquestShowsInTheCityPopup)
{
    enterMap();
    const int before = std::stoi(firstCityCost());
    openTalents();
    buy("battle0");  // 1200 coins
    buy("battle1");  // 25 diamonds
    EXPECT_EQ(state()->getGameDiamond(), 30 - 25);
    EXPECT_EQ(state()->getGameCoin(), 3000 - 1200);
    tapAndSettle(layout::path(MapUi::bound_talent, MapUi::btn_close));
    EXPECT_EQ(firstCityCost(), std::to_string(static_cast<int>(static_cast<float>(before) * 0.8f)));
}

// Saved states may hold the second talent of a chain bought before the first (the data says
// which start available): buying the first leaves it bought, with its effect.
TEST_F(TalentPanelTest, BuyingATalentNeverTakesBackTheNextOneAlreadyBought)
{
    setStates("(0, 1), (1, 2), (2, 1), (3, 0), (4, 1), (5, 0), (6, 1), (7, 0)");
    enterMap();
    ASSERT_TRUE(TalentManager::shareManager()->isEmployShouldListAgain());
    openTalents();
    buy("city0");
    EXPECT_EQ(stateOf(1), TalentManager::kUnlocked);
    EXPECT_EQ(savedStateOf(1), TalentManager::kUnlocked);
    EXPECT_TRUE(TalentManager::shareManager()->isEmployShouldListAgain());
    EXPECT_FALSE(ui().find(layout::path(MapUi::scroll_city, MapUi::city1))->isGray());
}

// A purchase cut short at any one of its writes, as by a kill there: the talent and the next of
// its chain are stored together or not at all, the price is taken only for a stored talent, and a
// talent not stored is still for sale. The cuts run past the eight states to a purchase that
// finishes.
class TalentPanelCutTest : public TalentPanelTest, public ::testing::WithParamInterface<int> {};

TEST_P(TalentPanelCutTest, StoresTheTalentWithTheNextOfItsChainAndChargesOnlyAStoredOne)
{
    enterMap();
    openTalents();
    ASSERT_TRUE(ui().isShown(MapUi::btn_unlock));
    bool cut = false;
    {
        StatementFailure failure(GetParam());
        tapAndSettle(MapUi::btn_unlock);
        cut = StatementFailure::fired();
    }
    EXPECT_EQ(stateOf(0) == TalentManager::kUnlocked, !cut) << "write " << GetParam();
    // A talent that was not stored shuts the panel, as a short purse does, rather than wait for a
    // retry that would fail the same way.
    EXPECT_EQ(ui().isShown(MapUi::bound_talent), !cut) << "write " << GetParam();
    restart();
    const bool bought = savedStateOf(0) == TalentManager::kUnlocked;
    EXPECT_EQ(bought, savedStateOf(1) == TalentPanel::kAvailable) << "write " << GetParam();
    EXPECT_EQ(bought, !cut) << "write " << GetParam();
    EXPECT_EQ(state()->getGameCoin(), bought ? 3000 - 1500 : 3000) << "write " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, TalentPanelCutTest, ::testing::Range(1, 12));

// A price the purse cannot pay: the card of the currency that is short, the panel closed, and
// nothing bought or paid.
TEST_F(TalentPanelTest, APriceThePurseCannotPayShowsItsCardClosesThePanelAndChangesNothing)
{
    struct Case {
        const char* button;
        int index, coins, diamonds;
        const char* event;
    } const cases[] = {{"city0", 0, 1000, 30, "coin_noenough"}, {"city1", 1, 3000, 19, "diamond_noenough"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        setStates("(0, 1), (1, 1), (2, 1), (3, 0), (4, 1), (5, 0), (6, 1), (7, 0)");
        engine::UserDefault::getInstance()->setIntegerForKey("coin", c.coins);
        engine::UserDefault::getInstance()->setIntegerForKey("diamond", c.diamonds);
        engine::UserDefault::getInstance()->flush();
        restart();
        enterMap();
        openTalents();
        buy(c.button);
        EXPECT_TRUE(cardShown());
        EXPECT_FALSE(ui().isShown(MapUi::bound_talent));
        EXPECT_EQ(state()->getGameCoin(), c.coins);
        EXPECT_EQ(state()->getGameDiamond(), c.diamonds);
        EXPECT_EQ(savedStateOf(c.index), TalentPanel::kAvailable);
        EXPECT_EQ(stateOf(c.index), TalentPanel::kAvailable);
        EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"msg", c.event}));
    }
}

TEST_F(TalentPanelTest, PrometheusTasksComeAtOnceWithTheTaskSign)
{
    enterMap();
    ASSERT_EQ(DBHelper::getCurrTaskCnt(TASK_PROMETHEUS), 0);
    openTalents();
    buy("task0");
    EXPECT_GT(DBHelper::getCurrTaskCnt(TASK_PROMETHEUS), 0);
    EXPECT_TRUE(state()->isNewTaskMark());
    tapAndSettle(layout::path(MapUi::bound_talent, MapUi::btn_close));
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::btn_task, MapUi::sign2)));
    tapAndSettle(MapUi::btn_task);
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::god_1, MapUi::img_god1)));
}

// Bought while the Minotaur is at his sixth tier, Prometheus starts two tiers lower, and the deal
// that follows stores his tiers: they hold after a restart.
TEST_F(TalentPanelTest, PrometheusStartsTwoTiersBelowTheMinotaurAndKeepsThatOverARestart)
{
    execOnSave("UPDATE task_save SET level0 = 6, level0_cnt = 0, level1 = 7, level1_cnt = 0 WHERE task_type = 0;");
    enterMap();
    openTalents();
    buy("task0");
    RowMap saved = DBHelper::getTaskSave(TASK_PROMETHEUS);
    EXPECT_EQ(DBHelper::toInt(saved, "level0"), 4);
    EXPECT_EQ(DBHelper::toInt(saved, "level1"), 5);
    TaskManager::destroyInstance();
    TaskManager* again = TaskManager::shareManager();
    EXPECT_EQ(again->m_nLevel0[TASK_PROMETHEUS], 4);
    EXPECT_EQ(again->m_nLevel1[TASK_PROMETHEUS], 5);
    EXPECT_EQ(again->getTaskDetailTab(TASK_PROMETHEUS, 0).difficulty, 4);
}

} // namespace
