/*
 * Checks the rules of a single battle lane: how it is decided, what clashes and projectiles do to
 * life, and when units walk, aim, swing or leave. Tests place units by their x position and then
 * either call updateBattle or updateMagicArrow once, to see one step alone, or use fight to let
 * frames pass. The outcome is read from life, status, animation, the projectile lists and the
 * sounds played. Chance is kept out by using chances of 0 or 1, or is replayed from a seed. The
 * parameterised suites build on the same fixture and put units into a given state before the lane
 * runs.
 */
#include "BattleTestSupport.h"

#include <string>

#include "engine/base/Random.h"
#include "Classes/shell/SoundPaths.h"

using namespace battletest;

namespace {

class LaneTest : public BattleTest {};

// Takes the stats by value, so the caller's copy keeps its life. With 10000 life a unit outlasts
// the ordinary blows of 10, and the damage can be read as the difference from 10000.
UnitStats sturdy(UnitStats stats)
{
    stats.life = 10000;
    return stats;
}

} // namespace

// A lane's result is 0 while undecided, 1 when won and 2 when lost, and the later tests rely on
// the same numbers. The lane without any unit shows that the absence of enemies outweighs the
// absence of heroes.
TEST_F(LaneTest, EmptyLanesAreDecidedWhenTheBattleStarts)
{
    HeroLine* noEnemies = makeLine();
    addHero(noEnemies, closeUnit(), 360);
    HeroLine* nobody = makeLine();
    HeroLine* noHeroes = makeLine();
    addEnemy(noHeroes, closeUnit(), 600);
    for (HeroLine* line : {noEnemies, nobody, noHeroes}) {
        EXPECT_EQ(line->getResultStatus(), 0);
        line->startBattle();
    }
    EXPECT_EQ(noEnemies->getResultStatus(), 1);
    EXPECT_EQ(nobody->getResultStatus(), 1) << "no standing enemy wins even without heroes";
    EXPECT_EQ(noHeroes->getResultStatus(), 2);
    EXPECT_EQ(noHeroes->getLineStatus(), HEROLINE_END);
    EXPECT_TRUE(noEnemies->getWinLose()->isVisible());
    EXPECT_EQ(noEnemies->getWinLose()->getAnimation()->getCurrentMovementID(), "win");
    EXPECT_EQ(noHeroes->getWinLose()->getAnimation()->getCurrentMovementID(), "lose");
    // The sounds are counted over all three lanes: two wins, from the lane without enemies and the
    // one with nobody, and one loss.
    EXPECT_EQ(playedEffects(SoundPaths::kWinLine), 2);
    EXPECT_EQ(playedEffects(SoundPaths::kLoseLine), 1);
}

// Unlike a lane that starts with nobody, which is won, a lane emptied by one clash is lost. A
// change to the order in which deaths are judged would show here.
TEST_F(LaneTest, WhenBothLastUnitsFallInOneClashTheLaneIsLost)
{
    HeroLine* line = makeLine();
    UnitStats weak = closeUnit();
    weak.life = 5;
    HeroFactory* hero = addHero(line, weak, 400);
    HeroFactory* enemy = addEnemy(line, weak, 420);
    line->startBattle();
    line->updateBattle();
    EXPECT_TRUE(hero->isDied());
    EXPECT_TRUE(enemy->isDied()) << "both blows are struck";
    // Life is not held at zero: 5 less a blow of 10 leaves -5.
    EXPECT_EQ(enemy->getHeroDate()->getLife(), -5);
    EXPECT_EQ(line->getResultStatus(), 2);
    // The sound belongs to the clash and not to the blow, so two blows make one sound.
    EXPECT_EQ(playedEffects(SoundPaths::kAttackSolider), 1);
}

