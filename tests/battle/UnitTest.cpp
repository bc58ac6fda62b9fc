/*
 * Drives single units through walking, knock-back, death, attacks and idling, and checks the
 * formulas behind their damage, reach and random rolls. A typical test builds stats, makes a unit,
 * adds it to m_pScene, gives it an order such as setRun or setHit and then advances time with
 * frames, where 60 frames make one second. Player units walk towards larger x and enemy units
 * towards smaller x, on a lane from 0 to 960. Random results are predicted by seeding the
 * generator again or by fixing its draws, so the number and order of draws is part of what is
 * tested.
 */
#include "BattleTestSupport.h"

#include <cmath>

#include "Classes/battle/ArmatureSprite.h"
#include "engine/base/Random.h"

using namespace battletest;

namespace {

class UnitTest : public BattleTest {};

} // namespace

// Pairs a speed stat with the pace it really gives. Speed 60 divides 960 evenly into 16 seconds
// and yields 60 points a second. Speed 70 gives 13.71, cut to 13 seconds, and so about 73.85.
struct WalkCase {
    int speed;
    float pointsPerSecond;
};

class WalkTimeTest : public BattleTest, public ::testing::WithParamInterface<WalkCase> {};

// The walk takes int(960 / speed) whole seconds, so speed 70 walks 960 / 13 points a second.
TEST_P(WalkTimeTest, WalksTheLaneInWholeSeconds)
{
    UnitStats stats = closeUnit();
    stats.speed = GetParam().speed;
    HeroFactory* unit = makeUnit(stats, true, 100);
    m_pScene->addChild(unit);
    unit->setRun();
    frames(60);
    EXPECT_NEAR(unit->getPositionX() - 100.0f, GetParam().pointsPerSecond, 0.01f);
    EXPECT_EQ(unit->getStatus(), STATUS_RUN);
    EXPECT_EQ(unit->getAnimStatus(), ANIM_RUN);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WalkTimeTest, ::testing::Values(WalkCase{60, 60.0f}, WalkCase{70, 960.0f / 13.0f}));

TEST_F(UnitTest, StopsAtTheEnemyEdgeAndKeepsItsStatus)
{
    HeroFactory* unit = makeUnit(closeUnit(), true, 800);
    m_pScene->addChild(unit);
    unit->setRun();
    // Two seconds at 60 points each would carry the unit from 800 to 920. It stops in the first
    // frame past 860 instead, and since a frame is worth one point the window is under two points
    // wide.
    frames(120);
    EXPECT_GT(unit->getPositionX(), 860.0f);
    EXPECT_LT(unit->getPositionX(), 862.0f);
    EXPECT_TRUE(unit->isInenemyBorder());
    EXPECT_EQ(unit->getStatus(), STATUS_RUN);
}

struct KnockCase {
    bool player;
    float x;
    int hurtDistance;
    float expectedX;
};

class KnockBackLimitTest : public BattleTest, public ::testing::WithParamInterface<KnockCase> {};

// With the border rule left out (no per-frame update) and the walk after it held back (a finished
// lane), the knock-back alone shows its distance: never farther than the unit's own edge.
TEST_P(KnockBackLimitTest, NeverLeavesTheLane)
{
    UnitStats stats = closeUnit();
    stats.farClose = 2;  // no random extra distance
    stats.hurtDistance = GetParam().hurtDistance;
    HeroFactory* unit = makeUnit(stats, GetParam().player, GetParam().x);
    m_pScene->addChild(unit);
    unit->unscheduleUpdate();
    unit->setFinish();
    unit->setHit();
    EXPECT_TRUE(unit->isHit());
    frames(60);
    EXPECT_FLOAT_EQ(unit->getPositionX(), GetParam().expectedX);
}

// Two cases hit the limit and two do not. For the player 30 - 80 would be -50 and is held at 0,
// while 300 - 80 gives 220. For the enemy 930 + 80 would be 1010 and is held at 960, while 500 +
// 45 gives 545.
INSTANTIATE_TEST_SUITE_P(Distances, KnockBackLimitTest,
                         ::testing::Values(KnockCase{true, 30, 80, 0}, KnockCase{true, 300, 80, 220},
                                           KnockCase{false, 930, 80, 960}, KnockCase{false, 500, 45, 545}));

struct KnockExtraCase {
    int farClose;
    float firstStep;  // the extra distance is (first + int(r * 5)) steps of 15 points
    // Works as a flag: the tests compare it with 0 and never multiply by it.
    float steps;      // 0: no extra distance at all
};

