#pragma once

#include <ctime>
#include <string>

namespace ScreenshotFile {

// A new file for a screenshot taken at `when`: "screenshots/zorvanel-YYYYMMDD-HHMMSS.png" in the
// data folder (made when missing), with "-2", "-3"... when that second already has one. Empty
// (with a log line) when the folder cannot be made.
std::string nextPath(const std::string& dataFolder, std::time_t when);

} // namespace ScreenshotFile