// E's critical check, E's roll, H's dodge, H's critical check, H's roll, E's dodge; the knock-back
// of the first blow draws its extra distance before the second blow's checks.
TEST_F(LaneTest, ClashDrawsInItsFixedOrder)
{
    HeroLine* line = makeLine();
    UnitStats stats = sturdy(closeUnit());
    stats.attackMin = 10;
    stats.attackMax = 109;
    stats.knocking = 0.5f;
    stats.knockHurt = 2.0f;
    stats.dodge = 0.5f;
    HeroFactory* hero = addHero(line, stats, 400);
    HeroFactory* enemy = addEnemy(line, stats, 420);
    line->startBattle();
    // The numbers are read ahead and the same seed is set again just before the update, so the
    // lane draws exactly these. Any draw added to the clash, or moved within it, shifts the later
    // ones and changes the expected damage.
    engine::Random::seed(77);
    float r[7];
    for (float& value : r) {
        value = engine::Random::uniform();
    }
    // Works out a blow as the lane should, cutting to a whole number at each step. A roll of 0.375
    // gives 47.5, so 47; a critical blow doubles it to 94, and a dodge halves that to 47. Without
    // the critical blow, the dodged 47 becomes 23. The factor 100 is the count of values from 10
    // to 109.
    const auto blow = [](float crit, float roll, float dodge) {
        float ratio = 1.0f;  // normal against cloth
        if (crit <= 0.5f) {
            ratio *= 2.0f;
        }
        int d = static_cast<int>(static_cast<float>(static_cast<int>(roll * 100.0f + 10.0f)) * ratio);
        return dodge <= 0.5f ? static_cast<int>(static_cast<float>(d) * 0.5f) : d;
    };
    engine::Random::seed(77);
    line->updateBattle();
    EXPECT_EQ(10000 - hero->getHeroDate()->getLife(), blow(r[0], r[1], r[2]));
    // r[3] is passed over because the hero's knock-back draws it between the blows. Both units
    // have the same stats, so only the place in the sequence tells the two blows apart.
    EXPECT_EQ(10000 - enemy->getHeroDate()->getLife(), blow(r[4], r[5], r[6]));
    EXPECT_TRUE(hero->isHit());
    EXPECT_TRUE(enemy->isHit());
}

// Covers the enemy's shots only; a dodge works differently against the player's. The arrow at 320
// lies within the hero's box of 300 to 350, and a dodge chance of 1 makes the outcome certain.
// Half of 7 is 3.5, cut to 3.
TEST_F(LaneTest, DodgedEnemyProjectileHalvesTheDamageAndShowsTheSignAtTheProjectile)
{
    HeroLine* line = makeLine();
    UnitStats stats = closeUnit();
    stats.dodge = 1.0f;
    HeroFactory* hero = addHero(line, stats, 300);
    addEnemy(line, closeUnit(), 900);
    MagicArrow* arrow = makeArrow(7, ATTACK_NORMAL, 0.0f, 1.0f);  // normal against cloth: 1.0
    arrow->setPosition(320, 50);
    line->addChild(arrow);
    line->addEnemyMagic(arrow);
    const int signsBefore = countSigns(line);
    line->updateMagicArrow();
    EXPECT_EQ(hero->getHeroDate()->getLife(), 100 - 3) << "7 dodged is 3";
    EXPECT_TRUE(hero->isHit());
    ASSERT_EQ(countSigns(line), signsBefore + 1);
    // The sign is the child added last, so it stands at the back of the list, 30 points above the
    // projectile's own place.
    EXPECT_EQ(line->getChildren().back()->getPosition(), engine::Vec2(320, 80));
    EXPECT_TRUE(line->getEnemyArrow().empty()) << "spent projectiles are removed";
    EXPECT_EQ(arrow->getParent(), nullptr);
}

// The counterpart to the enemy's dodged shot: here a dodge takes away all the damage instead of
// half and shows no sign. The enemy is still knocked back and the projectile is still used up.
TEST_F(LaneTest, DodgedPlayerProjectileOnlyKnocksTheEnemyBack)
{
    HeroLine* line = makeLine();
    addHero(line, closeUnit(), 60);
    UnitStats stats = closeUnit();
    stats.dodge = 1.0f;
    HeroFactory* enemy = addEnemy(line, stats, 600);
    MagicArrow* arrow = makeArrow(7, ATTACK_NORMAL, 1.0f, 3.0f);
    arrow->setPosition(620, 50);
    line->addChild(arrow);
    line->addHeroMagic(arrow);
    const int signsBefore = countSigns(line);
    line->updateMagicArrow();
    EXPECT_EQ(enemy->getHeroDate()->getLife(), 100);
    EXPECT_TRUE(enemy->isHit());
    EXPECT_EQ(countSigns(line), signsBefore);
    EXPECT_TRUE(line->getHeroArrow().empty());
}

