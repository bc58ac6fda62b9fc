/*
 * Checks the save file in two stages: isWholeDatabase asks SQLite about the pages, and run then
 * compares the contents with what the game can use. The four checks behind run share no state but
 * the list of faults, to which each appends finished sentences that run logs at the end. They read
 * through DBHelper, whose single connection is shared, so each read opens a file, copies the rows
 * out and closes it before the next begins. Nothing here writes to either file.
 */
#include "Classes/data/SaveAudit.h"

#include <set>

#include "Classes/data/DBHelper.h"
#include "Classes/data/DBSchema.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

using namespace DBSchema;

namespace {

// This id may stand in the game's city list without a row in level_status, and checkCities does
// not report it.
constexpr int kHomeCity = 9999;
constexpr std::size_t kShownAtMost = 5;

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

// The returned rows are copies and outlive the connection. Do not call this while a file is open,
// as it would open a second one over the shared connection.
RowList readSave(const std::string& sql)
{
    DBHelper::OpenSaveDB();
    RowList rows = DBHelper::GetTable(sql);
    DBHelper::CloseDB();
    return rows;
}

// The ids stay text, so they are ordered and compared as text ("10" comes before "9"), and
// duplicates collapse into one.
std::set<std::string> readGameIds(const char* table, const char* column)
{
    DBHelper::OpenDB();
    RowList rows = DBHelper::GetTable(std::string("SELECT ") + column + " FROM " + table);
    DBHelper::CloseDB();
    std::set<std::string> ids;
    for (RowMap& row : rows) {
        ids.insert(row[column]);
    }
    return ids;
}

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
    checkTables(faults);
    checkCities(faults);
    checkRoster(faults);
    checkFormation(faults);
    for (const std::string& fault : faults) {
        engine::log("SaveAudit: \"%s\": %s", savePath().c_str(), fault.c_str());
    }
    return faults;
}

void SaveAudit::checkTables(std::vector<std::string>& faults)
{
    std::vector<std::string> missing;
    DBHelper::OpenSaveDB();
    // One open connection serves the whole loop, so readSave, which opens and closes the file
    // itself, must not be called inside it.
    for (const char* table : {HeroPackage::kTable, HeroLock::kTable, LevelStatus::kTable, Employ::kTable,
                              TaskSave::kTable, EnemyTask::kTable, HeroWarQuene::kTable, TalentCityStatus::kTable}) {
        if (!DBHelper::tableIsExist(table)) {
            missing.push_back(table);
        }
    }
    DBHelper::CloseDB();
    if (!missing.empty()) {
        faults.push_back("the table" + std::string(missing.size() > 1 ? "s " : " ") + listed(missing) +
                         (missing.size() > 1 ? " are missing; what they held" : " is missing; what it held") + " reads as 0");
    }
}

// Reports two separate things: cities of the game without a row in the save, and rows whose state
// is not usable. The save is read and closed before the game file is opened.
void SaveAudit::checkCities(std::vector<std::string>& faults)
{
    const std::string state = LevelStatus::kSlotStatus[0];
    std::set<std::string> stored;
    std::vector<std::string> strange;
    // typeof is needed because rows arrive as text: the integer 2 and the text '2' would both read
    // "2". The alias gives the expression a column name that can be looked up.
    for (RowMap& row : readSave("SELECT " + std::string(LevelStatus::kLevelId) + ", " + state + ", typeof(" + state +
                                ") AS kind FROM " + LevelStatus::kTable)) {
        stored.insert(row[LevelStatus::kLevelId]);
        // The reference stays valid although later look-ups may add keys, since a std::map never
        // moves its elements.
        const std::string& value = row[state];
        if (row["kind"] != "integer" || (value != "0" && value != "1" && value != "2" && value != "5")) {
            strange.push_back("city " + row[LevelStatus::kLevelId] + " has \"" + value + "\"");
        }
    }
    std::vector<std::string> absent;
    for (const std::string& city : readGameIds(LevelManager::kTable, LevelManager::kLevelId)) {
        if (!stored.count(city) && city != std::to_string(kHomeCity)) {
            absent.push_back(city);
        }
    }
    if (!absent.empty()) {
        faults.push_back(std::string(LevelStatus::kTable) + " lacks the cities " + listed(absent) +
                         "; they read as 0 (locked)");
    }
    if (!strange.empty()) {
        faults.push_back(std::string(LevelStatus::kTable) + " holds states that are not 0, 1, 2 or 5: " +
                         listed(strange) + " (a text reads as 0)");
    }
}

void SaveAudit::checkRoster(std::vector<std::string>& faults)
{
    const std::set<std::string> heroes = readGameIds(HeroBasic::kTable, HeroBasic::kId);
    std::vector<std::string> bad;
    int position = 0;
    for (RowMap& row : readSave(std::string("SELECT ") + HeroPackage::kHeroId + ", " + HeroPackage::kQuality + ", " +
                                HeroPackage::kNum + ", typeof(" + HeroPackage::kQuality + ") AS q, typeof(" +
                                HeroPackage::kNum + ") AS n FROM " + HeroPackage::kTable)) {
        const std::string quality = row[HeroPackage::kQuality];
        const bool knownHero = heroes.count(row[HeroPackage::kHeroId]) > 0;
        // The length test is needed because the comparison is textual: "10" lies between "1" and
        // "5" as text and would pass without it.
        const bool goodQuality = row["q"] == "integer" && quality.size() == 1 && quality >= "1" && quality <= "5";
        const bool goodCount = row["n"] == "integer" && DBHelper::toInt(row, HeroPackage::kNum) >= 1;
        if (!knownHero || !goodQuality || !goodCount) {
            bad.push_back("row " + std::to_string(position) + " (hero \"" + row[HeroPackage::kHeroId] + "\", quality \"" +
                          quality + "\", count \"" + row[HeroPackage::kNum] + "\")");
        }
        // Counts good rows too, so the number reported is the row's place in the table, the same
        // number a formation slot uses to name the hero.
        ++position;
    }
    if (position == 0) {
        faults.push_back(std::string(HeroPackage::kTable) + " holds no hero: the board has none to place until some are recruited");
    }
    if (!bad.empty()) {
        faults.push_back(std::string(HeroPackage::kTable) + " holds heroes that do not exist or have no quality or "
                         "count: " + listed(bad) + " (missing values read as 0)");
    }
}

void SaveAudit::checkFormation(std::vector<std::string>& faults)
{
    // Only the number of rows matters here, as it sets the upper limit for package ids.
    const RowList roster = readSave(std::string("SELECT ") + HeroPackage::kHeroId + " FROM " + HeroPackage::kTable);
    std::vector<std::string> bad;
    for (RowMap& row : readSave(std::string("SELECT ") + HeroWarQuene::kIds + ", " + HeroWarQuene::kPackageId + " FROM " +
                                HeroWarQuene::kTable)) {
        const std::string& text = row[HeroWarQuene::kPackageId];
        const int package = DBHelper::toInt(row, HeroWarQuene::kPackageId);
        // Turning the number back into text catches what the conversion hides: "3x" becomes 3 and
        // NULL becomes 0, yet neither equals "3" or "0". With three heroes, 0 to 2 pass and 3 is
        // reported.
        if (text != "-1" && (text != std::to_string(package) || package < 0 || package >= static_cast<int>(roster.size()))) {
            bad.push_back("slot " + row[HeroWarQuene::kIds] + " names \"" + text + "\"");
        }
    }
    if (!bad.empty()) {
        faults.push_back(std::string(HeroWarQuene::kTable) + " names heroes the roster does not hold: " + listed(bad) +
                         " (those slots name no hero)");
    }
}
