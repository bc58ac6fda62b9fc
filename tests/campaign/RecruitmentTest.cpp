// The rules of recruitment without the panel: what each site rolls, the hire as one stored step,
// the free re-roll, and the choice of a site with its fee, offers and days.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "Classes/campaign/RecruitSiteChoice.h"
#include "Classes/campaign/Recruitment.h"
#include "Classes/state/GameConst.h"
#include "data/StatementFailure.h"
#include "engine/base/LogCapture.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"
#include "support/ShippedDataFixture.h"

namespace {

using RecruitmentTest = ShippedDataFixture;

// Asks for the instance on each call, so the tests hold no pointer to it across a restart().
GameConst* state() { return GameConst::shareConst(); }

// Reads the hero of each tab in tab order, so a test can compare a whole roll at once. A tab
// without an offer gives -1: the record left by the hire test below reads as {100, 100, -1, -1,
// -1}.
std::vector<int> typesOf(const TABLE_SAVE_EMPLOY& record)
{
    std::vector<int> types;
    for (int tab = 0; tab < Recruitment::kOffers; ++tab) types.push_back(Recruitment::heroOf(record, tab));
    return types;
}

// Opens and closes the save by itself, so callers need no connection of their own. A hero and
// quality without a row reads as 0, since GetSingleData answers 0 when the query yields nothing;
// the refused hire below relies on that.
int owned(int heroId, int quality)
{
    DBHelper::OpenSaveDB();
    const int n = DBHelper::GetSingleData("SELECT num FROM hero_package WHERE hero_id = " + std::to_string(heroId) +
                                          " AND quality = " + std::to_string(quality));
    DBHelper::CloseDB();
    return n;
}

// Over many rolls, a site offers only the types its table names for the heroes unlocked, each
// roll packed in its fixed pattern, at qualities 1 to 3 (1 to 5 once the marker is unlocked).
TEST_F(RecruitmentTest, EachSiteRollsTheTypesOfItsUnlockedHeroes)
{
    struct Case {
        int site;
        std::vector<int> unlocked;           // hero types 101..106 unlocked besides 100 and 102
        bool allQualities;
        std::set<std::vector<int>> patterns;  // every roll is one of these; all of them come
    } const cases[] = {
        {0, {}, false, {{100, 100, 100, 102, 102}, {100, 100, 102, 102, 102}}},
        {1, {101}, false, {{101, 101, 101, 101, 101}}},
        {1, {101, 103}, true, {{101, 101, 101, 103, 103}, {101, 101, 103, 103, 103}}},
        {2, {104}, false, {{104, 104, 104, 104, 104}}},
        {2, {104, 105}, false, {{104, 104, 105, 105, 104}, {104, 104, 105, 105, 105}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("site " + std::to_string(c.site));
        GameConst* s = state();
        // The cases share one game state, so the flags of 101 to 106 are set back first with 102
        // alone left open. Otherwise 101 and 103 from the third case would still be unlocked in
        // the later ones. Index 0, which is type 100, is not touched.
        for (int i = 1; i < 7; ++i) s->m_bHeroUnlock[i] = i == 2;
        for (int hero : c.unlocked) s->m_bHeroUnlock[hero - 100] = true;
        s->m_bQualityUnlock = c.allQualities;
        std::set<std::vector<int>> seen;
        std::set<int> qualities;
        // The comparison after the loop wants every listed pattern to turn up, not just no foreign
        // one, so the number of rolls must be large enough that a pattern is practically never
        // missed. With two equally likely patterns, 60 rolls would miss one about once in 2^59
        // runs.
        for (int roll = 0; roll < 60; ++roll) {
            const TABLE_SAVE_EMPLOY record = Recruitment::drawOffers(c.site, DBHelper::getTableEmployDate().value());
            EXPECT_EQ(record.employ_flag, c.site);
            seen.insert(typesOf(record));
            for (int tab = 0; tab < Recruitment::kOffers; ++tab) qualities.insert(Recruitment::qualityOf(record, tab));
        }
        EXPECT_EQ(seen, c.patterns);
        // The set is ordered, so its first and last elements are the lowest and highest quality
        // among the 300 offers of the case. Checking both ends shows the range is used in full and
        // not exceeded.
        EXPECT_EQ(*qualities.begin(), 1);
        EXPECT_EQ(*qualities.rbegin(), c.allQualities ? 5 : 3);
    }
}

TEST_F(RecruitmentTest, TheThirdSiteWithEveryTypeOffersOneOfEachThenTwoDrawn)
{
    // Adds 104 to 106, the three types the third site (index 2) draws from.
    for (int i = 4; i < 7; ++i) state()->m_bHeroUnlock[i] = true;
    for (int roll = 0; roll < 30; ++roll) {
        const std::vector<int> types = typesOf(Recruitment::drawOffers(2, DBHelper::getTableEmployDate().value()));
        // The first three tabs are fixed in this order, while the last two are drawn and may
        // repeat each other, so they are checked only against the range.
        EXPECT_EQ(std::vector<int>(types.begin(), types.begin() + 3), (std::vector<int>{104, 105, 106}));
        for (int tab = 3; tab < 5; ++tab) EXPECT_TRUE(types[tab] >= 104 && types[tab] <= 106) << types[tab];
    }
}

// The largest draw takes the last choice of every offer roll: the second set of a site, the
// last type of the tavern and the best quality.
TEST_F(RecruitmentTest, TheLargestDrawOffersTheLastChoiceOfEveryRoll)
{
    const struct {
        int site;
        int unlocked;  // the hero type unlocked on top of the starting ones, or -1
        bool bestQualities;
        std::array<int, 5> types;
        int quality;
    } cases[] = {
        {0, -1, false, {100, 100, 102, 102, 102}, 3},
        {1, 103, true, {101, 101, 103, 103, 103}, 5},
        {2, 105, false, {104, 104, 105, 105, 105}, 3},
        {2, 106, true, {104, 105, 106, 106, 106}, 5},
    };
    // Lives until the end of the test, so it governs the draws of all the cases. Each expected row
    // is then a single exact result instead of a set of possible ones.
    const engine::Random::FixedDraws largest(engine::Random::kLargestDraw);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "site " << c.site << " with " << c.unlocked);
        // Unlocks the listed types up to the one named: -1 opens none, 105 opens 103 and 105 but
        // leaves 106 shut, and 106 opens all three. Types 101 and 104 are not set here, although
        // the rows of their sites expect them.
        for (int heroId : {103, 105, 106}) state()->m_bHeroUnlock[heroId - 100] = heroId <= c.unlocked;
        state()->m_bQualityUnlock = c.bestQualities;
        TABLE_SAVE_EMPLOY stored{};
        ASSERT_TRUE(Recruitment::listOffers(c.site, stored));
        // The offers are read back from the save instead of from the record listOffers filled, so
        // the checks also cover the storing.
        const TABLE_SAVE_EMPLOY offers = DBHelper::getTableEmployDate().value();
        // Names the columns one by one, so the result does not depend on heroOf and qualityOf
        // picking the right tab.
        EXPECT_EQ((std::array<int, 5>{offers.employ_tab0, offers.employ_tab1, offers.employ_tab2, offers.employ_tab3,
                                      offers.employ_tab4}),
                  c.types);
        for (int quality : {offers.employ_tab0_quality, offers.employ_tab1_quality, offers.employ_tab2_quality,
                            offers.employ_tab3_quality, offers.employ_tab4_quality}) {
            EXPECT_EQ(quality, c.quality);
        }
    }
}

TEST_F(RecruitmentTest, AHireStoresTheHeroTakesTheOfferOffAndChargesItsPrice)
{
    // After the first three fields come five pairs of hero and quality, and a pair of -1 is an
    // empty offer. Stored here are 100 at quality 1, 102 at quality 2 and 100 at quality 3.
    DBHelper::saveTableEmployDate({1, -1, 0, 100, 1, 102, 2, 100, 3, -1, -1, -1, -1});
    const int before = owned(102, 2);
    TABLE_SAVE_EMPLOY remaining{};
    // Hires tab 1. The price is given as coins, then diamonds, so 3000 coins become 2700.
    EXPECT_EQ(Recruitment::hire(1, 102, 2, {300, 0}, remaining), Recruitment::Hire::HIRED);
    EXPECT_EQ(owned(102, 2), before + 1);
    // The offers behind the hired one move up: {100, 102, 100} without tab 1 becomes {100, 100},
    // with -1 at the end. A tab number held from before the hire may therefore point at another
    // offer afterwards.
    EXPECT_EQ(typesOf(DBHelper::getTableEmployDate().value()), (std::vector<int>{100, 100, -1, -1, -1}));
    EXPECT_EQ(typesOf(remaining), typesOf(DBHelper::getTableEmployDate().value()));
    EXPECT_EQ(state()->getGameCoin(), 2700);
    // Repeats the coin check after a restart, so the charge must have been kept and not just
    // applied in memory.
    restart();
    EXPECT_EQ(state()->getGameCoin(), 2700);
}

TEST_F(RecruitmentTest, AHireThePurseOrTheSaveRefusesChangesNothing)
{
    DBHelper::saveTableEmployDate({1, -1, 0, 100, 4, 102, 1, -1, -1, -1, -1, -1, -1});
    TABLE_SAVE_EMPLOY remaining{};
    // The purse holds 3000 coins and 30 diamonds, so each of these two prices is exactly one too
    // high.
    EXPECT_EQ(Recruitment::hire(0, 100, 4, {0, 31}, remaining), Recruitment::Hire::NO_DIAMONDS);
    EXPECT_EQ(Recruitment::hire(1, 102, 1, {3001, 0}, remaining), Recruitment::Hire::NO_COINS);
    engine::LogCapture log;
    {
        // The price of 12 diamonds can be paid, so this refusal comes from the save. The braces
        // end the failure before the checks below query the save again.
        StatementFailure failure(3);
        EXPECT_EQ(Recruitment::hire(0, 100, 4, {0, 12}, remaining), Recruitment::Hire::NOT_STORED);
    }
    EXPECT_EQ(state()->getGameDiamond(), 30);
    EXPECT_EQ(typesOf(DBHelper::getTableEmployDate().value())[0], 100);
    EXPECT_EQ(owned(100, 4), 0);
}

TEST_F(RecruitmentTest, TheReRollIsOnceAMonthWithItsTalentAndStoredWithItsMarker)
{
    TABLE_SAVE_EMPLOY record{1, -1, 1, 101, 1, -1, -1, -1, -1, -1, -1, -1, -1};
    execOnSave("UPDATE talent_city_status SET status = 0 WHERE talent_city_id = 1");
    // execOnSave changes the file alone. The restart makes the game read the talent's new status,
    // so it must come before canReList is asked.
    restart();
    EXPECT_FALSE(Recruitment::canReList(record)) << "not without the talent";
    execOnSave("UPDATE talent_city_status SET status = 2 WHERE talent_city_id = 1");
    restart();
    EXPECT_TRUE(Recruitment::canReList(record));
    TABLE_SAVE_EMPLOY noSite = record;
    noSite.employ_flag = -1;
    EXPECT_FALSE(Recruitment::canReList(noSite)) << "not before a site is chosen";
    // With 101 unlocked and 103 still locked, this site has a single type to draw. The new offers
    // are then known exactly without fixing the random numbers.
    state()->m_bHeroUnlock[1] = true;
    ASSERT_TRUE(Recruitment::reList(record));
    // The marker goes from -1 to 1 in the caller's record as well as in the save, and that closes
    // the re-roll.
    EXPECT_EQ(record.employ_relist, 1);
    EXPECT_FALSE(Recruitment::canReList(record));
    const TABLE_SAVE_EMPLOY stored = DBHelper::getTableEmployDate().value();
    EXPECT_EQ(stored.employ_relist, 1);
    EXPECT_EQ(typesOf(stored), (std::vector<int>{101, 101, 101, 101, 101}));
}

TEST_F(RecruitmentTest, ASiteChoiceTakesItsFeeStoresItsOffersAndLetsSixDaysPass)
{
    std::vector<int> shown;
    // The callback runs in the middle of choose, so its checks see the state between the steps:
    // 400 coins already gone from 3000, and still day 1. The six days are added after it returns,
    // giving day 7.
    const RecruitSiteChoice::Outcome outcome = RecruitSiteChoice::choose(0, [&](const TABLE_SAVE_EMPLOY& offers) {
        shown = typesOf(offers);
        EXPECT_EQ(state()->getGameCoin(), 2600) << "the fee is taken before the offers are shown";
        EXPECT_EQ(state()->getTimeDay(), 1) << "the days pass after";
    });
    EXPECT_EQ(outcome, RecruitSiteChoice::Outcome::CHOSEN);
    restart();
    const TABLE_SAVE_EMPLOY stored = DBHelper::getTableEmployDate().value();
    EXPECT_EQ(stored.employ_flag, 0);
    EXPECT_EQ(typesOf(stored), shown);
    EXPECT_EQ(state()->getGameCoin(), 2600);
    EXPECT_EQ(state()->getTimeDay(), 7);
}

TEST_F(RecruitmentTest, ASiteTheCoinsCannotPayShowsNothingAndChangesNothing)
{
    // The purse is loaded from the settings at a restart, so the value has to be written and
    // flushed before it.
    engine::UserDefault::getInstance()->setIntegerForKey("coin", 599);
    engine::UserDefault::getInstance()->flush();
    restart();
    bool shown = false;
    EXPECT_EQ(RecruitSiteChoice::choose(2, [&](const TABLE_SAVE_EMPLOY&) { shown = true; }),
              RecruitSiteChoice::Outcome::NO_COINS);
    EXPECT_FALSE(shown);
    EXPECT_EQ(state()->getGameCoin(), 599);
    // A flag of -1 means no site has been chosen, so the month's choice is still open after the
    // refusal.
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_flag, -1);
    EXPECT_EQ(state()->getTimeDay(), 1);
}

} // namespace
