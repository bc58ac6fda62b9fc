/*
 * Checks the path ScreenshotFile::nextPath picks for a given time: a name built from local time,
 * with a number added when that name is taken. The calls create the screenshots folder but not the
 * picture, so the test writes the files itself.
 */
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ScreenshotFile.h"
#include "engine/base/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// Goes through mktime so that the expected name holds in any time zone. The struct counts years
// from 1900 and months from 0, so 2026 and March go in as 126 and 2; -1 leaves daylight saving to
// the library.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    when.tm_isdst = -1;
    return std::mktime(&when);
}

TEST(ScreenshotFileTest, ShotsGoToTheScreenshotsFolderNamedByTheirTimeAndNeverReplaceOne)
{
    const fs::path data = fs::temp_directory_path() / ("zorvanel-shots-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::time_t when = localTime(2026, 3, 4, 5, 6, 7);

    const std::string first = ScreenshotFile::nextPath(data.string(), when);
    EXPECT_EQ(first, (data / "screenshots" / "zorvanel-20260304-050607.png").string());
    EXPECT_TRUE(fs::is_directory(data / "screenshots"));
    // Occupies the name, which is what makes the next call for the same second move on to -2.
    std::ofstream(first).put('x');
    const std::string second = ScreenshotFile::nextPath(data.string(), when);
    EXPECT_EQ(second, (data / "screenshots" / "zorvanel-20260304-050607-2.png").string());
    std::ofstream(second).put('x');
    EXPECT_EQ(ScreenshotFile::nextPath(data.string(), when),
              (data / "screenshots" / "zorvanel-20260304-050607-3.png").string());
    fs::remove_all(data);
}

TEST(ScreenshotFileTest, AFolderThatCannotBeMadeGivesNoPathAndALogLine)
{
    const fs::path blocker = fs::temp_directory_path() / ("zorvanel-shots-file-" + std::to_string(::getpid()));
    std::ofstream(blocker).put('x');  // a file where the data folder should be
    engine::LogCapture log;
    EXPECT_EQ(ScreenshotFile::nextPath(blocker.string(), std::time(nullptr)), "");
    EXPECT_TRUE(log.contains("Screenshot not saved"));
    fs::remove(blocker);
}

} // namespace
