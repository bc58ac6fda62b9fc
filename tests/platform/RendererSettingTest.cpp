/*
 * Checks how the window renderer is chosen from the command line's request and the stored setting.
 * RendererSetting::choose() takes an optional kind: a given one wins and is stored, an empty one
 * falls back to what UserDefault holds. Each test starts without a settings file, and reopen()
 * stands for quitting and launching again.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "RendererSetting.h"
#include "engine/base/UserDefault.h"

namespace fs = std::filesystem;
using engine::WindowRendererKind;

namespace {

class RendererSettingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removed before the path is set, so that no settings from an earlier run can be read in.
        fs::remove(m_file);
        engine::UserDefault::getInstance()->setFilePath(m_file.string());
    }
    void TearDown() override { fs::remove(m_file); }

    // The settings written as the game leaves, then read again from their file as the next
    // launch reads them.
    void reopen()
    {
        // The flush has to come first, because setting the path again reads the file and a value
        // not yet written would be lost.
        engine::UserDefault::getInstance()->flush();
        engine::UserDefault::getInstance()->setFilePath(m_file.string());
    }

    fs::path m_file = fs::temp_directory_path() / ("zorvanel-renderer-" + std::to_string(::getpid()) + ".xml");
};

TEST_F(RendererSettingTest, AFirstLaunchDrawsAsTheMachineSuitsBest)
{
    EXPECT_EQ(RendererSetting::choose(std::nullopt), WindowRendererKind::Auto);
}

TEST_F(RendererSettingTest, TheRendererAskedForIsKeptForTheNextLaunches)
{
    // Auto comes last, when OpenGL is already stored, so asking for it must overwrite the setting
    // and not merely leave it alone.
    for (WindowRendererKind kind : {WindowRendererKind::Software, WindowRendererKind::OpenGL, WindowRendererKind::Auto}) {
        EXPECT_EQ(RendererSetting::choose(kind), kind);
        reopen();
        EXPECT_EQ(RendererSetting::choose(std::nullopt), kind) << engine::WindowRendererChoice::nameOf(kind);
    }
    std::ifstream file(m_file);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find(RendererSetting::kKey), std::string::npos) << text.str();
}

TEST_F(RendererSettingTest, AStoredKindOfNoKnownNumberIsAuto)
{
    // A number that names no kind, negative or too large, must not be turned into a
    // WindowRendererKind as it stands.
    for (int stored : {-1, 3, 99}) {
        engine::UserDefault::getInstance()->setIntegerForKey(RendererSetting::kKey, stored);
        EXPECT_EQ(RendererSetting::choose(std::nullopt), WindowRendererKind::Auto) << stored;
    }
}

} // namespace