class KnockBackExtraTest : public BattleTest, public ::testing::WithParamInterface<KnockExtraCase> {};

// A close unit is pushed 0 to 60 points beyond its hurt distance, a ranged one 75 to 135, any
// other combat range exactly its hurt distance; one fresh draw decides.
TEST_P(KnockBackExtraTest, ExtraDistanceByCombatRange)
{
    UnitStats stats = closeUnit();
    stats.farClose = GetParam().farClose;
    stats.hurtDistance = 40;
    for (int seed = 1; seed <= 8; ++seed) {
        engine::Random::seed(seed);
        // A draw of 0.5 gives floor(2.5) = 2. A close unit then gets 2 * 15 = 30 extra points and
        // moves 70 in all, and a ranged one gets (5 + 2) * 15 = 105 and moves 145.
        const float draw = std::floor(engine::Random::uniform() * 5.0f);
        const float extra = GetParam().steps == 0.0f ? 0.0f : (GetParam().firstStep + draw) * 15.0f;
        // Rewinds the generator so that the unit meets the same draw as the prediction above. Any
        // other draw taken between here and the knock-back would shift the sequence and break the
        // match.
        engine::Random::seed(seed);
        HeroFactory* unit = makeUnit(stats, true, 600);
        m_pScene->addChild(unit);
        // A finished unit does not walk on after the push, so the final position shows the
        // knock-back alone.
        unit->setFinish();
        unit->setHit();
        // The longest push here is 40 + 135 = 175 points. At 5 points a frame that takes 35
        // frames, so 40 let it end.
        frames(40);
        EXPECT_FLOAT_EQ(600.0f - unit->getPositionX(), 40.0f + extra) << "seed " << seed;
        // Takes the unit out of the scene so that units do not pile up from seed to seed.
        unit->removeFromParent();
    }
}

// At the largest draw the extra distance is the last step of the combat range's five.
TEST_P(KnockBackExtraTest, TheLargestDrawPushesTheLastStep)
{
    UnitStats stats = closeUnit();
    stats.farClose = GetParam().farClose;
    stats.hurtDistance = 40;
    // Kept as a named local so that it is still in scope when setHit makes its draw. The largest
    // draw times 5 floors to 4, which gives 60 extra points for a close unit and 135 for a ranged
    // one.
    const engine::Random::FixedDraws largest(engine::Random::kLargestDraw);
    HeroFactory* unit = makeUnit(stats, true, 600);
    m_pScene->addChild(unit);
    unit->setFinish();
    unit->setHit();
    frames(40);
    const float extra = GetParam().steps == 0.0f ? 0.0f : (GetParam().firstStep + 4.0f) * 15.0f;
    EXPECT_FLOAT_EQ(600.0f - unit->getPositionX(), 40.0f + extra);
}

// Combat range 1 is the close unit, 0 the ranged one, and 2 stands for a value that is neither.
INSTANTIATE_TEST_SUITE_P(CombatRanges, KnockBackExtraTest,
                         ::testing::Values(KnockExtraCase{1, 0, 1}, KnockExtraCase{0, 5, 1}, KnockExtraCase{2, 0, 0}));

struct BorderCase {
    bool player;
    float x;
};

class OwnBorderTest : public BattleTest, public ::testing::WithParamInterface<BorderCase> {};