// The arrow has a critical chance of 1 and a factor of 3, so a critical strike would take 33. The
// loss of 11, which is 10 times 1.1, shows that the chance is ignored for this side.
TEST_F(LaneTest, PlayerProjectilesNeverStrikeCritically)
{
    HeroLine* line = makeLine();
    addHero(line, closeUnit(), 60);
    HeroFactory* enemy = addEnemy(line, closeUnit(), 600);
    MagicArrow* arrow = makeArrow(10, ATTACK_PIERCE, 1.0f, 3.0f);  // pierce against cloth: 1.1
    arrow->setPosition(620, 50);
    line->addChild(arrow);
    line->addHeroMagic(arrow);
    line->updateMagicArrow();
    EXPECT_EQ(enemy->getHeroDate()->getLife(), 100 - 11);
}

// The factor is applied to the ratio before the damage is worked out: 1.1 times 2 is 2.2, and 10
// times 2.2 is 22. The same certain chance that does nothing for the player's arrows counts here.
TEST_F(LaneTest, CriticalEnemyProjectileMultipliesTheRatio)
{
    HeroLine* line = makeLine();
    HeroFactory* hero = addHero(line, closeUnit(), 300);
    addEnemy(line, closeUnit(), 900);
    MagicArrow* arrow = makeArrow(10, ATTACK_PIERCE, 1.0f, 2.0f);
    arrow->setPosition(320, 50);
    line->addChild(arrow);
    line->addEnemyMagic(arrow);
    line->updateMagicArrow();
    EXPECT_EQ(hero->getHeroDate()->getLife(), 100 - 22);
}

// firstX belongs to the target added first and so standing first in the lane's list, whatever its
// place on the field.
struct FirstHitCase {
    bool shotByPlayer;
    float firstX, secondX, arrowX;  // both targets overlap the projectile
};

class FirstHitTest : public LaneTest, public ::testing::WithParamInterface<FirstHitCase> {};

// Being struck uses the projectile up, so the search must stop at the first target. A search that
// went on would take 10 from the second as well.
TEST_P(FirstHitTest, ProjectileHitsOnlyTheFirstOverlappingTargetInArrayOrder)
{
    const FirstHitCase& c = GetParam();
    HeroLine* line = makeLine();
    // Targets go to the side opposite the shooter, since a projectile is only tested against the
    // other side's units.
    const auto addTarget = [&](float x) { return c.shotByPlayer ? addEnemy(line, closeUnit(), x) : addHero(line, closeUnit(), x); };
    HeroFactory* first = addTarget(c.firstX);
    HeroFactory* second = addTarget(c.secondX);
    MagicArrow* arrow = makeArrow(10, ATTACK_NORMAL, 0.0f, 1.0f);
    arrow->setPosition(c.arrowX, 50);
    line->addChild(arrow);
    if (c.shotByPlayer) {
        line->addHeroMagic(arrow);
    } else {
        line->addEnemyMagic(arrow);
    }
    line->updateMagicArrow();
    EXPECT_EQ(first->getHeroDate()->getLife(), 90);
    EXPECT_EQ(second->getHeroDate()->getLife(), 100);
    EXPECT_TRUE(first->isHit());
    EXPECT_FALSE(second->isHit());
}

// Boxes are 50 wide, so an arrow at 630 lies in both 620..670 and 600..650. In this case the
// target added second stands nearer to the player's side, yet the first in the list is struck:
// distance does not decide.
INSTANTIATE_TEST_SUITE_P(Sides, FirstHitTest,
                         ::testing::Values(FirstHitCase{true, 620, 600, 630}, FirstHitCase{false, 320, 300, 330}));

