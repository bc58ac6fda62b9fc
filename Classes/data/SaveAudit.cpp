#include "Classes/data/SaveAudit.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "Classes/data/DBHelper.h"
#include "Classes/data/DBSchema.h"
#include "Classes/data/SqlBuilder.h"
#include "Classes/state/GameConst.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

using namespace DBSchema;

namespace {

constexpr std::size_t kShownAtMost = 5;
constexpr int kNone = -1;
constexpr int kQualities = 5;
constexpr int kLastTier = kTaskDifficulties;
constexpr int kLastSite = 2;         // ACADEMY 0, UNION 1, TAVERN 2
constexpr int kRelisted = 1;         // the month's re-list used (-1 while it is not)
constexpr int kLastOpenState = 2;    // cities: 0 locked, 1 just opened, 2 open ...
constexpr int kOccupied = 5;         // ... and 5 occupied
constexpr int kLastTalentState = 2;  // talents: 0 locked, 1 available, 2 unlocked
constexpr int kHeroLockOpen = 1;     // -1 locked
constexpr const char* kRowId = "_rowid";

// What one stored cell may hold: -1 ("none") where that is allowed, a number from `lowest` to
// `highest`, one of the `alsoAllowed` codes, or (for hero columns) an id of the game's hero
// types. A number outside its range is held at the nearest end when `clamped`; any other bad
// cell takes its starting value, and so do the other cells of its group (an offer's hero and
// quality go together, as do a slot's hero, level and quality).
struct CellRule {
    const char* column;
    int lowest;
    int highest;
    bool noneAllowed;
    bool clamped;
    int group;
    int fallback;  // the starting value of a row the shipped file does not hold
    std::vector<int> alsoAllowed = {};
    bool heroType = false;
};

// A progress table: its key column, its cells, and whether its rows are its key's values in
// stored order (slot k read from row k) or the rows the shipped file starts with, by key.
struct TableRule {
    const char* table;
    const char* key;
    bool bySlot;
    std::vector<CellRule> cells;
};

// "1010, 1020 and 3 more"
std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < kShownAtMost; ++i) {
        text += (i == 0 ? "" : ", ") + items[i];
    }
    // Seven items give five names "and 2 more". The test also protects the unsigned subtraction,
    // which would wrap to a huge number for fewer than five items.
    if (items.size() > kShownAtMost) {
        text += " and " + std::to_string(items.size() - kShownAtMost) + " more";
    }
    return text;
}

CellRule tier(const char* column, int lowest, int highest, int group)
{
    return {column, lowest, highest, true, false, group, kNone};
}

CellRule count(const char* column, int lowest, bool noneAllowed, int group, int fallback)
{
    return {column, lowest, INT_MAX, noneAllowed, true, group, fallback};
}

