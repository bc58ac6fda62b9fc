#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// One result row: column name to the text SQLite gave for it (NULL as empty text). A column the
// row lacks reads as empty text through operator[], which every numeric conversion turns into 0.
// Look-ups by a plain name need no temporary string (the comparator is transparent).
using RowMap = std::map<std::string, std::string, std::less<>>;
// Result rows in the order SQLite returned them (stored order: no statement of the game sorts).
using RowList = std::vector<RowMap>;

// Row callbacks in the shape of sqlite3_exec's callback; each returns 0 so that SQLite goes on.
int loadRecord(void* rowList, int columnCount, char** values, char** names);        // appends a RowMap
int loadSingleRecord(void* rowMap, int columnCount, char** values, char** names);   // first value of a key wins
int loadRecordCount(void* count, int columnCount, char** values, char** names);     // int of the first column
int isExisted(void* flag, int columnCount, char** values, char** names);            // first column not "0..."

// The recruitment offers of the month, as stored in the one `employ` row.
struct TABLE_SAVE_EMPLOY {
    int save_id;
    int employ_relist;
    int employ_flag;
    int employ_tab0;
    int employ_tab0_quality;
    int employ_tab1;
    int employ_tab1_quality;
    int employ_tab2;
    int employ_tab2_quality;
    int employ_tab3;
    int employ_tab3_quality;
    int employ_tab4;
    int employ_tab4_quality;
};

// What the recruitment panel shows and prices for one offered hero type at one quality.
struct EMPLOY_DETAIL_INFO {
    int hero_id;
    int quality;
    char hero_name_en[100];
    char hero_name_cn[100];
    int attack_min;
    int attack_max;
    int life;
    int attack_type;
    int defense_type;
    int level;
    int price;
    float price_1_coe;
    float price_2_coe;
    float price_level_coe;
    char hero_introduce_en[500];
};

// The one gateway to the two database files. A file is opened, used and closed again by every
// operation; no connection is held between operations, and only one file is open at a time.
class DBHelper {
public:
    static std::string constr;    // full path of the file opened last
    static int result;            // code of the last open, excute, GetTable, GetSingleTable and tableIsExist
    static char* errMsg;          // error text of the last failed statement, null while none failed
    static sqlite3* pDB;          // the open connection, null while closed

    static void OpenDB();
    static void OpenSaveDB();
    static int CloseDB();
    static int excute(const std::string& sql);
    // Runs the statements as one transaction in one exec call: all of them take effect or, when
    // one fails, none. Returns the code of the failure, or 0.
    static int excuteTransaction(const std::vector<std::string>& statements);
    static RowList GetTable(const std::string& sql);
    static RowMap GetSingleTable(const std::string& sql);
    static int GetSingleData(const std::string& sql);
    static bool tableIsExist(const std::string& name);
    // The rows a table of the progress file starts with, as the shipped "save.db" holds them, read
    // without touching the installed copy; empty when the shipped file cannot be read.
    static RowList getStartingRows(const char* table);
    // The statement that makes that table in the shipped "save.db" (empty when it has none).
    static std::string getStartingDeclaration(const char* table);
    // Whether a result code says the file's pages are damaged (not busy, locked or missing).
    static bool isDamageCode(int code);
    // Whether a result code says the disk or the folder refuses writes (full, read-only, failing).
    static bool isRefusedWriteCode(int code);

    // Asked by the player state from its creation on.
    static bool isUnlockHero(int heroId);
    static std::vector<int> getCityOccupy();
    static int getCityTaxByLevelId(int levelId);

    // Cities and levels.
    static RowList getLevelInfoDate();
    static int getUnlockHeroIdFromLevelManagerState(int levelId);
    static int getNextUnlockLevelId0(int levelId);
    static int getNextUnlockLevelId1(int levelId);
    static int getCurrLevelMapId(int levelId);
    static int getLevelSaveStatus(int slot, int levelId);
    // Always writes save slot 0; the first argument is not looked at. This and the other writes
    // of progress below join the step of play that is open (SaveStep), if any.
    static void updateLevelStatus(int slot, int levelId, int status);

    // Heroes. unlockHeroByLevelId takes a hero id (a won level's unlock_hero, or the marker 999).
    static void unlockHeroByLevelId(int heroId);
    static std::string getHeroNameByHeroId(int heroId);
    static std::string getHeroAnimIntrByHeroId(int heroId);
    static std::string getHeroAnimNameByHeroId(int heroId);

    // Tasks.
    static int* getTaskCnt();  // 8 counters, index = difficulty - 1; static storage
    static RowMap getTaskInfoDate(int difficulty);
    static RowMap getTaskSave(int kind);
    static void saveTaskSave(int kind, const int* diffs, const int* detailIds, int level0, int level0Cnt, int level1,
                             int level1Cnt);
    static int getCurrTaskCnt(int kind);
    static RowMap getTaskDetailDate(int kind, int textId);
    static RowList getTaskEnemyDate();
    static void saveTaskEnemyDate(const RowList& rows);

    // The remembered formation of the player's side: 20 package ids, -1 for an empty slot.
    static void createMemoryQuenu();
    static void saveMemoryQuene(const int* packageIds);
    static int* getHeroMemory();  // 20 ids; static storage

    // Recruitment offers.
    // Whether the record was stored.
    static bool saveTableEmployDate(TABLE_SAVE_EMPLOY record);
    static std::string employSavedStatement(const TABLE_SAVE_EMPLOY& record);
    // A new month: no site chosen and the re-list unused again, the offers kept. Whether it was
    // stored (or gathered into the open step). Written without reading the row first: inside a
    // step (a site's six days) a read would not see the offers the same step has just chosen.
    static bool forgetMonthSite();
    // Each of these is empty when the file could not be read (busy, locked, damaged): a failed
    // read is never taken for stored zeros. A missing row still reads as zeros.
    static std::optional<TABLE_SAVE_EMPLOY> getTableEmployDate();
    static std::optional<int> getEmployFlag();
    // An offer of the hero type at a quality, its numbers grown to the player's level.
    static std::optional<EMPLOY_DETAIL_INFO> getEmployDetailInfo(int heroId, int quality, int level);

    // Text helpers every row reader shares: atoi / strtod of a column (missing or NULL gives 0),
    // and a copy cut to fit a fixed buffer, always zero-terminated.
    static int toInt(const RowMap& row, const char* column);
    static float toFloat(const RowMap& row, const char* column);
    static void copyText(char* buffer, std::size_t size, const std::string& text);

private:
    static void openFile(const char* fileName);
    // A query of the shipped "save.db", opened read-only on a connection of its own.
    static RowList readShippedSave(const std::string& sql);
    // The first row of a query on the file opened by `open`, or nothing when the open or the
    // query failed (logged).
    static std::optional<RowMap> readRow(void (*open)(), const std::string& sql);
    static int runExec(const std::string& sql, int (*callback)(void*, int, char**, char**), void* context);
    static void logFailure(int code);
    static int readLevelManagerColumn(int levelId, const char* column);
    static std::string readHeroBasicText(int heroId, const char* column);
    static std::vector<std::string> memorySlotRows();
    static std::vector<std::string> memoryTableCreation();
    static bool memorySlotsAreWhole();
    // What makes the open file's formation table whole again (nothing when it is).
    static std::vector<std::string> memoryRepair();
    static void dropPackageIdsOutsideRoster(int* packageIds);
};
