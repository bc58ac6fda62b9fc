#pragma once

#include <string>

#include "engine/base/Log.h"

namespace engine {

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
    // The innermost capture alive, the one `log` writes to.
    static inline LogCapture* s_current = nullptr;
    std::string m_text;
    LogCapture* m_previous = nullptr;
};

} // namespace engine