std::vector<TableRule> progressTables(int rosterSize)
{
    TableRule employ{Employ::kTable, Employ::kSaveId, false,
                     {{Employ::kFlag, 0, kLastSite, true, false, 0, kNone},
                      {Employ::kRelist, kRelisted, kRelisted, true, false, 1, kNone}}};
    for (int tab = 0; tab < static_cast<int>(std::size(Employ::kTab)); ++tab) {
        employ.cells.push_back({Employ::kTab[tab], 0, 0, true, false, 2 + tab, kNone, {}, true});
        employ.cells.push_back({Employ::kTabQuality[tab], 1, kQualities, true, false, 2 + tab, kNone});
    }
    TableRule tasks{TaskSave::kTable, TaskSave::kTaskType, false, {}};
    for (int tab = 0; tab < kTaskTabs; ++tab) {
        tasks.cells.push_back(tier(TaskSave::kTabDiff[tab], 1, kTaskDifficulties, tab));
        tasks.cells.push_back(tier(TaskSave::kTabDetailId[tab], 0, kTaskTexts - 1, tab));
    }
    tasks.cells.push_back(tier(TaskSave::kLevel0, 1, kLastTier - 1, kTaskTabs));
    tasks.cells.push_back(tier(TaskSave::kLevel1, 2, kLastTier, kTaskTabs));
    // -1 before the kind was ever set up.
    tasks.cells.push_back(count(TaskSave::kLevel0Cnt, 0, true, kTaskTabs + 1, kNone));
    tasks.cells.push_back(count(TaskSave::kLevel1Cnt, 0, true, kTaskTabs + 2, kNone));
    return {
        {LevelStatus::kTable, LevelStatus::kLevelId, false,
         {{LevelStatus::kSlotStatus[0], 0, kLastOpenState, false, false, 0, 0, {kOccupied}}}},
        {HeroLock::kTable, HeroLock::kHeroId, false,
         {{HeroLock::kStatus, kHeroLockOpen, kHeroLockOpen, true, false, 0, kNone}}},
        employ,
        tasks,
        {TalentCityStatus::kTable, TalentCityStatus::kTalentId, false,
         {{TalentCityStatus::kStatus, 0, kLastTalentState, false, false, 0, 0}}},
        {EnemyTask::kTable, EnemyTask::kIds, true,
         {{EnemyTask::kHeroId, 0, 0, true, false, 0, kNone, {}, true},
          {EnemyTask::kLevel, 1, INT_MAX, true, false, 0, kNone},
          {EnemyTask::kQuality, 1, kQualities, true, false, 0, kNone}}},
        {HeroWarQuene::kTable, HeroWarQuene::kIds, true,
         {{HeroWarQuene::kPackageId, 0, rosterSize - 1, true, false, 0, kNone}}},
        {HeroPackage::kTable, nullptr, false,
         {{HeroPackage::kHeroId, 0, 0, true, false, 0, kNone, {}, true},
          {HeroPackage::kQuality, 1, kQualities, false, true, 1, 1},
          // 0 is no hero of that row left to place: the lists hide the row.
          count(HeroPackage::kNum, 0, false, 2, 1)}},
    };
}

// The rows of a query of save.db, or nothing when the file cannot be read now (a busy file is
// not a damaged one, and a failed read must not pass for an empty table).
std::optional<RowList> readSave(const std::string& sql)
{
    DBHelper::OpenSaveDB();
    RowList rows = DBHelper::GetTable(sql);
    const bool read = DBHelper::result == 0;
    DBHelper::CloseDB();
    return read ? std::optional<RowList>(std::move(rows)) : std::nullopt;
}

// The game's hero types, or nothing when they cannot be read: then no hero id is judged.
std::optional<std::set<int>> gameHeroTypes()
{
    DBHelper::OpenDB();
    RowList rows = DBHelper::GetTable(SqlBuilder::selectAll(HeroBasic::kTable));
    const bool read = DBHelper::result == 0;
    DBHelper::CloseDB();
    if (!read || rows.empty()) {
        return std::nullopt;
    }
    std::set<int> ids;
    for (RowMap& row : rows) {
        ids.insert(DBHelper::toInt(row, HeroBasic::kId));
    }
    return ids;
}

// Every row of a table with its row id and, per ruled cell, SQLite's type of the stored value.
std::optional<RowList> storedRows(const TableRule& rule)
{
    std::string sql = std::string("SELECT rowid AS ") + kRowId + ", *";
    for (const CellRule& cell : rule.cells) {
        sql += std::string(", typeof(") + cell.column + ") AS \"type " + cell.column + "\"";
    }
    return readSave(sql + " FROM " + rule.table);
}

// One table's check and mending: the statements that mend it and what they do, told as the
// log line tells it.
class TableMending {
public:
    TableMending(const TableRule& rule, const std::optional<std::set<int>>& heroTypes)
        : m_rule(rule)
        , m_heroTypes(heroTypes)
    {
        for (RowMap& row : DBHelper::getStartingRows(rule.table)) {
            if (rule.key) {
                m_starting.emplace(DBHelper::toInt(row, rule.key), row);
            }
        }
    }

    void check()
    {
        std::optional<RowList> rows = storedRows(m_rule);
        if (!rows) {
            return;
        }
        if (m_rule.bySlot) {
            checkSlots(*rows);
        } else {
            checkRows(*rows);
        }
    }

