// Every panel of the map drawn offscreen as the player sees it: each picture it asks for is found,
// the frame is not blank, and every text on the panel fits its box and stands out from what is
// behind it. With ZORVANEL_SCREENSHOT_DIR set, the frames are kept there.
#include <gtest/gtest.h>

#include <string>

#include "Classes/shell/PausePanel.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "support/PictureChecks.h"
#include "support/TextReading.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;
namespace SetUi = layout::SettingsPanel;

namespace {

// Each panel is drawn a frame after it settles; its texts are read where it shows them.
class MapPanelsPicturesTest : public PictureFixture<MapPanelFixture> {
protected:
    void expectDrawn(const std::string& name, const std::string& panel)
    {
        ui().advanceFrames(1);
        PictureFixture::expectDrawn(name);
        engine::Node* shown = ui().find(panel);
        ASSERT_NE(shown, nullptr) << panel;
        expectTextsFit(*shown, name);
        expectTextsReadable(renderer(), *runningScene(), *shown, name);
    }
};

TEST_F(MapPanelsPicturesTest, EveryPanelDrawsWithEveryPictureFound)
{
    execOnSave("INSERT INTO hero_package (hero_id, quality, num) VALUES (100, 3, 1), (102, 4, 2), (102, 5, 1), (100, 2, 1);");
    boot();
    TaskManager::shareManager()->refreshTask(TASK_MINOTAUR);
    enterMap();
    expectDrawn("map-top-bar", MapUi::bound_top);
    tapAndSettle(MapUi::btn_role);
    expectDrawn("panel-roles", layout::path(MapUi::mapScen, MapUi::bound_role));
    tapAndSettle(MapUi::tab_pierce);
    expectDrawn("panel-roles-pierce", layout::path(MapUi::mapScen, MapUi::bound_role));
    tapAndSettle(layout::path(MapUi::bound_role, MapUi::btn_close));

    tapAndSettle(MapUi::btn_employ);
    expectDrawn("panel-sites", MapUi::bound_employ0);
    tapAndSettle(MapUi::select_0);
    expectDrawn("panel-recruitment", MapUi::bound_employ1);
    tapAndSettle(layout::path(MapUi::bound_employ1, MapUi::btn_close));

    tapAndSettle(MapUi::btn_task);
    expectDrawn("panel-gods", MapUi::bound_task1);
    tapAndSettle(MapUi::god_0);
    expectDrawn("panel-tasks", MapUi::bound_task2);
    tapAndSettle(layout::path(MapUi::bound_task2, MapUi::btn_close));

    tapAndSettle(MapUi::btn_talent);
    expectDrawn("panel-talents", MapUi::bound_talent);
    tapAndSettle(MapUi::btn_unlock);
    tapAndSettle(layout::path(MapUi::scroll_city, MapUi::city1));
    expectDrawn("panel-talents-next", MapUi::bound_talent);
    tapAndSettle(layout::path(MapUi::bound_talent, MapUi::btn_close));

    tapCity(1000);
    ui().advanceFrames(kPopupFrames);
    expectDrawn("city-offer", MapUi::bound_level);
    tapAndSettle(layout::path(MapUi::bound_level, MapUi::btn_close));
    tapCity(9999);  // the home castle, occupied from the start
    ui().advanceFrames(20);  // it slides in for 0.2 s
    expectDrawn("city-info", MapUi::msg_info);
}

// The settings over the paused map, with the keys listed as the game knows them: every value,
// name and key line inside its place and readable.
TEST_F(MapPanelsPicturesTest, TheSettingsOverThePausedMap)
{
    enterMap();
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_pause)));
    tapAndSettle(PausePanel::kSettings);
    expectDrawn("panel-settings-paused", SetUi::bound_settings);
}

} // namespace
