/*
 * Plays the two moments at which the platform hands the game a surface: the first launches the
 * game, a later one only brings it back to the front. The engine's singletons are pointed at a
 * temporary data folder and a NullRenderer first, because the launch writes its databases and
 * builds its scene through them. Log lines, files and the running scene then show which of the two
 * paths was taken.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Classes/state/GameConst.h"
#include "GameSurface.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "support/VerboseLog.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/NullRenderer.h"

namespace fs = std::filesystem;

namespace {

TEST(GameSurfaceTest, FirstSurfaceLaunchesTheGameAndALaterOneOnlyComesBackToTheFront)
{
    const fs::path data = fs::temp_directory_path() / ("zorvanel-surface-" + std::to_string(::getpid()));
    fs::remove_all(data);
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({ZORVANEL_ASSET_DIR});
    files->setWritablePath(data.string());
    engine::UserDefault::getInstance()->setFilePath((data / "settings.xml").string());
    GameConst::destroyInstance();
    auto* director = engine::Director::getInstance();
    director->reset();
    engine::NullRenderer renderer(engine::Size(1280, 720));
    director->setRenderer(&renderer);
    const VerboseLog verbose;  // it reads trace lines
    engine::LogCapture log;

    // The rest depends on this being the first surface in the process; after an earlier launch the
    // call below would take the come-back path.
    ASSERT_FALSE(GameSurface::isLaunched());
    GameSurface::surfaceCreated(1280, 720);
    ASSERT_TRUE(GameSurface::isLaunched());
    EXPECT_TRUE(fs::exists(data / "game") && fs::exists(data / "save.db")) << "first launch installs the databases";
    EXPECT_EQ(GameConst::shareConst()->m_nDesignHeight, 540);
    EXPECT_TRUE(log.contains("width = 1280,height=720"));
    // The logo scene is looked up only after a turn of the main loop, and its pointer is kept to
    // compare with the scene after the second surface.
    director->mainLoop();
    engine::Scene* logo = director->getRunningScene();
    ASSERT_NE(logo, nullptr);

    // The observer is added after the first launch, so the count covers the second surface alone
    // and must end at exactly 1.
    int comeBack = 0;
    engine::NotificationCenter::getInstance()->addObserver(&comeBack, "event_come_to_foreground",
                                                           [&](engine::Ref*) { ++comeBack; });
    GameSurface::surfaceCreated(1280, 720);
    director->mainLoop();
    EXPECT_EQ(comeBack, 1);
    EXPECT_EQ(director->getRunningScene(), logo) << "the scene stays as it was";
    EXPECT_EQ(static_cast<int>(director->getDesignSize().height), 540);

    // The observer holds a reference to the local comeBack, so it has to be gone before the test
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(&comeBack);
    director->reset();
    GameConst::destroyInstance();
    fs::remove_all(data);
}

} // namespace