// The own border is x < 100 for the player's units and x > 860 for the enemy's.
TEST_P(OwnBorderTest, KnockedIntoItsOwnBorderItWalksForwardAtOnce)
{
    UnitStats stats = closeUnit();
    stats.hurtDistance = 80;
    stats.farClose = 2;
    HeroFactory* unit = makeUnit(stats, GetParam().player, GetParam().x);
    m_pScene->addChild(unit);
    unit->setHit();
    int framesToTurn = 0;
    // Steps one frame at a time so that the position is read right at the turn. The limit of 60
    // ends the loop if the unit never leaves STATUS_HIT.
    while (unit->getStatus() == STATUS_HIT && framesToTurn < 60) {
        frames(1);
        ++framesToTurn;
    }
    EXPECT_EQ(unit->getStatus(), STATUS_RUN);
    EXPECT_TRUE(unit->isInHeroBorder());
    // The full push of 80 would take the player's unit from 120 to 40, but the border starts below
    // 100, just over 20 points away. The enemy case mirrors this from 840 across 860.
    const float back = std::fabs(unit->getPositionX() - GetParam().x);
    EXPECT_GT(back, 20.0f);
    EXPECT_LT(back, 30.0f) << "stopped as soon as it crossed into the border";
    const float turnedAt = unit->getPositionX();
    frames(30);
    // Forward is towards larger x for the player and smaller x for the enemy, so the sign is
    // swapped to make progress positive on both sides.
    const float forward = GetParam().player ? unit->getPositionX() - turnedAt : turnedAt - unit->getPositionX();
    EXPECT_GT(forward, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, OwnBorderTest, ::testing::Values(BorderCase{true, 120}, BorderCase{false, 840}));

TEST_F(UnitTest, WalksAgainWhenTheKnockBackEnds)
{
    UnitStats stats = closeUnit();
    stats.hurtDistance = 30;
    stats.farClose = 2;
    HeroFactory* unit = makeUnit(stats, true, 500);
    m_pScene->addChild(unit);
    unit->setHit();
    frames(6);
    EXPECT_FLOAT_EQ(unit->getPositionX(), 470.0f) << "30 points in 0.1 s";
    EXPECT_EQ(unit->getStatus(), STATUS_RUN);
    frames(60);
    // The walk starts from where the push ended: 470 plus one second at 60 points.
    EXPECT_FLOAT_EQ(unit->getPositionX(), 530.0f);
}

TEST_F(UnitTest, FinishedUnitStandsAfterItsKnockBack)
{
    UnitStats stats = closeUnit();
    stats.hurtDistance = 30;
    stats.farClose = 2;
    HeroFactory* unit = makeUnit(stats, false, 500);
    m_pScene->addChild(unit);
    unit->setHit();
    // Finishing after the hit does not cancel the push already under way. It only prevents the
    // walk that would follow, so the unit keeps STATUS_HIT.
    unit->setFinish();
    frames(60);
    EXPECT_FLOAT_EQ(unit->getPositionX(), 530.0f);
    EXPECT_EQ(unit->getStatus(), STATUS_HIT);
    // A second wait shows that the unit has really come to rest and is not just late to walk.
    frames(60);
    EXPECT_FLOAT_EQ(unit->getPositionX(), 530.0f);
}

TEST_F(UnitTest, DiesAtOnceAndIsGoneAfterItsDeathSequence)
{
    HeroFactory* unit = makeUnit(closeUnit(), true, 400);
    m_pScene->addChild(unit);
    EXPECT_FALSE(unit->hurtLife(99));
    // The hits add up: 99 leaves the unit alive, and one more point makes hurtLife report that its
    // life is used up. The death itself is a separate call to setDied.
    EXPECT_TRUE(unit->hurtLife(1));
    unit->setDied();
    EXPECT_TRUE(unit->isDied());
    EXPECT_EQ(unit->getAnimStatus(), ANIM_DEATH);
    // Pins the end of the death sequence to the 120th frame, two seconds after setDied.
    frames(119);
    EXPECT_FALSE(unit->isGone());
    frames(1);
    EXPECT_TRUE(unit->isGone());
    EXPECT_EQ(unit->getArmatureSprite()->getArmature()->getOpacity(), 0);
    unit->setRun();
    EXPECT_EQ(unit->getStatus(), STATUS_DIED) << "the dead do not walk again";
}

// Shared by the close and the projectile tables. The projectile test does not read farClose, so
// its rows carry 0 there.
struct RatioCase {
    int attackType;
    int defenseType;
    int farClose;
    float expected;
};

class HurtRatioTest : public BattleTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(HurtRatioTest, CloseBlowRatio)
{
    UnitStats attacker = closeUnit();
    attacker.typeAttack = GetParam().attackType;
    attacker.farClose = GetParam().farClose;
    UnitStats target = closeUnit();
    target.typeDefense = GetParam().defenseType;
    HeroFactory* a = makeUnit(attacker, true, 0);
    HeroFactory* t = makeUnit(target, false, 0);
    EXPECT_FLOAT_EQ(a->getHurtRatio(t), GetParam().expected);
}

// The expected value is a factor for the pair of types, times 0.3 when the attacker's farClose is
// not 1. The first row is 1.2 * 0.3 = 0.36. Types outside 1 to 3 give a factor of 1, so the last
// row, with attack type 4 and farClose 7, is left with 0.3.
INSTANTIATE_TEST_SUITE_P(
    Table, HurtRatioTest,
    ::testing::Values(RatioCase{1, 1, 0, 1.2f * 0.3f}, RatioCase{1, 1, 1, 1.2f}, RatioCase{1, 2, 1, 0.9f},
                      RatioCase{1, 3, 1, 1.0f}, RatioCase{2, 1, 1, 1.0f}, RatioCase{2, 2, 1, 1.2f},
                      RatioCase{2, 3, 1, 0.9f}, RatioCase{3, 1, 1, 0.9f}, RatioCase{3, 2, 1, 1.0f},
                      RatioCase{3, 3, 1, 1.2f}, RatioCase{2, 0, 1, 1.0f}, RatioCase{2, 4, 1, 1.0f},
                      RatioCase{0, 2, 1, 1.0f}, RatioCase{4, 2, 7, 0.3f}));

class ProjectileRatioTest : public BattleTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(ProjectileRatioTest, ProjectileRatio)
{
    UnitStats target = closeUnit();
    target.typeDefense = GetParam().defenseType;
    HeroFactory* t = makeUnit(target, true, 0);
    MagicArrow* arrow = makeArrow(10, static_cast<ENUM_TYPE_ATTACK>(GetParam().attackType), 0, 1);
    EXPECT_FLOAT_EQ(t->getMagicHurtRatio(arrow), GetParam().expected);
}

// Projectiles have a table of their own, with 1.1 as the highest factor. Attack type 2 against
// defense type 2 is 0.9 here but 1.2 in a close blow. Types outside 1 to 3 again fall back to 1.
INSTANTIATE_TEST_SUITE_P(Table, ProjectileRatioTest,
                         ::testing::Values(RatioCase{1, 1, 0, 1.1f}, RatioCase{1, 2, 0, 0.9f}, RatioCase{1, 3, 0, 1.0f},
                                           RatioCase{2, 1, 0, 1.0f}, RatioCase{2, 2, 0, 0.9f}, RatioCase{2, 3, 0, 1.1f},
                                           RatioCase{3, 1, 0, 0.9f}, RatioCase{3, 2, 0, 1.0f}, RatioCase{3, 3, 0, 1.1f},
                                           RatioCase{1, 0, 0, 1.0f}, RatioCase{3, 4, 0, 1.0f}, RatioCase{5, 1, 0, 1.0f}));

TEST(AnimationNameTest, OwnVariantFromQualityThreeForHumansAndFourAbove200)
{
    struct Case {
        const char* type;
        int heroId;
        int quality;
        const char* expected;
    };
    // Below the threshold the suffix is 0 and not the quality, as with archer at quality 2. Id 200
    // still uses the lower threshold of 3, while drake with id 405 needs 4 and so gets drake0 at
    // quality 3.
    const Case cases[] = {{"solider", 100, 3, "solider3"}, {"archer", 102, 2, "archer0"}, {"solider", 200, 3, "solider3"},
                          {"dragon", 406, 5, "dragon5"},   {"drake", 405, 3, "drake0"},   {"goblin", 201, 4, "goblin4"}};
    for (const Case& c : cases) {
        EXPECT_EQ(HeroFactory::animationName(c.type, c.heroId, c.quality), c.expected) << c.type << " " << c.quality;
    }
}

// Each check is one fresh draw compared with the chance: replaying the seed predicts it.
TEST_F(UnitTest, DodgeCriticalAndIdleChecksFollowOneDrawEach)
{
    UnitStats stats = closeUnit();
    stats.dodge = 0.5f;
    stats.knocking = 0.25f;
    HeroFactory* unit = makeUnit(stats, true, 0);
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        // The three draws are taken in the same order as the three checks below, so reordering
        // either side breaks the prediction.
        const float r1 = engine::Random::uniform();
        const float r2 = engine::Random::uniform();
        const int v3 = static_cast<int>(engine::Random::uniform() * 99.0f);
        engine::Random::seed(seed);
        EXPECT_EQ(unit->isDodge(), r1 <= 0.5f);
        EXPECT_EQ(unit->isKnocking(), r2 <= 0.25f);
        // The draw is scaled by 99 and cut to an integer before the comparison. For example 0.61
        // gives 60 and passes, while 0.60 gives 59 and fails.
        EXPECT_EQ(ArmatureSprite::getRandomByNums(60), v3 >= 60);
    }
}

