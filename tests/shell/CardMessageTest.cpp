/*
 * Drives one message card through its kinds and its two flips, on a booted game with the card in
 * the running scene. The kind tests call initType repeatedly on the same card, so whatever one
 * kind leaves behind is visible to the next check. Text, position, scale and badge are read back
 * through the card's getters. The flip test advances frames by hand and looks at visibility and
 * orbit angles in the middle and at the end of each turn.
 */
#include <string>

#include <gtest/gtest.h>

#include "Classes/shell/CardMessage.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/text/LabelBMFont.h"
#include "support/GameFixture.h"

namespace {

class CardMessageTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        boot();
        auto* frames = engine::SpriteFrameCache::getInstance();
        // The badges checked later are looked up by frame name in the sprite frame cache, so these
        // two sheets must be loaded before the tests ask for them.
        ASSERT_TRUE(frames->addSpriteFramesWithFile("UI/public.plist"));
        ASSERT_TRUE(frames->addSpriteFramesWithFile("UI/head.plist"));
        engine::Scene* scene = engine::Scene::create();
        m_pCard = CardMessage::create("UI/dialog/bound0.png", "UI/dialog/bound1.png", 0.5f);
        ASSERT_NE(m_pCard, nullptr);
        m_pCard->setPosition(480, 360);
        scene->addChild(m_pCard);
        startAt(scene);
    }
    // True when the badge displays the named frame and is the sole child of the card's frame; a
    // badge left over from an earlier kind would make the count 2. A name the cache does not know
    // gives false.
    bool badgeShows(const std::string& frameName) const
    {
        auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return m_pCard->getBadge() && frame && m_pCard->getBadge()->isFrameDisplayed(frame) &&
               m_pCard->getBadge()->getParent() == m_pCard->getFrame() && m_pCard->getFrame()->getChildrenCount() == 1;
    }

    CardMessage* m_pCard = nullptr;
};

TEST_F(CardMessageTest, EachKindShowsItsTextAtItsPlaceWithItsBadge)
{
    // Set before initType, since the hero message takes its portrait from it: 103 gives
    // head/head_103_0.png.
    GameConst::shareConst()->m_nUnlockHeroId = 103;
    // No city is occupied yet, so the half-year's tax is 0.
    execOnSave("UPDATE level_status SET save0_status = 2 WHERE save0_status = 5");
    ASSERT_EQ(GameConst::getCityOccupyTaxCnt(), 0);
    const struct {
        int kind;
        const char* text;
        float x, y;
        const char* badge;
        float badgeScale;
    } kinds[] = {
        {MSG_NO_COIN, "Not enough coins", 120, 45, "public/badge0.png", 0.6f},
        {MSG_NO_DIAMOND, "Not enough diamond", 120, 45, "public/badge0.png", 0.6f},
        {MSG_GET_HERO, "You get a hero", 120, 45, "head/head_103_0.png", 1.0f},
        {MSG_TAX, "Earned 0 coins \n within  6 months", 115, 55, "public/badge0.png", 0.6f},
        // Three lines at half size hang lower than 55: the text is raised until its last line is on the card.
        {MSG_NO_FORMATION, " The hero must be\n\n in the formation", 105, 61.5f, "public/badge0.png", 0.6f},
        {MSG_REWARD, "Get 100 coins、2 gems.", 120, 45, "public/badge0.png", 0.6f},
        {MSG_SAVE_FAILED, "  Progress cannot \n  be saved: disk full \n or folder read-only", 105, 65,
         "public/badge0.png", 0.6f},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        m_pCard->initType(k.kind);
        EXPECT_EQ(m_pCard->getText()->getString(), k.text);
        EXPECT_EQ(m_pCard->getText()->getPosition(), engine::Vec2(k.x, k.y));
        EXPECT_FLOAT_EQ(m_pCard->getText()->getScale(), 0.5f);
        // The text hangs down from y, and its content height is unscaled, so it is halved as the
        // label is. At y = 61.5 the label may be up to 123 high before its last line leaves the
        // card.
        const float textHeight = m_pCard->getText()->getContentSize().height * 0.5f;
        EXPECT_GE(k.y - textHeight, 0.0f) << "the last line stays on the card";
        EXPECT_LE(k.y, m_pCard->getFront()->getContentSize().height) << "the first line stays on the card";
        EXPECT_TRUE(badgeShows(k.badge)) << k.badge;
        EXPECT_FLOAT_EQ(m_pCard->getBadge()->getScale(), k.badgeScale);
        EXPECT_EQ(m_pCard->getBadge()->getPosition(), engine::Vec2(48, 48)) << "the centre of the frame";
    }
}

