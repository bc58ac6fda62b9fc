#pragma once

#include <string>

namespace engine {

// One formatted line per call (a newline is added when the text lacks one), written to stderr,
// or to the file given to setLogFile. A line repeated is printed once and then counted (see
// LogRepeats); the counts held back are printed when another line comes, every thousand repeats,
// and at exit.
//
// `log` is for warnings and errors, which a player may need to read; `trace` for the lines that
// follow what the game is doing, which only a person looking into it wants: they are dropped
// unless verbose output is on (--verbose), so a terminal stays quiet in play.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

void setVerbose(bool verbose);
bool isVerbose();

// Writes the log to the file at `path` from now on, appended to what it holds. A path that is a
// symbolic link, or no plain file, is refused (never followed or written through); false with
// `problem` set, and the log goes on where it went.
bool setLogFile(const std::string& path, std::string& problem);

// Prints the counts of repeated lines held back so far (where lines go now: stderr or a capture).
void flushLogRepeats();

} // namespace engine
