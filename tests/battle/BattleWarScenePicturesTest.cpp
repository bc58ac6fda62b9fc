// The battle as the player sees it, drawn offscreen: the opening, the fight and both result
// panels find every picture they ask for and are not blank. With ZORVANEL_SCREENSHOT_DIR set, the
// frames are kept there.

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/battle/HeroLine.h"
#include "Classes/data/DBHelper.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Scene.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "support/GameFixture.h"
#include "support/PictureChecks.h"
#include "support/UiExpect.h"

namespace {

class BattleWarScenePicturesTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        boot();
        while (AssetLoader::getInstance()->loadResSync() < 100) {
        }
    }
    void TearDown() override
    {
        HeroManager::destroyInstance();
        GameFixture::TearDown();
    }

    // A level battle with the starting heroes on every lane, the archers behind the first two.
    void startBattle(int levelId, bool withHeroes)
    {
        std::array<int, 20> ids;
        ids.fill(-1);
        if (withHeroes) {
            for (int lane = 0; lane < 5; ++lane) {
                ids[lane * 4 + 3] = lane < 4 ? 0 : 1;
            }
            ids[2] = 1;
            ids[6] = 1;
        }
        DBHelper::saveMemoryQuene(ids.data());
        state()->m_nBattleType = 0;
        state()->m_nBattleLevelId = levelId;
        state()->m_nAwardCoin = 600;
        state()->m_nAwardDiamond = 3;
        startAt(BattleWarScene::scene());
        m_pBattle = dynamic_cast<BattleWarScene*>(runningScene()->getChildren().front());
        ASSERT_NE(m_pBattle, nullptr);
        m_log.clear();
    }
    void untilStatus(BATTLEWAR_STATUS status)
    {
        for (int frame = 0; frame < 60 * 150 && m_pBattle->getStatus() != status; ++frame) {
            ui().advanceFrames(1);
        }
        ASSERT_EQ(m_pBattle->getStatus(), status);
    }
    int flashingUnits() const
    {
        int flashing = 0;
        for (const auto& line : m_pBattle->getBattleManager()->getLines()) {
            for (const HeroFactoryArray* side : {&line->getHeroes(), &line->getEnemyes()}) {
                for (const auto& unit : *side) flashing += unit->getArmatureSprite()->isFlashing() ? 1 : 0;
            }
        }
        return flashing;
    }
    void expectDrawn(const std::string& name) { ::expectDrawn(renderer(), m_log, name); }

    BattleWarScene* m_pBattle = nullptr;
    engine::LogCapture m_log;
};

} // namespace

TEST_F(BattleWarScenePicturesTest, TheOpeningTheFightAndTheVictory)
{
    startBattle(1000, true);
    untilStatus(BATTLEWAR_OPENING);
    ui().advanceFrames(30);
    expectDrawn("battle-opening");
    untilStatus(BATTLEWAR_FIGHT);
    ui().advanceFrames(240);
    expectDrawn("battle-fight");
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(passes(ui().tap("btn_speed")));
    }
    ui().advanceFrames(1);
    expectDrawn("battle-fight-x4");
    for (int frame = 0; frame < 600 && flashingUnits() < 2; ++frame) {
        ui().advanceFrames(1);
    }
    EXPECT_GE(flashingUnits(), 2);
    expectDrawn("battle-hit-flash");
    untilStatus(BATTLEWAR_WIN);
    ui().advanceFrames(20);
    expectDrawn("battle-victory-counting");
    ui().advanceFrames(120);
    expectDrawn("battle-victory");
}

TEST_F(BattleWarScenePicturesTest, TheDefeat)
{
    startBattle(1020, false);
    untilStatus(BATTLEWAR_LOSE);
    ui().advanceFrames(60);
    expectDrawn("battle-defeat-dimming");
    ui().advanceFrames(120);
    expectDrawn("battle-defeat");
}
