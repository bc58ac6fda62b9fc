#pragma once

#include <string>

#include <sqlite3.h>

// While one lives, every query (a select) that reads the named table on a connection opened from
// then on is refused when SQLite prepares it, the way a file held by another process refuses a
// read, while every other statement (an update that finds its row by the same table) runs as
// usual: the read fails and the write after it would succeed. The game opens its own connections, so the refusal
// is hooked into every new connection.
class ReadFailure {
public:
    explicit ReadFailure(std::string table)
    {
        s_table = std::move(table);
        s_refused = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installOnConnection));
    }
    ~ReadFailure() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&installOnConnection)); }
    ReadFailure(const ReadFailure&) = delete;
    ReadFailure& operator=(const ReadFailure&) = delete;

    // How many statements were refused (a test that refuses none proves nothing).
    static int refused() { return s_refused; }

private:
    static int installOnConnection(sqlite3* db, char**, const void*)
    {
        sqlite3_set_authorizer(db, &authorize, nullptr);
        return SQLITE_OK;
    }

    static int authorize(void*, int action, const char* table, const char*, const char*, const char*)
    {
        // SQLite names what a statement does before the columns it reads.
        if (action == SQLITE_SELECT || action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) {
            s_inQuery = action == SQLITE_SELECT;
        }
        if (action != SQLITE_READ || !s_inQuery || !table || s_table != table) {
            return SQLITE_OK;
        }
        ++s_refused;
        return SQLITE_DENY;
    }

    static inline std::string s_table;
    static inline int s_refused = 0;
    static inline bool s_inQuery = false;
};
