/*
 * Formats a message in two passes, one to measure and one to write, so its length has no fixed
 * limit. The line then goes to the current capture, or to stderr without one.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"

namespace engine {

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so the second pass needs its own.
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
        capture->m_text += line;
    } else {
        std::fputs(line.c_str(), stderr);
    }
}

} // namespace engine
