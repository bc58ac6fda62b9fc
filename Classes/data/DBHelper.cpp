/*
 * Runs SQL on the game file and the save file through one shared SQLite connection and turns the
 * text rows into numbers and records. A typical reader opens a file, queries it and closes it
 * again; a second open replaces the first, so a helper that opens a file must not be called
 * between another's open and its last query. The member result carries the last open's or query's
 * code to readRow, which uses it to tell a failed read from an empty one. Several writes go
 * through SaveStep, while the formation and the task enemies run their own transaction here.
 */
#include "Classes/data/DBHelper.h"
#include "Classes/data/SaveTrouble.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <sqlite3.h>

#include "Classes/battle/HeroFormula.h"
#include "Classes/data/DBSchema.h"
#include "Classes/data/SaveStep.h"
#include "Classes/data/SqlBuilder.h"
#include "Classes/data/Tables.h"
#include "engine/base/BrowserStorage.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

using namespace DBSchema;

// Path of the file opened last; it stays set after closing and is used to name the file in log
// lines.
std::string DBHelper::constr;
int DBHelper::result = 0;
// Allocated by SQLite and owned here: it is released with sqlite3_free when a newer message takes
// its place.
char* DBHelper::errMsg = nullptr;
// Null before the first open and after a close, which is how CloseDB and tableIsExist know that
// there is no connection.
sqlite3* DBHelper::pDB = nullptr;

namespace {
const char* textOrEmpty(const char* text)
{
    // SQLite hands over a null pointer for an SQL NULL, and a std::string must not be built from
    // one.
    return text ? text : "";
}

// getTaskCnt returns a pointer to this array, so its next call overwrites what earlier callers
// still point at.
int g_taskCounters[kTaskDifficulties];
// Shared in the same way by the callers of getHeroMemory; copy the values to keep them past the
// next call.
int g_heroMemory[kFormationSlots];
} // namespace

// sqlite3_exec calls this once for each row. Returning 0 lets the query go on; any other value
// would abort it.
int loadRecord(void* rowList, int columnCount, char** values, char** names)
{
    RowMap row;
    for (int i = 0; i < columnCount; ++i) {
        row[names[i]] = textOrEmpty(values[i]);
    }
    static_cast<RowList*>(rowList)->push_back(std::move(row));
    return 0;
}

// A query that finds no row never calls this, so the map stays empty and callers can test for
// that.
int loadSingleRecord(void* rowMap, int columnCount, char** values, char** names)
{
    auto* row = static_cast<RowMap*>(rowMap);
    for (int i = 0; i < columnCount; ++i) {
        row->emplace(names[i], textOrEmpty(values[i]));  // never replaces: the first row wins
    }
    return 0;
}

int loadRecordCount(void* count, int columnCount, char** values, char** names)
{
    if (columnCount > 0) {
        *static_cast<int*>(count) = static_cast<int>(std::strtod(textOrEmpty(values[0]), nullptr));
    }
    return 0;
}

// Looks at the first character of the count: "0" means absent, while "1" or "10" means present.
int isExisted(void* flag, int columnCount, char** values, char** names)
{
    *static_cast<bool*>(flag) = columnCount > 0 && textOrEmpty(values[0])[0] != '0';
    return 0;
}

// ---- access layer ----

void DBHelper::openFile(const char* fileName)
{
    if (pDB) {
        // Opens never nest; a connection left open would only leak, so the newer file replaces it.
        CloseDB();
    }
    constr = engine::FileUtils::getInstance()->getWritablePath() + fileName;
    // sqlite3_open creates a file that does not exist, so a missing file tends to show up later as
    // missing tables rather than here as an error.
    result = sqlite3_open(constr.c_str(), &pDB);
    // A failed open normally still leaves a handle, which supplies the message and has to be
    // closed; it is null when memory ran out.
    if (result != SQLITE_OK) {
        engine::log("读取数据库失败，错误码:%d ，错误原因:%s (file %s)\n", result,
                    pDB ? sqlite3_errmsg(pDB) : "out of memory", constr.c_str());
    }
}