// The largest draw is the top of every range and fails every chance below certainty.
TEST_F(UnitTest, AtTheLargestDrawRollsGiveTheirTopAndChecksTheirRarestOutcome)
{
    const struct {
        int min;
        int max;
    } ranges[] = {{10, 12}, {12, 25}, {40, 63}, {87, 131}, {250, 399}};
    const engine::Random::FixedDraws largest(engine::Random::kLargestDraw);
    for (const auto& range : ranges) {
        UnitStats stats = closeUnit();
        stats.attackMin = range.min;
        stats.attackMax = range.max;
        HeroFactory* unit = makeUnit(stats, true, 0);
        EXPECT_EQ(unit->getHeroDate()->getAttack(), range.max) << range.min << ".." << range.max;
        MagicArrow* arrow = makeArrow(range.min, ATTACK_PIERCE, 0.0f, 1.0f);
        // Gives the arrow the whole range, as makeArrow was passed just the lower end.
        arrow->setMagicArrow(ATTACK_PIERCE, range.min, range.max, 1.0f, 0.0f);
        EXPECT_EQ(arrow->getAttack(), range.max) << range.min << ".." << range.max;
    }
    UnitStats stats = closeUnit();
    // A check passes when the draw is at most the chance. The largest draw lies above 0.99 and not
    // above 1, so 0.99 fails where 1.0 succeeds.
    stats.dodge = 0.99f;
    stats.knocking = 0.99f;
    EXPECT_FALSE(makeUnit(stats, true, 0)->isDodge());
    EXPECT_FALSE(makeUnit(stats, true, 0)->isKnocking());
    stats.dodge = 1.0f;
    stats.knocking = 1.0f;
    EXPECT_TRUE(makeUnit(stats, true, 0)->isDodge());
    EXPECT_TRUE(makeUnit(stats, true, 0)->isKnocking());
    EXPECT_TRUE(ArmatureSprite::getRandomByNums(98)) << "the idle draw tops out at 98";
    EXPECT_FALSE(ArmatureSprite::getRandomByNums(99));
}

