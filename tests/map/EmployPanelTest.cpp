// Recruitment as a player meets it: the site choice from the map's recruitment button, the
// offers with their prices, hiring, the free re-roll, and what the save keeps.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Classes/data/DBHelper.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/map/EmployPanel.h"
#include "Classes/map/EmployPrice.h"
#include "Classes/map/RolePanel.h"
#include "Classes/state/GameConst.h"
#include "data/ReadFailure.h"
#include "Classes/shell/SoundPaths.h"
#include "data/StatementFailure.h"
#include "engine/ui/ScrollView.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

// Builds an offer from the values the price cases vary: quality, base price, and the coefficients
// of the coin, diamond and level parts.
EMPLOY_DETAIL_INFO detail(int quality, int price, float coe1, float coe2, float levelCoe)
{
    // The empty braces zero the fields not assigned below, so no case depends on leftover memory.
    EMPLOY_DETAIL_INFO d{};
    d.quality = quality;
    d.price = price;
    d.price_1_coe = coe1;
    d.price_2_coe = coe2;
    d.price_level_coe = levelCoe;
    return d;
}

// Both price functions run on every case, so an offer priced in one currency must also come out as
// 0 in the other. Qualities 1 to 3 here cost coins, 4 and 5 diamonds.
TEST(EmployPriceRule, CoinsTruncatedToTensBeforeTheTalentDiamondsByQualityAndLevel)
{
    // The talent flag goes to the coin price and the level to the diamond price. The quality 4
    // case sets the flag as well: its coin price must still be 0, and its 10 diamonds come from a
    // call that takes no flag.
    struct Case {
        EMPLOY_DETAIL_INFO offer;
        bool cheaper;
        int level, coins, diamonds;
    } const cases[] = {
        {detail(1, 1234, 1.0f, 0, 0), false, 1, 1230, 0},
        {detail(1, 1234, 1.0f, 0, 0), true, 1, 984, 0},       // 1230 * 0.8, not 1234 * 0.8
        {detail(2, 100, 1.0f, 0, 0), false, 1, 150, 0},       // quality coefficient 1.5
        {detail(3, 100, 1.1f, 0, 0), false, 1, 350, 0},       // 352 -> 350
        // (100 * 5.0 * 2 + 100 * 1 * 1) / 70 = 15.7 -> 15, * 0.7 = 10.5 -> 10
        {detail(4, 100, 1.0f, 2.0f, 1.0f), true, 1, 0, 10},
        // (100 * 8.0 * 2 + 100 * 3 * 1) / 70 = 27.1 -> 27, * 0.7 = 18.9 -> 18
        {detail(5, 100, 1.0f, 2.0f, 1.0f), false, 3, 0, 18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmployPrice::coinPrice(c.offer, c.cheaper), c.coins) << "quality " << c.offer.quality;
        EXPECT_EQ(EmployPrice::diamondPrice(c.offer, c.level), c.diamonds) << "quality " << c.offer.quality;
    }
}