    const std::vector<std::string>& statements() const { return m_statements; }
    std::string fault() const
    {
        return m_told.empty() ? "" : std::string(m_rule.table) + ": " + listed(m_told);
    }

private:
    bool isAllowed(const CellRule& cell, int value) const
    {
        if ((value == kNone && cell.noneAllowed) || std::count(cell.alsoAllowed.begin(), cell.alsoAllowed.end(), value)) {
            return true;
        }
        if (cell.heroType) {
            return !m_heroTypes || m_heroTypes->count(value) > 0;
        }
        return value >= cell.lowest && value <= cell.highest;
    }

    int startingValue(const CellRule& cell, std::optional<int> key)
    {
        const auto found = key ? m_starting.find(*key) : m_starting.end();
        return found == m_starting.end() ? cell.fallback : DBHelper::toInt(found->second, cell.column);
    }

    static std::string shown(RowMap& row, const CellRule& cell)
    {
        return row["type " + std::string(cell.column)] == "null" ? "NULL" : "\"" + row[cell.column] + "\"";
    }

    // The row's cells as they should be; what was wrong and what it became is told in `told`.
    SqlBuilder::Assignments mendedCells(RowMap& row, std::optional<int> key, std::vector<std::string>& told)
    {
        std::set<int> resetGroups;
        SqlBuilder::Assignments values;
        std::vector<bool> bad;
        for (const CellRule& cell : m_rule.cells) {
            const std::string& text = row[cell.column];
            const int value = DBHelper::toInt(row, cell.column);
            const bool whole = row["type " + std::string(cell.column)] == "integer" && text == std::to_string(value);
            const bool allowed = whole && isAllowed(cell, value);
            bad.push_back(!allowed);
            if (!allowed && !(whole && cell.clamped)) {
                resetGroups.insert(cell.group);
            }
            values.emplace_back(cell.column, !allowed && whole && cell.clamped
                                                 ? (value < cell.lowest ? cell.lowest : cell.highest)
                                                 : value);
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            const CellRule& cell = m_rule.cells[i];
            const bool reset = resetGroups.count(cell.group) > 0;
            const int before = values[i].second;
            if (reset) {
                values[i].second = startingValue(cell, key);
            }
            // A good cell reset with its group is told too: it changes.
            if (bad[i] || (reset && values[i].second != before)) {
                told.push_back(std::string(cell.column) + " " + shown(row, cell) +
                               (resetGroups.count(cell.group) ? " set to " : " held at ") +
                               std::to_string(values[i].second));
            }
        }
        return values;
    }

    std::string rowName(RowMap& row, std::size_t position) const
    {
        return m_rule.key ? std::string(m_rule.key) + " " + row[m_rule.key] : "row " + std::to_string(position);
    }

