// The battle as the player sees it, drawn offscreen: the opening, the fight and both result
// panels find every picture they ask for and are not blank. With ZORVANEL_SCREENSHOT_DIR set, the
// frames are kept there.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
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
    int colourCount()
    {
        std::set<unsigned> colours;
        for (int y = 4; y < 720; y += 16) {
            for (int x = 4; x < 960; x += 16) {
                const engine::Color4B c = renderer().readPixel(x, y);
                colours.insert((unsigned(c.r) << 16) | (unsigned(c.g) << 8) | c.b);
            }
        }
        return static_cast<int>(colours.size());
    }
    void expectDrawn(const std::string& name)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m_log.contains("not in any search path")) << m_log.text();
        EXPECT_FALSE(m_log.contains("no sprite frame named")) << m_log.text();
        EXPECT_FALSE(m_log.contains("missing")) << m_log.text();
        EXPECT_GT(colourCount(), 12) << "the frame looks blank";
        if (const char* folder = std::getenv("ZORVANEL_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(renderer().saveScreenshot(std::string(folder) + "/" + name + ".png"));
        }
    }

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
