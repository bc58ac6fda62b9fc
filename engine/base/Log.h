#pragma once

#include <functional>
#include <string>

namespace engine {

// One formatted line per call, written to stderr (a newline is added when the text lacks one).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where lines go until the returned capture is destroyed; used by tests to read the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text() const { return m_text; }
    bool contains(const std::string& needle) const { return m_text.find(needle) != std::string::npos; }
    void clear() { m_text.clear(); }

private:
    friend void log(const char* format, ...);
    std::string m_text;
    LogCapture* m_previous = nullptr;
};

} // namespace engine
