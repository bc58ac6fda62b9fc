// The game's readers of database rows, fed a "game" and a "save.db" whose cells hold fuzzed values.
//
// Each run starts from fresh copies of the shipped files in a folder of its own. The input is a
// list of lines; a line's first two bytes pick a cell (table, row and column of either file, over
// all cells in order) and the rest of the line becomes that cell's value. Then every reader runs:
// the player state, the table cache, the named queries, the hero statistics, the task state and
// the task army generator. Rows are the game's own files, so a bad value must read as a plain
// wrong number, never as a crash, an overflow or an index out of range.

#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/heroes/HeroDate.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"

namespace fs = std::filesystem;

namespace {

struct Cell {
    std::string file;
    std::string table;
    long long rowid;
    std::string column;
};

fs::path g_folder;
std::vector<Cell> g_cells;

void forEachRow(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            row(statement);
        }
    }
    sqlite3_finalize(statement);
}

std::string textOf(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Every cell of the shipped file, in a fixed order.
void listCells(const std::string& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((g_folder / "shipped" / file).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tables;
    forEachRow(db, "select name from sqlite_master where type='table' order by name",
               [&](sqlite3_stmt* s) { tables.push_back(textOf(s, 0)); });
    for (const std::string& table : tables) {
        std::vector<std::string> columns;
        forEachRow(db, "select name from pragma_table_info('" + table + "')",
                   [&](sqlite3_stmt* s) { columns.push_back(textOf(s, 0)); });
        forEachRow(db, "select rowid from \"" + table + "\"", [&](sqlite3_stmt* s) {
            for (const std::string& column : columns) {
                g_cells.push_back({file, table, sqlite3_column_int64(s, 0), column});
            }
        });
    }
    sqlite3_close(db);
}

void writeCells(const std::string& file, const std::vector<std::pair<const Cell*, std::string>>& values)
{
    sqlite3* db = nullptr;
    sqlite3_open((g_folder / "data" / file).c_str(), &db);
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    for (const auto& [cell, value] : values) {
        if (cell->file != file) {
            continue;
        }
        const std::string sql =
            "update \"" + cell->table + "\" set \"" + cell->column + "\" = ?1 where rowid = " + std::to_string(cell->rowid);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            sqlite3_step(statement);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::vector<std::pair<const Cell*, std::string>> cellValues(std::string_view input)
{
    std::vector<std::pair<const Cell*, std::string>> values;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        if (line.size() >= 2 && !g_cells.empty()) {
            const std::size_t pick = (static_cast<unsigned char>(line[0]) << 8 | static_cast<unsigned char>(line[1]));
            values.emplace_back(&g_cells[pick % g_cells.size()], std::string(line.substr(2)));
        }
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return values;
}

void forgetSingletons()
{
    TaskManager::destroyInstance();
    TalentManager::destroyInstance();
    HeroManager::destroyInstance();
    Tables::destroyInstance();
    GameConst::destroyInstance();
}

void readEverything(std::size_t cityPick)
{
    GameConst* state = GameConst::shareConst();
    GameConst::getCityOccupyTaxCnt();
    state->getTheGameExpPercent();
    Tables* tables = Tables::getTables();
    for (int heroId = 99; heroId <= 107; ++heroId) {
        tables->getHeroBasic(heroId);
        DBHelper::getHeroNameByHeroId(heroId);
        for (int quality : {0, 1, 5}) {
            DBHelper::getEmployDetailInfo(heroId, quality, GameConst::shareConst()->getTheGameLevel());
        }
    }
    for (std::size_t i = 0; i <= tables->m_vecHeroPackage.size(); ++i) {
        tables->getHeroPackage(static_cast<int>(i), GameConst::shareConst()->getTheGameLevel());
        HeroDate::createDateToHeroPackage(static_cast<int>(i));
    }
    for (int slot = 0; slot < 8; ++slot) {
        tables->getTableTask(slot);
    }
    // One city per run (every slot read opens the file): the one the input's first byte names.
    RowList levels = DBHelper::getLevelInfoDate();
    if (!levels.empty()) {
        const int levelId = DBHelper::toInt(levels[cityPick % levels.size()], "level_id");
        DBHelper::getLevelSaveStatus(0, levelId);
        DBHelper::getNextUnlockLevelId0(levelId);
        DBHelper::getUnlockHeroIdFromLevelManagerState(levelId);
        for (int slot = 0; slot < 20; ++slot) {
            HeroDate::createDateByLevelId(tables->getTableLevel(slot, levelId));
        }
    }
    DBHelper::getHeroMemory();
    DBHelper::getTableEmployDate();
    DBHelper::getEmployFlag();
    DBHelper::getTaskCnt();
    DBHelper::getTaskEnemyDate();
    HeroManager::shareManager()->readHeroDate();
    TalentManager::shareManager();
    TaskManager* tasks = TaskManager::shareManager();
    for (int kind = 0; kind < TaskManager::kKinds; ++kind) {
        DBHelper::getCurrTaskCnt(kind);
        for (int tab = 0; tab < TaskManager::kTabs; ++tab) {
            tasks->getTaskDetailTab(static_cast<TASK_KIND>(kind), tab);
        }
    }
    for (int difficulty = 0; difficulty <= 9; ++difficulty) {
        tasks->getTaskBaisc(difficulty);
    }
    state->m_nTaskType = 0;
    state->m_nTaskIndex = 0;
    tasks->createTaskEmployQueue(0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The smoke script hands a folder it removes afterwards (in memory, as every run writes files);
    // libFuzzer ends without running exit handlers, so the target cannot clean up itself.
    const char* work = std::getenv("ZORVANEL_FUZZ_WORK");
    const fs::path base = work && *work ? fs::path(work) : fs::temp_directory_path();
    g_folder = base / ("zorvanel-fuzz-rows-" + std::to_string(::getpid()));
    fs::create_directories(g_folder / "shipped");
    fs::create_directories(g_folder / "data");
    for (const char* file : {"game", "save.db"}) {
        fs::copy_file(fs::path(ZORVANEL_ASSET_DIR) / file, g_folder / "shipped" / file,
                      fs::copy_options::overwrite_existing);
        listCells(file);
    }
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({ZORVANEL_ASSET_DIR});
    files->setWritablePath((g_folder / "data").string());
    engine::UserDefault::getInstance()->setFilePath((g_folder / "data" / "settings.xml").string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const engine::LogCapture quiet;  // damaged rows log; keep the fuzzer's output readable
    const auto values = cellValues(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const char* file : {"game", "save.db"}) {
        fs::copy_file(g_folder / "shipped" / file, g_folder / "data" / file, fs::copy_options::overwrite_existing);
        writeCells(file, values);
    }
    engine::Random::seed(1);
    {
        engine::ScopedPool pool;
        readEverything(size > 0 ? data[0] : 0);
        forgetSingletons();
    }
    return 0;
}