// A death has two moments: the unit stops counting in the update that kills it, but stays in the
// list until its death sequence is over. Code that goes through the list must therefore ask isDied
// and not rely on the size.
TEST_F(LaneTest, DeadUnitsStopCountingAtOnceButLeaveAfterTheirDeathSequence)
{
    HeroLine* line = makeLine();
    UnitStats strong = sturdy(closeUnit());
    strong.attackMin = strong.attackMax = 500;
    HeroFactory* hero = addHero(line, strong, 400);
    UnitStats weak = closeUnit();
    // The lane lets go of the victim when it leaves, so this reference keeps it alive for the
    // parent check at the end.
    engine::RefPtr<HeroFactory> victim = addEnemy(line, weak, 420);
    // A second enemy far from the clash keeps the lane undecided after the first one dies.
    addEnemy(line, sturdy(closeUnit()), 900);
    line->startBattle();
    line->updateBattle();
    EXPECT_TRUE(victim->isDied());
    EXPECT_EQ(line->getEnemyes().size(), 2u);
    EXPECT_EQ(line->getResultStatus(), 0);
    // The victim must still be held after 118 frames and be gone after 120, which puts the end of
    // the sequence at about two seconds.
    fight(line, 118);
    EXPECT_EQ(line->getEnemyes().size(), 2u);
    fight(line, 2);
    EXPECT_EQ(line->getEnemyes().size(), 1u);
    EXPECT_EQ(victim->getParent(), nullptr);
    EXPECT_FALSE(hero->isDied());
}

// The win is decided in the same update as the last enemy's death, while the corpse is still in
// the list.
TEST_F(LaneTest, LastEnemyDeathWinsTheLaneAndEveryUnitFinishes)
{
    HeroLine* line = makeLine();
    UnitStats strong = sturdy(closeUnit());
    strong.attackMin = strong.attackMax = 500;
    HeroFactory* hero = addHero(line, strong, 400);
    addEnemy(line, closeUnit(), 420);
    line->startBattle();
    line->updateBattle();
    EXPECT_EQ(line->getResultStatus(), 1);
    EXPECT_TRUE(hero->isFinish());
    // 150 frames are more than the 120 a corpse stays, so the list empties meanwhile; the result
    // must not be changed or decided anew by that.
    fight(line, 150);
    EXPECT_EQ(line->getResultStatus(), 1);
    EXPECT_TRUE(line->getEnemyes().empty());
}

// The only hero is dead before the lane first runs, and a dead unit does not count as being in the
// lane. The enemy therefore neither walks nor leaves its idle status.
TEST_F(LaneTest, EnemiesWaitUntilAPlayerUnitIsInTheLane)
{
    HeroLine* line = makeLine();
    HeroFactory* enemy = addEnemy(line, closeUnit(), 900);
    HeroFactory* hero = addHero(line, closeUnit(), 60);
    hero->setDied();
    fight(line, 10);
    EXPECT_EQ(enemy->getStatus(), STATUS_IDLE);
    EXPECT_FLOAT_EQ(enemy->getPositionX(), 900.0f);
}

// The units start out of reach: the hero's box ends at 410 and its close reach at 530, short of
// the enemy at 600. Both have to walk before a swing can begin.
TEST_F(LaneTest, UnitsWalkTowardEachOtherAndSwingWhenInReach)
{
    HeroLine* line = makeLine();
    HeroFactory* hero = addHero(line, sturdy(closeUnit()), 360);
    HeroFactory* enemy = addEnemy(line, sturdy(closeUnit()), 600);
    line->startBattle();
    fight(line, 1);
    EXPECT_EQ(enemy->getStatus(), STATUS_RUN);
    int frame = 1;
    // The limit of 300 only keeps the loop from running forever; the check after it asks for a
    // meeting in under 120 frames.
    while (hero->getStatus() == STATUS_RUN && frame < 300) {
        fight(line, 1);
        ++frame;
    }
    EXPECT_EQ(hero->getAnimStatus(), ANIM_ATTACK2);
    EXPECT_TRUE(hero->checkAttackCloseCollision(enemy));
    EXPECT_LT(frame, 120);
}

