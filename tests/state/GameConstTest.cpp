/*
 * Pins down the numbers and side effects of the game state: spending, experience, the calendar,
 * hero strength, quality draws and a few values handed over once. Tests that need a certain start
 * write it to UserDefault first; those that loop over cases then destroy the shared instance so
 * that the next shareConst() reads the new values. Calendar tests create a listener before they
 * spend time, and quality tests seed the shared random generator to get repeatable draws.
 */
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/state/GameConst.h"
#include "Classes/shell/NotificationNames.h"
#include "support/ShippedDataFixture.h"
#include "engine/base/LogCapture.h"
#include "support/VerboseLog.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"

namespace {

using GameConstTest = ShippedDataFixture;
using engine::NotificationCenter;

// Records the calendar notifications in the order they arrive, and the date a month observer
// sees when it is told.
class CalendarListener {
public:
    CalendarListener()
    {
        for (const char* name : {NotificationNames::kDay, NotificationNames::kMonth, NotificationNames::kTax}) {
            // All three observers are registered under this object, so one call in the destructor
            // removes them. That must happen before the object dies, as the callbacks write to its
            // members.
            NotificationCenter::getInstance()->addObserver(this, name, [this, name](engine::Ref*) {
                m_vPosted.push_back(name);
                if (std::string(name) == NotificationNames::kMonth) {
                    // The date is read inside the callback, because by the time the spending call
                    // returns it has already moved on to the new month.
                    const GameConst* state = GameConst::shareConst();
                    m_vMonthSeen = {state->getTimeDay(), state->getTimeMonth(), state->getTimeYear()};
                }
            });
        }
    }
    ~CalendarListener() { NotificationCenter::getInstance()->removeAllObservers(this); }
    std::vector<std::string> m_vPosted;
    std::vector<int> m_vMonthSeen;  // day, month, year
};

TEST_F(GameConstTest, SpendingRefusesAShortBalance)
{
    GameConst* state = GameConst::shareConst();
    // A fresh state holds 3000 coins and 30 diamonds, so the tests ask for one more than that and
    // then for exactly that.
    EXPECT_FALSE(state->expendCoin(3001));
    EXPECT_EQ(state->getGameCoin(), 3000);
    EXPECT_TRUE(state->expendCoin(0));
    const VerboseLog verbose;  // it reads trace lines
    engine::LogCapture log;
    EXPECT_TRUE(state->expendCoin(3000));
    EXPECT_EQ(state->getGameCoin(), 0);
    // The first line gives the price and the balance before paying, the second what is left. They
    // are matched as one text, so nothing may be logged between them.
    EXPECT_TRUE(log.contains("the end price =3000,coin = 3000\nthe end price =0\n"));
    EXPECT_FALSE(state->expendDiamond(31));
    EXPECT_TRUE(state->expendDiamond(30));
    EXPECT_EQ(state->getGameDiamond(), 0);
    // Adding has no lower bound: a negative amount takes the balance below zero, which expendCoin
    // refuses to do.
    state->addGameCoin(-50);
    EXPECT_EQ(state->getGameCoin(), -50);
}

TEST_F(GameConstTest, ExperienceRaisesAtMostOneLevelPerAward)
{
    // Level 1 needs 100 points: 90 + 30 = 120 rises and keeps 20. An award of 500 keeps 400, more
    // than the 350 level 2 needs, yet rises only once. At level 15 the points are still taken,
    // 30000 - 29586 = 414, and a rise is reported, but the level stays 15.
    const struct {
        int level;
        int exp;
        int award;
        bool rose;
        int newLevel;
        int newExp;
    } cases[] = {
        {1, 90, 30, true, 2, 20},
        {1, 0, 500, true, 2, 400},
        {1, 0, 99, false, 1, 99},
        {15, 29000, 1000, true, 15, 414},
    };
    for (const auto& c : cases) {
        engine::UserDefault::getInstance()->setIntegerForKey("level", c.level);
        engine::UserDefault::getInstance()->setIntegerForKey("exp", c.exp);
        // The old instance still holds the values of the case before, so it has to go before
        // shareConst() can pick up the new ones.
        GameConst::destroyInstance();
        GameConst* state = GameConst::shareConst();
        EXPECT_EQ(state->addExpUpdate(c.award), c.rose) << c.level << "+" << c.award;
        EXPECT_EQ(state->getTheGameLevel(), c.newLevel) << c.level << "+" << c.award;
        EXPECT_EQ(state->getTheGameExp(), c.newExp) << c.level << "+" << c.award;
        EXPECT_EQ(state->m_bLevelUpPending, c.rose) << c.level << "+" << c.award;
    }
}

TEST_F(GameConstTest, ExperiencePercentTruncates)
{
    // Half of the 350 points that level 2 needs.
    engine::UserDefault::getInstance()->setIntegerForKey("level", 2);
    engine::UserDefault::getInstance()->setIntegerForKey("exp", 175);
    EXPECT_EQ(GameConst::shareConst()->getTheGameExpPercent(), 50);
    EXPECT_EQ(GameConst::shareConst()->getExpUpdateValue(), 350);
}

TEST_F(GameConstTest, CalendarRollsOverWithItsNotificationsInOrder)
{
    // A month has 30 days and any excess is dropped: 28 + 6 = 34 becomes day 1 of the next month,
    // not day 4. Tax follows the month when month 6 or 12 begins, and leaving month 12 raises the
    // year.
    const struct {
        int day;
        int month;
        int year;
        int days;
        int newDay;
        int newMonth;
        int newYear;
        std::vector<std::string> posted;
        std::vector<int> monthSeen;  // month observers see the month being left, its day above 30
    } cases[] = {
        {30, 3, 1700, 1, 1, 4, 1700, {NotificationNames::kMonth}, {31, 3, 1700}},
        {28, 3, 1700, 6, 1, 4, 1700, {NotificationNames::kMonth}, {34, 3, 1700}},
        {12, 3, 1700, 6, 18, 3, 1700, {}, {}},
        {30, 5, 1700, 1, 1, 6, 1700, {NotificationNames::kMonth, NotificationNames::kTax}, {31, 5, 1700}},
        {30, 11, 1700, 1, 1, 12, 1700, {NotificationNames::kMonth, NotificationNames::kTax}, {31, 11, 1700}},
        {30, 12, 1700, 1, 1, 1, 1701, {NotificationNames::kMonth}, {31, 12, 1700}},
        {30, 6, 1700, 1, 1, 7, 1700, {NotificationNames::kMonth}, {31, 6, 1700}},
    };
    for (const auto& c : cases) {
        engine::UserDefault::getInstance()->setIntegerForKey("time_day", c.day);
        engine::UserDefault::getInstance()->setIntegerForKey("time_month", c.month);
        engine::UserDefault::getInstance()->setIntegerForKey("time_year", c.year);
        GameConst::destroyInstance();
        GameConst* state = GameConst::shareConst();
        // Made anew for each case, so notifications of one case never mix with those of another.
        CalendarListener listener;
        // Spending days posts no day notification, even when the date moves within a month; the
        // third row expects an empty list.
        state->expendDay(c.days);
        EXPECT_EQ(state->getTimeDay(), c.newDay) << c.day << "/" << c.month;
        EXPECT_EQ(state->getTimeMonth(), c.newMonth) << c.day << "/" << c.month;
        EXPECT_EQ(state->getTimeYear(), c.newYear) << c.day << "/" << c.month;
        EXPECT_EQ(listener.m_vPosted, c.posted) << c.day << "/" << c.month;
        EXPECT_EQ(listener.m_vMonthSeen, c.monthSeen) << c.day << "/" << c.month;
    }
}

TEST_F(GameConstTest, DayProgressDropsItsExcessAndPostsTheDayLast)
{
    engine::UserDefault::getInstance()->setIntegerForKey("time_day", 30);
    engine::UserDefault::getInstance()->setIntegerForKey("time_month", 11);
    GameConst* state = GameConst::shareConst();
    CalendarListener listener;
    int frames = 0;
    // On paper 150 steps of 2/3 and 300 steps of 1/3 both come to 100, yet the first needs one
    // frame more. Float rounding decides this, so changing the type or order of the sum can shift
    // these counts.
    while (state->getTimeDay() == 30) {
        state->addSpeedUpPro(2.0f / 3.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 151);  // the X2 day
    EXPECT_EQ(state->getTimeLoadingPre(), 0);
    // Month 12 begins here, so the tax is due as well and comes between the month and the day.
    EXPECT_EQ(listener.m_vPosted,
              (std::vector<std::string>{NotificationNames::kMonth, NotificationNames::kTax, NotificationNames::kDay}));

    // Straight after the carry: the dropped excess makes the next day a whole one again.
    for (int i = 0; i < 299; ++i) {
        state->addSpeedUpPro(1.0f / 3.0f);
    }
    EXPECT_EQ(state->getTimeDay(), 1);
    state->addSpeedUpPro(1.0f / 3.0f);  // the 300th frame of an X1 day
    EXPECT_EQ(state->getTimeDay(), 2);
}

TEST_F(GameConstTest, AssetNamesAndQualityNames)
{
    GameConst* state = GameConst::shareConst();
    // Quality 3 gives a file name ending in 0, while 4 and 5 appear in it unchanged.
    EXPECT_EQ(state->getStringByHeroId(103, 3), "head/head_103_0.png");
    EXPECT_EQ(state->getStringByHeroId(103, 4), "head/head_103_4.png");
    EXPECT_EQ(state->getStringByHeroId(100, 5), "head/head_100_5.png");
    EXPECT_EQ(state->getCityURlByCityId(1090), "city/city_1090.png");
    // Index is the quality. 0 and 6 lie just outside the five real ones and share the same
    // fallback text.
    const char* names[] = {"the quality worroy", "Ordinary", "Excellent", "Rare", "Epics", "Legends",
                           "the quality worroy"};
    for (int quality = 0; quality <= 6; ++quality) {
        EXPECT_EQ(state->getTheHeroName(quality), names[quality]) << quality;
    }
}

TEST_F(GameConstTest, LifeAndAttackFormula)
{
    GameConst* state = GameConst::shareConst();
    // Growth counts the levels above the first: three close levels turn 100 into 103. The sum is
    // cut to an int before the quality factor and again after it, 125.5 to 125 and 193.75 to 193,
    // so merging the two steps would change results. At level 1 only the factor is left: 100 *
    // 3.27 = 327. A coefficient that is not a number gives 0.
    const struct {
        int base;
        float coe;
        int quality;
        int level;
        int farClose;
        int expected;
    } cases[] = {
        {100, 2.5f, 3, 4, 1, 193},  // t = 9, raw = int(103 + 22.5) = 125, int(125 * 1.55)
        {100, 2.5f, 1, 1, 1, 100},
        {100, 2.5f, 5, 1, 0, 327},
        {10, 0.0f, 1, 3, 0, 14},  // ranged: 2 per level
        {10, 0.0f, 1, 3, 1, 12},  // close: 1 per level
        {10, 0.0f, 1, 3, 2, 10},  // any other range: no growth
        {33, 1.3f, 4, 7, 1, 161},  // t = 27, raw = int(39 + 35.1) = 74, int(74 * 2.18)
        // Values of a damaged file hold at the ends of the int range instead of wrapping.
        {2147483647, 1.0e30f, 5, 15, 0, INT_MAX},
        {-2147483647, -1.0e30f, 5, 15, 0, INT_MIN},
        {2147483647, 0.0f, 5, 1, 1, INT_MAX},
        {100, std::numeric_limits<float>::quiet_NaN(), 1, 3, 1, 0},
        {100, 1.0f, 1, 100000, 1, INT_MAX},
    };
    for (const auto& c : cases) {
        // Life and attack must agree on each row, as both follow the same formula.
        EXPECT_EQ(state->getHeroLife(c.base, c.coe, c.quality, c.level, c.farClose), c.expected) << c.base;
        EXPECT_EQ(state->getAttack(c.base, c.coe, c.quality, c.level, c.farClose), c.expected) << c.base;
    }
    EXPECT_EQ(state->getBattleValue(4, 5), 35);
    EXPECT_FLOAT_EQ(state->getQualityCoe(4), 2.18f);
    // A quality outside 1 to 5 gets the neutral factor.
    EXPECT_FLOAT_EQ(state->getQualityCoe(9), 1.0f);
}

TEST_F(GameConstTest, QualityDrawsFollowTheirBoundaries)
{
    // Replays the generator: each draw's raw integer tells the bucket the quality must come from.
    const auto expected5 = [](int v) { return v <= 24 ? 1 : v <= 64 ? 2 : v <= 88 ? 3 : v <= 98 ? 4 : 5; };
    // Over 0 to 99 the bounds give qualities 1 to 5 a share of 25, 40, 24, 10 and 1 percent. The
    // vector notes which integers came up, so the test can show that it met both sides of each
    // bound.
    std::vector<bool> seen(100, false);
    for (int i = 0; i < 20000; ++i) {
        engine::Random::seed(i);
        const int v = static_cast<int>(engine::Random::uniform() * 100.0f);
        // Seeding again with the same number makes the game's draw see the value just read. This
        // holds only while the quality comes from the first uniform() after seeding.
        engine::Random::seed(i);
        ASSERT_EQ(GameConst::getRandom5Quality(), expected5(v)) << v;
        seen[static_cast<std::size_t>(v)] = true;
    }
    for (int boundary : {24, 25, 64, 65, 88, 89, 98, 99}) {
        EXPECT_TRUE(seen[static_cast<std::size_t>(boundary)]) << boundary;
    }
    // Indexed by quality; entry 0 is there to show that no draw falls below 1.
    int counts[4] = {};
    engine::Random::seed(7);
    for (int i = 0; i < 10000; ++i) {
        ++counts[GameConst::getRandom3Quality()];
    }
    EXPECT_EQ(counts[0], 0);
    // The shares are 50, 40 and 10 percent of 10000 draws. Their standard deviations are about 50,
    // 49 and 30, so the tolerances leave at least six of them.
    EXPECT_NEAR(counts[1], 5000, 300);
    EXPECT_NEAR(counts[2], 4000, 300);
    EXPECT_NEAR(counts[3], 1000, 200);
}

TEST_F(GameConstTest, TheLargestDrawGivesTheBestQuality)
{
    // In force until the end of the test. The top of the range must still land in the last bucket
    // and not beyond it.
    const engine::Random::FixedDraws largest(engine::Random::kLargestDraw);
    EXPECT_EQ(GameConst::getRandom5Quality(), 5);
    EXPECT_EQ(GameConst::getRandom3Quality(), 3);
}

TEST_F(GameConstTest, SelectionKeepsOrderAndRotationCoversEverySlot)
{
    GameConst* state = GameConst::shareConst();
    // 102 stands before 101 on purpose of the check: the order to keep is that of the source, not
    // that of the numbers.
    const int src[7] = {100, 102, 101, 103, 104, 105, 106};
    for (int k = 1; k <= 7; ++k) {
        int dst[7] = {0, 0, 0, 0, 0, 0, 0};
        state->select(7, k, src, dst);
        int last = -1;
        for (int i = 0; i < k; ++i) {
            // A value that is not in the source gives position 7. Positions that strictly rise
            // prove both the order and that nothing is picked twice.
            const int position = static_cast<int>(std::find(src, src + 7, dst[i]) - src);
            ASSERT_LT(position, 7) << k;
            EXPECT_GT(position, last) << k;
            last = position;
        }
        // The rest of the output must keep its zeros, so select writes exactly k values.
        for (int i = k; i < 7; ++i) {
            EXPECT_EQ(dst[i], 0) << k;
        }
    }
    // Slot u maps to (u % 5) * 4 + u / 5, for example 6 to 1 * 4 + 1 = 5. Each number from 0 to 19
    // occurs once.
    const int rotated[20] = {0, 4, 8, 12, 16, 1, 5, 9, 13, 17, 2, 6, 10, 14, 18, 3, 7, 11, 15, 19};
    for (int u = 0; u < 20; ++u) {
        EXPECT_EQ(state->getValueRotate4X4(u), rotated[u]);
    }
}

TEST_F(GameConstTest, UiRootIsHandedOverOnce)
{
    GameConst* state = GameConst::shareConst();
    engine::Node* root = engine::Node::create();
    // This extra reference keeps the node alive after the pool is drained, so that its count can
    // still be read.
    root->retain();
    state->setLayoutUINode(root);
    EXPECT_EQ(root->getReferenceCount(), 3u);  // created, retained here, kept by the state
    EXPECT_EQ(state->getLayoutUINode(), root);
    // The first call gave the node away, so a second one finds nothing.
    EXPECT_EQ(state->getLayoutUINode(), nullptr);
    // After this the creation's reference and the state's are both gone, 3 down to 1, and only the
    // test's own is left to release.
    m_pool.drain();
    EXPECT_EQ(root->getReferenceCount(), 1u);
    root->release();
}

TEST_F(GameConstTest, MarksAndLevelUpSwitch)
{
    GameConst* state = GameConst::shareConst();
    engine::LogCapture log;
    state->showLevelUpBound(true);
    EXPECT_TRUE(state->isShowLevelUpBound());
    state->showLevelUpBound(false);
    EXPECT_TRUE(log.contains("m_bShowLevelUpMsgBound = 1\nm_bShowLevelUpMsgBound = 0\n"));
    state->setNewTaskMark(true);
    state->setNewRoleMark(true);
    state->setFirstPlayGame(false);
    // Each key is read with the opposite of the expected value as its default, so a key that was
    // never written would fail. The keys must be spelled exactly as they are stored.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("save_sign_task", false));
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("save_sign_role", false));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("fisrt", true));
    state->m_nAwardCoin = 5;
    state->m_nExpendDay = 3;
    state->clearCache();
    EXPECT_EQ(state->m_nAwardCoin + state->m_nExpendDay, 0);
}

} // namespace