// Drives the recruitment panel through its widgets and checks the result in the save, the purse
// and the labels. The helpers that write the save or the purse are called before enterMap(), so
// the map opens on the prepared state.
class EmployPanelTest : public MapPanelFixture {
protected:
    // Coins live in UserDefault, while the offers and the roster are tables of the SQLite save. A
    // hire therefore touches two stores, which is why the cut tests below check the purse
    // separately from the rows.
    static void setCoins(int coins)
    {
        engine::UserDefault::getInstance()->setIntegerForKey("coin", coins);
        engine::UserDefault::getInstance()->flush();
    }
    // Offers of this month at a site, as a save holds them.
    static void saveOffers(int site, const std::vector<std::pair<int, int>>& offers, int relist = -1)
    {
        // There is no WHERE clause, so the update relies on the offer record already being in the
        // table and changes nothing if it is not. A site of -1 means none is chosen this month.
        std::string sql = "UPDATE employ SET employ_flag = " + std::to_string(site) +
                          ", employ_relist = " + std::to_string(relist);
        // All five tabs are written, with -1 for those without an offer, so nothing remains from
        // earlier contents. For {{100, 1}}, tab 0 becomes hero 100 with quality 1 and tabs 1 to 4
        // become -1 in both columns. A sixth offer would be ignored.
        for (int i = 0; i < 5; ++i) {
            const bool offered = i < static_cast<int>(offers.size());
            sql += ", employ_tab" + std::to_string(i) + " = " + std::to_string(offered ? offers[i].first : -1);
            sql += ", employ_tab" + std::to_string(i) + "_quality = " + std::to_string(offered ? offers[i].second : -1);
        }
        execOnSave(sql + ";");
    }
    // In these tests index 0 is the talent for cheaper recruitment and index 1 the one for the
    // re-roll.
    static void unlockTalent(int index)
    {
        execOnSave("UPDATE talent_city_status SET status = 2 WHERE talent_city_id = " + std::to_string(index) + ";");
    }
    // Runs on whatever database is open at the moment; ownedOnSave() below opens the save around
    // it.
    static int owned(int heroId, int quality)
    {
        return DBHelper::GetSingleData("SELECT num FROM hero_package WHERE hero_id = " + std::to_string(heroId) +
                                       " AND quality = " + std::to_string(quality));
    }
    // Reads the stored count rather than the roster held in memory, so a hire that never reached
    // the save shows up as a difference. Tests compare it with a count taken earlier, because the
    // package may already hold that hero.
    static int ownedOnSave(int heroId, int quality)
    {
        DBHelper::OpenSaveDB();
        const int n = owned(heroId, quality);
        DBHelper::CloseDB();
        return n;
    }
    // Hidden tabs are skipped instead of giving empty names, so the size is the number of offers
    // still listed and the order is that of the tabs.
    std::vector<std::string> tabNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < 5; ++i) {
            if (ui().isShown("bound_employ1/tab" + std::to_string(i)))
                names.push_back(label("tab" + std::to_string(i) + "/fnt_tab" + std::to_string(i)));
        }
        return names;
    }
    // Dereferences without a check, so the map must be running before this is called.
    EmployPanel& panel() { return *map()->getEmployPanel(); }
};

// A hire cut short at any one of its writes, as by a kill there: after a restart the hero and the
// offer's removal are both stored or neither is, and the price is taken only for a stored hero.
// SQLite asks about an update once per column, so the cuts run past the offers' twelve columns to
// a hire that finishes.
class EmployPanelCutHireTest : public EmployPanelTest, public ::testing::WithParamInterface<int> {};

// The parameter is the number of the write that fails. The price is 1000 at quality 1 with
// coefficient 1.0, so a purse of 3000 must end at 2000 after a complete hire and stay at 3000
// after a cut one.
TEST_P(EmployPanelCutHireTest, LeavesTheHeroAndItsOfferTogetherAndChargesOnlyAStoredHero)
{
    // The second offer makes the removal visible: when hero 100 is hired, 102 moves up into tab 0.
    saveOffers(0, {{100, 1}, {102, 1}});
    enterMap("UPDATE hero_basic SET price = 1000, price_1_coe = 1.0 WHERE id = 100;");
    tapAndSettle(MapUi::btn_employ);
    const int before = ownedOnSave(100, 1);
    bool cut = false;
    {
        // The failure lives just for this block, so it covers the tap on the recruit button and
        // not the restart or the reads that follow. Whether it fired is noted while it still
        // exists.
        StatementFailure failure(GetParam());
        tapAndSettle(MapUi::btn_recruit);
        cut = StatementFailure::fired();
    }
    // Restarting discards what the game holds in memory, so the checks below see what was stored.
    restart();
    const bool hired = ownedOnSave(100, 1) == before + 1;
    const bool offerGone = DBHelper::getTableEmployDate().value().employ_tab0 == 102;
    EXPECT_EQ(hired, offerGone) << "write " << GetParam();
    // A cut at any write must undo the whole hire, and a run in which the failure did not fire
    // must complete it. Without this check, a hire that did nothing at all would still satisfy the
    // line above.
    EXPECT_EQ(hired, !cut) << "write " << GetParam();
    EXPECT_EQ(state()->getGameCoin(), hired ? 2000 : 3000)
        << "write " << GetParam();
}

// The upper bound is exclusive: writes 1 to 16 are tried.
INSTANTIATE_TEST_SUITE_P(EveryWrite, EmployPanelCutHireTest, ::testing::Range(1, 17));