// Follows one shot from loading to impact. The archer's box ends at 150, so its range of 400
// reaches to 550 and covers the enemy at 540 from the start, while its close reach ends well short
// of it.
TEST_F(LaneTest, RangedUnitShootsFromTheEventBoneAndTheProjectileFliesToTheRight)
{
    HeroLine* line = makeLine();
    UnitStats archer = sturdy(rangedUnit());
    archer.attackFrequency = 5;
    archer.attackDistance = 400;
    HeroFactory* hero = addHero(line, archer, 100);
    HeroFactory* enemy = addEnemy(line, sturdy(closeUnit()), 540);
    // An enemy that stands still keeps the distance fixed, so it cannot walk into the close reach
    // and make the archer swing instead.
    enemy->getHeroDate()->setSpeed(0);
    line->startBattle();
    fight(line, 1);
    EXPECT_EQ(hero->getStatus(), STATUS_ATTACK1);
    EXPECT_EQ(hero->getAnimStatus(), ANIM_LOAD3);
    const float standsAt = hero->getPositionX();  // one frame of walking before the lane decided
    // load3 for frequency + 1 frames, then attack1 whose event is at its frame 10.
    int frame = 1;
    while (line->getHeroArrow().empty() && frame < 60) {
        fight(line, 1);
        ++frame;
    }
    ASSERT_EQ(line->getHeroArrow().size(), 1u);
    EXPECT_EQ(playedEffects(SoundPaths::kAttackArcher), 1);
    MagicArrow* arrow = line->getHeroArrow().front().get();
    // The bone "hand" sits at (20, 10) on "body" at (0, 40), which frame 10 of 20 has lifted by 1.
    const float x0 = arrow->getPositionX();
    // The projectile may already have flown for one frame when the loop first sees it. At 500
    // points a second that is about 8.3 points, hence the tolerance.
    EXPECT_NEAR(x0, standsAt + 20.0f, 500.0f / 60.0f);
    EXPECT_NEAR(arrow->getPositionY(), 51.0f, 0.01f);
    EXPECT_TRUE(arrow->isFlippedX());
    fight(line, 6);
    // Six frames at 500 points a second are 50 points, counted from where the projectile was first
    // seen.
    EXPECT_NEAR(arrow->getPositionX() - x0, 50.0f, 0.01f);
    // The way from about 120 to the enemy at 540 is some 420 points, or about 51 frames, so 66
    // frames in all leave room to spare.
    fight(line, 60);
    EXPECT_LT(enemy->getHeroDate()->getLife(), 10000) << "the shot reached the enemy";
    EXPECT_EQ(hero->getAnimStatus(), ANIM_LOAD3) << "keeps its place and goes on shooting";
    EXPECT_FLOAT_EQ(hero->getPositionX(), standsAt);
}

// Both the kind and the quality must be known: 0 and 6 are refused, 4 is accepted. A refusal
// returns null and plays no sound, so callers have to check the result. The picture is chosen by
// kind and quality together, as in wizard4.
TEST_F(LaneTest, UnknownEventsAndQualitiesGiveNoProjectile)
{
    HeroLine* line = makeLine();
    EXPECT_EQ(line->addMagicArrow("sword", 1), nullptr);
    EXPECT_EQ(line->addMagicArrow("archer", 0), nullptr);
    EXPECT_EQ(line->addMagicArrow("archer", 6), nullptr);
    EXPECT_EQ(playedEffects(SoundPaths::kAttackArcher), 0);
    MagicArrow* arrow = line->addMagicArrow("wizard", 4);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(playedEffects(SoundPaths::kAttackWizard), 1);
    EXPECT_NE(arrow->getTexture()->getPath().find("Animation/far/wizard4.png"), std::string::npos);
}

