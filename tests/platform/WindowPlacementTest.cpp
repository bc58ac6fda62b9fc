/*
 * Checks which window size, position and mode WindowPlacement::restore picks from the stored
 * settings and the command line. Each test points the shared settings store at a file of its own,
 * which starts out absent. Tests that need earlier settings write them with remember before
 * calling restore.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "WindowPlacement.h"
#include "engine/base/UserDefault.h"

namespace fs = std::filesystem;

namespace {

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_file = fs::temp_directory_path() / ("zorvanel-placement-" + std::to_string(::getpid()) + ".xml");
        fs::remove(m_file);
        engine::UserDefault::getInstance()->setFilePath(m_file.string());
    }
    void TearDown() override { fs::remove(m_file); }

    static LaunchOptions options(std::vector<std::string> args)
    {
        std::string error;
        // value() throws when the arguments are refused, so a mistyped option fails the test at
        // once.
        return LaunchOptions::parse(args, error).value();
    }

    fs::path m_file;
};

TEST_F(WindowPlacementTest, AFirstStartOpensTheDefaultWindowCentred)
{
    const WindowPlacement placement = WindowPlacement::restore(options({}));
    EXPECT_EQ(placement.width, 960);
    EXPECT_EQ(placement.height, 720);
    EXPECT_EQ(placement.x, WindowPlacement::kCentred);
    EXPECT_FALSE(placement.fullscreen);
}

TEST_F(WindowPlacementTest, TheWindowComesBackAsItWasLeftUnlessTheCommandLineSaysOtherwise)
{
    WindowPlacement left;
    left.width = 1280;
    left.height = 600;
    left.x = 40;
    left.y = 30;
    left.fullscreen = true;
    left.remember();
    engine::UserDefault::getInstance()->setFilePath(m_file.string());  // read back from the file

    struct Case {
        std::vector<std::string> args;
        int width, height, x;
        bool fullscreen;
    };
    // A size on the command line drops the whole remembered placement: with --window 800x500 the x
    // of 40 becomes centred and full screen is off unless asked for again. With --fullscreen
    // alone, the remembered 1280x600 at x 40 stays.
    const Case cases[] = {
        {{}, 1280, 600, 40, true},
        {{"--window", "800x500"}, 800, 500, WindowPlacement::kCentred, false},
        {{"--window", "800x500", "--fullscreen"}, 800, 500, WindowPlacement::kCentred, true},
        {{"--fullscreen"}, 1280, 600, 40, true},
    };
    for (const Case& c : cases) {
        const WindowPlacement placement = WindowPlacement::restore(options(c.args));
        const std::string what = c.args.empty() ? "no options" : c.args.front();
        EXPECT_EQ(placement.width, c.width) << what;
        EXPECT_EQ(placement.height, c.height) << what;
        EXPECT_EQ(placement.x, c.x) << what;
        EXPECT_EQ(placement.fullscreen, c.fullscreen) << what;
    }
}

TEST_F(WindowPlacementTest, ASizeNobodyCouldUseIsNotRestored)
{
    // One side is far too small and the other far too large; the result is the default 960x720,
    // not the nearest usable size.
    WindowPlacement damaged;
    damaged.width = 3;
    damaged.height = 99999;
    damaged.remember();
    const WindowPlacement placement = WindowPlacement::restore(options({}));
    EXPECT_EQ(placement.width, 960);
    EXPECT_EQ(placement.height, 720);
}

} // namespace
