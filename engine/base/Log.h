#pragma once

namespace engine {

// One formatted line per call, written to stderr (a newline is added when the text lacks one).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
