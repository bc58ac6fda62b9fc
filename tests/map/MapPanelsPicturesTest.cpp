// Every panel of the map drawn offscreen as the player sees it: each picture it asks for is found.
// With ZORVANEL_SCREENSHOT_DIR set, the frames are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Classes/tasks/TaskManager.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/ui/ScrollView.h"
#include "tests/map/MapPanelFixture.h"

namespace {

class MapPanelsPicturesTest : public MapPanelFixture {
protected:
    void expectDrawn(const std::string& name)
    {
        SCOPED_TRACE(name);
        ui().advanceFrames(1);
        EXPECT_FALSE(m_log.contains("TextureCache")) << m_log.text();
        EXPECT_FALSE(m_log.contains("SpriteFrameCache")) << m_log.text();
        EXPECT_FALSE(m_log.contains("not found")) << m_log.text();
        EXPECT_FALSE(m_log.contains("ArmatureDataManager")) << m_log.text();
        if (const char* folder = std::getenv("ZORVANEL_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(renderer().saveScreenshot(std::string(folder) + "/" + name + ".png"));
        }
    }
    void tapCity(int levelId)
    {
        auto* scroll = ui().findAs<engine::ui::ScrollView>("map");
        ASSERT_NE(scroll, nullptr);
        auto* city = dynamic_cast<engine::ui::Widget*>(scroll->getChildByTag(levelId));
        ASSERT_TRUE(city && city->isShownAndEnabled()) << levelId;
        ASSERT_TRUE(passes(ui().tapAt(city->getWorldCenter()))) << levelId;
        ui().advanceFrames(kPopupFrames);
    }
    engine::LogCapture m_log;
};

TEST_F(MapPanelsPicturesTest, EveryPanelDrawsWithEveryPictureFound)
{
    execOnSave("INSERT INTO hero_package (hero_id, quality, num) VALUES (100, 3, 1), (102, 4, 2), (102, 5, 1), (100, 2, 1);");
    boot();
    TaskManager::shareManager()->refreshTask(TASK_MINOTAUR);
    enterMap();
    tapAndSettle("btn_role");
    expectDrawn("panel-roles");
    tapAndSettle("tab_pierce");
    expectDrawn("panel-roles-pierce");
    tapAndSettle("bound_role/btn_close");

    tapAndSettle("btn_employ");
    expectDrawn("panel-sites");
    tapAndSettle("select_0");
    expectDrawn("panel-recruitment");
    tapAndSettle("bound_employ1/btn_close");

    tapAndSettle("btn_task");
    expectDrawn("panel-gods");
    tapAndSettle("god_0");
    expectDrawn("panel-tasks");
    tapAndSettle("bound_task2/btn_close");

    tapAndSettle("btn_talent");
    expectDrawn("panel-talents");
    tapAndSettle("btn_unlock");
    tapAndSettle("scroll_city/city1");
    expectDrawn("panel-talents-next");
    tapAndSettle("bound_talent/btn_close");

    tapCity(1000);
    expectDrawn("city-offer");
    tapAndSettle("bound_level/btn_close");
    tapCity(9999);  // the home castle, occupied from the start
    ui().advanceFrames(20);  // it slides in for 0.2 s
    expectDrawn("city-info");
}

} // namespace