    void checkRows(RowList& rows)
    {
        std::set<int> keys;
        std::vector<std::string> mended;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            RowMap& row = rows[position];
            const std::optional<int> key = m_rule.key ? std::optional<int>(DBHelper::toInt(row, m_rule.key)) : std::nullopt;
            if (key) {
                keys.insert(*key);
            }
            std::vector<std::string> told;
            const SqlBuilder::Assignments values = mendedCells(row, key, told);
            if (!told.empty()) {
                m_statements.push_back(
                    SqlBuilder::updateWhere(m_rule.table, values, "rowid", DBHelper::toInt(row, kRowId)));
                mended.push_back(rowName(row, position) + " (" + listed(told) + ")");
            }
        }
        if (!mended.empty()) {
            m_told.push_back("cells out of range, NULL or text in " + listed(mended) +
                             ": numbers held in their range, the others set to their starting values");
        }
        std::vector<std::string> missing;
        for (auto& [key, row] : m_starting) {
            if (!keys.count(key)) {
                missing.push_back(std::to_string(key));
                m_statements.push_back(SqlBuilder::insert(m_rule.table, startingRow(row)));
            }
        }
        if (!missing.empty()) {
            m_told.push_back("the row" + std::string(missing.size() > 1 ? "s " : " ") + std::string(m_rule.key) + " " +
                             listed(missing) + (missing.size() > 1 ? " were" : " was") +
                             " missing: put back with the starting values");
        }
    }

    // Every column of the shipped row: the table's other columns may not be NULL either.
    static SqlBuilder::Assignments startingRow(const RowMap& row)
    {
        SqlBuilder::Assignments values;
        for (const auto& [column, value] : row) {
            values.emplace_back(column.c_str(), DBHelper::toInt(row, column.c_str()));
        }
        return values;
    }

    // Slot k is read from row k: the table is written again, slot by slot, unless it already holds
    // the slots 0 to 19 in order; then only its bad cells are mended.
    void checkSlots(RowList& rows)
    {
        bool inOrder = rows.size() == static_cast<std::size_t>(kFormationSlots);
        std::map<int, std::size_t> rowOfSlot;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const int slot = DBHelper::toInt(rows[position], m_rule.key);
            inOrder = inOrder && slot == static_cast<int>(position);
            rowOfSlot.emplace(slot, position);
        }
        if (inOrder) {
            checkRows(rows);
            return;
        }
        std::vector<std::string> told;
        m_statements.push_back(std::string("DELETE FROM ") + m_rule.table);
        for (int slot = 0; slot < kFormationSlots; ++slot) {
            SqlBuilder::Assignments values;
            const auto found = rowOfSlot.find(slot);
            if (found != rowOfSlot.end()) {
                values = mendedCells(rows[found->second], slot, told);
            } else {
                for (const CellRule& cell : m_rule.cells) {
                    values.emplace_back(cell.column, startingValue(cell, slot));
                }
            }
            values.insert(values.begin(), {m_rule.key, slot});
            m_statements.push_back(SqlBuilder::insert(m_rule.table, values));
        }
        m_told.push_back("held " + std::to_string(rows.size()) + " rows instead of the slots 0 to " +
                         std::to_string(kFormationSlots - 1) + " in order: written again slot by slot" +
                         (told.empty() ? "" : ", with " + listed(told) + " set to the starting values"));
    }

    const TableRule& m_rule;
    const std::optional<std::set<int>>& m_heroTypes;
    std::map<int, RowMap> m_starting;
    std::vector<std::string> m_statements;
    std::vector<std::string> m_told;
};

} // namespace

std::string SaveAudit::savePath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + kSaveFile;
}

// Only damage of the pages counts: a file that is busy or cannot be opened now is left alone.
bool SaveAudit::isWholeDatabase(std::string& problem)
{
    DBHelper::OpenSaveDB();
    const RowList rows = DBHelper::GetTable("PRAGMA quick_check");
    // Taken before anything else runs, because the next open or query overwrites the shared
    // result.
    const int code = DBHelper::result;
    DBHelper::CloseDB();
    if (DBHelper::isDamageCode(code)) {
        problem = "is damaged (SQLite says: its pages do not read as a database)";
        return false;
    }
    // quick_check answers with the single row "ok" or with rows describing problems, of which the
    // first is quoted. begin() reads the only column without relying on its name. An answer
    // without rows is no proof of damage and passes.
    if (!rows.empty() && !rows.front().empty() && rows.front().begin()->second != "ok") {
        problem = "fails the database check (" + rows.front().begin()->second + ")";
        return false;
    }
    return true;
}

