#pragma once

#include <cstdio>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The automatic player's record: one JSON line a month and one at the end, written to the file
// given with --report (nothing without one). Each line is flushed so that a run killed or stopped
// keeps every line written before.
class MonthlyReport {
public:
    explicit MonthlyReport(const std::string& path);
    ~MonthlyReport();
    MonthlyReport(const MonthlyReport&) = delete;
    MonthlyReport& operator=(const MonthlyReport&) = delete;

    // False when a file was asked for and cannot be written (the reason is in error()).
    bool isOpen() const { return m_file != nullptr || m_path.empty(); }
    const std::string& error() const { return m_error; }
    void write(const nlohmann::json& line);

    // The process's resident memory in kilobytes, 0 where it cannot be read.
    static long residentKilobytes();

private:
    std::string m_path;
    std::string m_error;
    std::FILE* m_file = nullptr;
};
