// What the automatic player reads off the formation board, and what its policy leaves stored after
// a month of play through the real game from a fresh install.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Classes/formation/BattleScene.h"
#include "Classes/heroes/HeroInfo.h"
#include "Classes/state/GameConst.h"
#include "FrameStep.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/ScreenReader.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "map/MapPanelFixture.h"
#include "support/GameFixture.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace BoardUi = layout::BattleScene;
namespace MapUi = layout::MapScene;

namespace {

constexpr int kLanes = 5;
constexpr int kColumns = 4;
constexpr int kDropInFrames = 30;

int battleValueOf(int packageId)
{
    if (packageId < 0) return 0;
    HeroInfo* hero = HeroInfo::create();
    hero->initVariable(packageId);
    return hero->getBattleValue();
}

class AutoPlayerTest : public GameFixture {
protected:
    void openLevelBoard(int levelId)
    {
        engine::UserDefault::getInstance()->setBoolForKey("save_teach_battle", false);
        engine::UserDefault::getInstance()->flush();
        execOnSave("UPDATE hero_war_quene SET hero_packageid = -1");
        boot();
        state()->m_nBattleType = 0;
        state()->m_nBattleLevelId = levelId;
        startAt(BattleScene::scene());
    }
};

// A list longer than its view has buttons only for the rows in sight: the reader scrolls it through
// to count every hero, and leaves it where it stood.
TEST_F(AutoPlayerTest, ReadsAListLongerThanItsViewWholeAndLeavesItWhereItStood)
{
    std::vector<std::array<int, 3>> rows;
    std::vector<int> roster(5, 0);
    for (int k = 0; k < 60; ++k) {
        rows.push_back({100 + k % 7, 1 + k / 7 % 5, 1 + k % 3});
        roster[static_cast<std::size_t>(k / 7 % 5)] += 1 + k % 3;
    }
    replaceRoster(rows);
    openLevelBoard(1060);
    auto* list = ui().findAs<engine::ui::ScrollView>("scroll_all");
    ASSERT_NE(list, nullptr);
    ASSERT_LT(list->getChildrenCount(), rows.size()) << "the list builds only what is in sight";
    list->getRowRecycler()->scrollToPercent(40.0f);
    const engine::Vec2 stood = list->getInnerContainer()->getPosition();
    const ScreenReader screen(ui());
    EXPECT_EQ(screen.rosterByQuality(), roster);
    EXPECT_EQ(list->getInnerContainer()->getPosition(), stood);
}

// Heroes are counted whether they wait in the list (a count of 3 is three heroes) or stand on the
// board; a slot shows its hero's battle value, and a locked one says so.
TEST_F(AutoPlayerTest, ReadsTheRosterAndTheSlotsOffTheBoard)
{
    replaceRoster({{100, 1, 3}, {101, 2, 2}, {106, 5, 1}});
    openLevelBoard(1050);  // column 3 is locked up to this city
    const ScreenReader screen(ui());
    const std::vector<int> roster = {3, 2, 0, 0, 1};
    EXPECT_EQ(screen.rosterByQuality(), roster) << "all in the list";
    std::vector<long> values = screen.slotValues();
    for (int slot = 0; slot < kLanes * kColumns; ++slot) {
        EXPECT_EQ(values[slot], slot % kColumns == 3 ? ScreenReader::kLockedSlot : 0) << "slot " << slot;
    }

    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_sort_auto)));
    ui().advanceFrames(kDropInFrames);
    EXPECT_EQ(screen.rosterByQuality(), roster) << "all six on the board";
    values = screen.slotValues();
    auto* board = dynamic_cast<BattleScene*>(runningScene()->getChildren().front());
    ASSERT_NE(board, nullptr);
    int placed = 0;
    for (int slot = 0; slot < kLanes * kColumns; ++slot) {
        if (slot % kColumns == 3) continue;
        const int package = board->board().packageAt(slot);
        placed += package >= 0 ? 1 : 0;
        EXPECT_EQ(values[slot], battleValueOf(package)) << "slot " << slot;
    }
    EXPECT_EQ(placed, 6);
}

class AutoPlayerOnTheMapTest : public MapPanelFixture {};

// The talent panel writes no word for the currency: the price's icon tells coins from diamonds.
TEST_F(AutoPlayerOnTheMapTest, TellsACoinPriceFromADiamondPrice)
{
    execOnSave("UPDATE talent_city_status SET status = 1 WHERE talent_city_id = 1");
    enterMap();
    tapAndSettle(MapUi::btn_talent);
    const ScreenReader screen(ui());
    const std::string icon = "bound_introduce/btn_unlock/sign_money";
    EXPECT_TRUE(screen.showsPicture(icon, "public/icon_coin.png")) << "the first talent costs coins";
    EXPECT_FALSE(screen.showsPicture(icon, "public/icon_diamond.png"));
    tapAndSettle(layout::path(MapUi::scroll_city, MapUi::city1));
    EXPECT_FALSE(screen.showsPicture(icon, "public/icon_coin.png")) << "the second costs diamonds";
    EXPECT_TRUE(screen.showsPicture(icon, "public/icon_diamond.png"));
}

