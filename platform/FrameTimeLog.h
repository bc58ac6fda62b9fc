#pragma once

#include <cstdio>
#include <memory>
#include <string>

// --frame-times: one line a frame, the name of the scene the frame drew and the time the frame
// took (its update and its drawing, not the wait for the display) in milliseconds, separated by
// a tab, so that a whole session's smoothness can be read afterwards.
class FrameTimeLog {
public:
    // Null, with a message on stderr, when the file cannot be written.
    static std::unique_ptr<FrameTimeLog> open(const std::string& path);
    ~FrameTimeLog();
    FrameTimeLog(const FrameTimeLog&) = delete;
    FrameTimeLog& operator=(const FrameTimeLog&) = delete;

    void record(const std::string& scene, double milliseconds);

private:
    explicit FrameTimeLog(std::FILE* file) : m_file(file) {}

    std::FILE* m_file;
};