void DBHelper::OpenDB()
{
    openFile(kGameFile);
}

void DBHelper::OpenSaveDB()
{
    openFile(kSaveFile);
}

int DBHelper::CloseDB()
{
    // A repeated close ends here and returns 0, the value of SQLITE_OK.
    if (!pDB) {
        return 0;
    }
    const int code = sqlite3_close(pDB);
    pDB = nullptr;
    return code;
}

int DBHelper::runExec(const std::string& sql, int (*callback)(void*, int, char**, char**), void* context)
{
    char* message = nullptr;
    const int code = sqlite3_exec(pDB, sql.c_str(), callback, context, &message);
    // The old message is replaced only when a new one arrives, so after a success errMsg can still
    // hold an earlier error. Read it only together with a failing code.
    if (message) {
        sqlite3_free(errMsg);
        errMsg = message;
    }
    return code;
}

void DBHelper::logFailure(int code)
{
    // Two files share one connection slot: without the file a line cannot be acted on.
    engine::log("失败，错误码:%d ，错误原因:%s (file %s)\n", code, textOrEmpty(errMsg), constr.c_str());
    // A full disk, a read-only file, an I/O error or a missing permission is also reported to
    // SaveTrouble; other codes, such as a busy file, are just logged.
    if (isRefusedWriteCode(code)) {
        SaveTrouble::noteDatabaseRefused();
    }
}

int DBHelper::excute(const std::string& sql)
{
    result = runExec(sql, nullptr, nullptr);
    if (result != SQLITE_OK) {
        logFailure(result);
    }
#ifdef __EMSCRIPTEN__
    if (result == SQLITE_OK) {
        engine::BrowserStorage::keepWrites();  // committed: it must outlive the page
    }
#endif
    return result;
}

// Statements A and B become the script "begin;A;B;commit;". sqlite3_exec stops at the first
// statement that fails, so the commit is not reached and none of the changes is kept.
int DBHelper::excuteTransaction(const std::vector<std::string>& statements)
{
    if (statements.empty()) {
        return SQLITE_OK;
    }
    std::string script = "begin;";
    for (const std::string& statement : statements) {
        script += statement;
        script += ";";
    }
    script += "commit;";
    const int code = excute(script);
    // Autocommit is off while a transaction is open. SQLite can roll back by itself on some
    // errors, such as a full disk, and a further rollback would then fail, so this is checked
    // first. The rollback goes through runExec, which leaves the failing code in result.
    if (code != SQLITE_OK && pDB && !sqlite3_get_autocommit(pDB)) {
        // Stopped inside the transaction: undo its first statements rather than leave them for
        // whatever runs next on this connection.
        runExec("rollback", nullptr, nullptr);
    }
    return code;
}

// An empty list can mean no rows or a failed query; result tells which, as long as it is read
// before the next statement.
RowList DBHelper::GetTable(const std::string& sql)
{
    RowList rows;
    result = runExec(sql, loadRecord, &rows);
    if (result != SQLITE_OK) {
        logFailure(result);
    }
    return rows;
}

// Works on a read-only connection of its own, so pDB and result stay untouched and it can run
// while another file is open.
RowList DBHelper::readShippedSave(const std::string& sql)
{
    RowList rows;
    const std::string shipped = engine::FileUtils::getInstance()->fullPathForFilename(kSaveFile);
    sqlite3* db = nullptr;
    if (!shipped.empty() && sqlite3_open_v2(shipped.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), loadRecord, &rows, &message) != SQLITE_OK) {
            engine::log("the shipped %s cannot be read (%s)", shipped.c_str(), textOrEmpty(message));
        }
        sqlite3_free(message);
    }
    // Kept outside the if because a failed open can also leave a handle to release; closing a null
    // handle does nothing.
    sqlite3_close(db);
    return rows;
}

