#pragma once

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// A database file opened read-only for inspection: the checker must never create or change the
// file it judges. Every failure is kept as text for the report instead of being thrown.
class SqliteFile {
public:
    using Cell = std::optional<std::string>; // NULL is an empty optional
    using Row = std::vector<Cell>;

    explicit SqliteFile(const std::string& path);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    const std::string& openError() const { return m_openError; }
    const std::string& path() const { return m_path; }

    bool hasTable(const std::string& table) const;
    std::vector<std::string> columnsOf(const std::string& table) const;
    // All rows of a statement in the order SQLite returns them; an error gives no rows and is
    // kept in lastError().
    std::vector<Row> rows(const std::string& sql) const;
    // Rows of a whole table in stored order, all columns.
    std::vector<Row> tableRows(const std::string& table) const;
    const std::string& lastError() const { return m_lastError; }

    static std::string quoted(const std::string& identifier);

private:
    std::vector<Row> run(const std::string& sql, const std::string* bound) const;

    std::string m_path;
    sqlite3* m_db = nullptr;
    std::string m_openError;
    mutable std::string m_lastError;
};
