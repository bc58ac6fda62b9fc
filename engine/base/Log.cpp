#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/base/LogRepeats.h"

namespace engine {

namespace {

std::mutex& stderrMutex()
{
    static std::mutex mutex;
    return mutex;
}

void printHeldBackAtExit()
{
    flushLogRepeats();
}

// The folding of stderr's lines; what is held back at exit is printed then.
LogRepeats& stderrRepeats()
{
    static LogRepeats* repeats = [] {
        std::atexit(&printHeldBackAtExit);
        return new LogRepeats();
    }();
    return *repeats;
}

void writeToStderr(const std::string& text)
{
    if (!text.empty()) {
        std::fputs(text.c_str(), stderr);
    }
}

} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    if (line.empty() || line.back() != '\n') {
        line.push_back('\n');
    }
    if (LogCapture* capture = LogCapture::s_current) {
        capture->take(line);
        return;
    }
    const std::lock_guard<std::mutex> lock(stderrMutex());
    writeToStderr(stderrRepeats().take(line));
}

void flushLogRepeats()
{
    if (LogCapture* capture = LogCapture::s_current) {
        capture->flushRepeats();
        return;
    }
    const std::lock_guard<std::mutex> lock(stderrMutex());
    writeToStderr(stderrRepeats().flush());
}

} // namespace engine
