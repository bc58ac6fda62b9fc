/*
 * Appends JSON lines to a report file held open for the object's whole life, and reads the
 * process's memory use from Linux's proc files.
 */
#include "autoplay/MonthlyReport.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

MonthlyReport::MonthlyReport(const std::string& path)
    : m_path(path)
{
    if (m_path.empty()) {
        return;
    }
    // Append mode keeps the lines of earlier runs in the same file.
    m_file = std::fopen(m_path.c_str(), "a");
    if (!m_file) {
        m_error = "cannot write the report " + m_path + ": " + std::strerror(errno);
    }
}

MonthlyReport::~MonthlyReport()
{
    if (m_file) {
        std::fclose(m_file);
    }
}

void MonthlyReport::write(const nlohmann::json& line)
{
    if (!m_file) {
        return;
    }
    const std::string text = line.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), m_file);
    std::fflush(m_file);
}

long MonthlyReport::residentKilobytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) {
        return 0;
    }
    long total = 0;
    long resident = 0;
    // The second field counts resident pages: 300 pages of 4096 bytes give 300 * 4 = 1200
    // kilobytes.
    const int read = std::fscanf(statm, "%ld %ld", &total, &resident);
    std::fclose(statm);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}