// The first month from a fresh install: the player buys what talents its purse allows and fights
// with each lane's strongest hero nearest the enemy, the next behind it, as the remembered
// formation of its last battle shows.
TEST_F(AutoPlayerTest, AMonthOfPlayBuysTalentsAndPutsEachLanesStrongestInFront)
{
    boot();
    engine::NullRenderer nothingDrawn;
    engine::Director::getInstance()->setRenderer(&nothingDrawn);
    AutoPlayOptions options;
    options.months = 1;
    EXPECT_EQ(AutoPlayer(options, &FrameStep::run).run(), AutoPlayer::kFinished);

    RowMap bought = rowOfSave("SELECT count(*) AS n FROM talent_city_status WHERE status = 2");
    EXPECT_GE(DBHelper::toInt(bought, "n"), 1);
    int lanesWithSeveral = 0;
    for (int lane = 0; lane < kLanes; ++lane) {
        std::vector<int> frontToBack;
        for (int column = kColumns - 1; column >= 0; --column) {
            RowMap row = rowOfSave("SELECT hero_packageid AS p FROM hero_war_quene WHERE ids = " +
                                         std::to_string(lane * kColumns + column));
            const int package = DBHelper::toInt(row, "p");
            if (package >= 0) frontToBack.push_back(battleValueOf(package));
        }
        SCOPED_TRACE("lane " + std::to_string(lane));
        ASSERT_FALSE(frontToBack.empty());
        lanesWithSeveral += frontToBack.size() > 1 ? 1 : 0;
        EXPECT_TRUE(std::is_sorted(frontToBack.rbegin(), frontToBack.rend()));
    }
    EXPECT_GT(lanesWithSeveral, 0) << "a lane of one hero shows no order";
    engine::Director::getInstance()->setRenderer(&renderer());
}

// A limit of frames stops the player after exactly that many, wherever it is: the first limit
// falls in the middle of one of its steps (some frames before it would be done), the others
// in the front end.
TEST_F(AutoPlayerTest, StopsAfterTheFramesAskedFor)
{
    boot();
    engine::NullRenderer nothingDrawn;
    engine::Director::getInstance()->setRenderer(&nothingDrawn);
    for (const long limit : {829L, 1L, 37L}) {
        AutoPlayOptions options;
        options.frames = limit;
        long ran = 0;
        const int outcome = AutoPlayer(options, [&ran] {
                                ++ran;
                                return FrameStep::run();
                            }).run();
        EXPECT_EQ(outcome, AutoPlayer::kFinished) << limit << " frames";
        EXPECT_EQ(ran, limit);
    }
    engine::Director::getInstance()->setRenderer(&renderer());
}

struct PolicyCase {
    const char* name;
    AutoPlayOptions::Policy policy;
    int lanesWon;
};

class AutoPlayerPolicyTest : public AutoPlayerTest, public ::testing::WithParamInterface<PolicyCase> {};

// A board whose automatic formation wins two of the lanes by their sums (ours 43 37 37 25 22
// against 30 32 44 30 30): the strategist sets its lanes against the enemy's to win three, its
// weakest spent on the strongest, and starts; the first policy starts with the lanes as dealt.
TEST_P(AutoPlayerPolicyTest, TheLanesItStartsWith)
{
    replaceRoster({{100, 1, 2}, {101, 2, 2}, {102, 1, 3}, {105, 3, 1}, {106, 4, 1}, {103, 2, 2}, {104, 3, 2}});
    openLevelBoard(1020);
    const std::vector<long> theirs = ScreenReader(ui()).laneSums("enemyLine");
    ASSERT_EQ(theirs, (std::vector<long>{30, 32, 44, 30, 30}));
    AutoPlayOptions options;
    options.policy = GetParam().policy;
    options.frames = 900;
    ASSERT_EQ(AutoPlayer(options, &FrameStep::run).run(), AutoPlayer::kFinished);

    std::vector<long> ours(kLanes, 0);
    for (int slot = 0; slot < kLanes * kColumns; ++slot) {
        RowMap row = rowOfSave("SELECT hero_packageid AS p FROM hero_war_quene WHERE ids = " + std::to_string(slot));
        ours[static_cast<std::size_t>(slot / kColumns)] += battleValueOf(DBHelper::toInt(row, "p"));
    }
    int won = 0;
    for (int lane = 0; lane < kLanes; ++lane) won += ours[lane] > theirs[lane] ? 1 : 0;
    EXPECT_EQ(won, GetParam().lanesWon) << "the formation it started with";
    std::vector<long> sorted = ours;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<long>{22, 25, 37, 37, 43})) << "the same lanes, placed anew";
}

INSTANTIATE_TEST_SUITE_P(Policies, AutoPlayerPolicyTest,
                         ::testing::Values(PolicyCase{"Strategist", AutoPlayOptions::Policy::Strategist, 3},
                                           PolicyCase{"Classic", AutoPlayOptions::Policy::Classic, 2}),
                         [](const ::testing::TestParamInfo<PolicyCase>& policy) { return std::string(policy.param.name); });

} // namespace

