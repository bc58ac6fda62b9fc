#include "BattleTestSupport.h"

#include <algorithm>

#include "engine/armature/Bone.h"
#include "engine/base/Random.h"

using namespace battletest;

namespace {

class HitFlashTest : public BattleTest {
protected:
    // Whether every bone of the unit's figure, and the picture it shows if any (the fixture's
    // figures have none), is drawn in `colour`.
    static bool figureIs(HeroFactory* unit, const engine::Color3B& colour)
    {
        const auto& bones = unit->getArmatureSprite()->getArmature()->getBones();
        return !bones.empty() && std::all_of(bones.begin(), bones.end(), [&colour](engine::Bone* bone) {
                   const engine::Sprite* picture = bone->getDisplayRenderNode();
                   return bone->getDisplayedColor() == colour && (!picture || picture->getDisplayedColor() == colour);
               });
    }
    static bool tinted(HeroFactory* unit) { return figureIs(unit, ArmatureSprite::kHitFlashColor); }
    static bool plain(HeroFactory* unit) { return figureIs(unit, engine::Color3B{}); }
};

} // namespace

// The frame of the hit and the kHitFlashFrames - 1 after it show the tint, the next the figure as
// drawn; the shadow and the smoke are never tinted.
TEST_F(HitFlashTest, AHitUnitIsTintedForTheFlashsFramesAndBackAfter)
{
    HeroLine* line = makeLine();
    HeroFactory* unit = addHero(line, closeUnit(), 360);
    ASSERT_TRUE(plain(unit));
    EXPECT_FALSE(unit->hurtLife(10));
    EXPECT_TRUE(tinted(unit)) << "the frame of the hit";
    for (int frame = 1; frame < ArmatureSprite::kHitFlashFrames; ++frame) {
        frames(1);
        EXPECT_TRUE(tinted(unit)) << "frame " << frame << " after the hit";
    }
    frames(1);
    EXPECT_TRUE(plain(unit)) << "back after the flash";
    EXPECT_FALSE(unit->getArmatureSprite()->isFlashing());
    for (engine::Node* child : unit->getArmatureSprite()->getChildren()) {
        if (child != unit->getArmatureSprite()->getArmature()) {
            EXPECT_EQ(child->getDisplayedColor(), engine::Color3B{}) << "only the figure flashes";
        }
    }
    EXPECT_EQ(unit->getHeroDate()->getLife(), 90) << "the flash takes nothing";
}

// A second hit during the flash starts it again; no damage, no flash; a killing blow flashes too.
TEST_F(HitFlashTest, ASecondHitRestartsTheFlashAndNoDamageShowsNone)
{
    HeroLine* line = makeLine();
    HeroFactory* unit = addHero(line, closeUnit(), 360);
    unit->hurtLife(0);
    EXPECT_TRUE(plain(unit)) << "no damage, no flash";
    unit->hurtLife(10);
    frames(ArmatureSprite::kHitFlashFrames - 2);
    unit->hurtLife(10);
    frames(ArmatureSprite::kHitFlashFrames - 1);
    EXPECT_TRUE(tinted(unit)) << "the second hit's flash runs its full length";
    frames(1);
    EXPECT_TRUE(plain(unit));
    EXPECT_TRUE(unit->hurtLife(1000));
    EXPECT_TRUE(tinted(unit)) << "the killing blow";
}

// The flash draws no random number and so moves no later roll of the battle.
TEST_F(HitFlashTest, TheFlashDrawsNoRandomNumber)
{
    HeroLine* line = makeLine();
    HeroFactory* unit = addHero(line, closeUnit(), 360);
    engine::Random::forceSeed(7);
    const float untouched = engine::Random::uniform();
    engine::Random::forceSeed(7);
    unit->hurtLife(10);
    frames(ArmatureSprite::kHitFlashFrames + 1);
    EXPECT_EQ(engine::Random::uniform(), untouched);
}

// In a lane the one struck flashes and the striker does not.
TEST_F(HitFlashTest, TheStruckUnitFlashesInALaneAndTheStrikerDoesNot)
{
    HeroLine* line = makeLine();
    UnitStats sturdy = closeUnit();
    sturdy.life = 10000;
    HeroFactory* hero = addHero(line, sturdy, 360);
    HeroFactory* enemy = addEnemy(line, sturdy, 600);
    line->startBattle();
    int frame = 0;
    while (enemy->getHeroDate()->getLife() == sturdy.life && hero->getHeroDate()->getLife() == sturdy.life &&
           frame < 300) {
        fight(line, 1);
        ++frame;
    }
    ASSERT_LT(frame, 300) << "the two met";
    for (HeroFactory* unit : {hero, enemy}) {
        const bool struck = unit->getHeroDate()->getLife() < sturdy.life;
        EXPECT_EQ(tinted(unit), struck);
        EXPECT_EQ(plain(unit), !struck);
    }
}
