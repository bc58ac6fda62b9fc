/*
 * Runs the whole desktop loop for a few frames inside the test process and judges it by its exit
 * code, its stderr text and the files it leaves. The fixture points the default data folder at a
 * temporary home, hides the display variables and resets the shared Director around each test.
 * Tests fill in LaunchOptions and hand them to run(), which keeps the captured stderr in m_stderr
 * for the checks that follow. The parameterised part first builds a damaged copy of the asset tree
 * and expects the start to be refused.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DesktopLoop.h"
#include "autoplay/ScreenReader.h"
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
        // The process id keeps test processes that run at the same time out of each other's
        // folders; the removal below clears what an earlier run with the same id may have left.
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

    // Options are taken by value, so the assets folder and frame count set here stay out of the
    // caller's copy. Whatever a test puts in either field is overwritten.
    int run(LaunchOptions options, const std::string& assets = ZORVANEL_ASSET_DIR)
    {
        ScopedEnv dataHome("XDG_DATA_HOME", m_home.c_str());
        options.assetsDir = assets;
        options.frames = 3;
        ::testing::internal::CaptureStderr();
        // The capture has to be closed before returning, as GoogleTest allows one stderr capture
        // at a time and a second run() would start another.
        const int code = DesktopLoop(options).run();
        m_stderr = ::testing::internal::GetCapturedStderr();
        return code;
    }
    bool defaultDataFolderExists() const { return fs::exists(m_home / "zorvanel"); }

    fs::path m_home;
    std::string m_stderr;
    // As members these are set before SetUp() and last until after TearDown(), so they cover the
    // whole test and not just run().
    ScopedEnv m_noX{"DISPLAY", nullptr};
    ScopedEnv m_noWayland{"WAYLAND_DISPLAY", nullptr};
};

TEST_F(DesktopLoopTest, WithoutADisplayAWindowedRunSaysSoAndSuggestsHeadless)
{
    // Without this, a driver named in the environment of the test machine would count as the
    // user's choice and the run would not look for a display.
    ScopedEnv anyDriver("SDL_VIDEODRIVER", nullptr);
    EXPECT_EQ(run(LaunchOptions{}), 1);
    EXPECT_NE(m_stderr.find("no display was found"), std::string::npos) << m_stderr;
    EXPECT_NE(m_stderr.find("--headless"), std::string::npos) << m_stderr;
    EXPECT_FALSE(defaultDataFolderExists()) << "a launch that shows nothing leaves no folder";
}

TEST_F(DesktopLoopTest, AWindowOnADriverAskedForByNameIsTheUsersChoice)
{
    // SDL's dummy driver opens windows without a display, so this windowed run succeeds although
    // the fixture hides both display variables.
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
    // run() sets the variable only for its own duration, so it is set again here before asking for
    // the default folder.
    ScopedEnv dataHome("XDG_DATA_HOME", m_home.c_str());
    EXPECT_EQ(engine::FileUtils::defaultWritableFolder("zorvanel"), (m_home / "zorvanel/").string())
        << "the folder looked at is the one the game would make";
}

TEST_F(DesktopLoopTest, TheFrameTimesHaveALineAFrameWithTheSceneAndTheTime)
{
    LaunchOptions options;
    options.headless = true;
    options.demo = "widgets";
    options.frameTimesPath = (m_home / "frames.tsv").string();
    EXPECT_EQ(run(options), 0) << m_stderr;
    std::ifstream file(options.frameTimesPath);
    std::string line;
    int lines = 0;
    while (std::getline(file, line)) {
        ++lines;
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        // The name is read from the scene still in place after the run, so the loop must not clear
        // the Director when it ends.
        EXPECT_EQ(line.substr(0, tab), ScreenReader::sceneName()) << "the layer in front of the demo's scene";
        std::size_t used = 0;
        const double milliseconds = std::stod(line.substr(tab + 1), &used);
        // Nothing may follow the number: for "Name\t12.5" the tab is at 4, used is 4, and 4 + 1 +
        // 4 is the line's length of 9.
        EXPECT_EQ(tab + 1 + used, line.size()) << line;
        EXPECT_GT(milliseconds, 0.0) << line;
    }
    EXPECT_EQ(lines, 3) << "one line a frame";
}

TEST_F(DesktopLoopTest, FrameTimesThatCannotBeWrittenStopTheStartWithTheReason)
{
    LaunchOptions options;
    options.headless = true;
    options.demo = "widgets";
    // The parent folder is never created, so opening the file fails whatever rights the user has.
    options.frameTimesPath = (m_home / "no-such-folder" / "frames.tsv").string();
    EXPECT_EQ(run(options), 1);
    EXPECT_NE(m_stderr.find("cannot write the frame times to " + options.frameTimesPath), std::string::npos) << m_stderr;
}

} // namespace

namespace {

// The built tree mirrored file by file through links, with one file damaged or taken away.
struct TreeDamage {
    // Becomes the test's name through the generator below, so it must differ from row to row.
    const char* what;
    const char* file;
    const char* content;  // null: the file is taken away
    // A part of the message expected on stderr.
    const char* said;
};

class DesktopLoopTreeTest : public DesktopLoopTest, public ::testing::WithParamInterface<TreeDamage> {
protected:
    fs::path mirrorWith(const TreeDamage& damage)
    {
        const fs::path tree = m_home / "assets";
        // The iterator yields a folder before what is in it, and create_directories() accepts
        // folders that already exist.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ZORVANEL_ASSET_DIR)) {
            const fs::path copy = tree / fs::relative(entry.path(), ZORVANEL_ASSET_DIR);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_directories(copy.parent_path());
                fs::create_symlink(entry.path(), copy);
            }
        }
        // The link must go before the damaged content is written. Opening it for writing would
        // follow it and overwrite the real asset in the built tree.
        fs::remove(tree / damage.file);
        if (damage.content) {
            std::ofstream(tree / damage.file, std::ios::binary) << damage.content;
        }
        return tree;
    }
};

TEST_P(DesktopLoopTreeTest, AShippedTreeThatDoesNotMatchItsManifestNamesTheFileAndStopsTheStart)
{
    const TreeDamage& damage = GetParam();
    LaunchOptions options;
    options.headless = true;
    const fs::path tree = mirrorWith(damage);
    EXPECT_EQ(run(options, tree.string()), 1) << m_stderr;
    EXPECT_NE(m_stderr.find(damage.said), std::string::npos) << m_stderr;
    EXPECT_NE(m_stderr.find("please reinstall the game"), std::string::npos) << m_stderr;
    // The tree has to be checked before the data folder is made, or a refused start would leave
    // that folder behind.
    EXPECT_FALSE(defaultDataFolderExists()) << "a launch that shows nothing leaves no folder";
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DesktopLoopTreeTest,
    ::testing::Values(TreeDamage{"layout cut short", "publish/MapScene.json", "{", "publish/MapScene.json has 1 bytes instead of"},
                      TreeDamage{"tile map missing", "Map/map.tmx", nullptr, "Map/map.tmx is missing"},
                      TreeDamage{"manifest missing", "asset-manifest.txt", nullptr, "asset-manifest.txt (the list of the shipped files) is missing"}),
    [](const ::testing::TestParamInfo<TreeDamage>& damage) {
        std::string name = damage.param.what;
        // GoogleTest takes no spaces in a test name, so "layout cut short" becomes
        // "layout_cut_short". The cast is needed because isalnum() is undefined for negative char
        // values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(DesktopLoopTreeTest, AFileChangedInPlaceIsToldByItsHash)
{
    // Null content just removes the link, which clears the way for the regular file written below.
    const fs::path tree = mirrorWith(TreeDamage{"", "Map/map.tmx", nullptr, ""});
    std::string same = *engine::FileUtils::getInstance()->readFile(std::string(ZORVANEL_ASSET_DIR) + "/Map/map.tmx");
    // One byte in the middle changes and the length stays, so a size check cannot notice it.
    // Choosing 'y' where an 'x' already stands makes sure the byte really differs.
    same[same.size() / 2] = same[same.size() / 2] == 'x' ? 'y' : 'x';
    std::ofstream(tree / "Map/map.tmx", std::ios::binary) << same;
    LaunchOptions options;
    options.headless = true;
    EXPECT_EQ(run(options, tree.string()), 1) << m_stderr;
    EXPECT_NE(m_stderr.find("Map/map.tmx differs from the shipped file"), std::string::npos) << m_stderr;
}

} // namespace