namespace {

// The state a unit is put in before the lane's pairing runs.
enum class Plight { Fresh, KnockedBack, Dead };

// The words become parts of test names, where GoogleTest allows no spaces or punctuation.
const char* nameOf(Plight plight)
{
    switch (plight) {
    case Plight::KnockedBack: return "KnockedBack";
    case Plight::Dead: return "Dead";
    // Fresh leaves the switch and shares the return below, so every path gives a name; without a
    // default, compilers can warn when a new value is not handled.
    case Plight::Fresh: break;
    }
    return "Fresh";
}

// Uses the units' own setters, so the state is the one the lane meets in battle. Fresh changes
// nothing.
void impose(HeroFactory* unit, Plight plight)
{
    if (plight == Plight::KnockedBack) {
        unit->setHit();
    } else if (plight == Plight::Dead) {
        unit->setDied();
    }
}

// clash tells whether blows are exchanged; there is no case in which only one side strikes.
struct PairingCase {
    Plight hero;
    Plight enemy;
    bool clash;
};

class PairingTest : public LaneTest, public ::testing::WithParamInterface<PairingCase> {};

} // namespace

// Knocked-back and dead units take no part in the pairing on either side, so they neither
// strike nor are struck, however close they stand.
TEST_P(PairingTest, OnlyUnitsNeitherKnockedBackNorDeadClash)
{
    const PairingCase& c = GetParam();
    HeroLine* line = makeLine();
    HeroFactory* hero = addHero(line, sturdy(closeUnit()), 400);
    HeroFactory* enemy = addEnemy(line, sturdy(closeUnit()), 420);
    addEnemy(line, sturdy(closeUnit()), 900);  // keeps the lane undecided when the first one is dead
    // Keeps a standing hero in the lane when the first is dead. Its close reach ends at 230, so it
    // cannot join the clash at 400.
    addHero(line, sturdy(closeUnit()), 60);
    impose(hero, c.hero);
    impose(enemy, c.enemy);
    line->updateBattle();
    // The sound shows whether a clash took place at all, apart from the damage, so a clash that
    // hurt nobody would be noticed too.
    EXPECT_EQ(playedEffects(SoundPaths::kAttackSolider), c.clash ? 1 : 0);
    EXPECT_EQ(hero->getHeroDate()->getLife(), c.clash ? 10000 - 10 : 10000);
    EXPECT_EQ(enemy->getHeroDate()->getLife(), c.clash ? 10000 - 10 : 10000);
}

// Each plight is tried on one side against a fresh unit on the other, so a failure tells which
// side's check is at fault. Both sides being out of the fight at once is not tried.
INSTANTIATE_TEST_SUITE_P(Plights, PairingTest,
                         ::testing::Values(PairingCase{Plight::Fresh, Plight::Fresh, true},
                                           PairingCase{Plight::KnockedBack, Plight::Fresh, false},
                                           PairingCase{Plight::Dead, Plight::Fresh, false},
                                           PairingCase{Plight::Fresh, Plight::KnockedBack, false},
                                           PairingCase{Plight::Fresh, Plight::Dead, false}),
                         [](const auto& param) {
                             return std::string("Hero") + nameOf(param.param.hero) + "Enemy" + nameOf(param.param.enemy);
                         });

// A blow knocks the hero back, which ends its pairing for the frame: the second enemy it touches
// neither strikes it nor is struck until a later frame.
TEST_F(LaneTest, AHeroClashesOnceAFrame)
{
    HeroLine* line = makeLine();
    HeroFactory* hero = addHero(line, sturdy(closeUnit()), 400);
    HeroFactory* first = addEnemy(line, sturdy(closeUnit()), 420);
    // Its box of 430..480 overlaps the hero's 400..450 just as the first enemy's does, so distance
    // cannot be what keeps it out.
    HeroFactory* second = addEnemy(line, sturdy(closeUnit()), 430);
    line->updateBattle();
    EXPECT_EQ(playedEffects(SoundPaths::kAttackSolider), 1);
    EXPECT_EQ(hero->getHeroDate()->getLife(), 10000 - 10) << "one blow, not two";
    EXPECT_EQ(first->getHeroDate()->getLife(), 10000 - 10);
    EXPECT_EQ(second->getHeroDate()->getLife(), 10000);
    // The battle was never started, so a unit that the pairing passes over still has its idle
    // status.
    EXPECT_EQ(second->getStatus(), STATUS_IDLE) << "the enemy after the clash is not judged against the hero";
}

