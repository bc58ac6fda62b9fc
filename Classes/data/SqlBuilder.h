#pragma once

#include <string>
#include <utility>
#include <vector>

// Builds the game's statements from schema names and integers. Values only ever enter a
// statement as decimal integers, so no stored or typed text can change what a statement does.
class SqlBuilder {
public:
    using Assignments = std::vector<std::pair<const char*, int>>;

    // "select * from <table>"
    static std::string selectAll(const std::string& table);
    // "select * from <table> where <key> = <value>"
    static std::string selectWhere(const std::string& table, const char* key, int value);
    // "select * from <table> where <key1> = <value1> and <key2> = <value2>"
    static std::string selectWhere2(const std::string& table, const char* key1, int value1, const char* key2,
                                    int value2);
    // "update <table> set <c1> = <v1>,... where <key> = <value>"
    static std::string updateWhere(const std::string& table, const Assignments& assignments, const char* key,
                                   int value);
    // "update <table> set <c1> = <v1>,... where <key1> = <value1> and <key2> = <value2>"
    static std::string updateWhere2(const std::string& table, const Assignments& assignments, const char* key1,
                                    int value1, const char* key2, int value2);
    // "insert into <table>(<c1>,...)values(<v1>,...)"
    static std::string insert(const std::string& table, const Assignments& values);

private:
    static std::string joinAssignments(const Assignments& assignments);
    static std::string condition(const char* key, int value);
};