// A site choice cut short at any one of its writes, as by a kill there: after a restart the fee
// is taken only for a site stored as chosen with its offers. The one update of the record asks
// about each of its twelve columns; the cuts run past them to a choice that finishes.
class EmployPanelCutSiteTest : public EmployPanelTest, public ::testing::WithParamInterface<int> {};

// Same method as the cut hire, applied to the choice of a site and its fee of 400 coins.
TEST_P(EmployPanelCutSiteTest, ChargesTheFeeOnlyForASiteStoredAsChosenWithItsOffers)
{
    enterMap();
    tapAndSettle(MapUi::btn_employ);
    // With no offers stored beforehand, offers found after the restart can come only from this
    // choice.
    ASSERT_EQ(DBHelper::getTableEmployDate().value().employ_tab0, -1);
    bool cut = false;
    {
        StatementFailure failure(GetParam());
        tapAndSettle(MapUi::select_0);
        cut = StatementFailure::fired();
    }
    restart();
    const TABLE_SAVE_EMPLOY saved = DBHelper::getTableEmployDate().value();
    const bool chosen = saved.employ_flag == 0;
    // Tab 4 is the last of the five, so a stored value there stands for a full set of offers.
    EXPECT_EQ(chosen, saved.employ_tab4 != -1) << "write " << GetParam();
    EXPECT_EQ(chosen, !cut) << "write " << GetParam();
    EXPECT_EQ(state()->getGameCoin(), chosen ? 3000 - 400 : 3000) << "write " << GetParam();
}

// Tries writes 1 to 15, the upper bound being exclusive.
INSTANTIATE_TEST_SUITE_P(EveryWrite, EmployPanelCutSiteTest, ::testing::Range(1, 16));

// The offers refused to the reads while the panel is used, as a second game on the same folder
// makes them: nothing is hired, nothing is charged and the stored offers are not overwritten.
TEST_F(EmployPanelTest, OffersThatCannotBeReadAreNeverHiredOrOverwritten)
{
    // The flag decides when reads of the offers start to fail: before the recruitment button is
    // tapped, or once the panel already shows them. The last field is the widget tapped while they
    // fail.
    struct Case {
        const char* what;
        bool refusedBeforeOpening;
        const char* tapped;
    } const cases[] = {
        {"a hire after the offers were shown", false, "btn_recruit"},
        {"the recruitment button", true, "btn_recruit"},
        {"a site chosen", true, "select_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // The cases refused from the start have no site chosen, the other has site 0. Heroes 100
        // and 102 are stored in both, so an overwrite can be noticed either way.
        saveOffers(c.refusedBeforeOpening ? -1 : 0, {{100, 1}, {102, 1}});
        enterMap();
        // Joins all package rows into one string, so a single comparison catches a hero added,
        // removed or counted differently.
        const RowMap rosterBefore = rowOfSave("SELECT group_concat(hero_id || ':' || quality || ':' || num) AS r FROM hero_package");
        {
            // Being optional, the refusal can begin at either of two moments and still end with
            // this block. The reads after the block must work again, or the stored offers could
            // not be checked.
            std::optional<ReadFailure> refusal;
            if (c.refusedBeforeOpening) {
                refusal.emplace("employ");
            }
            tapAndSettle("btn_employ");
            if (!refusal) {
                refusal.emplace("employ");
            }
            // With the reads refused, the panel may not show this widget at all; then there is
            // nothing to tap and the checks still hold.
            if (ui().isShown(c.tapped)) {
                tapAndSettle(c.tapped);
            }
            // Proves that the panel did try to read the offers; otherwise the case would pass
            // without testing anything.
            EXPECT_GT(ReadFailure::refused(), 0);
        }
        EXPECT_EQ(rowOfSave("SELECT group_concat(hero_id || ':' || quality || ':' || num) AS r FROM hero_package"),
                  rosterBefore);
        EXPECT_EQ(state()->getGameCoin(), 3000);
        const TABLE_SAVE_EMPLOY offers = DBHelper::getTableEmployDate().value();
        EXPECT_EQ(offers.employ_tab0, 100);
        EXPECT_EQ(offers.employ_tab1, 102);
    }
}

// Follows one price through the label, the purse, the coin display and the save: 1234 * 1.0 is cut
// to 1230, and 3000 - 1230 leaves 1770.
TEST_F(EmployPanelTest, ACoinPriceOf1234IsShownAndChargedAs1230)
{
    saveOffers(0, {{100, 1}, {102, 1}});
    enterMap("UPDATE hero_basic SET price = 1234, price_1_coe = 1.0 WHERE id = 100;");
    tapAndSettle(MapUi::btn_employ);
    ASSERT_TRUE(ui().isShown(MapUi::bound_employ1));
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"page", "employ"}));
    EXPECT_EQ(label(layout::path(MapUi::bound_fnt, MapUi::fnt_name)), "Footman");
    EXPECT_EQ(label(layout::path(MapUi::bound_fnt, MapUi::fnt_quality)), "Ordinary");
    EXPECT_EQ(label(layout::path(MapUi::btn_recruit, MapUi::nums_recruit)), "1230");
    const int before = ownedOnSave(100, 1);
    tapAndSettle(MapUi::btn_recruit);
    EXPECT_EQ(state()->getGameCoin(), 3000 - 1230);
    EXPECT_EQ(label(layout::path(MapUi::bound_top, MapUi::num_coin)), std::to_string(3000 - 1230));
    EXPECT_EQ(ownedOnSave(100, 1), before + 1);
    EXPECT_EQ(trackedEvents().back(),
              (std::pair<std::string, std::string>{"employ_hero", "hero_id = 100,hero_quality = 1"}));
    EXPECT_EQ(tabNames(), std::vector<std::string>{"Archer"}) << "the hired offer leaves, the next moves up";
    EXPECT_TRUE(state()->isNewRoleMark());
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::btn_role, MapUi::sign2)));
}

