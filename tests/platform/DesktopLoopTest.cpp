#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DesktopLoop.h"
#include "engine/2d/Director.h"
#include "engine/base/FileUtils.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

// A run of the desktop loop with no window system and the default data folder under a folder of
// the test's own.
class DesktopLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home = fs::temp_directory_path() / ("zorvanel-loop-" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        fs::create_directories(m_home);
        engine::Director::getInstance()->reset();
    }
    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        fs::remove_all(m_home);
    }

    int run(LaunchOptions options)
    {
        ScopedEnv dataHome("XDG_DATA_HOME", m_home.c_str());
        options.assetsDir = ZORVANEL_ASSET_DIR;
        options.frames = 3;
        ::testing::internal::CaptureStderr();
        const int code = DesktopLoop(options).run();
        m_stderr = ::testing::internal::GetCapturedStderr();
        return code;
    }
    bool defaultDataFolderExists() const { return fs::exists(m_home / "zorvanel"); }

    fs::path m_home;
    std::string m_stderr;
    ScopedEnv m_noX{"DISPLAY", nullptr};
    ScopedEnv m_noWayland{"WAYLAND_DISPLAY", nullptr};
};

TEST_F(DesktopLoopTest, WithoutADisplayAWindowedRunSaysSoAndSuggestsHeadless)
{
    ScopedEnv anyDriver("SDL_VIDEODRIVER", nullptr);
    EXPECT_EQ(run(LaunchOptions{}), 1);
    EXPECT_NE(m_stderr.find("no display was found"), std::string::npos) << m_stderr;
    EXPECT_NE(m_stderr.find("--headless"), std::string::npos) << m_stderr;
    EXPECT_FALSE(defaultDataFolderExists()) << "a launch that shows nothing leaves no folder";
}

TEST_F(DesktopLoopTest, AWindowOnADriverAskedForByNameIsTheUsersChoice)
{
    ScopedEnv dummy("SDL_VIDEODRIVER", "dummy");
    LaunchOptions options;
    options.demo = "widgets";
    EXPECT_EQ(run(options), 0) << m_stderr;
}

TEST_F(DesktopLoopTest, TheDemoMakesNoFolderForProgress)
{
    LaunchOptions options;
    options.headless = true;
    options.demo = "widgets";
    EXPECT_EQ(run(options), 0) << m_stderr;
    EXPECT_FALSE(defaultDataFolderExists());
    ScopedEnv dataHome("XDG_DATA_HOME", m_home.c_str());
    EXPECT_EQ(engine::FileUtils::defaultWritableFolder("zorvanel"), (m_home / "zorvanel/").string())
        << "the folder looked at is the one the game would make";
}

} // namespace
