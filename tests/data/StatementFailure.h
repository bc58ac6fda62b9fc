#pragma once

#include <string_view>

#include <sqlite3.h>

// While one lives, the k-th statement that writes (insert, update, delete, create table) on any
// connection opened from then on is refused when SQLite prepares it, as if the process had died
// there: the statements before it have run, none after it does. The game's own code opens its
// connections, so the refusal is hooked into every new connection rather than into one.
class StatementFailure {
public:
    explicit StatementFailure(int failingWrite)
    {
        s_failingWrite = failingWrite;
        s_writesSeen = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installOnConnection));
    }
    ~StatementFailure() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&installOnConnection)); }
    StatementFailure(const StatementFailure&) = delete;
    StatementFailure& operator=(const StatementFailure&) = delete;

    // Whether the refusal happened (a k past the last write of an operation never fires).
    static bool fired() { return s_writesSeen >= s_failingWrite; }

private:
    static int installOnConnection(sqlite3* db, char**, const void*)
    {
        sqlite3_set_authorizer(db, &authorize, nullptr);
        return SQLITE_OK;
    }

    static int authorize(void*, int action, const char* first, const char*, const char*, const char*)
    {
        const bool write = action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE ||
                           action == SQLITE_CREATE_TABLE;
        if (!write || isSchemaTable(first)) {
            return SQLITE_OK;
        }
        return ++s_writesSeen == s_failingWrite ? SQLITE_DENY : SQLITE_OK;
    }

    static bool isSchemaTable(const char* name)
    {
        return name && (std::string_view(name) == "sqlite_master" || std::string_view(name) == "sqlite_schema");
    }

    static inline int s_failingWrite = 0;
    static inline int s_writesSeen = 0;
};