TEST_F(UnitTest, CloseSwingPlaysOnceThenShowsRunWhileTheRecordKeepsAttack2)
{
    HeroFactory* unit = makeUnit(closeUnit(), true, 300);
    m_pScene->addChild(unit);
    unit->setRun();
    unit->setAttack2();
    EXPECT_EQ(unit->getStatus(), STATUS_ATTACK2);
    frames(10);
    EXPECT_GT(unit->getPositionX(), 300.0f) << "the walk goes on during the swing";
    EXPECT_EQ(unit->getArmatureSprite()->getStatus(), ANIM_ATTACK2);
    frames(30);
    // Unit and sprite keep separate records. The sprite goes back to the run movement when the
    // swing ends, while the unit's own record still says attack2, so the two must not be used
    // interchangeably.
    EXPECT_EQ(unit->getArmatureSprite()->getStatus(), ANIM_RUN);
    EXPECT_EQ(unit->getAnimStatus(), ANIM_ATTACK2);
}

TEST_F(UnitTest, AimingCycleWaitsTheAttackFrequencyThenShootsAndAimsAgain)
{
    UnitStats stats = rangedUnit();
    stats.attackFrequency = 5;
    HeroFactory* unit = makeUnit(stats, true, 100);
    m_pScene->addChild(unit);
    unit->setAttack1();
    ArmatureSprite* sprite = unit->getArmatureSprite();
    // With a frequency of 5 the wait lasts six frames: five still show load3 and the sixth starts
    // the shot.
    frames(5);
    EXPECT_EQ(sprite->getStatus(), ANIM_LOAD3);
    frames(1);
    EXPECT_EQ(sprite->getStatus(), ANIM_ATTACK1) << "after attack frequency + 1 frames";
    frames(20);
    EXPECT_EQ(sprite->getStatus(), ANIM_LOAD3) << "attack1 completed";
    EXPECT_EQ(unit->getAnimStatus(), ANIM_LOAD3);
    EXPECT_FLOAT_EQ(unit->getPositionX(), 100.0f) << "stands while shooting";
}

TEST_F(UnitTest, IdleSwitchesBetweenTheTwoIdleMovementsAtLoopEnds)
{
    HeroFactory* unit = makeUnit(closeUnit(), false, 100);
    m_pScene->addChild(unit);
    ArmatureSprite* sprite = unit->getArmatureSprite();
    bool sawLoad2 = false;
    // The switch depends on a random draw made when an idle movement ends, so the test allows up
    // to 600 frames, ten seconds, and stops at the first sighting.
    for (int i = 0; i < 600 && !sawLoad2; ++i) {
        frames(1);
        sawLoad2 = sprite->getStatus() == ANIM_LOAD2;
    }
    EXPECT_TRUE(sawLoad2);
    EXPECT_EQ(unit->getStatus(), STATUS_IDLE);
}

