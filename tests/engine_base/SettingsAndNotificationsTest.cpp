/*
 * Checks the settings store, the notification center and the file search against real files in
 * temporary folders. The store is one shared instance: setting its path makes it forget its
 * memory, the file is read when a value is asked for, and changes stay in memory until flush
 * writes them. The tests therefore write a file, set the path, read, and often flush and load
 * again. Written files are judged by a separate well-formedness check, so that the store's own
 * reader does not vouch for its writer. Shared state is pointed at a fresh path or put back by the
 * tests that change it.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <iconv.h>
#include <pugixml.hpp>
#include <regex>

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
    // The store outlives each test, so it is given this test's file before anything is read.
    // Otherwise values from an earlier test would still be in memory.
    void SetUp() override
    {
        m_folder = testFolder("settings");
        fs::create_directories(m_folder);
        m_file = (m_folder / "settings.xml").string();
        UserDefault::getInstance()->setFilePath(m_file);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void writeFile(const std::string& text)
    {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the store is pointed at it again.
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

    // Both values differ from the defaults asked for below, so a value lost on the way would show
    // up as 3000 or true.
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
    // The last entry is built with an explicit length, because its first byte is zero and would
    // end an ordinary C string at once.
    const std::vector<std::string> damaged = {
        "<settings><int key=\"coin\" value=\"5\"",        // truncated
        "<other/>",                                          // wrong root
        "<settings><int value=\"5\"/></settings>",            // entry without key
        "<settings><float key=\"a\" value=\"1\"/></settings>", // unknown kind
        std::string("\x00\x01\x02", 3),
    };
    std::size_t kept = 0;
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        writeFile(text);
        // The capture starts after the path is set and still sees the damage reported: the file is
        // read on the first get, not by setFilePath.
        LogCapture capture;
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coin", 3000), 3000);
        EXPECT_TRUE(capture.contains("damaged"));
        EXPECT_FALSE(fs::exists(m_file));
        std::size_t aside = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(m_file).parent_path())) {
            // Searching backwards from position 0 can match only at the start of the name, so this
            // adds 1 for a file with that prefix and 0 for others.
            aside += entry.path().filename().string().rfind("settings.xml.damaged-", 0) == 0;
        }
        // The folder is not emptied between rounds, so the count grows with them: after the third
        // damaged text, three files lie aside.
        EXPECT_EQ(aside, ++kept) << "every damaged file is kept, none replaces an earlier one";
    }
}

TEST_F(SettingsStoreTest, AValueThatIsNoNumberReadsAsZeroAndSaysSoTheOthersRead)
{
    // A number with letters after it is not read in part: "12abc" gives 0, not 12. A value that is
    // present but unreadable gives 0, while the default of 3000 is for a missing key.
    const std::vector<std::pair<std::string, int>> values = {{"plenty", 0}, {"12abc", 0}, {"", 0}, {"-40", -40}};
    for (const auto& [text, reads] : values) {
        SCOPED_TRACE(text);
        writeFile("<settings><int key=\"coin\" value=\"" + text + "\"/><int key=\"level\" value=\"4\"/></settings>");
        LogCapture capture;
        UserDefault::getInstance()->setFilePath(m_file);
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("coin", 3000), reads);
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("level", 1), 4);
        // The comparison runs both ways: the three unreadable values must be reported, and "-40"
        // must not be.
        EXPECT_EQ(capture.contains("\"coin\" the value"), reads == 0) << "the line names the key and the value";
        EXPECT_TRUE(fs::exists(m_file)) << "the rest of the file is good: it stays";
    }
}

// What a strict XML reader asks of the file, checked apart from the store's own rules: the bytes
// are UTF-8 (iconv's reading), no raw control character but tab and line ends, and every
// character reference names a character XML 1.0 allows.
std::string whyNotWellFormed(const std::string& text)
{
    // Converting UTF-8 to itself changes nothing in valid text but stops at a malformed or cut-off
    // sequence, which makes it a validity check.
    iconv_t converter = iconv_open("UTF-8", "UTF-8");
    std::string in = text;
    // Valid UTF-8 keeps its length here, so twice the size plus 16 leaves ample room and a failure
    // cannot come from a full buffer.
    std::string out(text.size() * 2 + 16, '\0');
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const std::size_t converted = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1)) {
        // On failure iconv leaves the input pointer at the sequence it could not convert, so the
        // distance from the start is the byte's position.
        return "not UTF-8 at byte " + std::to_string(inAt - in.data());
    }
    for (const char byte : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            return "a raw control character " + std::to_string(value);
        }
    }
    const std::regex reference("&#(x[0-9a-fA-F]+|[0-9]+);");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it) {
        const std::string digits = (*it)[1];
        // The captured group keeps the x of a hexadecimal reference: "x1b" is cut to "1b" and read
        // in base 16 as 27, while "10" is read as decimal 10.
        const long code = digits[0] == 'x' ? std::stol(digits.substr(1), nullptr, 16) : std::stol(digits);
        if (code < 0x20 && code != 0x9 && code != 0xA && code != 0xD) {
            return "a reference to the control character " + std::to_string(code);
        }
    }
    // The parser comes last because pugixml is lenient about encoding and characters; it is asked
    // here only about the structure.
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) {
        return "does not parse";
    }
    return "";
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SettingsStoreTest, EveryOddKeyIsWrittenAsWellFormedXmlAndReadsBackOrIsRefused)
{
    // Markup characters, tab, line ends, 0x7F and valid multi-byte text must survive the round
    // trip. Refused are other control characters, cut or overlong UTF-8, surrogates such as ED A0
    // 80 (U+D800) and U+FFFF. The literal "\x7f" "delete" is split because the hex escape would
    // otherwise take in the letters d and e.
    struct Key {
        std::string key;
        bool stored;
    } const keys[] = {
        {"say \"hi\"", true}, {"it's", true}, {"a<b>c", true}, {"fish & chips", true}, {"]]>", true},
        {"tab\there", true}, {"line\nbreak", true}, {"carriage\rreturn", true}, {"\x7f" "delete", true},
        {"caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80", true},
        {"bell\x01", false}, {std::string("nul\0byte", 8), false}, {"escape\x1b[0m", false},
        {"cut \xC3", false}, {"\xFF\xFE", false}, {"overlong \xC0\xAF", false}, {"surrogate \xED\xA0\x80", false},
        {"not a character \xEF\xBF\xBF", false}, {"", false},
    };
    // The bool of each key under a name of its own ("" stays "", which no store may hold).
    const auto boolKey = [](const std::string& key) { return key.empty() ? key : key + " on"; };
    auto* store = UserDefault::getInstance();
    int value = 0;
    for (const Key& k : keys) {
        LogCapture capture;
        // Each key gets its own number, refused ones included, so two keys mixed up in the file
        // would read back with the wrong value.
        store->setIntegerForKey(k.key, ++value);
        store->setBoolForKey(boolKey(k.key), true);
        EXPECT_EQ(capture.contains("is not stored"), !k.stored) << k.key;
    }
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(whyNotWellFormed(fileText(m_file)), "") << fileText(m_file);

    store->setFilePath(m_file);
    value = 0;
    for (const Key& k : keys) {
        // Counted for refused keys too, to stay in step with the numbers given out above. Stored
        // values start at 1, so -1 can only be the default.
        ++value;
        EXPECT_EQ(store->getIntegerForKey(k.key, -1), k.stored ? value : -1) << k.key;
        EXPECT_EQ(store->getBoolForKey(boolKey(k.key), false), k.stored) << k.key;
    }
}

TEST_F(SettingsStoreTest, AKeyNoXmlCanHoldIsDroppedAndTheFileWrittenAgainIsWellFormed)
{
    // The first key has a byte that starts a two-byte character but is not followed by a
    // continuation byte. The second is clean as bytes, and its reference stands for control
    // character 1. In both, only the bad entry goes and "coin" still reads 5.
    const std::string written[] = {
        "<settings><int key=\"bad \xC3(\" value=\"1\"/><int key=\"coin\" value=\"5\"/></settings>",
        "<settings><int key=\"bell&#1;\" value=\"1\"/><int key=\"coin\" value=\"5\"/></settings>",
    };
    for (const std::string& text : written) {
        SCOPED_TRACE(text);
        writeFile(text);
        LogCapture capture;
        auto* store = UserDefault::getInstance();
        EXPECT_EQ(store->getIntegerForKey("coin", 3000), 5);
        EXPECT_TRUE(capture.contains("it is dropped"));
        // Gives the flush a new value to write, so that the text checked next is the store's own
        // output.
        store->setIntegerForKey("level", 2);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(whyNotWellFormed(fileText(m_file)), "") << fileText(m_file);
    }
}

TEST_F(SettingsStoreTest, ASettingsFileLinkedOutOfItsFolderIsNeverReadOrWrittenThrough)
{
    const fs::path outside = testFolder("settings-outside");
    fs::create_directories(outside);
    const std::string target = (outside / "elsewhere.xml").string();
    // The value is unlike both the default and the 1 stored later, so reading or writing through
    // the link would be noticed.
    std::ofstream(target) << "<settings><int key=\"coin\" value=\"999999\"/></settings>";
    fs::create_symlink(target, m_file);
    LogCapture capture;
    auto* store = UserDefault::getInstance();
    store->setFilePath(m_file);
    EXPECT_EQ(store->getIntegerForKey("coin", 3000), 3000);
    EXPECT_TRUE(capture.contains("settings.xml is damaged (it is a link leading out of its folder"));
    store->setIntegerForKey("coin", 1);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(fileText(target), "<settings><int key=\"coin\" value=\"999999\"/></settings>");
    // After the flush the path no longer names a link, while the link's target keeps its old text.
    EXPECT_FALSE(fs::is_symlink(m_file));
    fs::remove_all(outside);
}

TEST(NotificationCenterTest, DeliversSynchronouslyInOrderAndStopsAfterRemoval)
{
    auto* center = NotificationCenter::getInstance();
    std::vector<std::string> calls;
    // Only the addresses of a and b matter: they tell the observers apart when they are removed.
    int a = 0, b = 0;
    center->addObserver(&a, "day", [&](engine::Ref*) { calls.push_back("a-day"); });
    center->addObserver(&b, "day", [&](engine::Ref*) { calls.push_back("b-day"); });
    center->addObserver(&a, "month", [&](engine::Ref*) {
        calls.push_back("a-month");
        center->removeObserver(&b, "day");  // removal while posting takes effect for later posts
    });
    center->postNotification("day");
    center->postNotification("month");
    center->postNotification("day");
    // The first "day" reaches a, then b, in the order they were added. "month" reaches a, whose
    // callback removes b from "day", so the second "day" reaches a alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"a-day", "b-day", "a-month", "a-day"}));
    // Two, because a still observes "day" and "month". With b gone too, the post after this
    // reaches nobody and the number of calls stays at 4.
    EXPECT_EQ(center->removeAllObservers(&a), 2);
    EXPECT_EQ(center->observerCount("day"), 0u);
    center->postNotification("day");
    EXPECT_EQ(calls.size(), 4u);
}

TEST(FileUtilsTest, SearchPathsResolveInOrderAndUnknownNamesAreEmpty)
{
    // The process id in the name keeps test runs at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("zorvanel-files-" + std::to_string(::getpid()));
    fs::create_directories(root / "one");
    fs::create_directories(root / "two");
    std::ofstream(root / "two" / "a.txt") << "two";
    std::ofstream(root / "one" / "a.txt") << "one";
    auto* files = engine::FileUtils::getInstance();
    // The search paths belong to the shared instance, so they are saved here and put back at the
    // end for later tests.
    const auto saved = files->getSearchPaths();
    files->setSearchPaths({(root / "one").string(), (root / "two").string()});
    EXPECT_EQ(files->readFile("a.txt").value_or(""), "one");
    EXPECT_EQ(files->fullPathForFilename("missing.txt"), "");
    EXPECT_FALSE(files->readFile("missing.txt").has_value());
    files->setSearchPaths(saved);
    fs::remove_all(root);
}

} // namespace