RowList DBHelper::getStartingRows(const char* table)
{
    return readShippedSave(SqlBuilder::selectAll(table));
}

std::string DBHelper::getStartingDeclaration(const char* table)
{
    // The name is a constant of the game's schema, never a stored or typed text.
    RowList rows = readShippedSave(std::string("select sql from sqlite_master where type = 'table' and name = '") +
                                   table + "'");
    // The column holds the "create table" text that SQLite records for the table; empty text means
    // that the file or the table could not be found or read.
    return rows.empty() ? std::string() : rows.front()["sql"];
}

bool DBHelper::isDamageCode(int code)
{
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool DBHelper::isRefusedWriteCode(int code)
{
    // Extended codes keep the primary code in their low 8 bits: 778, a failed write, is 3 * 256 +
    // 10, and the mask leaves 10, which is SQLITE_IOERR.
    const int primary = code & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_IOERR || primary == SQLITE_PERM;
}

// Without a matching row the map is empty and toInt reads each column as 0, so a caller that must
// tell a missing row from stored zeros has to test row.empty().
RowMap DBHelper::GetSingleTable(const std::string& sql)
{
    RowMap row;
    result = runExec(sql, loadSingleRecord, &row);
    if (result != SQLITE_OK) {
        logFailure(result);
    }
    return row;
}

// The function passed as open must set result, as OpenDB and OpenSaveDB do. An empty optional
// means that the open or the query failed; an empty map means that the query worked and found no
// row.
std::optional<RowMap> DBHelper::readRow(void (*open)(), const std::string& sql)
{
    open();
    std::optional<RowMap> row;
    if (result == SQLITE_OK) {
        RowMap read = GetSingleTable(sql);
        if (result == SQLITE_OK) {
            row = std::move(read);
        }
    }
    // Needed after a failed open too, since that can leave a handle behind.
    CloseDB();
    return row;
}

int DBHelper::GetSingleData(const std::string& sql)
{
    // Stays 0 when the query fails or yields no row; result is not updated here and cannot tell
    // the two apart.
    int value = 0;
    runExec(sql, loadRecordCount, &value);
    return value;
}

bool DBHelper::tableIsExist(const std::string& name)
{
    // The answer is about the file open at the moment, so the caller has to open the right one
    // first.
    if (!pDB) {
        return false;
    }
    bool exists = false;
    result = runExec("select count(type) from sqlite_master where type='table' and name ='" + name + "'", isExisted,
                     &exists);
    return exists;
}

namespace {
// The column's text, or empty text when the row lacks it.
const char* columnText(const RowMap& row, const char* column)
{
    // find leaves the row as it is, where operator[] would add the missing column and could not be
    // used on a const map.
    const auto found = row.find(std::string_view(column));
    return found == row.end() ? "" : found->second.c_str();
}
} // namespace

int DBHelper::toInt(const RowMap& row, const char* column)
{
    // atoi's reading of the decimal digits, held at the ends of the int range: atoi itself is
    // undefined for a number that does not fit, which a damaged file can hold.
    const long long value = std::strtoll(columnText(row, column), nullptr, 10);
    // 4294967296 becomes INT_MAX, "12abc" gives 12, and empty or missing text gives 0.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

float DBHelper::toFloat(const RowMap& row, const char* column)
{
    return static_cast<float>(std::strtod(columnText(row, column), nullptr));
}

void DBHelper::copyText(char* buffer, std::size_t size, const std::string& text)
{
    // One byte is reserved for the terminator: a buffer of 8 takes at most 7 bytes. size must be
    // at least 1, because 0 - 1 would wrap around to a huge length. The cut counts bytes, so it
    // can fall inside a multi-byte character.
    const std::size_t length = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// ---- queries the player state needs from the start ----

bool DBHelper::isUnlockHero(int heroId)
{
    OpenSaveDB();
    RowMap row = GetSingleTable(SqlBuilder::selectWhere(HeroLock::kTable, HeroLock::kHeroId, heroId));
    CloseDB();
    // Only -1 in the status column means locked; unlockHeroByLevelId stores 1.
    return toInt(row, HeroLock::kStatus) != -1;
}

std::vector<int> DBHelper::getCityOccupy()
{
    OpenSaveDB();
    RowList rows = GetTable(SqlBuilder::selectWhere(LevelStatus::kTable, LevelStatus::kSlotStatus[0], 5));
    CloseDB();
    std::vector<int> levelIds;
    for (RowMap& row : rows) {
        levelIds.push_back(toInt(row, LevelStatus::kLevelId));
    }
    return levelIds;
}

int DBHelper::getCityTaxByLevelId(int levelId)
{
    return readLevelManagerColumn(levelId, LevelManager::kTax);
}

// ---- cities and levels ----

int DBHelper::readLevelManagerColumn(int levelId, const char* column)
{
    // Opens and closes the game file for a single column, so it must not be called while a caller
    // still needs its own connection. An unknown level gives 0.
    OpenDB();
    RowMap row = GetSingleTable(SqlBuilder::selectWhere(LevelManager::kTable, LevelManager::kLevelId, levelId));
    CloseDB();
    return toInt(row, column);
}

RowList DBHelper::getLevelInfoDate()
{
    OpenDB();
    RowList rows = GetTable(SqlBuilder::selectAll(LevelManager::kTable));
    CloseDB();
    return rows;
}

int DBHelper::getUnlockHeroIdFromLevelManagerState(int levelId)
{
    return readLevelManagerColumn(levelId, LevelManager::kUnlockHero);
}

int DBHelper::getNextUnlockLevelId0(int levelId)
{
    return readLevelManagerColumn(levelId, LevelManager::kUnlockNextLevel0);
}

int DBHelper::getNextUnlockLevelId1(int levelId)
{
    return readLevelManagerColumn(levelId, LevelManager::kUnlockNextLevel1);
}

int DBHelper::getCurrLevelMapId(int levelId)
{
    return readLevelManagerColumn(levelId, LevelManager::kBgResourceId);
}

int DBHelper::getLevelSaveStatus(int slot, int levelId)
{
    OpenSaveDB();
    int status = 0;
    // A slot outside 0 to 2 has no status column, so it gives 0 without a query.
    if (slot >= 0 && slot <= 2) {
        RowMap row = GetSingleTable(SqlBuilder::selectWhere(LevelStatus::kTable, LevelStatus::kLevelId, levelId));
        status = toInt(row, LevelStatus::kSlotStatus[slot]);
    }
    CloseDB();
    return status;
}

void DBHelper::updateLevelStatus(int slot, int levelId, int status)
{
    SaveStep::write({SqlBuilder::updateWhere(LevelStatus::kTable, {{LevelStatus::kSlotStatus[0], status}},
                                             LevelStatus::kLevelId, levelId)});
}

// ---- heroes ----

void DBHelper::unlockHeroByLevelId(int heroId)
{
    SaveStep::write({SqlBuilder::updateWhere(HeroLock::kTable, {{HeroLock::kStatus, 1}}, HeroLock::kHeroId, heroId)});
}

std::string DBHelper::readHeroBasicText(int heroId, const char* column)
{
    OpenDB();
    RowMap row = GetSingleTable(SqlBuilder::selectWhere(HeroBasic::kTable, HeroBasic::kId, heroId));
    CloseDB();
    // For an unknown hero, operator[] adds the column with empty text to this local row, so the
    // result is an empty string.
    return row[column];
}

std::string DBHelper::getHeroNameByHeroId(int heroId)
{
    return readHeroBasicText(heroId, HeroBasic::kNameEn);
}

std::string DBHelper::getHeroAnimIntrByHeroId(int heroId)
{
    return readHeroBasicText(heroId, HeroBasic::kIntroduceEn);
}

std::string DBHelper::getHeroAnimNameByHeroId(int heroId)
{
    return readHeroBasicText(heroId, HeroBasic::kName);
}

// ---- tasks ----

int* DBHelper::getTaskCnt()
{
    OpenDB();
    RowList rows = GetTable(SqlBuilder::selectAll(TaskBasic::kTable));
    CloseDB();
    for (int i = 0; i < kTaskDifficulties; ++i) {
        // Counter i comes from row i in stored order, not from a lookup by difficulty. With three
        // rows, the entries from 3 on are 0.
        g_taskCounters[i] = i < static_cast<int>(rows.size()) ? toInt(rows[i], TaskBasic::kTasksCounter) : 0;
    }
    return g_taskCounters;
}

RowMap DBHelper::getTaskInfoDate(int difficulty)
{
    OpenDB();
    RowMap row = GetSingleTable(SqlBuilder::selectWhere(TaskBasic::kTable, TaskBasic::kDifficulty, difficulty));
    CloseDB();
    return row;
}

RowMap DBHelper::getTaskSave(int kind)
{
    OpenSaveDB();
    RowMap row = GetSingleTable(SqlBuilder::selectWhere(TaskSave::kTable, TaskSave::kTaskType, kind));
    CloseDB();
    return row;
}

// diffs and detailIds must each hold kTaskTabs entries. The row of the kind is updated, not
// inserted: if the save has no such row, SQL changes nothing and reports no error.
void DBHelper::saveTaskSave(int kind, const int* diffs, const int* detailIds, int level0, int level0Cnt, int level1,
                            int level1Cnt)
{
    engine::trace("saveTaskSave");
    engine::trace("%d,%d,%d,%d,%d%d", kind, diffs[0], diffs[1], diffs[2], diffs[3], diffs[4]);
    SqlBuilder::Assignments values;
    for (int tab = 0; tab < kTaskTabs; ++tab) {
        values.emplace_back(TaskSave::kTabDiff[tab], diffs[tab]);
    }
    for (int tab = 0; tab < kTaskTabs; ++tab) {
        values.emplace_back(TaskSave::kTabDetailId[tab], detailIds[tab]);
    }
    values.emplace_back(TaskSave::kLevel0, level0);
    values.emplace_back(TaskSave::kLevel1, level1);
    values.emplace_back(TaskSave::kLevel0Cnt, level0Cnt);
    values.emplace_back(TaskSave::kLevel1Cnt, level1Cnt);
    SaveStep::write({SqlBuilder::updateWhere(TaskSave::kTable, values, TaskSave::kTaskType, kind)});
}

int DBHelper::getCurrTaskCnt(int kind)
{
    RowMap row = getTaskSave(kind);
    int count = 0;
    for (const char* column : TaskSave::kTabDiff) {
        // A tab counts unless it holds -1: stored values 2, -1 and 0 add 2 to the count, because 0
        // is a value like any other.
        count += toInt(row, column) != -1 ? 1 : 0;
    }
    return count;
}

RowMap DBHelper::getTaskDetailDate(int kind, int textId)
{
    OpenDB();
    RowMap row;
    // Kinds 0 to 3 have a text table each; the check keeps other kinds from indexing past the
    // tables, and they get an empty row.
    if (kind >= 0 && kind < 4) {
        row = GetSingleTable(SqlBuilder::selectWhere(TaskText::kTables[kind], TaskText::kTaskId, textId));
    }
    CloseDB();
    return row;
}

RowList DBHelper::getTaskEnemyDate()
{
    OpenSaveDB();
    RowList rows = GetTable(SqlBuilder::selectAll(EnemyTask::kTable));
    CloseDB();
    return rows;
}

// Changes only enemies whose id is already in the table. A column missing from a given row is
// stored as 0, so pass whole rows, as getTaskEnemyDate returns them.
void DBHelper::saveTaskEnemyDate(const RowList& rows)
{
    std::vector<std::string> statements;
    for (RowMap row : rows) {
        // Each text is turned into an integer first, so a stored text can never become SQL.
        statements.push_back(SqlBuilder::updateWhere(EnemyTask::kTable,
                                                     {{EnemyTask::kHeroId, toInt(row, EnemyTask::kHeroId)},
                                                      {EnemyTask::kLevel, toInt(row, EnemyTask::kLevel)},
                                                      {EnemyTask::kQuality, toInt(row, EnemyTask::kQuality)}},
                                                     EnemyTask::kIds, toInt(row, EnemyTask::kIds)));
    }
    OpenSaveDB();
    excuteTransaction(statements);  // an army is stored whole or not at all
    CloseDB();
}

// ---- remembered formation ----

std::vector<std::string> DBHelper::memorySlotRows()
{
    std::vector<std::string> statements;
    // The insertion order matters, because the readers take slot k from row k. A package id of -1
    // marks an empty slot.
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        statements.push_back(
            SqlBuilder::insert(HeroWarQuene::kTable, {{HeroWarQuene::kIds, slot}, {HeroWarQuene::kPackageId, -1}}));
    }
    return statements;
}

// The table is created only if it is absent, but the inserts have no such condition. Run on an
// existing table they would add a second set of slots, so callers check tableIsExist first.
std::vector<std::string> DBHelper::memoryTableCreation()
{
    std::vector<std::string> statements = {std::string("create table if not exists ") + HeroWarQuene::kTable + "(" +
                                           HeroWarQuene::kIds + " integer," + HeroWarQuene::kPackageId + " integer)"};
    for (std::string& row : memorySlotRows()) {
        statements.push_back(std::move(row));
    }
    return statements;
}

void DBHelper::createMemoryQuenu()
{
    // Uses the open connection, so the save file must be open already.
    excuteTransaction(memoryTableCreation());
}

bool DBHelper::memorySlotsAreWhole()
{
    // Slot k is read from row k, so the table is whole only with ids 0..19 in stored order.
    RowList rows = GetTable(SqlBuilder::selectAll(HeroWarQuene::kTable));
    if (static_cast<int>(rows.size()) != kFormationSlots) {
        engine::log("hero_war_quene of %s holds %d rows instead of its %d slots; the slots are made again",
                    constr.c_str(), static_cast<int>(rows.size()), kFormationSlots);
        return false;
    }
    // The right number of rows is not enough: with ids stored as 0, 2, 1, the hero of slot 2 would
    // be read into slot 1.
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        if (toInt(rows[slot], HeroWarQuene::kIds) != slot) {
            engine::log("hero_war_quene of %s holds slot %d in row %d; the slots are made again", constr.c_str(),
                        toInt(rows[slot], HeroWarQuene::kIds), slot);
            return false;
        }
    }
    return true;
}

// Only builds the statements, for the caller to run in its own transaction; a whole table needs
// none. The save file must be open, as both checks query it.
std::vector<std::string> DBHelper::memoryRepair()
{
    if (!tableIsExist(HeroWarQuene::kTable)) {
        return memoryTableCreation();
    }
    if (memorySlotsAreWhole()) {
        return {};
    }
    // Clearing the table and inserting the slots again restores their stored order. The old
    // formation is lost by this, so the caller has to fill the slots in the same transaction.
    std::vector<std::string> statements = {std::string("delete from ") + HeroWarQuene::kTable};
    for (std::string& row : memorySlotRows()) {
        statements.push_back(std::move(row));
    }
    return statements;
}

void DBHelper::saveMemoryQuene(const int* packageIds)
{
    OpenSaveDB();
    // Mending the table and storing the formation are one transaction: a save cut short leaves
    // the formation that was there before.
    std::vector<std::string> statements = memoryRepair();
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        engine::trace("id = %d,package_id =%d", slot, packageIds[slot]);
        // These updates must follow the repair statements in the list, because an update changes
        // nothing where the slot's row does not exist yet.
        statements.push_back(SqlBuilder::updateWhere(
            HeroWarQuene::kTable, {{HeroWarQuene::kPackageId, packageIds[slot]}}, HeroWarQuene::kIds, slot));
    }
    excuteTransaction(statements);
    CloseDB();
}