// The order shows in the number: 1234 is first cut to 1230, and 1230 * 0.8 gives 984. Taking the
// fifth first would give 987.2, which cut to tens is 980.
TEST_F(EmployPanelTest, TheCheaperRecruitmentTalentTakesItsFifthAfterTheTruncation)
{
    unlockTalent(0);
    saveOffers(0, {{100, 1}});
    enterMap("UPDATE hero_basic SET price = 1234, price_1_coe = 1.0 WHERE id = 100;");
    tapAndSettle(MapUi::btn_employ);
    EXPECT_EQ(label(layout::path(MapUi::btn_recruit, MapUi::nums_recruit)), "984");
    tapAndSettle(MapUi::btn_recruit);
    EXPECT_EQ(state()->getGameCoin(), 3000 - 984);
}

// Hero 100 at quality 4 costs (100 * 5.0 * 2 + 100) / 70 = 15.7, so 15, and 15 * 0.7 = 10.5, so
// 10. Tapping the second tab must switch both the quality name and the price to hero 102.
TEST_F(EmployPanelTest, QualitiesFourAndFiveCostDiamondsByTheFormula)
{
    saveOffers(0, {{100, 4}, {102, 5}});
    enterMap("UPDATE hero_basic SET price = 100, price_2_coe = 2.0, price_level_coe = 1.0 WHERE id IN (100, 102);");
    tapAndSettle(MapUi::btn_employ);
    EXPECT_EQ(label(layout::path(MapUi::bound_fnt, MapUi::fnt_quality)), "Epics");
    EXPECT_EQ(label(layout::path(MapUi::btn_recruit, MapUi::nums_recruit)), "10");
    EXPECT_EQ(panel().getCoinPrice(), 0);
    ASSERT_TRUE(passes(ui().tap(layout::path(MapUi::bound_employ1, MapUi::tab1))));
    EXPECT_EQ(label(layout::path(MapUi::bound_fnt, MapUi::fnt_quality)), "Legends");
    EXPECT_EQ(label(layout::path(MapUi::btn_recruit, MapUi::nums_recruit)), "16");  // (1600 + 100) / 70 = 24, * 0.7 = 16.8
    tapAndSettle(MapUi::btn_recruit);
    // The hire pays 16 of the 30 starting diamonds and leaves the coins alone.
    EXPECT_EQ(state()->getGameDiamond(), 30 - 16);
    EXPECT_EQ(state()->getGameCoin(), 3000);
}

