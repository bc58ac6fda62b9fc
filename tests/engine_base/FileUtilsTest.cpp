/*
 * Checks how FileUtils writes, copies, finds and refuses files, with real files in a folder that
 * is made for a test and removed after it. Failures are provoked through the system itself: a
 * limit on file size, a folder in the way of a rename, links that lead outside. FileUtils is one
 * shared instance, so the search paths and the writable folder are put back once a test has
 * changed them. Results are read with plain streams, so that a mistake in FileUtils cannot hide
 * itself.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

class FileUtilsFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = testFolder("fileutils");
        fs::create_directories(m_root);
        m_savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
    }
    void TearDown() override
    {
        engine::FileUtils::getInstance()->setSearchPaths(m_savedSearchPaths);
        fs::remove_all(m_root);
    }

    // A file that cannot be opened gives an empty text, so a comparison with some content also
    // shows that the file exists.
    static std::string contentOf(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path m_root;
    std::vector<std::string> m_savedSearchPaths;
};

// Holds the size a process may give a file, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of ending the process
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        // Lowers the soft limit and leaves the hard one, because a process without special rights
        // may raise the soft limit again up to the hard one.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal does: in the other order, a write past the limit
        // in between would end the process.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit m_saved{};
};

TEST_F(FileUtilsFolderTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const fs::path file = m_root / "settings.xml";
    std::ofstream(file) << "old content";
    engine::LogCapture log;
    bool written = true;
    {
        // The limit holds for the whole process, so the block keeps it to this one write. 4096
        // bytes cannot fit into 16, and the failure comes after the file has been started.
        FileSizeLimit full(16);
        written = engine::FileUtils::getInstance()->writeFileAtomically(file.string(), std::string(4096, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(contentOf(file), "old content");
    EXPECT_FALSE(fs::exists(m_root / "settings.xml.tmp"));
    EXPECT_TRUE(log.contains("settings.xml is unchanged"));

    // The same write without the limit succeeds, so the failed one has left nothing in its way.
    EXPECT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(file.string(), "new content"));
    EXPECT_EQ(contentOf(file), "new content");
    EXPECT_FALSE(fs::exists(m_root / "settings.xml.tmp"));
}

TEST_F(FileUtilsFolderTest, AFailedRenameLeavesNoTemporaryFile)
{
    const fs::path taken = m_root / "taken";
    fs::create_directories(taken / "inside");  // a folder in the way cannot be replaced by a file
    engine::LogCapture log;
    // Here the content can be written and the last step, the rename, fails; the finished temporary
    // file then has to be removed.
    EXPECT_FALSE(engine::FileUtils::getInstance()->writeFileAtomically(taken.string(), "content"));
    EXPECT_FALSE(fs::exists(m_root / "taken.tmp"));
    EXPECT_TRUE(log.contains("cannot replace"));
}

} // namespace

namespace {

// A file of the writable folder that links out of it is someone else's: not read, and a write
// replaces the link instead of going through it, also when the temporary file is such a link.
TEST_F(FileUtilsFolderTest, LinksOutOfTheWritableFolderAreNeitherReadNorWrittenThrough)
{
    auto* files = engine::FileUtils::getInstance();
    const std::string savedWritable = files->getWritablePath();
    const fs::path data = m_root / "data";
    const fs::path outside = m_root / "outside";
    fs::create_directories(outside);
    // The data folder is not created by the test: setWritablePath has to make it before the files
    // below are written into it.
    ASSERT_TRUE(files->setWritablePath(data.string()));
    std::ofstream(outside / "secret") << "not the game's";
    std::ofstream(data / "inside") << "the game's";
    fs::create_symlink(outside / "secret", data / "events.jsonl");
    fs::create_symlink(outside / "secret", data / "save.db.tmp");
    fs::create_symlink(data / "inside", data / "alias");
    fs::create_symlink(outside / "nowhere", data / "dangling");

    EXPECT_TRUE(engine::FileUtils::isLinkLeavingItsFolder((data / "events.jsonl").string()));
    // The target of this link does not exist, so the answer must come from where the link points
    // and not from opening it.
    EXPECT_TRUE(engine::FileUtils::isLinkLeavingItsFolder((data / "dangling").string()));
    EXPECT_FALSE(engine::FileUtils::isLinkLeavingItsFolder((data / "alias").string()));
    EXPECT_FALSE(engine::FileUtils::isLinkLeavingItsFolder((data / "inside").string()));
    {
        engine::LogCapture capture;
        EXPECT_FALSE(files->readFile((data / "events.jsonl").string()).has_value());
        EXPECT_TRUE(capture.contains("events.jsonl: it is a link leading out of the data folder"));
    }
    EXPECT_EQ(files->readFile((data / "alias").string()), "the game's");

    ASSERT_TRUE(files->writeFileAtomically((data / "events.jsonl").string(), "new"));
    // save.db.tmp, the temporary name for this write, is already a link to the outside file.
    // Opening it as it stands would put "pages" there.
    ASSERT_TRUE(files->writeFileAtomically((data / "save.db").string(), "pages"));
    EXPECT_EQ(contentOf(outside / "secret"), "not the game's");
    EXPECT_FALSE(fs::is_symlink(data / "events.jsonl"));
    EXPECT_EQ(contentOf(data / "events.jsonl"), "new");
    EXPECT_EQ(contentOf(data / "save.db"), "pages");
    // The fixture restores the search paths but not the writable folder, so the test does that
    // itself.
    files->setWritablePath(savedWritable);
}

TEST_F(FileUtilsFolderTest, AKeptCopyTakesADatedNameOfItsOwnAndLeavesTheFile)
{
    const fs::path file = m_root / "save.db";
    std::ofstream(file) << "progress";
    std::string problem;
    const auto first = engine::FileUtils::getInstance()->keepCopy(file.string(), problem);
    // Taken right after the first, probably within the same second, so the date alone may not be
    // enough to tell the two names apart.
    const auto second = engine::FileUtils::getInstance()->keepCopy(file.string(), problem);
    ASSERT_TRUE(first && second) << problem;
    EXPECT_NE(*first, *second);
    // rfind with position 0 looks at the start of the text alone, which makes this a test of the
    // prefix.
    EXPECT_EQ(first->rfind(file.string() + ".damaged-", 0), 0u);
    EXPECT_EQ(contentOf(*first), "progress");
    EXPECT_EQ(contentOf(*second), "progress");
    EXPECT_EQ(contentOf(file), "progress");
}

TEST(FileUtilsNamesTest, OnlyNamesInsideTheAssetTreeArePackagedNames)
{
    // Two dots count when they are a whole part of the path, so "a..b" passes. "publish/.." is
    // refused although it would end at the root of the tree, and a backslash is refused as well.
    const struct {
        const char* name;
        bool packaged;
    } cases[] = {
        {"publish/font/font3_en.fnt", true}, {"a..b/c.png", true},  {"./x.png", true},
        {"", false},                         {"/etc/passwd", false}, {"publish\\x.png", false},
        {"..", false},                       {"../x.png", false},    {"publish/../../x.png", false},
        {"publish/..", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FileUtils::isPackagedName(c.name), c.packaged) << c.name;
    }
}

TEST_F(FileUtilsFolderTest, ALookUpRefusesANameThatLeavesTheSearchPaths)
{
    fs::create_directories(m_root / "assets");
    // The file really exists one level above the search path, so "../secret.txt" would find it if
    // the name were not refused.
    std::ofstream(m_root / "secret.txt") << "outside";
    std::ofstream(m_root / "assets" / "inside.txt") << "inside";
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({(m_root / "assets").string()});
    for (const char* name : {"../secret.txt", "assets\\..\\secret.txt", "x/../../secret.txt"}) {
        engine::LogCapture log;
        EXPECT_EQ(files->fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files->readFile(name).has_value()) << name;
        EXPECT_TRUE(log.contains(std::string("refused the file name '") + name + "'")) << name;
    }
    EXPECT_EQ(files->readFile("inside.txt").value_or(""), "inside");
}

// Without HOME the user's home comes from the system's user database, never from a folder every
// user of the machine shares.
TEST(FileUtilsHomeTest, WithoutHomeTheDefaultFolderIsInTheUsersHomeFromTheSystem)
{
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr) << "the test runs as a user the system knows";
    const std::string expected = std::string(user->pw_dir) + "/.local/share/zorvanel/";
    // XDG_DATA_HOME takes precedence over the home folder, so a value from the tester's own
    // environment would hide what is checked here.
    ScopedEnv noDataHome("XDG_DATA_HOME", nullptr);
    // The cast gives both entries one type, which the list needs. Null removes HOME and "" leaves
    // it set but empty; both must count as having no home.
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnv unset("HOME", home);
        EXPECT_EQ(engine::FileUtils::homeFolder(), std::string(user->pw_dir)) << (home ? "HOME empty" : "HOME unset");
        EXPECT_EQ(engine::FileUtils::defaultWritableFolder("zorvanel"), expected) << (home ? "HOME empty" : "HOME unset");
    }
    // A HOME that is set wins over the user database.
    ScopedEnv home("HOME", "/somewhere/else");
    EXPECT_EQ(engine::FileUtils::defaultWritableFolder("zorvanel"), "/somewhere/else/.local/share/zorvanel/");
}

} // namespace