std::vector<std::string> SaveAudit::run()
{
    std::vector<std::string> faults;
    std::optional<std::string> copy;
    std::string failure;
    // One dated copy of the file, before the first change of this look-over.
    const auto keptCopy = [&]() {
        if (!copy && failure.empty()) {
            copy = engine::FileUtils::getInstance()->keepCopy(savePath(), failure);
        }
        return copy.has_value();
    };
    std::set<std::string> missing = missingTables();
    putBackTables(missing, keptCopy, faults);
    if (!missing.empty()) {
        const std::vector<std::string> names(missing.begin(), missing.end());
        faults.push_back("the table" + std::string(names.size() > 1 ? "s " : " ") + listed(names) +
                         (names.size() > 1 ? " are missing; what they held" : " is missing; what it held") +
                         " reads as 0");
    }
    checkRosterHoldsAHero(faults);
    const std::optional<RowList> roster = missing.count(HeroPackage::kTable)
                                              ? std::optional<RowList>(RowList{})
                                              : readSave(SqlBuilder::selectAll(HeroPackage::kTable));
    if (roster) {
        mendTables(missing, static_cast<int>(roster->size()), keptCopy, faults);
    } else {
        engine::log("SaveAudit: \"%s\" cannot be read now; it is looked over at the next start", savePath().c_str());
    }
    for (std::string& fault : faults) {
        fault += copy ? " (the file before was kept as \"" + *copy + "\")" : "";
        engine::log("SaveAudit: \"%s\": %s", savePath().c_str(), fault.c_str());
    }
    return faults;
}

void SaveAudit::putBackTables(std::set<std::string>& missing, const std::function<bool()>& keptCopy,
                              std::vector<std::string>& faults)
{
    for (auto table = missing.begin(); table != missing.end();) {
        const std::string declaration = DBHelper::getStartingDeclaration(table->c_str());
        if (declaration.empty() || !keptCopy()) {
            ++table;
            continue;
        }
        DBHelper::OpenSaveDB();
        const int code = DBHelper::excute(declaration);
        DBHelper::CloseDB();
        if (code != 0) {
            ++table;
            continue;
        }
        faults.push_back("the table " + *table + " was missing: made again as the shipped save.db declares it");
        table = missing.erase(table);
    }
}

void SaveAudit::mendTables(const std::set<std::string>& missing, int rosterSize, const std::function<bool()>& keptCopy,
                           std::vector<std::string>& faults)
{
    const std::optional<std::set<int>> heroTypes = gameHeroTypes();
    std::vector<std::string> statements;
    std::vector<std::string> mended;
    for (const TableRule& rule : progressTables(rosterSize)) {
        if (missing.count(rule.table)) {
            continue;
        }
        TableMending table(rule, heroTypes);
        table.check();
        statements.insert(statements.end(), table.statements().begin(), table.statements().end());
        if (!table.fault().empty()) {
            mended.push_back(table.fault());
        }
    }
    if (statements.empty()) {
        return;
    }
    const bool copied = keptCopy();
    DBHelper::OpenSaveDB();
    const int code = copied ? DBHelper::excuteTransaction(statements) : -1;
    DBHelper::CloseDB();
    const std::string outcome = !copied      ? " (not mended: no copy of the file could be kept)"
                                : code != 0 ? " (not mended: the file refused the change, code " + std::to_string(code) + ")"
                                            : "";
    for (const std::string& line : mended) {
        faults.push_back(line + outcome);
    }
}

std::set<std::string> SaveAudit::missingTables()
{
    std::set<std::string> missing;
    DBHelper::OpenSaveDB();
    for (const char* table : {HeroPackage::kTable, HeroLock::kTable, LevelStatus::kTable, Employ::kTable,
                              TaskSave::kTable, EnemyTask::kTable, HeroWarQuene::kTable, TalentCityStatus::kTable}) {
        // A look-up that fails (a busy file) says nothing of the table.
        if (!DBHelper::tableIsExist(table) && DBHelper::result == 0) {
            missing.insert(table);
        }
    }
    DBHelper::CloseDB();
    return missing;
}

void SaveAudit::checkRosterHoldsAHero(std::vector<std::string>& faults)
{
    const std::optional<RowList> anyHero =
        readSave(std::string("SELECT 1 FROM ") + HeroPackage::kTable + " WHERE " + HeroPackage::kHeroId + " != -1 LIMIT 1");
    if (anyHero && anyHero->empty()) {
        faults.push_back(std::string(HeroPackage::kTable) + " holds no hero: the board has none to place until some are recruited");
    }
}
