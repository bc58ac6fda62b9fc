// The mouse resting on the map: the button under it glows (only the topmost thing under the
// pointer, never one under a panel's shade), and after a moment the top bar's figures and a
// hero's stats explain themselves in a tip.
#include <gtest/gtest.h>

#include <string>

#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/shell/HoverTips.h"
#include "Classes/shell/VideoDialog.h"
#include "Classes/shell/PausePanel.h"
#include "engine/ui/Button.h"
#include "map/MapPanelFixture.h"

namespace {

class MapHoverTest : public MapPanelFixture {
protected:
    engine::ui::Button* button(const std::string& path) { return ui().findAs<engine::ui::Button>(path); }
    std::string tip() const { return map()->getTips()->shownText(); }
    // Rests the pointer on the widget until just before its tip is due, then one frame more.
    void restOn(const std::string& path)
    {
        ASSERT_TRUE(ui().find(path) != nullptr) << path;
        ui().hoverAt(ui().find(path)->getWorldCenter());
        ui().advanceFrames(HoverTips::kDelayFrames - 1);
        EXPECT_EQ(tip(), "") << "not at once: " << path;
        ui().advanceFrames(1);
    }
};

// The pointer lights the button it rests on and nothing else; pressed, a button shows its
// pressed picture instead; the pointer leaving the window lights nothing.
TEST_F(MapHoverTest, TheButtonUnderThePointerGlows)
{
    enterMap();
    const char* buttons[] = {MapUi::btn_role, MapUi::btn_task, MapUi::btn_talent, MapUi::btn_employ, MapUi::btn_pause,
                             MapUi::btn_option};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(passes(ui().hover(name)));
        EXPECT_TRUE(button(name)->isGlowing());
        for (const char* other : buttons) {
            if (other != name) {
                EXPECT_FALSE(button(other)->isHovered()) << other;
            }
        }
    }
    ASSERT_TRUE(passes(ui().press(MapUi::btn_option)));
    EXPECT_FALSE(button(MapUi::btn_option)->isGlowing()) << "pressed, not glowing";
    ASSERT_TRUE(passes(ui().release()));
    ui().leaveWindow();
    EXPECT_FALSE(button(MapUi::btn_option)->isHovered());
}

// Under a panel's shade or the pause panel, no button of the map lights up.
TEST_F(MapHoverTest, NothingGlowsUnderAShade)
{
    enterMap();
    tapAndSettle(MapUi::btn_role);
    EXPECT_FALSE(ui().hover(MapUi::btn_task)) << "the shade covers the menu buttons";
    EXPECT_FALSE(button(MapUi::btn_task)->isHovered());
    ASSERT_TRUE(passes(ui().hover(layout::path(MapUi::bound_role, MapUi::btn_close))));
    ASSERT_TRUE(passes(ui().tap(layout::path(MapUi::bound_role, MapUi::btn_close))));
    ui().advanceFrames(kPopupFrames);

    // The reward dialog's shade is no widget, and covers the pointer all the same.
    ASSERT_TRUE(passes(ui().tapItem(CodeWidgetNames::kGiftButton)));
    ASSERT_TRUE(map()->getVideoDialog()->isVisible());
    EXPECT_FALSE(ui().hover(MapUi::btn_task));
    EXPECT_FALSE(button(MapUi::btn_task)->isHovered());
    ASSERT_TRUE(passes(ui().pressBack()));
    ASSERT_FALSE(map()->getVideoDialog()->isVisible());

    ASSERT_TRUE(passes(ui().tap(MapUi::btn_pause)));
    EXPECT_FALSE(ui().hover(MapUi::btn_task));
    ASSERT_TRUE(passes(ui().hover(PausePanel::kResume)));
    EXPECT_TRUE(ui().findAs<engine::ui::Button>(PausePanel::kResume)->isGlowing());
}

// Each figure of the top bar explains itself after the pointer has rested on it a moment, with
// the figure as it stands; the tip goes when the pointer leaves, and none shows while a panel
// lies over the bar.
TEST_F(MapHoverTest, TheTopBarsFiguresExplainThemselves)
{
    enterMap();
    const struct {
        layout::WidgetName path;
        const char* says;
    } figures[] = {
        {MapUi::num_coin, "3000 coins"},     {MapUi::num_diamond, "30 diamonds"}, {MapUi::time_hour, "Day 1 of month 1"},
        {MapUi::time_year, "year 1700"},    {MapUi::pro_day, "a day passes"},    {MapUi::btn_month, "X1 or X2"},
        {MapUi::bound, "Level 1"},          {MapUi::sign, "Experience: 0%"},
    };
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.path.name);
        restOn(layout::path(MapUi::bound_top, figure.path));
        EXPECT_NE(tip().find(figure.says), std::string::npos) << tip();
        ui().hoverAt(engine::Vec2(480, 330));
        ui().advanceFrames(1);
        EXPECT_EQ(tip(), "") << "gone with the pointer";
    }
    tapAndSettle(MapUi::btn_role);
    ui().hoverAt(ui().find(layout::path(MapUi::bound_top, MapUi::num_coin))->getWorldCenter());
    ui().advanceFrames(HoverTips::kDelayFrames * 2);
    EXPECT_EQ(tip(), "") << "the panel's shade lies over the bar";
}

// In the roles panel the selected hero's stats explain themselves.
TEST_F(MapHoverTest, AHerosStatsExplainThemselves)
{
    enterMap();
    tapAndSettle(MapUi::btn_role);
    const struct {
        layout::WidgetName path;
        const char* says;
    } stats[] = {
        {MapUi::life_nums, "Hit points"},       {MapUi::attack_min_nums, "least damage"},
        {MapUi::attack_max_nums, "most damage"}, {MapUi::sign_attack, "Attack type"},
        {MapUi::sign_defense, "Defense type"},   {MapUi::sign_quality, "Quality"},
    };
    for (const auto& stat : stats) {
        SCOPED_TRACE(stat.path.name);
        restOn(layout::path(MapUi::bound_role, stat.path));
        EXPECT_NE(tip().find(stat.says), std::string::npos) << tip();
    }
}

} // namespace