TEST_F(EmployPanelTest, AFeeThePlayerCannotPayShowsTheCardClosesTheChoiceAndLeavesTheMapActive)
{
    // One coin less than the fee of 400, the closest purse that must be refused.
    setCoins(399);
    enterMap();
    tapAndSettle(MapUi::btn_employ);
    ASSERT_TRUE(ui().isShown(MapUi::bound_employ0));
    EXPECT_FALSE(map()->isTimeRun());
    tapAndSettle(MapUi::select_0);
    EXPECT_TRUE(cardShown());
    EXPECT_FALSE(ui().isShown(MapUi::bound_employ0));
    EXPECT_FALSE(ui().isShown(MapUi::bound_employ1));
    EXPECT_FALSE(ui().isShown(MapUi::panel_back));
    EXPECT_EQ(state()->getGameCoin(), 399);
    EXPECT_EQ(DBHelper::getEmployFlag().value(), -1);
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"msg", "coin_noenough"}));
    // Game time, stopped since the choice opened, is expected to run again once the card is gone.
    // The tap on the role button then shows that nothing still covers the map.
    ui().advanceFrames(150);  // the card fades out
    EXPECT_TRUE(map()->isTimeRun());
    EXPECT_TRUE(passes(ui().tap(MapUi::btn_role)));
}

// The locked site comes first because it must leave the choice open; the same open choice is then
// used for site 0.
TEST_F(EmployPanelTest, ALockedSiteOnlySoundsAndAnOpenOneCostsItsFeeAndSixDays)
{
    enterMap();
    tapAndSettle(MapUi::btn_employ);
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::select_1, MapUi::img_lock)));
    tapAndSettle(MapUi::select_1);
    EXPECT_EQ(effectsPlayed().back(), SoundPaths::kTouchNone);
    EXPECT_TRUE(ui().isShown(MapUi::bound_employ0));
    const int day = state()->getTimeDay();
    tapAndSettle(MapUi::select_0);
    EXPECT_TRUE(ui().isShown(MapUi::bound_employ1));
    EXPECT_FALSE(ui().isShown(MapUi::bound_employ0));
    EXPECT_EQ(state()->getGameCoin(), 3000 - 400);
    EXPECT_EQ(state()->getTimeDay(), day + 6);
    EXPECT_EQ(DBHelper::getEmployFlag().value(), 0);
    EXPECT_EQ(label(layout::path(MapUi::bound_title, MapUi::fnt_title)), "ACADEMY");
    EXPECT_EQ(tabNames().size(), 5u);
    // The names belong to heroes 100 and 102, the two types this site is expected to offer here.
    // An offer may repeat, so the test does not ask for both names.
    for (const std::string& name : tabNames()) {
        EXPECT_TRUE(name == "Footman" || name == "Archer") << name;
    }
}

// Six days of the fee from day 28 end the month: the save forgets the site while the panel
// stays open. Every hire takes the first offer still there, each offer is paid and hired once,
// and with none left "recruit" is gone. The re-roll stays off without a site.
TEST_F(EmployPanelTest, AfterTheFeeEndsTheMonthEveryOfferIsHiredOnceAndTheReRollStaysOff)
{
    unlockTalent(1);
    setCoins(20000);
    enterMap("UPDATE hero_basic SET price = 100, price_1_coe = 1.0 WHERE id IN (100, 102);");
    // From day 1 this reaches day 28, so the six days of the fee run past day 30 into the next
    // month.
    state()->expendDay(27);
    ASSERT_EQ(state()->getTimeDay(), 28);
    const int month = state()->getTimeMonth();
    tapAndSettle(MapUi::btn_employ);
    tapAndSettle(MapUi::select_0);
    ASSERT_EQ(DBHelper::getEmployFlag().value(), -1) << "the month ended inside the fee's six days";
    ASSERT_EQ(state()->getTimeMonth(), month + 1);
    const TABLE_SAVE_EMPLOY offers = DBHelper::getTableEmployDate().value();
    // Copied before the first hire, because each hire moves the remaining offers up and the stored
    // tabs no longer match the original order.
    const std::pair<int, int> listed[5] = {{offers.employ_tab0, offers.employ_tab0_quality},
                                           {offers.employ_tab1, offers.employ_tab1_quality},
                                           {offers.employ_tab2, offers.employ_tab2_quality},
                                           {offers.employ_tab3, offers.employ_tab3_quality},
                                           {offers.employ_tab4, offers.employ_tab4_quality}};
    EXPECT_FALSE(ui().isShown(MapUi::btn_enlist)) << "no re-roll without a site";

    int coins = state()->getGameCoin();
    for (int hire = 0; hire < 5; ++hire) {
        const auto [heroId, quality] = listed[hire];
        // Counted again in each round, since two of the five offers can be the same hero and
        // quality.
        const int before = ownedOnSave(heroId, quality);
        // Read before the tap: afterwards the panel has moved on to the next offer and would give
        // that one's price.
        const int price = panel().getCoinPrice();
        ASSERT_TRUE(passes(ui().tap(MapUi::btn_recruit))) << "hire " << hire;
        ui().advanceFrames(2);
        EXPECT_EQ(ownedOnSave(heroId, quality), before + 1) << "hire " << hire;
        coins -= price;
        EXPECT_EQ(state()->getGameCoin(), coins) << "hire " << hire;
        EXPECT_FALSE(ui().isShown(MapUi::btn_enlist));
    }
    EXPECT_FALSE(ui().isShown(MapUi::btn_recruit));
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::panel_message, MapUi::fnt_msg)));
    EXPECT_EQ(label(layout::path(MapUi::panel_message, MapUi::fnt_msg)), " You've recruited all units for now!");
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_relist, -1) << "the new month's re-roll is kept";
    EXPECT_EQ(DBHelper::getEmployFlag().value(), -1);
}