void DBHelper::dropPackageIdsOutsideRoster(int* packageIds)
{
    const int rosterSize = static_cast<int>(Tables::getTables()->m_vecHeroPackage.size());
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        // With 12 heroes the ids 0 to 11 are kept, and so is -1 for an empty slot; 12 or -2 is
        // replaced by -1. Only the array changes, not the save.
        if (packageIds[slot] < -1 || packageIds[slot] >= rosterSize) {
            engine::log("remembered package id %d of slot %d is not in the roster of %d heroes; slot left empty",
                        packageIds[slot], slot, rosterSize);
            packageIds[slot] = -1;
        }
    }
}

int* DBHelper::getHeroMemory()
{
    OpenSaveDB();
    // A save without the table gets one here, so this read can also write to the file.
    if (!tableIsExist(HeroWarQuene::kTable)) {
        createMemoryQuenu();
    }
    RowList rows = GetTable(SqlBuilder::selectAll(HeroWarQuene::kTable));
    CloseDB();
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        // A slot without a row has to become -1, because 0 is a valid package id and would put a
        // hero there.
        g_heroMemory[slot] =
            slot < static_cast<int>(rows.size()) ? toInt(rows[slot], HeroWarQuene::kPackageId) : -1;
    }
    dropPackageIdsOutsideRoster(g_heroMemory);
    return g_heroMemory;
}

