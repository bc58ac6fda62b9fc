/*
 * Owns one stdio stream from a successful open until the destructor closes it, writing one
 * tab-separated line to it per record.
 */
#include "FrameTimeLog.h"

#include <cerrno>
#include <cstring>

std::unique_ptr<FrameTimeLog> FrameTimeLog::open(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "zorvanel: cannot write the frame times to %s: %s\n", path.c_str(), std::strerror(errno));
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    return std::unique_ptr<FrameTimeLog>(new FrameTimeLog(file));
}

FrameTimeLog::~FrameTimeLog()
{
    std::fclose(m_file);
}

void FrameTimeLog::record(const std::string& scene, double milliseconds)
{
    std::fprintf(m_file, "%s\t%.3f\n", scene.c_str(), milliseconds);
}
