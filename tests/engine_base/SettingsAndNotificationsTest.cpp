/*
 * Tests three shared services of the engine: the settings store, the notification centre and the
 * file search. The settings tests write XML files by hand or through flush, and make the store
 * read them again by setting its file path, which drops the values held in memory. Since the
 * services outlive a test, each test uses its own folder, removes its observers or puts the search
 * paths back.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefault.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::NotificationCenter;
using engine::UserDefault;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = testFolder("settings");
        fs::create_directories(m_folder);
        m_file = (m_folder / "settings.xml").string();
        // The folder is new and the file does not exist yet, so each test starts with an empty
        // store.
        UserDefault::getInstance()->setFilePath(m_file);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Replaces the file and sets the path again; without that second step the store would go on
    // answering from memory.
    void writeFile(const std::string& text)
    {
        std::ofstream(m_file) << text;
        UserDefault::getInstance()->setFilePath(m_file);
    }

    fs::path m_folder;
    std::string m_file;
};

TEST_F(SettingsStoreTest, MissingFileReadsDefaultsAndFlushedValuesSurviveAReload)
{
    auto* store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("coin", 3000), 3000);
    EXPECT_TRUE(store->getBoolForKey("music", true));

    // Both values differ from the defaults asked for below, so a reload that lost them would show.
    store->setIntegerForKey("coin", -42);
    store->setBoolForKey("music", false);
    EXPECT_FALSE(fs::exists(m_file)) << "nothing reaches the file before flush";
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(fs::exists(m_file + ".tmp")) << "the temporary file is renamed over the real one";

    store->setFilePath(m_file);  // forget memory, read the file again
    EXPECT_EQ(store->getIntegerForKey("coin", 3000), -42);
    EXPECT_FALSE(store->getBoolForKey("music", true));
    EXPECT_EQ(store->getIntegerForKey("unknown", 7), 7);
}

TEST_F(SettingsStoreTest, DamagedFileReadsAsDefaultsAndIsKeptAside)
{
    const std::vector<std::string> damaged = {
        "<settings><int key=\"coin\" value=\"5\"",        // truncated
        "<other/>",                                          // wrong root
        "<settings><int value=\"5\"/></settings>",            // entry without key
        "<settings><float key=\"a\" value=\"1\"/></settings>", // unknown kind
        std::string("\x00\x01\x02", 3),
    };
    // Counts over all rounds, as the folder is not emptied between them: 1 file aside after the
    // first text, 5 after the last.
    std::size_t kept = 0;
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        writeFile(text);
        // Starts after writeFile has set the path, so the warning must come from the read that the
        // next line sets off: the store opens its file on first use, not when the path is set.
        LogCapture capture;
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coin", 3000), 3000);
        EXPECT_TRUE(capture.contains("damaged"));
        // The damaged file is moved away, not copied, so a later flush cannot write over the only
        // copy of it.
        EXPECT_FALSE(fs::exists(m_file));
        std::size_t aside = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(m_file).parent_path())) {
            // Searching backwards from position 0 can match only at the start of the name, so this
            // adds 1 for each file with that prefix.
            aside += entry.path().filename().string().rfind("settings.xml.damaged-", 0) == 0;
        }
        EXPECT_EQ(aside, ++kept) << "every damaged file is kept, none replaces an earlier one";
    }
}

TEST_F(SettingsStoreTest, AValueThatIsNoNumberReadsAsZeroAndSaysSoTheOthersRead)
{
    // A number followed by letters is not read in part: "12abc" gives 0, not 12. A bad value also
    // gives 0 and not the default of 3000, which is for keys that are absent.
    const std::vector<std::pair<std::string, int>> values = {{"plenty", 0}, {"12abc", 0}, {"", 0}, {"-40", -40}};
    for (const auto& [text, reads] : values) {
        SCOPED_TRACE(text);
        writeFile("<settings><int key=\"coin\" value=\"" + text + "\"/><int key=\"level\" value=\"4\"/></settings>");
        LogCapture capture;
        // Sets the path again with the capture running, so the warning is caught whenever the
        // store does its reading.
        UserDefault::getInstance()->setFilePath(m_file);
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coin", 3000), reads);
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("level", 1), 4);
        // Uses a result of 0 as the mark of a bad value. A row with a valid "0" would need a
        // column of its own for this.
        EXPECT_EQ(capture.contains("\"coin\" the value"), reads == 0) << "the line names the key and the value";
        EXPECT_TRUE(fs::exists(m_file)) << "the rest of the file is good: it stays";
    }
}

TEST(NotificationCenterTest, DeliversSynchronouslyInOrderAndStopsAfterRemoval)
{
    auto* center = NotificationCenter::getInstance();
    std::vector<std::string> calls;
    // Only the addresses matter: they tell the observers apart when they are removed.
    int a = 0, b = 0;
    // The callbacks refer to locals of this test while the centre lives on, so all of them have to
    // be removed before the test ends.
    center->addObserver(&a, "day", [&](engine::Ref*) { calls.push_back("a-day"); });
    center->addObserver(&b, "day", [&](engine::Ref*) { calls.push_back("b-day"); });
    center->addObserver(&a, "month", [&](engine::Ref*) {
        calls.push_back("a-month");
        center->removeObserver(&b, "day");  // removal while posting takes effect for later posts
    });
    center->postNotification("day");
    // The first "day" reaches a and then b, in the order they were added. "month" removes b, so
    // the second "day" reaches only a, which makes four calls.
    center->postNotification("month");
    center->postNotification("day");
    EXPECT_EQ(calls, (std::vector<std::string>{"a-day", "b-day", "a-month", "a-day"}));
    // The two are a's entries for "day" and "month". With b gone already, "day" has no observer
    // left and the last post calls nobody.
    EXPECT_EQ(center->removeAllObservers(&a), 2);
    EXPECT_EQ(center->observerCount("day"), 0u);
    center->postNotification("day");
    EXPECT_EQ(calls.size(), 4u);
}

TEST(FileUtilsTest, SearchPathsResolveInOrderAndUnknownNamesAreEmpty)
{
    // The process id in the name keeps test runs at the same time out of each other's files.
    const fs::path root = fs::temp_directory_path() / ("zorvanel-files-" + std::to_string(::getpid()));
    fs::create_directories(root / "one");
    fs::create_directories(root / "two");
    std::ofstream(root / "two" / "a.txt") << "two";
    std::ofstream(root / "one" / "a.txt") << "one";
    auto* files = engine::FileUtils::getInstance();
    const auto saved = files->getSearchPaths();
    // Both folders hold an a.txt and the first path wins, although the file in "two" was written
    // first.
    files->setSearchPaths({(root / "one").string(), (root / "two").string()});
    EXPECT_EQ(files->readFile("a.txt").value_or(""), "one");
    EXPECT_EQ(files->fullPathForFilename("missing.txt"), "");
    EXPECT_FALSE(files->readFile("missing.txt").has_value());
    files->setSearchPaths(saved);
    fs::remove_all(root);
}

} // namespace
