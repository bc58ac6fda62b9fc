/*
 * Assembles statements by plain concatenation, the longer forms extending the shorter ones:
 * selectWhere2 builds on selectWhere, which builds on selectAll. It runs nothing and keeps no
 * state. Table and column names go in unquoted and unchecked, so they have to be valid SQL names.
 */
#include "Classes/data/SqlBuilder.h"

std::string SqlBuilder::selectAll(const std::string& table)
{
    return "select * from " + table;
}

std::string SqlBuilder::condition(const char* key, int value)
{
    return std::string(key) + " = " + std::to_string(value);
}

std::string SqlBuilder::selectWhere(const std::string& table, const char* key, int value)
{
    return selectAll(table) + " where " + condition(key, value);
}

std::string SqlBuilder::selectWhere2(const std::string& table, const char* key1, int value1, const char* key2,
                                     int value2)
{
    return selectWhere(table, key1, value1) + " and " + condition(key2, value2);
}

// Gives "level = 3,quality = 2" for two pairs, in the order of the list.
std::string SqlBuilder::joinAssignments(const Assignments& assignments)
{
    std::string text;
    for (const auto& [column, value] : assignments) {
        if (!text.empty()) {
            text += ",";
        }
        text += condition(column, value);
    }
    return text;
}

// Needs at least one assignment, as SQL has no empty set list. The condition must stay last,
// because updateWhere2 appends its second one to this text.
std::string SqlBuilder::updateWhere(const std::string& table, const Assignments& assignments, const char* key,
                                    int value)
{
    return "update " + table + " set " + joinAssignments(assignments) + " where " + condition(key, value);
}

std::string SqlBuilder::updateWhere2(const std::string& table, const Assignments& assignments, const char* key1,
                                     int value1, const char* key2, int value2)
{
    return updateWhere(table, assignments, key1, value1) + " and " + condition(key2, value2);
}

std::string SqlBuilder::insert(const std::string& table, const Assignments& values)
{
    std::string columns;
    std::string numbers;
    // Both lists grow in the same pass, which keeps each value at the position of its column.
    for (const auto& [column, value] : values) {
        if (!columns.empty()) {
            columns += ",";
            numbers += ",";
        }
        columns += column;
        numbers += std::to_string(value);
    }
    return "insert into " + table + "(" + columns + ")values(" + numbers + ")";
}