TEST_F(UnitTest, FacingIsSetOnceAndMirrorsThePlayersSprite)
{
    HeroFactory* unit = makeUnit(closeUnit(), true, 0);
    EXPECT_FLOAT_EQ(unit->getArmatureSprite()->getScaleX(), -1.0f);
    // The unit already has its facing from makeUnit, so neither call may change it. A second
    // mirroring would turn the scale back to 1.
    unit->setFace(false);
    unit->setFace(true);
    EXPECT_TRUE(unit->isFace());
    EXPECT_FLOAT_EQ(unit->getArmatureSprite()->getScaleX(), -1.0f);
}

TEST_F(UnitTest, CloseReachIsWidenedOnTheFacingSideOnly)
{
    HeroFactory* hero = makeUnit(closeUnit(), true, 300);   // box 300..350, reach to 470
    // Touching edges count as a hit: the reach ends at 350 + 120 = 470, so a box starting at 470
    // is hit and one at 471 is not.
    HeroFactory* ahead = makeUnit(closeUnit(), false, 470);
    HeroFactory* tooFar = makeUnit(closeUnit(), false, 471);
    // The gap behind is just 50 points, well inside the 120 of the reach, so a miss here proves
    // that the reach does not extend backwards.
    HeroFactory* behind = makeUnit(closeUnit(), false, 200);  // box 200..250
    EXPECT_TRUE(hero->checkAttackCloseCollision(ahead));
    EXPECT_FALSE(hero->checkAttackCloseCollision(tooFar));
    EXPECT_FALSE(hero->checkAttackCloseCollision(behind));
    // The plain collision uses the box without the reach, which ends at 350, far short of 470.
    EXPECT_FALSE(hero->checkCollision(ahead));
    EXPECT_TRUE(ahead->checkAttackCloseCollision(hero)) << "enemies reach to the left";
    UnitStats ranged = rangedUnit();
    ranged.attackDistance = 300;
    // The archer's box ends at 150, and its attack distance of 300 is added from there.
    HeroFactory* archer = makeUnit(ranged, true, 100);  // reach to 450
    EXPECT_TRUE(archer->checkAttackFarCollision(makeUnit(closeUnit(), false, 450)));
    EXPECT_FALSE(archer->checkAttackFarCollision(makeUnit(closeUnit(), false, 451)));
}

// The steady shot cycle is "attack1" for its own length, then "load3" for attack frequency + 1
// frames: the frame in which "attack1" completes belongs to the shot, not to the wait.
class ShotCycleTest : public BattleTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShotCycleTest, ShotsAreAttackOneLengthPlusFrequencyPlusOneFramesApart)
{
    UnitStats stats = rangedUnit();
    stats.attackFrequency = GetParam();
    HeroFactory* unit = makeUnit(stats, true, 100);
    m_pScene->addChild(unit);
    ArmatureSprite* sprite = unit->getArmatureSprite();
    // Read from the loaded animation data, so the test follows the asset if the movement's length
    // changes.
    const int shotLength = sprite->getArmature()->getAnimation()->getAnimationData()->getMovement("attack1")->source->duration;
    unit->setAttack1();
    std::vector<int> shotStarts;
    PLAYER_ANIM before = sprite->getStatus();
    // Four full cycles leave room for the first wait and at least three shots. With a length of 20
    // and a frequency of 5, a cycle is 26 frames and shots start at frames 6, 32, 58 and 84 of
    // 104.
    for (int frame = 1; frame <= 4 * (shotLength + GetParam() + 1); ++frame) {
        frames(1);
        // Counts only the change into attack1, since the status stays the same for the whole shot.
        if (sprite->getStatus() == ANIM_ATTACK1 && before != ANIM_ATTACK1) {
            shotStarts.push_back(frame);
        }
        before = sprite->getStatus();
    }
    // Three starts give two gaps to compare, and the assertion also protects front() from an empty
    // list.
    ASSERT_GE(shotStarts.size(), 3u);
    EXPECT_EQ(shotStarts.front(), GetParam() + 1) << "the first wait";
    for (std::size_t i = 1; i < shotStarts.size(); ++i) {
        EXPECT_EQ(shotStarts[i] - shotStarts[i - 1], shotLength + GetParam() + 1) << "cycle " << i;
    }
}

// Frequency 0 is the edge case: the wait still lasts one frame, so shots never follow each other
// directly.
INSTANTIATE_TEST_SUITE_P(Frequencies, ShotCycleTest, ::testing::Values(0, 5, 30));