TEST_F(EmployPanelTest, WithItsTalentTheReRollWorksOnceAMonth)
{
    unlockTalent(1);
    enterMap();
    tapAndSettle(MapUi::btn_employ);
    tapAndSettle(MapUi::select_0);
    ASSERT_TRUE(ui().isShown(MapUi::btn_enlist));
    tapAndSettle(MapUi::btn_enlist);
    // The re-roll is marked as used while the site stays chosen, so five new offers appear without
    // the button.
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_relist, 1);
    EXPECT_EQ(DBHelper::getEmployFlag().value(), 0);
    EXPECT_EQ(tabNames().size(), 5u);
    EXPECT_FALSE(ui().isShown(MapUi::btn_enlist));
    tapAndSettle(layout::path(MapUi::bound_employ1, MapUi::btn_close));

    // Thirty days always cross one month's end here, which clears both the chosen site and the
    // used re-roll. The button can therefore return after the next choice.
    state()->expendDay(30);  // the next month
    tapAndSettle(MapUi::btn_employ);
    ASSERT_TRUE(ui().isShown(MapUi::bound_employ0)) << "a new month, a new site";
    tapAndSettle(MapUi::select_0);
    EXPECT_TRUE(ui().isShown(MapUi::btn_enlist));
}

// The counterpart of the test above: the same steps without unlockTalent(1) must not show the
// button.
TEST_F(EmployPanelTest, WithoutTheTalentThereIsNoReRoll)
{
    enterMap();
    tapAndSettle(MapUi::btn_employ);
    tapAndSettle(MapUi::select_0);
    EXPECT_FALSE(ui().isShown(MapUi::btn_enlist));
}

// Leaves the map, restarts and opens the panel again. It must go straight to the offers, without a
// second site choice, and list the same names in the same order.
TEST_F(EmployPanelTest, TheOffersSurviveARestart)
{
    enterMap();
    tapAndSettle(MapUi::btn_employ);
    tapAndSettle(MapUi::select_0);
    const std::vector<std::string> before = tabNames();
    ASSERT_EQ(before.size(), 5u);
    tapAndSettle(layout::path(MapUi::bound_employ1, MapUi::btn_close));

    restart();
    startAt([] { return MapScene::scene(); });
    ui().advanceFrames(2);
    tapAndSettle(MapUi::btn_employ);
    ASSERT_TRUE(ui().isShown(MapUi::bound_employ1)) << "the site of this month is remembered";
    EXPECT_EQ(tabNames(), before);
    EXPECT_EQ(panel().getCurrentSite(), 0);
}

