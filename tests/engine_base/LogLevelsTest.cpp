// Warnings and errors are always logged, the game's trace lines only with verbose output on; a
// log file is taken only where it is a plain file, never through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/LogCapture.h"
#include "support/TestFolder.h"
#include "support/VerboseLog.h"

namespace fs = std::filesystem;

namespace {

TEST(LogLevelsTest, TraceLinesAreLoggedOnlyWhileVerbose)
{
    ASSERT_FALSE(engine::isVerbose()) << "quiet unless asked";
    {
        // The capture lives in its own block, so it has ended before the next block starts another
        // one.
        engine::LogCapture log;
        engine::trace("trace %d", 1);
        engine::log("warning %d", 1);
        EXPECT_EQ(log.text(), "warning 1\n");
    }
    {
        const VerboseLog verbose;
        engine::LogCapture log;
        engine::trace("trace %d", 2);
        engine::log("warning %d", 2);
        EXPECT_EQ(log.text(), "trace 2\nwarning 2\n");
    }
    EXPECT_FALSE(engine::isVerbose()) << "back as it was";
}

TEST(LogLevelsTest, ALogFileThatIsALinkOrNoPlainFileIsRefusedAndNothingIsWrittenThrough)
{
    const fs::path folder = testFolder("log-levels");
    fs::create_directories(folder);
    const fs::path target = folder / "elsewhere.txt";
    std::ofstream(target) << "kept\n";
    fs::create_symlink(target, folder / "link.log");
    // No process reads from this pipe. An ordinary blocking open for writing would wait here for a
    // reader, so the case also shows that the refusal comes without waiting.
    ASSERT_EQ(::mkfifo((folder / "pipe.log").c_str(), 0600), 0);
    // The texts are compared whole. The last two are the system's own messages for a folder and
    // for a missing path, so they depend on the platform's wording.
    const struct {
        fs::path path;
        const char* problem;
    } cases[] = {
        {folder / "link.log", "it is a symbolic link, which is not followed"},
        {folder / "pipe.log", "it is not a plain file"},
        {folder, "Is a directory"},
        {folder / "missing" / "game.log", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string problem;
        EXPECT_FALSE(engine::setLogFile(c.path.string(), problem));
        EXPECT_EQ(problem, c.problem);
    }
    // Opening the link's target for writing with truncation would already have emptied it, so the
    // old text shows that it was not even opened that way.
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept\n");
    // Four refused files must leave the log's destination alone. A fresh capture shows that a line
    // logged afterwards still arrives.
    engine::LogCapture log;
    engine::log("still captured");
    EXPECT_EQ(log.text(), "still captured\n") << "the log goes on where it went";
    fs::remove_all(folder);
}

} // namespace
