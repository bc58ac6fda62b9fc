// The way a player reaches a battle: the board for a city, auto, start, the doors, the whole
// fight and its result.
#include <gtest/gtest.h>

#include <string>

#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/TransitionScene.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/TextAtlas.h"
#include "support/GameFixture.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace BoardUi = layout::BattleScene;
namespace WarUi = layout::BattleWarScene;

namespace {

constexpr int kBattleFrameLimit = 20000;

class BattleThroughTheBoardTest : public GameFixture {
protected:
    // Before the launch: the roster, no teaching, and the city's state.
    void prepare(const std::string& rosterRows)
    {
        engine::UserDefault::getInstance()->setBoolForKey("save_teach_battle", false);
        execOnSave("DELETE FROM hero_package");
        execOnSave("INSERT INTO hero_package (id, hero_id, quality, num) VALUES " + rosterRows);
        Tables::getTables()->refreshTablePackAllDate();
        HeroManager::destroyInstance();
    }

    // The map's part: the battle cache of a level battle, then the board.
    void openBoardFor(int levelId)
    {
        boot();
        AssetLoader::getInstance()->LoadAnimation();
        AssetLoader::getInstance()->LoadAnim();
        GameConst* s = state();
        s->clearCache();
        s->m_nBattleType = 0;
        s->m_nBattleLevelId = levelId;
        s->m_nAwardCoin = 500;
        s->m_nAwardDiamond = 2;
        s->m_nAwardExp = 40;
        s->m_nExpendCoin = 100;
        s->m_nExpendDay = 3;
        startAt(BattleScene::scene());
    }

    BattleWarScene* battle() const
    {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || dynamic_cast<engine::TransitionScene*>(scene) || scene->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<BattleWarScene*>(scene->getChildren().front());
    }

    // Auto, start, the doors, the whole fight; true when a result panel shows.
    bool fightThrough()
    {
        if (!ui().tap(BoardUi::btn_sort_auto) || !ui().tap(BoardUi::btn_start)) {
            return false;
        }
        for (int frame = 0; frame < kBattleFrameLimit; ++frame) {
            ui().advanceFrames(1);
            if (battle() && (battle()->getStatus() == BATTLEWAR_WIN || battle()->getStatus() == BATTLEWAR_LOSE)) {
                ui().advanceFrames(90);  // the counters grow, the panel settles
                return true;
            }
        }
        return false;
    }

    std::string label(const std::string& path)
    {
        auto* digits = ui().findAs<engine::ui::TextAtlas>(path);
        return digits ? digits->getString() : "?";
    }
};

} // namespace

// A strong formation against an early branch city: the victory panel counts what the manager
// counted, the awards are paid once, and the join city already occupied stays occupied.
TEST_F(BattleThroughTheBoardTest, AVictoryShowsTheLanesPaysOnceAndKeepsTheJoinCityOccupied)
{
    prepare("(1, 106, 5, 15)");
    execOnSave("UPDATE level_status SET save0_status = 5 WHERE level_id = 1040");
    openBoardFor(1030);
    const int coinsBefore = state()->getGameCoin();
    ASSERT_TRUE(fightThrough());
    BattleWarScene* scene = battle();
    ASSERT_EQ(scene->getStatus(), BATTLEWAR_WIN);
    const int wins = scene->getBattleManager()->getWinCount();
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::hero_win)), std::to_string(wins));
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::enemy_win)), std::to_string(5 - wins));
    const int coins = static_cast<int>(500 * BattleSettlement::coinFactor(wins));
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::num_coin)), std::to_string(coins));
    EXPECT_EQ(state()->getGameCoin(), coinsBefore + coins - 100);
    EXPECT_EQ(state()->getGameDiamond(), 32);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1030), 5);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1040), 5);

    EXPECT_TRUE(passes(ui().tap(layout::path(WarUi::vectory_bound, WarUi::btn_ok))));
    ui().tap(layout::path(WarUi::vectory_bound, WarUi::btn_ok));
    ui().advanceFrames(60);
    EXPECT_EQ(state()->getGameCoin(), coinsBefore + coins - 100);
    EXPECT_EQ(state()->getGameDiamond(), 32);
}

// One weak hero per lane against the final city: the defeat pays the costs and nothing else.
TEST_F(BattleThroughTheBoardTest, ADefeatPaysTheCostsOnly)
{
    prepare("(1, 100, 1, 5)");
    openBoardFor(1140);
    const int coinsBefore = state()->getGameCoin();
    const int dayBefore = state()->getTimeDay();
    ASSERT_TRUE(fightThrough());
    ASSERT_EQ(battle()->getStatus(), BATTLEWAR_LOSE);
    EXPECT_EQ(label(layout::path(WarUi::fail_bound, WarUi::enemy_win)), std::to_string(battle()->getBattleManager()->getLoseCount()));
    EXPECT_EQ(state()->getGameCoin(), coinsBefore - 100);
    EXPECT_EQ(state()->getGameDiamond(), 30);
    EXPECT_EQ(state()->getTheGameExp(), 0);
    EXPECT_EQ(state()->getTimeDay(), dayBefore + 3);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1140), 0);
}
