#include "BattleTestSupport.h"

#include <cmath>
#include <vector>

#include "Classes/battle/HitSpark.h"
#include "engine/base/Random.h"

using namespace battletest;

namespace {

engine::Rect box(float x, float y)
{
    return engine::Rect(x, y, 50, 100);
}

class HitSparkTest : public BattleTest {
protected:
    static std::vector<HitSpark*> sparksOf(HeroLine* line)
    {
        std::vector<HitSpark*> sparks;
        for (engine::Node* child : line->getChildren()) {
            if (auto* spark = dynamic_cast<HitSpark*>(child)) {
                sparks.push_back(spark);
            }
        }
        return sparks;
    }
    static UnitStats sturdy(UnitStats stats)
    {
        stats.life = 10000;
        return stats;
    }
};

struct MeetingCase {
    engine::Rect one;
    engine::Rect other;
    engine::Vec2 point;
};

} // namespace

// The middle of the overlap along the lane, at the lower feet, whichever box comes first.
TEST(HitSparkMeeting, IsTheMiddleOfTheOverlapAtTheFeet)
{
    const MeetingCase cases[] = {
        {box(400, 50), box(420, 50), {435, 50}},
        {box(420, 50), box(400, 50), {435, 50}},
        {box(400, 40), box(450, 60), {450, 40}},  // only touching
        {box(300, 50), box(300, 50), {325, 50}},
    };
    for (const MeetingCase& c : cases) {
        EXPECT_EQ(HitSpark::meetingPoint(c.one, c.other), c.point) << c.one.getMinX() << " / " << c.other.getMinX();
    }
}

// A melee clash shows one spark where the blows meet, not counted as a sign; it is gone once faded.
TEST_F(HitSparkTest, AClashShowsOneSparkWhereTheBlowsMeetAndItFades)
{
    HeroLine* line = makeLine();
    HeroFactory* hero = addHero(line, sturdy(closeUnit()), 400);
    HeroFactory* enemy = addEnemy(line, sturdy(closeUnit()), 420);
    addEnemy(line, sturdy(closeUnit()), 900);
    const engine::Vec2 expected = HitSpark::meetingPoint(hero->getReach().box, enemy->getReach().box);
    line->updateBattle();
    const std::vector<HitSpark*> sparks = sparksOf(line);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->getPosition(), expected);
    EXPECT_EQ(countSigns(line), 0) << "a spark is not a sign";
    frames(static_cast<int>(std::ceil(HitSpark::kSeconds * 60.0f)) + 1);
    EXPECT_TRUE(sparksOf(line).empty());
}

// Showing and fading a spark draws no random number, so it moves no later roll of the battle.
TEST_F(HitSparkTest, ASparkDrawsNoRandomNumber)
{
    engine::Random::forceSeed(3);
    const float untouched = engine::Random::uniform();
    engine::Random::forceSeed(3);
    m_pScene->addChild(HitSpark::create(box(400, 50), box(420, 50)));
    frames(30);
    EXPECT_EQ(engine::Random::uniform(), untouched);
}

// The death slides the figure backwards; its shadow goes along and fades with it.
TEST_F(HitSparkTest, ACorpseStaysOnItsShadow)
{
    HeroLine* line = makeLine();
    for (bool player : {true, false}) {
        HeroFactory* unit = player ? addHero(line, closeUnit(), 300) : addEnemy(line, closeUnit(), 600);
        ArmatureSprite* sprite = unit->getArmatureSprite();
        unit->setDied();
        frames(31);
        EXPECT_FLOAT_EQ(sprite->getArmature()->getPositionX(), 80.0f) << "the slide is over";
        EXPECT_FLOAT_EQ(sprite->getShadow()->getPositionX(), 80.0f) << (player ? "player" : "enemy");
        frames(60);
        EXPECT_LT(sprite->getArmature()->getOpacity(), 255);
        EXPECT_EQ(sprite->getShadow()->getOpacity(), sprite->getArmature()->getOpacity());
    }
}