namespace {

// aims is the opposite of enemySwings in both cases, because the swing is the only thing that
// differs between them.
struct AimCase {
    bool enemySwings;
    bool aims;
};

class AimWhileSwingTest : public LaneTest, public ::testing::WithParamInterface<AimCase> {};

} // namespace

// A player's ranged unit in range of an enemy does not start aiming at it while that enemy's
// recorded animation is a swing.
TEST_P(AimWhileSwingTest, APlayersRangedUnitWaitsForTheEnemysSwingToEnd)
{
    // The enemy at 500 stands well within the archer's range, so range cannot be the reason for
    // waiting.
    HeroLine* line = makeLine();
    UnitStats archer = sturdy(rangedUnit());
    archer.attackDistance = 400;
    HeroFactory* hero = addHero(line, archer, 100);  // reaches 100..550
    HeroFactory* enemy = addEnemy(line, sturdy(closeUnit()), 500);
    line->startBattle();
    if (GetParam().enemySwings) {
        // Puts the enemy into its swing by hand, though no hero is near enough for one, so that
        // the swing alone is tested. The archer then goes on walking instead of loading.
        enemy->setAttack2();
    }
    line->updateBattle();
    EXPECT_EQ(hero->getAnimStatus(), GetParam().aims ? ANIM_LOAD3 : ANIM_RUN);
    EXPECT_EQ(hero->getStatus(), GetParam().aims ? STATUS_ATTACK1 : STATUS_RUN);
}

INSTANTIATE_TEST_SUITE_P(EnemyAnimations, AimWhileSwingTest,
                         ::testing::Values(AimCase{false, true}, AimCase{true, false}),
                         [](const auto& param) { return param.param.enemySwings ? "EnemySwings" : "EnemyWalks"; });

namespace {

// The hero's distance is part of the case only to show that it has no influence on the enemy's
// decision.
struct EnemyRangeCase {
    int heroDistance;
    int enemyDistance;
    bool enemyAims;
};

class EnemyRangeTest : public LaneTest, public ::testing::WithParamInterface<EnemyRangeCase> {};

} // namespace

// Whether an enemy's ranged unit is in range is judged by its own attack distance, whatever the
// player's unit reaches.
TEST_P(EnemyRangeTest, AnEnemysRangeIsItsOwnReach)
{
    // The hero's close reach ends at 470, short of the enemy at 600, so no swing can replace the
    // aiming or walking being checked.
    const EnemyRangeCase& c = GetParam();
    HeroLine* line = makeLine();
    UnitStats hero = sturdy(closeUnit());
    hero.attackDistance = c.heroDistance;
    addHero(line, hero, 300);  // box 300..350, close reach to 470
    UnitStats shooter = sturdy(rangedUnit());
    shooter.attackDistance = c.enemyDistance;
    HeroFactory* enemy = addEnemy(line, shooter, 600);  // box 600..650
    line->startBattle();
    line->updateBattle();
    EXPECT_EQ(enemy->getAnimStatus(), c.enemyAims ? ANIM_LOAD3 : ANIM_RUN);
    EXPECT_EQ(enemy->getStatus(), c.enemyAims ? STATUS_ATTACK1 : STATUS_RUN);
}

// The gap from the hero's edge at 350 to the enemy at 600 is 250, so 250 just reaches and 249 does
// not. In the last case the hero's 400 would cover the gap, but the enemy's own 200 falls short.
INSTANTIATE_TEST_SUITE_P(Distances, EnemyRangeTest,
                         ::testing::Values(EnemyRangeCase{0, 250, true}, EnemyRangeCase{0, 249, false},
                                           EnemyRangeCase{400, 200, false}),
                         [](const auto& param) {
                             return "Hero" + std::to_string(param.param.heroDistance) + "Enemy" +
                                    std::to_string(param.param.enemyDistance);
                         });

namespace {

// The parameter is true when the player's unit is the archer and false when the enemy's is.
class TooCloseTest : public LaneTest, public ::testing::WithParamInterface<bool> {};

} // namespace

