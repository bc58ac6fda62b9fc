/*
 * Keeps tracking events as lines of JSON in a file of limited size. The current file's whole text
 * is held in memory: the first append loads what an earlier run left, and each append adds a line
 * and rewrites the file from that text. When a line would pass the limit, the file is first moved
 * aside and the text starts empty. Reading events back goes to the disk, not to the memory copy.
 */
#include "TrackEventLog.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

TrackEventLog::TrackEventLog(std::string folder)
    : m_folder(std::move(folder))
{
}

std::string TrackEventLog::formatLine(long long unixSeconds, const std::string& name, const std::string& value)
{
    const std::time_t when = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    // UTC, to match the Z in the stamp, so lines from different time zones sort together.
    gmtime_r(&when, &utc);
    char time[32];
    std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // The ordered variant keeps time, name, value in this order; the plain json type would sort
    // the keys.
    const nlohmann::ordered_json line = {{"time", time}, {"name", name}, {"value", value}};
    // Texts come from anywhere in the game; bytes that are not UTF-8 must not cost the record.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void TrackEventLog::append(const std::string& name, const std::string& value)
{
    loadOnce();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string line = formatLine(std::chrono::duration_cast<std::chrono::seconds>(now).count(), name, value);
    // With 1048500 bytes held, a 100-byte line would make 1048600, past the limit of 1048575, so a
    // new file starts. Empty content has nothing to move aside.
    if (!m_content.empty() && m_content.size() + line.size() > kMaxBytes) {
        startNewFile();
    }
    // The line joins the memory copy before the write, so after a failed write the next append
    // writes it again.
    m_content += line;
    if (!engine::FileUtils::getInstance()->writeFileAtomically(currentPath(), m_content)) {
        engine::log("host: the tracking event %s could not be recorded in %s", name.c_str(), currentPath().c_str());
    }
}

std::vector<std::pair<std::string, std::string>> TrackEventLog::readEvents() const
{
    std::vector<std::pair<std::string, std::string>> events;
    const auto content = engine::FileUtils::getInstance()->readFile(currentPath());
    std::istringstream lines(content.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Parsing without exceptions turns a damaged line into a discarded value, which is no
        // object and is skipped.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("name", nlohmann::json()).is_string() &&
            event.value("value", nlohmann::json()).is_string()) {
            events.emplace_back(event["name"].get<std::string>(), event["value"].get<std::string>());
        }
    }
    return events;
}

void TrackEventLog::loadOnce()
{
    if (m_loaded) {
        return;
    }
    // Must run before the first write: that write replaces the file, so earlier events not loaded
    // here would be lost.
    m_loaded = true;
    auto* files = engine::FileUtils::getInstance();
    if (auto existing = files->isFileExist(currentPath()) ? files->readFile(currentPath()) : std::nullopt) {
        m_content = std::move(*existing);
    }
    // A file that lost its last newline (written by something else) still ends its line here.
    if (!m_content.empty() && m_content.back() != '\n') {
        m_content += '\n';
    }
}

void TrackEventLog::startNewFile()
{
    std::error_code error;
    std::filesystem::rename(currentPath(), oldPath(), error);
    if (error) {
        engine::log("host: cannot keep %s as %s (%s); it is started again", currentPath().c_str(), oldPath().c_str(),
                    error.message().c_str());
    }
    // Cleared even when the rename failed, so the text cannot keep growing; the next write then
    // replaces the current file.
    m_content.clear();
}
