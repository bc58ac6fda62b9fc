/*
 * Checks how the launch brings the shipped database files into the writable folder, when it
 * replaces or sets aside what is already there, and how the design height follows the shape of the
 * frame. The install tests work in a scratch tree whose "shipped" folder is the search path and
 * whose "data" folder is the writable path. Those that test a later launch install once, change a
 * file in one of the two folders, and install again under a log capture. Search paths, writable
 * path and director are shared by the whole process, so the fixture puts them back after a test.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/shell/GameApp.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF and NUL bytes as they are. A file that cannot be opened reads as an
// empty string, just like an empty file, so a comparison with non-empty content also shows that
// the file exists.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// next line can read it. Existing content is cut off first, and a symlink would be written through
// to its target.
void writeAll(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// A stand-in for a database file: the header every database begins with, a page of bytes that a
// text-mode copy would mangle (NUL, CR LF, high bytes), and a tag that tells two of them apart.
std::string databaseBytes(const std::string& tag)
{
    // The length is given because the text ends in a NUL: 15 characters and the NUL make 16 bytes,
    // while a plain C string would lose the last one.
    std::string bytes("SQLite format 3\0", 16);
    // Blocks of 5 bytes are added to the 16 until 512 is reached: after 99 blocks there are 511,
    // so a hundredth brings 516. With the tags "game" and "save" both files are 520 bytes long,
    // and size alone cannot tell them apart.
    while (bytes.size() < 512) {
        bytes += std::string("\0\r\n\xff\xfe", 5);
    }
    return bytes + tag;
}

// The files beside `file` in its folder whose names begin with "<file name>.damaged-".
std::vector<fs::path> keptAside(const fs::path& file)
{
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        // rfind from position 0 can match at the very start only, which makes it a prefix test.
        // For "save.db" it takes "save.db.damaged-1" but not "save.db-journal.damaged-1".
        if (entry.path().filename().string().rfind(file.filename().string() + ".damaged-", 0) == 0) {
            kept.push_back(entry.path());
        }
    }
    return kept;
}

class GameAppInstallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = testFolder("install");
        fs::create_directories(m_root / "shipped");
        fs::create_directories(m_root / "data");
        m_game = databaseBytes("game");
        m_save = databaseBytes("save");
        writeAll(m_root / "shipped" / "game", m_game);
        writeAll(m_root / "shipped" / "save.db", m_save);
        auto* files = engine::FileUtils::getInstance();
        // The old paths must be read before the setters below run, since TearDown has nothing else
        // to restore them from.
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
        // A refused launch leaves the director ended, and a later test in the same process would
        // inherit that.
        engine::Director::getInstance()->reset();
        fs::remove_all(m_root);
    }

    fs::path installed(const char* name) const { return m_root / "data" / name; }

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
    // A null name is a valid question here and is answered with false.
    EXPECT_FALSE(m_app.isFileExist(nullptr));
    EXPECT_TRUE(m_app.installDatabaseFiles());
    EXPECT_EQ(readAll(installed("game")), m_game);
    EXPECT_EQ(readAll(installed("save.db")), m_save);
    EXPECT_TRUE(m_app.isFileExist("save.db"));
}

// The data folder's database files and SQLite's journals beside them, put there as links out of
// the folder: each is set aside with a line, what it leads to is never read or written, and the
// game starts on fresh copies. A journal of garbage is no journal: the progress stays as it was.
TEST_F(GameAppInstallTest, LinksOutOfTheFolderAreSetAsideAndAGarbageJournalChangesNothing)
{
    // The real shipped save is used because databaseBytes has a database's header but only filler
    // behind it. The second install looks into the save, and with a whole database it should find
    // nothing to mend.
    const std::string progress = readAll(fs::path(ZORVANEL_ASSET_DIR) / "save.db");
    writeAll(m_root / "shipped" / "save.db", progress);
    const std::string journalHeader("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    // link chooses how content arrives: written to the outside folder with a symlink to it in the
    // data folder, or written straight into the data folder under that name.
    struct Case {
        const char* name;
        bool link;
        std::string content;
    } const cases[] = {
        {"save.db", true, progress},
        {"game", true, m_game},
        {"save.db-journal", true, std::string(4096, '\x5a')},
        {"save.db-journal", false, std::string(4096, '\x5a')},
        {"save.db-journal", false, journalHeader + std::string(8192, '\x7f')},
    };
    const fs::path outside = m_root / "outside";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.link ? " linked out" : " of garbage"));
        // Both folders start empty in each round. Otherwise a file set aside in the round before
        // would be counted again, and the check for exactly one kept file would fail.
        fs::remove_all(m_root / "data");
        fs::remove_all(outside);
        fs::create_directories(m_root / "data");
        fs::create_directories(outside);
        ASSERT_TRUE(m_app.installDatabaseFiles());
        if (c.link) {
            writeAll(outside / c.name, c.content);
            // create_symlink fails if the name is taken, so the installed file goes first. For the
            // journal there is nothing to remove, which fs::remove reports by returning false and
            // not as an error.
            fs::remove(installed(c.name));
            fs::create_symlink(outside / c.name, installed(c.name));
        } else {
            writeAll(installed(c.name), c.content);
        }
        // Capturing begins after the first install, so the lines checked below come from the
        // second one.
        engine::LogCapture log;
        EXPECT_TRUE(m_app.installDatabaseFiles());
        EXPECT_EQ(readAll(installed("save.db")), progress);
        // is_symlink looks at the entry itself and not at its target, and is also false for a name
        // that no longer exists. A journal that has been moved away therefore passes as well as a
        // file replaced by a fresh copy.
        EXPECT_FALSE(fs::is_symlink(installed(c.name)));
        if (c.link) {
            EXPECT_TRUE(log.contains(std::string(c.name) + "\" is a link leading out of the data folder"));
            EXPECT_EQ(readAll(outside / c.name), c.content) << "what the link leads to is untouched";
            EXPECT_EQ(keptAside(installed(c.name)).size(), 1u);
        } else {
            EXPECT_FALSE(log.contains("SaveAudit")) << "nothing to mend";
        }
    }
}

TEST_F(GameAppInstallTest, ANewGameIsInstalledAndTheProgressIsKept)
{
    ASSERT_TRUE(m_app.installDatabaseFiles());
    // Progress is a whole database: the shipped one stands for it (the fixture's copies are not).
    const std::string progress = readAll(fs::path(ZORVANEL_ASSET_DIR) / "save.db");
    writeAll(installed("save.db"), progress);
    const std::string update = databaseBytes("an updated game");
    writeAll(m_root / "shipped" / "game", update);  // a new version of the app

    engine::LogCapture log;
    EXPECT_TRUE(m_app.installDatabaseFiles());
    // The two files follow opposite rules: game is replaced as soon as its bytes differ from the
    // shipped ones, while a save that is a database stays although it differs too.
    EXPECT_EQ(readAll(installed("game")), update);
    EXPECT_TRUE(log.contains("differs from the shipped copy"));
    EXPECT_EQ(readAll(installed("save.db")), progress) << "a save that is a database is never replaced";
    EXPECT_TRUE(keptAside(installed("save.db")).empty());

    fs::remove(installed("save.db"));  // deleted by the player
    EXPECT_TRUE(m_app.installDatabaseFiles());
    EXPECT_EQ(readAll(installed("save.db")), m_save);
}

TEST_F(GameAppInstallTest, AnInstalledFileThatIsNoDatabaseIsKeptAsideAndInstalledAgain)
{
    // problem is the phrase expected in the log. The third case shows that a correct header is not
    // enough when nothing follows it, and the last that 600 bytes are not enough without the
    // header.
    const struct {
        const char* name;
        std::string content;
        const char* problem;
    } cases[] = {
        {"save.db", "", "is empty"},
        {"save.db", "progress?", "is no database"},
        {"save.db", std::string("SQLite format 3\0", 16), "is no database"},  // a copy cut short
        {"game", "", "is empty"},
        {"game", std::string(600, 'x'), "is no database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.problem);
        fs::remove_all(m_root / "data");
        fs::create_directories(m_root / "data");
        ASSERT_TRUE(m_app.installDatabaseFiles());
        writeAll(installed(c.name), c.content);

        engine::LogCapture log;
        EXPECT_TRUE(m_app.installDatabaseFiles());
        EXPECT_EQ(readAll(installed(c.name)), std::string(c.name) == "game" ? m_game : m_save);
        const std::vector<fs::path> kept = keptAside(installed(c.name));
        // This has to be an ASSERT: kept.front() below is undefined on an empty vector.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readAll(kept.front()), c.content) << "the damaged file is kept for a person to look at";
        EXPECT_TRUE(log.contains("\"" + installed(c.name).string() + "\" " + c.problem));
        EXPECT_TRUE(log.contains("kept as \"" + kept.front().string() + "\""));
    }
}

TEST_F(GameAppInstallTest, LaunchRefusesWhenAShippedDatabaseIsMissing)
{
    for (const char* name : {"game", "save.db"}) {
        SCOPED_TRACE(name);
        fs::remove_all(m_root / "data");
        fs::create_directories(m_root / "data");
        // Both files are written again because the round before removed one of them, and the
        // director is reset because that round ended it; without the reset, isEnded would be true
        // before the launch was even tried.
        writeAll(m_root / "shipped" / "game", m_game);
        writeAll(m_root / "shipped" / "save.db", m_save);
        fs::remove(m_root / "shipped" / name);
        engine::Director::getInstance()->reset();

        engine::LogCapture log;
        EXPECT_FALSE(m_app.applicationDidFinishLaunching());
        EXPECT_TRUE(log.contains("cannot start: the shipped database file \"" + std::string(name) + "\" was not found"));
        EXPECT_TRUE(log.contains((m_root / "shipped").string()));
        EXPECT_TRUE(engine::Director::getInstance()->isEnded());
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
        // SQLite creates a missing file when it opens one, so an empty folder shows that nothing
        // was opened. In the save.db round it also shows that game was not left there on its own.
        EXPECT_TRUE(fs::is_empty(m_root / "data")) << "no empty database is left to be opened later";
    }
}

TEST_F(GameAppInstallTest, ARelativeAssetFolderInstalls)
{
    const fs::path before = fs::current_path();
    fs::current_path(m_root);
    engine::FileUtils::getInstance()->setSearchPaths({"shipped"});
    // The result is kept in a variable so that the working folder can be put back before anything
    // is checked.
    const bool done = m_app.installDatabaseFiles();
    fs::current_path(before);  // a later folder change does not move the search path
    EXPECT_TRUE(done);
    EXPECT_EQ(readAll(installed("game")), m_game);
    EXPECT_EQ(readAll(installed("save.db")), m_save);
    // The working folder is no longer m_root here, so "shipped" can be found only if the search
    // path was made absolute when it was set.
    EXPECT_TRUE(engine::FileUtils::getInstance()->readFile("game").has_value());
}

TEST(GameAppDeviceTest, DesignHeightFollowsTheFrameAspect)
{
    struct Case {
        float width, height;
        int designHeight;
    };
    // The width is fixed at 960 and the height is 960 * frame height / frame width: 960 * 720 /
    // 1280 = 540 and 960 * 1536 / 2048 = 720.
    const Case cases[] = {{1280, 720, 540}, {960, 640, 640}, {2048, 1536, 720}, {960, 720, 720}};
    engine::LogCapture log;  // the player state may report a missing database here
    for (const Case& c : cases) {
        auto* director = engine::Director::getInstance();
        // The frame size has to be in place before initDevice, which derives the design height
        // from it.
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