// ---- recruitment offers ----

std::string DBHelper::employSavedStatement(const TABLE_SAVE_EMPLOY& record)
{
    // Builds the statement without running it, so that a hire can store the list in the same step
    // as the new hero. Both arrays follow the tab order of the column names.
    const int heroIds[5] = {record.employ_tab0, record.employ_tab1, record.employ_tab2, record.employ_tab3,
                            record.employ_tab4};
    const int qualities[5] = {record.employ_tab0_quality, record.employ_tab1_quality, record.employ_tab2_quality,
                              record.employ_tab3_quality, record.employ_tab4_quality};
    SqlBuilder::Assignments values;
    for (int tab = 0; tab < 5; ++tab) {
        values.emplace_back(Employ::kTab[tab], heroIds[tab]);
    }
    for (int tab = 0; tab < 5; ++tab) {
        values.emplace_back(Employ::kTabQuality[tab], qualities[tab]);
    }
    values.emplace_back(Employ::kFlag, record.employ_flag);
    values.emplace_back(Employ::kRelist, record.employ_relist);
    // The row written is the one with id 1, whatever save_id the record carries.
    return SqlBuilder::updateWhere(Employ::kTable, values, Employ::kSaveId, 1);
}

bool DBHelper::saveTableEmployDate(TABLE_SAVE_EMPLOY record)
{
    return SaveStep::write({employSavedStatement(record)});
}

