/*
 * Opens a database read-only, proves that it can be read, and turns query results into rows of
 * optional text. Every query goes through run(), which clears the last error, prepares, binds at
 * most one text, steps and finalizes. After a failed open the handle is null, and every query then
 * gives no rows.
 */
#include "SqliteFile.h"

#include <sqlite3.h>

SqliteFile::SqliteFile(const std::string& path) : m_path(path) {
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        m_openError = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        // SQLite can hand back a handle even when opening fails, and that handle must still be
        // closed. Closing null does nothing.
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    // A file that is not a database only shows itself on the first read.
    if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_openError = sqlite3_errmsg(m_db);
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

SqliteFile::~SqliteFile() { sqlite3_close(m_db); }

// Doubles inner quotes so that a name stays one identifier: a"b becomes "a""b".
std::string SqliteFile::quoted(const std::string& identifier) {
    std::string out = "\"";
    for (char c : identifier) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

bool SqliteFile::hasTable(const std::string& table) const {
    // A failed query also gives false here; only lastError() tells it from a missing table.
    return !run("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1", &table).empty();
}

std::vector<std::string> SqliteFile::columnsOf(const std::string& table) const {
    std::vector<std::string> names;
    for (const Row& row : run("SELECT name FROM pragma_table_info(?1)", &table))
        names.push_back(row.at(0).value_or(""));
    return names;
}

std::vector<SqliteFile::Row> SqliteFile::rows(const std::string& sql) const { return run(sql, nullptr); }

std::vector<SqliteFile::Row> SqliteFile::tableRows(const std::string& table) const {
    return run("SELECT * FROM " + quoted(table), nullptr);
}

std::vector<SqliteFile::Row> SqliteFile::run(const std::string& sql, const std::string* bound) const {
    std::vector<Row> out;
    m_lastError.clear();
    if (!m_db)
        return out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        m_lastError = sqlite3_errmsg(m_db);
        return out;
    }
    if (bound)
        sqlite3_bind_text(stmt, 1, bound->c_str(), -1, SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        for (int i = 0, n = sqlite3_column_count(stmt); i < n; ++i) {
            // The text is fetched before its byte count, because the conversion to text can change
            // the length. Using the count keeps embedded zero bytes.
            const unsigned char* text = sqlite3_column_text(stmt, i);
            if (text)
                row.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                             static_cast<size_t>(sqlite3_column_bytes(stmt, i))));
            else
                row.emplace_back(std::nullopt);
        }
        out.push_back(std::move(row));
    }
    // An error midway discards the rows read so far, so a caller never takes part of a table for
    // the whole.
    if (rc != SQLITE_DONE) {
        m_lastError = sqlite3_errmsg(m_db);
        out.clear();
    }
    sqlite3_finalize(stmt);
    return out;
}
