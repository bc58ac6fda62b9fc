// The battle as the player sees it, drawn offscreen: the opening, the fight and both result
// panels find every picture they ask for and are not blank. With ZORVANEL_SCREENSHOT_DIR set, the
// frames are kept there.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/battle/HeroLine.h"
#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Scene.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "battle/BattleSceneFixture.h"
#include "support/PictureChecks.h"
#include "support/TextReading.h"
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
    // The result panel's texts inside their boxes and readable on the panel.
    void expectTextsShownWell(const std::string& panel, const std::string& name)
    {
        engine::Node* shown = ui().find(panel);
        ASSERT_NE(shown, nullptr) << panel;
        expectTextsFit(*shown, name);
        expectTextsReadable(renderer(), *runningScene(), *shown, name);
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
    expectTextsShownWell(WarUi::vectory_bound, "battle-victory");
}

TEST_F(BattleWarScenePicturesTest, TheDefeat)
{
    startLevelBattle(1020, false);
    untilStatus(BATTLEWAR_LOSE);
    ui().advanceFrames(60);
    expectDrawn("battle-defeat-dimming");
    ui().advanceFrames(120);
    expectDrawn("battle-defeat");
    expectTextsShownWell(WarUi::fail_bound, "battle-defeat");
}

namespace {

// The plain arrow and bolt (of qualities 1 to 3) lead with their steel head: a pixel a few points
// inside the end a projectile flies towards is the head's steel, the same pixel at the other end
// (the fletching of an arrow, the dark shaft of a bolt) is not.
constexpr engine::Color4B kHeadSteel{0xa9, 0xb4, 0xbd, 255};
constexpr float kHeadInset = 9.5f;

bool nearColour(const engine::Color4B& a, const engine::Color4B& b)
{
    const auto near = [](int x, int y) { return std::abs(x - y) <= 24; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

class ProjectilePicturesTest : public BattleWarScenePicturesTest {
protected:
    // A projectile of `picture` in flight, whole on the screen, in the frame last drawn.
    MagicArrow* inFlight(const char* picture, bool player) const
    {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(picture);
        for (const auto& line : m_pBattle->getBattleManager()->getLines()) {
            for (const auto& arrow : player ? line->getHeroArrow() : line->getEnemyArrow()) {
                const engine::Vec2 left = endOnScreen(arrow.get(), 0.0f);
                const engine::Vec2 right = endOnScreen(arrow.get(), 1.0f);
                if (!arrow->getIsGone() && arrow->getTexture() == texture && left.x > 2 && right.x < 958) {
                    return arrow.get();
                }
            }
        }
        return nullptr;
    }
    // The point `inset` points inside the projectile's left (0) or right (1) end, on its middle row.
    static engine::Vec2 endOnScreen(const MagicArrow* arrow, float side, float inset = 0.0f)
    {
        const engine::Rect box = arrow->getBoundingBox();
        const float x = side == 0.0f ? box.getMinX() + inset : box.getMaxX() - inset;
        return arrow->getParent()->convertToWorldSpace(engine::Vec2(x, box.getMidY()));
    }
    engine::Color4B pixelAt(const engine::Vec2& world) const
    {
        return renderer().readPixel(static_cast<int>(world.x), 719 - static_cast<int>(world.y));
    }
    // A projectile of `picture` a third of a second after it was seen in flight, well clear of
    // its shooter (it starts behind the shooter's bow hand), or null if none stays in flight.
    engine::RefPtr<MagicArrow> clearOfItsShooter(const char* picture, bool player)
    {
        for (int frame = 0; frame < 60 * 60; ++frame) {
            ui().advanceFrames(1);
            engine::RefPtr<MagicArrow> arrow(inFlight(picture, player));
            if (arrow) {
                ui().advanceFrames(20);
                if (inFlight(picture, player) == arrow.get()) {
                    return arrow;
                }
            }
        }
        return nullptr;
    }
    void expectHeadLeads(const char* picture, bool player, const std::string& name)
    {
        SCOPED_TRACE(picture);
        const engine::RefPtr<MagicArrow> kept = clearOfItsShooter(picture, player);
        MagicArrow* arrow = kept.get();
        ASSERT_NE(arrow, nullptr) << "no projectile in flight";
        // The pictures point left, the way the enemy shoots; the player's side mirrors them.
        EXPECT_EQ(arrow->isFlippedX(), player);
        const float lead = player ? 1.0f : 0.0f;
        const engine::Color4B head = pixelAt(endOnScreen(arrow, lead, kHeadInset));
        const engine::Color4B tail = pixelAt(endOnScreen(arrow, 1.0f - lead, kHeadInset));
        EXPECT_TRUE(nearColour(head, kHeadSteel)) << "leading end " << int(head.r) << "," << int(head.g) << "," << int(head.b);
        EXPECT_FALSE(nearColour(tail, kHeadSteel)) << "trailing end " << int(tail.r) << "," << int(tail.g) << "," << int(tail.b);
        keepScreenshot(renderer(), name);
    }
};

// The player's archers shoot to the right, the enemy's goblin shooter on the last lane to the left.
TEST_F(ProjectilePicturesTest, ArrowsAndBoltsFlyHeadFirst)
{
    startLevelBattle(1000, true);
    untilStatus(BATTLEWAR_FIGHT);
    expectHeadLeads("Animation/far/archer0.png", true, "battle-arrow-in-flight");
    expectHeadLeads("Animation/far/shooter0.png", false, "battle-bolt-in-flight");
}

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
