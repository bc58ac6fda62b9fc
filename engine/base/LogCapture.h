#pragma once

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/LogRepeats.h"

namespace engine {

// Hands a formatted line to the innermost capture, else prints it (Log.cpp).
void emitLogLine(const std::string& line);

// Replaces where lines go until the returned capture is destroyed; used by tests to read the log.
// It takes the lines that would be printed: trace lines only while verbose output is on.
// It keeps every line as it was logged, or, asked for the printed lines, what stderr would show
// (repeats folded into counts).
class LogCapture {
public:
    enum class Lines { Every, AsPrinted };

    explicit LogCapture(Lines lines = Lines::Every);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text() const { return m_text; }
    bool contains(const std::string& needle) const { return m_text.find(needle) != std::string::npos; }
    void clear() { m_text.clear(); }

private:
    friend void emitLogLine(const std::string& line);
    friend void flushLogRepeats();
    void take(const std::string& line);
    void flushRepeats();

    // The innermost capture alive, the one `log` writes to.
    static inline LogCapture* s_current = nullptr;
    std::string m_text;
    std::optional<LogRepeats> m_repeats;
    LogCapture* m_previous = nullptr;
};

} // namespace engine
