#pragma once

namespace engine {

// One formatted line per call (a newline is added when the text lacks one), written to stderr.
// A line repeated is printed once and then counted (see LogRepeats); the counts held back are
// printed when another line comes, every thousand repeats, and at exit.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Prints the counts of repeated lines held back so far (where lines go now: stderr or a capture).
void flushLogRepeats();

} // namespace engine