TEST_F(CardMessageTest, TheLevelUpMessageKeepsTheHeroPortraitAndAnUnknownKindChangesNothing)
{
    GameConst::shareConst()->m_nUnlockHeroId = 105;
    m_pCard->initType(MSG_GET_HERO);
    // This kind brings no badge of its own: the portrait of hero 105 and its scale of 1.0 remain
    // from the message before.
    m_pCard->initType(MSG_LEVEL_UP);
    EXPECT_TRUE(badgeShows("head/head_105_0.png"));
    EXPECT_FLOAT_EQ(m_pCard->getBadge()->getScale(), 1.0f);
    EXPECT_EQ(m_pCard->getText()->getString(), "    Through battle \n   experiences , all  \n heroes' ATK improved.");
    EXPECT_EQ(m_pCard->getText()->getPosition(), engine::Vec2(105, 65));

    // A kind outside the known ones must leave both the portrait and the text's place as the
    // level-up message set them.
    for (int kind : {-1, 8, 100}) {
        m_pCard->initType(kind);
        EXPECT_TRUE(badgeShows("head/head_105_0.png")) << kind;
        EXPECT_EQ(m_pCard->getText()->getPosition(), engine::Vec2(105, 65)) << kind;
    }
}

TEST_F(CardMessageTest, OpeningTurnsTheBackAwayThenTheFrontInAQuarterSecondEachAndClosingMirrorsIt)
{
    engine::Sprite* front = m_pCard->getFront();
    engine::Sprite* back = m_pCard->getBack();
    EXPECT_EQ(m_pCard->getChildByTag(CardMessage::kFrontTag), front);
    EXPECT_EQ(m_pCard->getChildByTag(CardMessage::kBackTag), back);
    ASSERT_FALSE(front->isVisible());
    ASSERT_TRUE(back->isVisible());

    const struct {
        void (CardMessage::*flip)();
        engine::Sprite* away;
        engine::Sprite* toward;
    } flips[] = {{&CardMessage::openCard, back, front}, {&CardMessage::closeCard, front, back}};
    // The order matters: closing starts from the state that opening leaves, with the front visible
    // and the back hidden.
    for (const auto& f : flips) {
        (m_pCard->*f.flip)();
        // At sixty frames a second, 7 frames are about 0.117 s of the 0.25 s turn, so 90 degrees
        // have come to about 42, within 4 of 45.
        ui().advanceFrames(7);
        EXPECT_TRUE(f.away->isVisible());
        EXPECT_NEAR(f.away->getOrbitCamera().angleZ, 45.0f, 4.0f) << "turning edge-on";
        EXPECT_FALSE(f.toward->isVisible());
        ui().advanceFrames(9);  // past the first quarter second
        EXPECT_FALSE(f.away->isVisible());
        EXPECT_TRUE(f.toward->isVisible());
        EXPECT_LT(f.toward->getOrbitCamera().angleZ, 300.0f) << "it starts edge-on";
        // 7 + 9 + 15 = 31 frames, just over half a second, so both turns have ended and no action
        // is left running into the next flip.
        ui().advanceFrames(15);
        EXPECT_FLOAT_EQ(f.toward->getOrbitCamera().angleZ, 360.0f) << "face-on after half a second";
        EXPECT_FLOAT_EQ(f.toward->getOrbitCamera().angleX, 90.0f);
        EXPECT_EQ(f.toward->getNumberOfRunningActions(), 0u);
    }
}

} // namespace
