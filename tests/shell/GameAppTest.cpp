#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/shell/GameApp.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeAll(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

class GameAppInstallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() /
                 ("zorvanel-install-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root / "shipped");
        fs::create_directories(m_root / "data");
        // Bytes a text-mode copy would mangle: NUL, CR LF, high bytes.
        m_game = std::string("SQLite\0game\r\n\xff\xfe", 15);
        m_save = std::string("SQLite\0save\r\n\x01", 14);
        writeAll(m_root / "shipped" / "game", m_game);
        writeAll(m_root / "shipped" / "save.db", m_save);
        auto* files = engine::FileUtils::getInstance();
        m_savedSearchPaths = files->getSearchPaths();
        m_savedWritable = files->getWritablePath();
        files->setSearchPaths({(m_root / "shipped").string()});
        files->setWritablePath((m_root / "data").string());
    }
    void TearDown() override
    {
        auto* files = engine::FileUtils::getInstance();
        files->setSearchPaths(m_savedSearchPaths);
        files->setWritablePath(m_savedWritable);
        fs::remove_all(m_root);
    }

    fs::path m_root;
    std::string m_game;
    std::string m_save;
    std::vector<std::string> m_savedSearchPaths;
    std::string m_savedWritable;
    GameApp m_app;
};

TEST_F(GameAppInstallTest, FirstLaunchCopiesBothFilesByteForByte)
{
    EXPECT_FALSE(m_app.isFileExist("game"));
    EXPECT_FALSE(m_app.isFileExist(nullptr));
    m_app.installDatabaseFiles();
    EXPECT_EQ(readAll(m_root / "data" / "game"), m_game);
    EXPECT_EQ(readAll(m_root / "data" / "save.db"), m_save);
    EXPECT_TRUE(m_app.isFileExist("save.db"));
}

TEST_F(GameAppInstallTest, LaterLaunchesTouchOnlyWhatIsMissing)
{
    m_app.installDatabaseFiles();
    writeAll(m_root / "data" / "save.db", "progress");
    writeAll(m_root / "shipped" / "game", "an updated game");  // an update of the app

    m_app.installDatabaseFiles();
    EXPECT_EQ(readAll(m_root / "data" / "game"), m_game) << "a present file is never overwritten";
    EXPECT_EQ(readAll(m_root / "data" / "save.db"), "progress");

    fs::remove(m_root / "data" / "save.db");  // deleted by the player
    m_app.installDatabaseFiles();
    EXPECT_EQ(readAll(m_root / "data" / "save.db"), m_save);
    EXPECT_EQ(readAll(m_root / "data" / "game"), m_game);
}

TEST_F(GameAppInstallTest, AnUnreadableShippedFileIsNotCopiedAndSaysSo)
{
    fs::remove(m_root / "shipped" / "save.db");
    engine::LogCapture log;
    m_app.installDatabaseFiles();
    EXPECT_FALSE(fs::exists(m_root / "data" / "save.db"));
    EXPECT_TRUE(log.contains("\"save.db\" cannot be read"));
    EXPECT_EQ(readAll(m_root / "data" / "game"), m_game);
}

TEST(GameAppDeviceTest, DesignHeightFollowsTheFrameAspect)
{
    struct Case {
        float width, height;
        int designHeight;
    };
    const Case cases[] = {{1280, 720, 540}, {960, 640, 640}, {2048, 1536, 720}, {960, 720, 720}};
    engine::LogCapture log;  // the player state may report a missing database here
    for (const Case& c : cases) {
        auto* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(c.width, c.height));
        director->setDesignResolutionSize(960, 720, engine::ResolutionPolicy::FixedWidth);
        GameApp app;
        app.initDevice();
        const GameConst* state = GameConst::shareConst();
        EXPECT_EQ(state->m_nFrameWidth, static_cast<int>(c.width));
        EXPECT_EQ(state->m_nDesignWidth, 960);
        EXPECT_EQ(state->m_nDesignHeight, c.designHeight) << c.width << "x" << c.height;
        EXPECT_EQ(static_cast<int>(director->getDesignSize().height), c.designHeight);
    }
    engine::Director::getInstance()->reset();
}

} // namespace
