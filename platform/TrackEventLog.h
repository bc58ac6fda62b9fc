#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The desktop host's record of tracking events: one JSON object a line, {"time", "name",
// "value"}, in events.jsonl of the data folder. It never leaves the machine. The file stays below
// kMaxBytes: a line that would pass the limit starts a new file, and the previous one is kept as
// events.1.jsonl (an older one is dropped). Every write replaces the file whole through a
// temporary file, so a crash never leaves a half-written line.
class TrackEventLog {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024 - 1;
    static constexpr const char* kFileName = "events.jsonl";
    static constexpr const char* kOldFileName = "events.1.jsonl";

    // Writes into `folder` (a path ending in '/').
    explicit TrackEventLog(std::string folder = {});

    void append(const std::string& name, const std::string& value);
    // (name, value) of every line of the current file that reads as an event.
    std::vector<std::pair<std::string, std::string>> readEvents() const;

    std::string currentPath() const { return m_folder + kFileName; }
    std::string oldPath() const { return m_folder + kOldFileName; }

    // The line as written, for a given wall-clock time in seconds since 1970.
    static std::string formatLine(long long unixSeconds, const std::string& name, const std::string& value);

private:
    void loadOnce();
    void startNewFile();

    std::string m_folder;
    std::string m_content;
    bool m_loaded = false;
};
