// Every panel of the map drawn offscreen as the player sees it: each picture it asks for is found
// and the frame is not blank. With ZORVANEL_SCREENSHOT_DIR set, the frames are kept there.
#include <gtest/gtest.h>

#include <string>

#include "Classes/tasks/TaskManager.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "support/PictureChecks.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

// Each panel is drawn a frame after it settles.
class MapPanelsPicturesTest : public PictureFixture<MapPanelFixture> {
protected:
    void expectDrawn(const std::string& name)
    {
        ui().advanceFrames(1);
        PictureFixture::expectDrawn(name);
    }
};

TEST_F(MapPanelsPicturesTest, EveryPanelDrawsWithEveryPictureFound)
{
    execOnSave("INSERT INTO hero_package (hero_id, quality, num) VALUES (100, 3, 1), (102, 4, 2), (102, 5, 1), (100, 2, 1);");
    boot();
    TaskManager::shareManager()->refreshTask(TASK_MINOTAUR);
    enterMap();
    tapAndSettle(MapUi::btn_role);
    expectDrawn("panel-roles");
    tapAndSettle(MapUi::tab_pierce);
    expectDrawn("panel-roles-pierce");
    tapAndSettle(layout::path(MapUi::bound_role, MapUi::btn_close));

    tapAndSettle(MapUi::btn_employ);
    expectDrawn("panel-sites");
    tapAndSettle(MapUi::select_0);
    expectDrawn("panel-recruitment");
    tapAndSettle(layout::path(MapUi::bound_employ1, MapUi::btn_close));

    tapAndSettle(MapUi::btn_task);
    expectDrawn("panel-gods");
    tapAndSettle(MapUi::god_0);
    expectDrawn("panel-tasks");
    tapAndSettle(layout::path(MapUi::bound_task2, MapUi::btn_close));

    tapAndSettle(MapUi::btn_talent);
    expectDrawn("panel-talents");
    tapAndSettle(MapUi::btn_unlock);
    tapAndSettle(layout::path(MapUi::scroll_city, MapUi::city1));
    expectDrawn("panel-talents-next");
    tapAndSettle(layout::path(MapUi::bound_talent, MapUi::btn_close));

    tapCity(1000);
    ui().advanceFrames(kPopupFrames);
    expectDrawn("city-offer");
    tapAndSettle(layout::path(MapUi::bound_level, MapUi::btn_close));
    tapCity(9999);  // the home castle, occupied from the start
    ui().advanceFrames(20);  // it slides in for 0.2 s
    expectDrawn("city-info");
}

} // namespace