bool DBHelper::forgetMonthSite()
{
    // The offers themselves stay in the row. A flag of -1 makes canReList refuse until a site is
    // chosen, and a marker of -1 makes the re-roll unused again.
    return SaveStep::write({SqlBuilder::updateWhere(Employ::kTable, {{Employ::kFlag, -1}, {Employ::kRelist, -1}},
                                                    Employ::kSaveId, 1)});
}

std::optional<TABLE_SAVE_EMPLOY> DBHelper::getTableEmployDate()
{
    std::optional<RowMap> row = readRow(&OpenSaveDB, SqlBuilder::selectWhere(Employ::kTable, Employ::kSaveId, 1));
    // A failed read is passed on as empty rather than as a record of zeros, so callers can stop
    // before they write over offers they could not read.
    if (!row) {
        return std::nullopt;
    }
    TABLE_SAVE_EMPLOY record{};
    record.save_id = 1;
    record.employ_relist = toInt(*row, Employ::kRelist);
    record.employ_flag = toInt(*row, Employ::kFlag);
    // Pairs each tab's hero field with its quality field, so that one loop fills both from the
    // columns employSavedStatement writes.
    int* offers[5][2] = {{&record.employ_tab0, &record.employ_tab0_quality},
                         {&record.employ_tab1, &record.employ_tab1_quality},
                         {&record.employ_tab2, &record.employ_tab2_quality},
                         {&record.employ_tab3, &record.employ_tab3_quality},
                         {&record.employ_tab4, &record.employ_tab4_quality}};
    for (int tab = 0; tab < 5; ++tab) {
        *offers[tab][0] = toInt(*row, Employ::kTab[tab]);
        *offers[tab][1] = toInt(*row, Employ::kTabQuality[tab]);
    }
    return record;
}

