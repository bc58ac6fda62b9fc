// The campaign's difficulty: the level chosen and kept in the settings, its rule read from the game
// file, and what the rule moves (the city armies' levels, the conquest's awards) and what it leaves.
#include <gtest/gtest.h>

#include <string>

#include "Classes/data/LevelInfo.h"
#include "Classes/data/Tables.h"
#include "Classes/map/LevelOffer.h"
#include "Classes/data/CampaignDifficulty.h"
#include "Classes/state/TalentManager.h"
#include "engine/base/RefPtr.h"
#include "engine/base/UserDefault.h"
#include "support/ShippedDataFixture.h"

namespace {

using CampaignDifficultyTest = ShippedDataFixture;

constexpr int kSlots = 20;
constexpr int kFinalCity = 1140;

struct ShiftCase {
    int shift, percent, level, slot;
    int expected;
};

// Which slots move is the share spread over the 20: a quarter is the last of every four (each
// lane's front line), a half every second one; a level never falls below 1.
TEST(DifficultyRuleTest, TheShareOfSlotsSpreadEvenlyMovesByTheShift)
{
    const ShiftCase cases[] = {
        {1, 25, 10, 3, 11}, {1, 25, 10, 7, 11}, {1, 25, 10, 19, 11}, {1, 25, 10, 0, 10}, {1, 25, 10, 2, 10},
        {-1, 50, 10, 1, 9}, {-1, 50, 10, 0, 10}, {-2, 100, 1, 0, 1}, {-2, 100, 2, 5, 1}, {3, 0, 7, 19, 7},
        {0, 100, 7, 4, 7},
    };
    for (const ShiftCase& c : cases) {
        DifficultyRule rule;
        rule.enemyLevelShift = c.shift;
        rule.shiftedPercent = c.percent;
        EXPECT_EQ(rule.enemyLevel(c.level, c.slot), c.expected)
            << "shift " << c.shift << " on " << c.percent << " % of the slots, level " << c.level << " in slot " << c.slot;
    }
    DifficultyRule quarter;
    quarter.shiftedPercent = 25;
    int shifted = 0;
    for (int slot = 0; slot < kSlots; ++slot) shifted += quarter.shifts(slot) ? 1 : 0;
    EXPECT_EQ(shifted, 5);
}

TEST(DifficultyRuleTest, AwardsAreTheShareTruncated)
{
    DifficultyRule rule;
    EXPECT_EQ(rule.award(137), 137) << "Normal pays in full";
    rule.awardPercent = 125;
    EXPECT_EQ(rule.award(137), 171);
    rule.awardPercent = 80;
    EXPECT_EQ(rule.award(137), 109);
    EXPECT_EQ(rule.award(2000000000), 1600000000) << "no overflow on the way";
}

// What the game file ships: Normal changes nothing; Easy's enemies are weaker and pay more,
// Hard's stronger and pay less.
TEST_F(CampaignDifficultyTest, TheShippedLevelsLieEitherSideOfNormal)
{
    const DifficultyRule easy = CampaignDifficulty::rule(CampaignDifficulty::kEasy);
    const DifficultyRule normal = CampaignDifficulty::rule(CampaignDifficulty::kNormal);
    const DifficultyRule hard = CampaignDifficulty::rule(CampaignDifficulty::kHard);
    EXPECT_EQ(easy.name, "EASY");
    EXPECT_EQ(normal.name, "NORMAL");
    EXPECT_EQ(hard.name, "HARD");
    for (int slot = 0; slot < kSlots; ++slot) EXPECT_EQ(normal.enemyLevel(9, slot), 9) << "slot " << slot;
    EXPECT_EQ(normal.award(1000), 1000);
    EXPECT_LT(easy.enemyLevelShift * easy.shiftedPercent, 0);
    EXPECT_GT(hard.enemyLevelShift * hard.shiftedPercent, 0);
    EXPECT_GT(easy.award(1000), 1000);
    EXPECT_LT(hard.award(1000), 1000);
}

// A settings file from before the levels, or one holding a level that does not exist, plays Normal;
// a level chosen is in the file at once.
TEST_F(CampaignDifficultyTest, TheChoiceIsKeptAndAnythingElseReadsNormal)
{
    EXPECT_EQ(CampaignDifficulty::chosen(), CampaignDifficulty::kNormal) << "no key";
    engine::UserDefault::getInstance()->setIntegerForKey(CampaignDifficulty::kKey, 7);
    EXPECT_EQ(CampaignDifficulty::chosen(), CampaignDifficulty::kNormal) << "no such level";
    CampaignDifficulty::choose(CampaignDifficulty::kHard);
    restart();
    EXPECT_EQ(CampaignDifficulty::chosen(), CampaignDifficulty::kHard);
    EXPECT_EQ(CampaignDifficulty::current().name, "HARD");
    CampaignDifficulty::choose(-3);
    EXPECT_EQ(CampaignDifficulty::chosen(), CampaignDifficulty::kNormal);
}

// A game file installed before the levels has no table: every level plays by Normal's rule.
TEST_F(CampaignDifficultyTest, AGameFileWithoutTheTablePlaysEveryLevelAsNormal)
{
    execOnGame("DROP TABLE campaign_difficulty");
    for (int level : {CampaignDifficulty::kEasy, CampaignDifficulty::kNormal, CampaignDifficulty::kHard}) {
        const DifficultyRule rule = CampaignDifficulty::rule(level);
        EXPECT_EQ(rule.name, "NORMAL") << level;
        EXPECT_EQ(rule.enemyLevelShift, 0) << level;
        EXPECT_EQ(rule.awardPercent, 100) << level;
    }
}

// The army a city's board and battle build comes through the table cache, at the chosen level's
// rule; its hero types and qualities stay.
TEST_F(CampaignDifficultyTest, ACityArmysLevelsFollowTheChosenLevel)
{
    for (int level : {CampaignDifficulty::kEasy, CampaignDifficulty::kHard}) {
        SCOPED_TRACE(CampaignDifficulty::rule(level).name);
        const DifficultyRule rule = CampaignDifficulty::rule(level);
        for (int slot = 0; slot < kSlots; ++slot) {
            CampaignDifficulty::choose(CampaignDifficulty::kNormal);
            engine::RefPtr<TableLevel> normal(Tables::getTables()->getTableLevel(slot, kFinalCity));
            CampaignDifficulty::choose(level);
            engine::RefPtr<TableLevel> shifted(Tables::getTables()->getTableLevel(slot, kFinalCity));
            EXPECT_EQ(shifted->level, rule.enemyLevel(normal->level, slot)) << "slot " << slot;
            EXPECT_EQ(shifted->level != normal->level, rule.shifts(slot)) << "slot " << slot;
            EXPECT_EQ(shifted->hero_id, normal->hero_id);
            EXPECT_EQ(shifted->quality, normal->quality);
        }
    }
}

// The conquest's awards take the level's share before the talents' factors; what the battle costs
// and the city's tax stay.
TEST_F(CampaignDifficultyTest, TheAwardsTakeTheShareAndTheCostsStay)
{
    engine::RefPtr<LevelInfo> levels = LevelInfo::create();
    const std::unique_ptr<LEVEL_DATE> city = levels->getLevelDateById(1000);
    ASSERT_NE(city, nullptr);
    TalentManager::shareManager()->m_nTalentStatus[5] = TalentManager::kUnlocked;  // 40 % more coins
    const LevelOffer normal = LevelOffer::fromLevel(*city, *TalentManager::shareManager());
    for (int level : {CampaignDifficulty::kEasy, CampaignDifficulty::kHard}) {
        const DifficultyRule rule = CampaignDifficulty::rule(level);
        const LevelOffer offer = LevelOffer::fromLevel(*city, *TalentManager::shareManager(), rule);
        SCOPED_TRACE(rule.name);
        EXPECT_EQ(offer.awardCoin, static_cast<int>(static_cast<float>(rule.award(city->get_coin)) * 1.4f));
        EXPECT_EQ(offer.awardDiamond, rule.award(city->get_diamond));
        EXPECT_EQ(offer.awardExp, rule.award(city->get_exp));
        EXPECT_EQ(offer.costCoin, normal.costCoin);
        EXPECT_EQ(offer.costDays, normal.costDays);
        EXPECT_EQ(offer.shownTax, normal.shownTax);
    }
}

} // namespace
