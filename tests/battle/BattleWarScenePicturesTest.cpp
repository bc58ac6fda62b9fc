// The battle as the player sees it, drawn offscreen: the opening, the fight and both result
// panels find every picture they ask for and are not blank. With ZORVANEL_SCREENSHOT_DIR set, the
// frames are kept there.

#include <string>

#include <gtest/gtest.h>

#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/battle/HeroLine.h"
#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Scene.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "battle/BattleSceneFixture.h"
#include "support/PictureChecks.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace WarUi = layout::BattleWarScene;

namespace {

class BattleWarScenePicturesTest : public PictureFixture<BattleSceneFixture> {
protected:
    // A level battle with the starting heroes, or with nobody on the player's side.
    void startLevelBattle(int levelId, bool withHeroes)
    {
        DBHelper::saveMemoryQuene((withHeroes ? startingFormation() : emptyFormation()).data());
        state()->m_nBattleType = 0;
        state()->m_nBattleLevelId = levelId;
        state()->m_nAwardCoin = 600;
        state()->m_nAwardDiamond = 3;
        startBattle();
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
};

} // namespace

TEST_F(BattleWarScenePicturesTest, TheOpeningTheFightAndTheVictory)
{
    startLevelBattle(1000, true);
    untilStatus(BATTLEWAR_OPENING);
    ui().advanceFrames(30);
    expectDrawn("battle-opening");
    untilStatus(BATTLEWAR_FIGHT);
    ui().advanceFrames(240);
    expectDrawn("battle-fight");
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(passes(ui().tap(WarUi::btn_speed)));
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
    startLevelBattle(1020, false);
    untilStatus(BATTLEWAR_LOSE);
    ui().advanceFrames(60);
    expectDrawn("battle-defeat-dimming");
    ui().advanceFrames(120);
    expectDrawn("battle-defeat");
}

namespace {

// On a 16:9 screen (design height 540) the battle keeps its 960 x 720 field, shrunk to fit: the
// speed button and the result's OK lie on the screen and work.
class BattleWarSceneWideScreenTest : public BattleWarScenePicturesTest {
protected:
    BattleWarSceneWideScreenTest() { m_frameWidth = 1280; }
};

TEST_F(BattleWarSceneWideScreenTest, TheFieldFitsAndItsButtonsWork)
{
    ASSERT_EQ(state()->m_nDesignHeight, 540);
    startLevelBattle(1000, true);
    untilStatus(BATTLEWAR_FIGHT);
    ui().advanceFrames(120);
    expectDrawn("wide-battle-fight");
    ASSERT_TRUE(passes(ui().tap(WarUi::btn_speed)));
    untilStatus(BATTLEWAR_WIN);
    ui().advanceFrames(140);
    expectDrawn("wide-battle-victory");
    EXPECT_TRUE(passes(ui().tap(layout::path(WarUi::vectory_bound, WarUi::btn_ok))));
}

} // namespace
