// Message cards and the map's one-panel-at-a-time rule: a card that comes and fades while a
// panel stays open leaves the map shut and the clock stopped until the panel closes, and the end
// picture lets the cards owed behind it come when it closes.
#include <gtest/gtest.h>

#include <string>

#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/state/GameConst.h"
#include "engine/base/UserDefault.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

class MapCardsOverPanelsTest : public MapPanelFixture {
protected:
    static constexpr int kCardFrames = 150;  // a card's fade in, stay and fade out, with room

    // The map's modal state as the player meets it: no clock, no buttons of the map.
    void expectShut(const char* when)
    {
        SCOPED_TRACE(when);
        EXPECT_FALSE(map()->isTimeRun());
        const int day = state()->getTimeDay(), progress = state()->getTimeLoadingPre();
        ui().advanceFrames(400);
        EXPECT_EQ(state()->getTimeDay(), day);
        EXPECT_EQ(state()->getTimeLoadingPre(), progress);
        EXPECT_FALSE(passes(ui().tap(MapUi::btn_role))) << "a second panel opens over the first";
        ui().advanceFrames(kPopupFrames);
        EXPECT_FALSE(ui().isShown(MapUi::bound_role));
    }
    void expectOpen(const char* when)
    {
        SCOPED_TRACE(when);
        EXPECT_TRUE(map()->isTimeRun());
        const int progress = state()->getTimeLoadingPre();
        ui().advanceFrames(30);
        EXPECT_NE(state()->getTimeLoadingPre(), progress);
        tapAndSettle(MapUi::btn_role);
        EXPECT_TRUE(ui().isShown(MapUi::bound_role));
    }
};

// The six days of a recruit site from day 28 of month 5 end the month, and the tax of month 6
// shows its card over the recruitment panel, which stays open.
TEST_F(MapCardsOverPanelsTest, ATaxCardFadingOverTheRecruitmentPanelLeavesTheMapShutUntilItCloses)
{
    engine::UserDefault::getInstance()->setIntegerForKey("time_day", 28);
    engine::UserDefault::getInstance()->setIntegerForKey("time_month", 5);
    engine::UserDefault::getInstance()->flush();
    enterMap();
    tapAndSettle(MapUi::btn_employ);
    const int coins = state()->getGameCoin();
    tapAndSettle(MapUi::select_0);
    ASSERT_EQ(state()->getTimeMonth(), 6);
    ASSERT_TRUE(cardShown()) << "the tax card";
    EXPECT_GT(state()->getGameCoin(), coins - 400) << "the tax is paid";
    ASSERT_TRUE(ui().isShown(MapUi::bound_employ1));
    ui().advanceFrames(kCardFrames);
    EXPECT_EQ(map()->getStatus(), MapScene::STATUS_IDLE) << "the card has faded";
    EXPECT_TRUE(ui().isShown(MapUi::bound_employ1));
    expectShut("the card faded, the panel is open");
    tapAndSettle(layout::path(MapUi::bound_employ1, MapUi::btn_close));
    expectOpen("the panel closed");
}

// A refusal that closes its panel opens the map with its card, and the card fading changes
// nothing of that.
TEST_F(MapCardsOverPanelsTest, ARefusalThatClosesItsPanelLeavesTheMapOpenUnderItsCard)
{
    engine::UserDefault::getInstance()->setIntegerForKey("coin", 100);
    engine::UserDefault::getInstance()->flush();
    enterMap();
    tapAndSettle(MapUi::btn_talent);
    tapAndSettle(layout::path(MapUi::scroll_city, MapUi::city0));
    tapAndSettle(MapUi::btn_unlock);
    ASSERT_TRUE(cardShown());
    EXPECT_FALSE(ui().isShown(MapUi::bound_talent));
    EXPECT_FALSE(map()->isPanelOpen());
    ui().advanceFrames(kCardFrames);
    expectOpen("the card faded");
}

// The final conquest can owe more than the end picture (a level reached in the same battle):
// what is owed comes once the picture is closed.
TEST_F(MapCardsOverPanelsTest, TheCardsOwedBehindTheEndPictureComeWhenItCloses)
{
    enterMap();
    state()->setGameEndPending(true);
    map()->callBackToPreStatus();
    ui().advanceFrames(1);
    ASSERT_TRUE(ui().isShown(CodeWidgetNames::kEndClose));
    state()->m_bLevelUpPending = true;
    ui().advanceFrames(kCardFrames);
    EXPECT_TRUE(state()->m_bLevelUpPending) << "nothing comes over the picture";
    EXPECT_FALSE(cardShown());
    ASSERT_TRUE(passes(ui().tap(CodeWidgetNames::kEndClose)));
    ui().advanceFrames(2);
    EXPECT_FALSE(state()->m_bLevelUpPending);
    EXPECT_TRUE(cardShown()) << "the level card follows the picture";
}

} // namespace