// The list grows by one button because hero 102 at quality 3 is a new entry in the roster; a
// further copy of a listed hero would raise its count instead.
TEST_F(EmployPanelTest, AHireShowsInTheRoleList)
{
    saveOffers(0, {{102, 3}});
    enterMap();
    const std::size_t heroes = HeroManager::shareManager()->getArrayAllHeroes().size();
    tapAndSettle(MapUi::btn_employ);
    tapAndSettle(MapUi::btn_recruit);
    tapAndSettle(layout::path(MapUi::bound_employ1, MapUi::btn_close));
    tapAndSettle(MapUi::btn_role);
    EXPECT_EQ(map()->getRolePanel()->getList(0)->getChildren().size(), heroes + 1);
}

} // namespace

namespace {

// A hero type won while a site is chosen this month joins that site's offers at once.
TEST_F(EmployPanelTest, AHeroGainedWhileASiteIsChosenReListsItsOffers)
{
    // Hero 106 is a type this site is not expected to offer, so a single tab left unchanged would
    // fail the loop below.
    saveOffers(0, {{106, 5}, {106, 5}, {106, 5}, {106, 5}, {106, 5}});
    boot();
    // Set after boot() and before the map opens, since entering the map is what acts on the
    // pending hero.
    state()->m_bNewHeroPending = true;
    enterMap();
    EXPECT_TRUE(cardShown());
    const TABLE_SAVE_EMPLOY offers = DBHelper::getTableEmployDate().value();
    EXPECT_EQ(offers.employ_flag, 0);
    for (int heroId : {offers.employ_tab0, offers.employ_tab1, offers.employ_tab2, offers.employ_tab3, offers.employ_tab4}) {
        EXPECT_TRUE(heroId == 100 || heroId == 102) << heroId;
    }
}

// The same pending hero with the site at -1: hero 106 must still be in tab 0, so nothing was
// listed anew.
TEST_F(EmployPanelTest, AHeroGainedWithNoSiteChosenLeavesTheOffers)
{
    saveOffers(-1, {{106, 5}});
    boot();
    state()->m_bNewHeroPending = true;
    enterMap();
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_tab0, 106);
    EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_flag, -1);
}

// The sign on the button and the mark in the game state must both go, or the sign could return
// when the map is next opened.
TEST_F(EmployPanelTest, OpeningTheSiteChoiceClearsTheRecruitmentSign)
{
    state()->setNewEmployMark(true);
    enterMap();
    ASSERT_TRUE(ui().isShown(layout::path(MapUi::btn_employ, MapUi::sign2)));
    tapAndSettle(MapUi::btn_employ);
    EXPECT_FALSE(ui().isShown(layout::path(MapUi::btn_employ, MapUi::sign2)));
    EXPECT_FALSE(state()->isNewEmployMark());
}

} // namespace

namespace {

// A price the purse cannot pay: the card of the currency that is short, the panel closed, the
// map active, and nothing hired or paid.
TEST_F(EmployPanelTest, AnOfferThePurseCannotPayShowsItsCardAndHiresNothing)
{
    // Quality 1 costs 1000 coins against a purse of 50. Quality 5 costs at least 8000 / 70 = 114,
    // * 0.7 = 79 diamonds before any level part, more than the 30 at the start; its 3000 coins
    // must not help.
    struct Case {
        int quality, coins;
        const char* event;
    } const cases[] = {{1, 50, "coin_noenough"}, {5, 3000, "diamond_noenough"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        saveOffers(0, {{102, c.quality}});
        setCoins(c.coins);
        // The offers and the purse are written first, so the restarted game begins with them and
        // keeps nothing from the previous case.
        restart();
        enterMap("UPDATE hero_basic SET price = 1000, price_1_coe = 1.0, price_2_coe = 1.0 WHERE id = 102;");
        const int diamonds = state()->getGameDiamond(), before = ownedOnSave(102, c.quality);
        tapAndSettle(MapUi::btn_employ);
        tapAndSettle(MapUi::btn_recruit);
        EXPECT_TRUE(cardShown());
        EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"msg", c.event}));
        EXPECT_FALSE(ui().isShown(MapUi::bound_employ1));
        EXPECT_FALSE(ui().isShown(MapUi::panel_back));
        EXPECT_EQ(state()->getGameCoin(), c.coins);
        EXPECT_EQ(state()->getGameDiamond(), diamonds);
        EXPECT_EQ(ownedOnSave(102, c.quality), before);
        // The refused offer stays in its tab, so it can still be hired later.
        EXPECT_EQ(DBHelper::getTableEmployDate().value().employ_tab0, 102);
    }
}

} // namespace