std::optional<int> DBHelper::getEmployFlag()
{
    std::optional<RowMap> row = readRow(&OpenSaveDB, SqlBuilder::selectAll(Employ::kTable));
    if (!row) {
        // Empty means that the save could not be read, which differs from a stored -1, the value
        // forgetMonthSite sets.
        return std::nullopt;
    }
    return toInt(*row, Employ::kFlag);
}

std::optional<EMPLOY_DETAIL_INFO> DBHelper::getEmployDetailInfo(int heroId, int quality, int level)
{
    EMPLOY_DETAIL_INFO info{};
    info.hero_id = heroId;
    info.quality = quality;
    std::optional<RowMap> read = readRow(&OpenDB, SqlBuilder::selectWhere(HeroBasic::kTable, HeroBasic::kId, heroId));
    if (!read) {
        return std::nullopt;
    }
    RowMap& row = *read;
    info.level = level;
    info.attack_type = toInt(row, HeroBasic::kAttackType);
    info.defense_type = toInt(row, HeroBasic::kDefenseType);
    const int farClose = toInt(row, HeroBasic::kFarClose);
    // Life and both attack bounds grow by the same formula, each from its own base and
    // coefficient. The price columns below are passed on as stored, because EmployPrice works out
    // the price from them.
    info.life = HeroFormula::grownByLevel(toInt(row, HeroBasic::kLife), toFloat(row, HeroBasic::kLifeCoe), quality,
                                          level, farClose);
    info.attack_max = HeroFormula::grownByLevel(toInt(row, HeroBasic::kAttackMax),
                                                toFloat(row, HeroBasic::kAttackMaxCoe), quality, level, farClose);
    info.attack_min = HeroFormula::grownByLevel(toInt(row, HeroBasic::kAttackMin),
                                                toFloat(row, HeroBasic::kAttackMinCoe), quality, level, farClose);
    info.price = toInt(row, HeroBasic::kPrice);
    info.price_1_coe = toFloat(row, HeroBasic::kPrice1Coe);
    info.price_2_coe = toFloat(row, HeroBasic::kPrice2Coe);
    info.price_level_coe = toFloat(row, HeroBasic::kPriceLevelCoe);
    // A missing or NULL text column gives an empty string here, and a text longer than its buffer
    // is cut by copyText.
    copyText(info.hero_name_cn, sizeof info.hero_name_cn, row[HeroBasic::kNameCn]);
    copyText(info.hero_name_en, sizeof info.hero_name_en, row[HeroBasic::kNameEn]);
    copyText(info.hero_introduce_en, sizeof info.hero_introduce_en, row[HeroBasic::kIntroduceEn]);
    return info;
}
