// Lines logged again and again are printed once and counted.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/LogCapture.h"
#include "engine/base/LogRepeats.h"

namespace {

using engine::LogRepeats;

// The text in what serves twice: as the failure message and, after cleaning, as the test's name.
struct Logged {
    const char* what;
    std::vector<std::string> lines;  // logged in this order, each one line
    std::string printed;             // what reaches the output, counts flushed at the end
};

// The whole sequence is repeated, not each line by itself: {"a", "b"} with n = 2 gives a, b, a, b.
std::vector<std::string> times(const std::vector<std::string>& lines, int n)
{
    std::vector<std::string> all;
    for (int i = 0; i < n; ++i) all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

class LogRepeatsTest : public ::testing::TestWithParam<Logged> {};

TEST_P(LogRepeatsTest, PrintsEachLineOnceWithHowOftenItCameAgain)
{
    const Logged& run = GetParam();
    LogRepeats repeats;
    std::string printed;
    // What take returns may be empty, when a repeat is only counted. The counts still held at the
    // end come out with flush, so both results are joined.
    for (const std::string& line : run.lines) printed += repeats.take(line + "\n");
    printed += repeats.flush();
    EXPECT_EQ(printed, run.printed) << run.what;
    EXPECT_EQ(repeats.flush(), "") << "nothing is held back after a flush";
}

// In the second case the first "a" is printed, the next two are counted, and "b" brings the count
// out before itself. A single repeat is printed as the line itself. The last case logs 2006 lines:
// one is printed and 2005 are repeats, summed up as 1000, 1000 and 5.
INSTANTIATE_TEST_SUITE_P(
    Runs, LogRepeatsTest,
    ::testing::Values(
        Logged{"different lines", {"a", "b", "c"}, "a\nb\nc\n"},
        Logged{"one line three times, then another", {"a", "a", "a", "b"}, "a\n… repeated 2 times: a\nb\n"},
        Logged{"one repeat is printed again", {"a", "a", "b"}, "a\na\nb\n"},
        Logged{"a failure and its consequences in a loop", times({"fail", "not stored", "not chosen"}, 4),
            "fail\nnot stored\nnot chosen\n… repeated 3 times: fail\n… repeated 3 times: not stored\n"
            "… repeated 3 times: not chosen\n"},
        Logged{"a loop of more lines than are remembered", times({"a", "b", "c", "d", "e"}, 2),
            "a\nb\nc\nd\ne\na\nb\nc\nd\ne\n"},
        Logged{"a long run is summed up every thousand", times({"full"}, 2 * LogRepeats::kSummaryEvery + 6),
            "full\n… repeated 1000 times: full\n… repeated 1000 times: full\n… repeated 5 times: full\n"}),
    [](const ::testing::TestParamInfo<Logged>& run) {
        std::string name = run.param.what;
        // Test names may not hold spaces or commas. The cast is needed because isalnum is
        // undefined for negative char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(LogRepeats, TheLogFoldsWhatItPrintsAndTestsMayStillSeeEveryLine)
{
    engine::LogCapture every;
    {
        engine::LogCapture printed(engine::LogCapture::Lines::AsPrinted);
        for (int i = 0; i < 3; ++i) engine::log("disk full: %d", 13);
        engine::log("something else");
        // The line is still remembered after "something else", so these two are counted and
        // neither is printed in full again.
        for (int i = 0; i < 2; ++i) engine::log("disk full: %d", 13);
        // The last two repeats are held as a count until this flush, so it must come before the
        // text is read.
        engine::flushLogRepeats();
        EXPECT_EQ(printed.text(), "disk full: 13\n… repeated 2 times: disk full: 13\nsomething else\n"
                                  "… repeated 2 times: disk full: 13\n");
    }
    engine::log("x");
    engine::log("x");
    EXPECT_EQ(every.text(), "x\nx\n");
}

} // namespace