// A ranged unit that is aiming when an enemy comes within the close reach walks on and swings.
TEST_P(TooCloseTest, ARangedUnitWithAnEnemyTooCloseWalksAndSwings)
{
    const bool playersArcher = GetParam();
    HeroLine* line = makeLine();
    // The player's close reach decides for both sides: box 400..450 reaches to 570.
    HeroFactory* hero = addHero(line, sturdy(playersArcher ? rangedUnit() : closeUnit()), 400);
    // An enemy at 520 is inside the hero's close reach to 570, though the boxes do not touch, so
    // no blow is struck in this update.
    HeroFactory* enemy = addEnemy(line, sturdy(playersArcher ? closeUnit() : rangedUnit()), 520);
    HeroFactory* archer = playersArcher ? hero : enemy;
    // The archer is made to aim first, so the test shows that aiming is broken off and not merely
    // never begun.
    archer->setAttack1();
    line->updateBattle();
    EXPECT_EQ(archer->getAnimStatus(), ANIM_ATTACK2);
    // Animation and action are separate states: the unit shows its swing while its action still
    // moves it forward.
    EXPECT_EQ(archer->getActionStatus(), ACTION_RUN);
    frames(6);
    // Six frames at 60 a second are 6 points, to the right for the player's archer and to the left
    // for the enemy's.
    EXPECT_NEAR(archer->getPositionX(), playersArcher ? 406.0f : 514.0f, 0.01f) << "walks at 60 points a second";
}

INSTANTIATE_TEST_SUITE_P(Sides, TooCloseTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "PlayersArcher" : "EnemysArcher"; });

namespace {

// target is the state of the unit shot at, and hit tells whether it loses life and uses up the
// projectile.
struct ProjectileTargetCase {
    bool shotByPlayer;
    Plight target;
    bool hit;
};

class ProjectileTargetTest : public LaneTest, public ::testing::WithParamInterface<ProjectileTargetCase> {};

} // namespace

// Projectiles pass through the dead, but strike units that are being knocked back.
TEST_P(ProjectileTargetTest, ProjectilesHitKnockedBackUnitsAndSkipTheDead)
{
    const ProjectileTargetCase& c = GetParam();
    HeroLine* line = makeLine();
    HeroFactory* hero = addHero(line, sturdy(closeUnit()), 300);
    HeroFactory* enemy = addEnemy(line, sturdy(closeUnit()), 600);
    // This unit and the enemy at 900 leave each side someone standing when the target is dead, and
    // both are too far away to be struck.
    addHero(line, sturdy(closeUnit()), 60);
    addEnemy(line, sturdy(closeUnit()), 900);
    HeroFactory* target = c.shotByPlayer ? enemy : hero;
    impose(target, c.target);
    MagicArrow* arrow = makeArrow(10, ATTACK_NORMAL, 0.0f, 1.0f);  // normal against cloth: 1.0
    // 20 points into a box 50 wide, so the projectile overlaps the target on either side.
    arrow->setPosition(target->getPositionX() + 20, 50);
    line->addChild(arrow);
    if (c.shotByPlayer) {
        line->addHeroMagic(arrow);
    } else {
        line->addEnemyMagic(arrow);
    }
    line->updateMagicArrow();
    EXPECT_EQ(target->getHeroDate()->getLife(), c.hit ? 10000 - 10 : 10000);
    // A projectile that passes through a corpse is not spent and can still strike a living unit
    // behind it.
    EXPECT_EQ(arrow->getIsGone(), c.hit);
}

// Fresh targets are left out because other projectile tests strike them already.
INSTANTIATE_TEST_SUITE_P(Targets, ProjectileTargetTest,
                         ::testing::Values(ProjectileTargetCase{false, Plight::KnockedBack, true},
                                           ProjectileTargetCase{false, Plight::Dead, false},
                                           ProjectileTargetCase{true, Plight::KnockedBack, true},
                                           ProjectileTargetCase{true, Plight::Dead, false}),
                         [](const auto& param) {
                             // Gives names such as PlayersShotAtKnockedBack, so a failing case
                             // shows its shooter and target at once.
                             return std::string(param.param.shotByPlayer ? "PlayersShotAt" : "EnemysShotAt") +
                                    nameOf(param.param.target);
                         });
