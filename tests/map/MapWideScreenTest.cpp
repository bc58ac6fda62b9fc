// On a 16:9 screen (the design height is 540) the map keeps its 960 x 720 layout, shrunk to the
// screen's height: every button the player needs lies on the screen and works.
#include <gtest/gtest.h>

#include <string>

#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/shell/VideoDialog.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "support/PictureChecks.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

class MapWideScreenTest : public MapPanelFixture {
protected:
    void SetUp() override
    {
        MapPanelFixture::SetUp();
        boot(1280, 720);
        ASSERT_EQ(state()->m_nDesignHeight, 540);
        enterMap();
    }
};

TEST_F(MapWideScreenTest, EveryButtonOfTheMapAndItsPanelsCanBeTapped)
{
    keepScreenshot(renderer(), "wide-map");
    EXPECT_FALSE(passes(ui().tap(layout::path(MapUi::msg_info, MapUi::btn_close)))) << "the city info waits out of sight, under the black strip";
    const struct {
        const char* open;
        const char* close;
    } panels[] = {{"btn_role", "bound_role/btn_close"},
                  {"btn_task", "bound_task1/btn_close"},
                  {"btn_talent", "bound_talent/btn_close"},
                  {"btn_employ", "bound_employ0/btn_close"}};
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.open);
        tapAndSettle(panel.open);
        if (std::string(panel.open) == "btn_talent") keepScreenshot(renderer(), "wide-talents");
        tapAndSettle(panel.close);
    }
    const std::string before = label(layout::path(MapUi::btn_month, MapUi::fnt_speed));
    tapAndSettle(MapUi::btn_month);
    EXPECT_NE(label(layout::path(MapUi::btn_month, MapUi::fnt_speed)), before);
    tapAndSettle(MapUi::btn_option);
    ui().advanceFrames(kPopupFrames);
    for (const char* name : {"btn_music", "btn_sound", "btn_home"}) {
        ASSERT_TRUE(isOnTheScreen(ui().find(name))) << name;
    }
    tapAndSettle(MapUi::btn_sound);
    tapAndSettle(MapUi::btn_sound);

    tapCity(1000);
    ui().advanceFrames(kPopupFrames);
    keepScreenshot(renderer(), "wide-city-offer");
    EXPECT_TRUE(ui().isShown(layout::path(MapUi::panel_type1, MapUi::btn_battle_type1)));
    tapAndSettle(layout::path(MapUi::bound_level, MapUi::btn_close));
}

// The reward dialog is centred on the shrunk map and its shade covers all of it.
TEST_F(MapWideScreenTest, TheRewardDialogIsCentredAndShadesTheWholeMap)
{
    ASSERT_TRUE(passes(ui().tapItem(CodeWidgetNames::kGiftButton)));
    ui().advanceFrames(1);
    keepScreenshot(renderer(), "wide-reward");
    VideoDialog* dialog = map()->getVideoDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(isOnTheScreen(dialog->getReceiveItem()));
    // The shade darkens the map from its top bar down to its bottom edge.
    for (const int y : {10, 360, 710}) {
        const engine::Color4B pixel = renderer().readPixel(200, y);  // the map beside the dialog
        EXPECT_LT(pixel.r + pixel.g + pixel.b, 200) << "row " << y << " shows through undimmed";
    }
    EXPECT_TRUE(passes(ui().tapItem(*dialog->getCloseItem())));
}

} // namespace
