/*
 * Checks the game's data file and its starting save against a fixed list of rules and collects the
 * breaches as pairs of rule name and detail text. The entry point is run(), which first makes sure
 * both databases opened and then loads the hero and city rows that many later checks share. Tables
 * are read as rows of text keyed by column name, and cells become numbers only when a check asks
 * for them. A missing table reads as empty, so the checks can go on after the schema check has
 * reported it. The checks do not change the databases; their results meet only in the failure
 * list.
 */
#include "DataChecker.h"

#include "SqliteFile.h"

#include "Classes/battle/HurtRatio.h"
#include "Classes/formation/SlotLocks.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <utility>

namespace {

// A table and the columns it must have at least. Further columns are accepted, because only the
// listed ones are searched for.
struct TableSpec {
    const char* name;
    std::vector<std::string> columns;
};

// Shared by the four task tables in kGameTables, which copies it. It has to stay above that list,
// since constants in one source file are initialised from top to bottom.
const std::vector<std::string> kTaskTextColumns = {"task_id", "name_en", "name_cn", "task_introduce_cn",
                                                   "task_introduce_en"};
const char* const kTaskTextTables[] = {"task_Minotaur", "task_Prometheus", "task_Hades", "task_Diana"};

const std::vector<TableSpec> kGameTables = {
    {"hero_basic",
     {"id", "name", "hero_name_en", "hero_name_cn", "hero_introduce_en", "life", "life_coe", "attack_min",
      "attack_min_coe", "attack_max", "attack_max_coe", "defense_type", "attack_type", "far_close", "beat",
      "move_speed", "attack_frequency", "attack_distance", "hurt_distance", "knocking", "knock_hurt", "dodge",
      "growup", "price", "price_1_coe", "price_2_coe", "price_level_coe"}},
    {"level_manager",
     {"level_id", "name_city_en", "name_power_en", "introduce_en", "tax", "take_coin", "take_time", "get_coin",
      "get_diamond", "get_exp", "difficulty", "unlock_hero", "unlock_next_level0", "unlock_next_level1",
      "bg_resource_id"}},
    {"task_basic",
     {"difficulty", "hero_nums_min", "hero_nums_max", "level_min", "level_max", "quality1", "quality1_coe",
      "quality2", "quality2_coe", "tasks_counter", "hero_kind", "hero_kind_line", "achieve_coin", "achieve_diamond",
      "achieve_exp", "expend_time"}},
    {"task_Minotaur", kTaskTextColumns},
    {"task_Prometheus", kTaskTextColumns},
    {"task_Hades", kTaskTextColumns},
    {"task_Diana", kTaskTextColumns},
    {"talent_city", {"talent_id", "expend_coin", "expend_diamond", "next_talent", "description_en", "description_cn"}},
};

const std::vector<TableSpec> kSaveTables = {
    {"hero_package", {"hero_id", "quality", "num"}},
    {"hero_lock", {"hero_id", "save1_status"}},
    {"level_status", {"level_id", "save0_status", "save1_status", "save2_status"}},
    {"employ",
     {"save_id", "employ_flag", "employ_relist", "employ_tab0", "employ_tab1", "employ_tab2", "employ_tab3",
      "employ_tab4", "employ_tab0_quality", "employ_tab1_quality", "employ_tab2_quality", "employ_tab3_quality",
      "employ_tab4_quality"}},
    {"task_save",
     {"task_type", "tab0_diff", "tab1_diff", "tab2_diff", "tab3_diff", "tab4_diff", "tab0_detail_id",
      "tab1_detail_id", "tab2_detail_id", "tab3_detail_id", "tab4_detail_id", "level0", "level1", "level0_cnt",
      "level1_cnt"}},
    {"enemy_task", {"ids", "hero_id", "level", "quality"}},
    {"hero_war_quene", {"ids", "hero_packageid"}},
    {"talent_city_status", {"talent_city_id", "status"}},
};

// Army tables are named after city ids and so cannot be listed in kGameTables; checkSchema goes
// through the cities and applies these columns to each army table.
const std::vector<std::string> kArmyColumns = {"id", "hero_id", "level", "quality"};

// The task army generator's hero lists by difficulty 1..8 (the same for both gods that fight),
// and the types the recruit sites offer.
const std::vector<std::vector<int>> kTaskHeroLists[2] = {
    {{400}, {400, 401, 402}, {400, 401, 402, 403}, {400, 401, 402, 403, 404}, {400, 401, 402, 403, 404, 405},
     {400, 401, 402, 403, 404, 405, 406}, {400, 401, 402, 403, 404, 405, 406}, {400, 401, 402, 403, 404, 405, 406}},
    {{100}, {100, 102, 101}, {100, 102, 101, 103}, {100, 102, 101, 103, 104}, {100, 102, 101, 103, 104, 105},
     {100, 102, 101, 103, 104, 105, 106}, {100, 102, 101, 103, 104, 105, 106}, {100, 102, 101, 103, 104, 105, 106}},
};
// Serves three rules: these ids must exist in hero_basic, a city's unlock_hero must be one of them
// or -1, and each needs its own row in hero_lock.
const std::vector<int> kPlayerHeroes = {100, 101, 102, 103, 104, 105, 106};
// Stands among hero ids without being one: checkHeroIds does not look it up in hero_basic, while
// checkSaveRows demands a hero_lock row for it.
constexpr int kQualityMarker = 999;
constexpr int kFirstCity = 1000;
// A row of level_manager that is exempt from the rules for battle cities: it needs no army table
// and must not be reachable through unlocks.
constexpr int kHomeCityId = 9999;
constexpr int kOccupied = 5;
// Row count of each army table and of the two slot tables in the save, whose slots are numbered 0
// to 19.
constexpr int kSlots = 20;
// Task ids run from 0 to 164 in each of the four text tables.
constexpr int kTaskIds = 165;
// Must not exceed the length of the lists in kTaskHeroLists, because checkTaskBasic uses the row
// number below this bound as an index into them.
constexpr int kDifficulties = 8;
// Talent ids run from 0 to 7. checkSaveRows spells out the same ids by hand, so the two have to
// change together.
constexpr int kTalents = 8;

// Limits count bytes, not characters. In UTF-8 a common Chinese character takes three bytes, so 99
// bytes hold 33 of them.
struct TextLimit {
    const char* table;
    const char* column;
    size_t bytes;
};
// The limits of the task tables are not here but in checkTaskTexts, which can name the task id in
// its message.
const TextLimit kTextByteLimits[] = {
    {"hero_basic", "hero_name_en", 99},   {"hero_basic", "hero_name_cn", 99},
    {"hero_basic", "hero_introduce_en", 499}, {"talent_city", "description_en", 499},
    {"talent_city", "description_cn", 499},
};

// Puts the separator before each id except the first, so {3, 7} gives "3, 7" and an empty list
// gives an empty string.
std::string join(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids)
        out += (out.empty() ? "" : ", ") + std::to_string(id);
    return out;
}

// City 1000 has its army in the table human_level_1000.
std::string armyTable(int cityId) { return "human_level_" + std::to_string(cityId); }

} // namespace

DataChecker::DataChecker(const SqliteFile& game, const SqliteFile& save) : m_game(game), m_save(save) {}

// The list is cleared first, so a second call starts afresh instead of adding to the earlier
// failures.
std::vector<DataChecker::Failure> DataChecker::run() {
    m_failures.clear();
    for (const SqliteFile* file : {&m_game, &m_save})
        if (!file->isOpen())
            fail(kSchema, file->path() + " cannot be read: " + file->openError());
    // With a file that did not open, the other checks would only report its whole content as
    // missing, so the run ends here with one failure for each unreadable file.
    if (!m_failures.empty())
        return m_failures;
    // Both tables must be loaded before the first check, because checkSchema already walks the
    // cities, and isHero and isCity search these members.
    m_heroes = read(m_game, "hero_basic");
    m_cities = read(m_game, "level_manager");
    checkSchema();
    checkHeroes();
    checkBlows();
    checkHeroIds();
    checkArmies();
    checkSlotTable(m_save, "enemy_task", "ids", kEnemyTaskSlots);
    checkSlotTable(m_save, "hero_war_quene", "ids", kWarQueueSlots);
    checkTaskTexts();
    checkTaskBasic();
    checkUnlocks();
    checkReachable();
    checkHome();
    checkTextLimits();
    checkPackage();
    checkTalents();
    checkDifficultyLevels();
    checkSaveRows();
    return m_failures;
}

void DataChecker::fail(const char* rule, const std::string& detail) { m_failures.push_back({rule, detail}); }

// Returns an empty table when the file has none of that name. Callers therefore need no test of
// their own, but an empty result does not tell a missing table from one without rows.
DataChecker::Table DataChecker::read(const SqliteFile& file, const std::string& table) const {
    Table out;
    if (!file.hasTable(table))
        return out;
    const std::vector<std::string> columns = file.columnsOf(table);
    for (const SqliteFile::Row& row : file.tableRows(table)) {
        std::map<std::string, std::string> named;
        // Cells and column names are matched by position, up to the shorter of the two. NULL is
        // stored as empty text, so from here on the two cannot be told apart.
        for (size_t i = 0; i < row.size() && i < columns.size(); ++i)
            named[columns[i]] = row[i].value_or("");
        out.push_back(std::move(named));
    }
    return out;
}

// The game parses every number the same way: a missing column, NULL or empty text reads as 0.
int DataChecker::intOf(const std::map<std::string, std::string>& row, const std::string& column) {
    // strtol stops at the first character that does not belong to the number: "3.7" reads as 3 and
    // "abc" as 0. Malformed text is thus noticed only where the resulting number breaks a rule.
    auto it = row.find(column);
    return it == row.end() ? 0 : static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}

// The counterpart of intOf for coefficients and chances, with the same fallback to zero. Reading a
// chance of 0.25 through intOf would give 0.
double DataChecker::realOf(const std::map<std::string, std::string>& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

void DataChecker::checkSchema() {
    for (const auto& [file, specs] : {std::pair{&m_game, &kGameTables}, std::pair{&m_save, &kSaveTables}}) {
        for (const TableSpec& spec : *specs) {
            // A missing table is reported once and its columns are skipped; otherwise each of them
            // would add a failure with the same cause.
            if (!file->hasTable(spec.name)) {
                fail(kSchema, file->path() + ": table " + spec.name + " is missing");
                continue;
            }
            const std::vector<std::string> have = file->columnsOf(spec.name);
            for (const std::string& column : spec.columns)
                if (std::find(have.begin(), have.end(), column) == have.end())
                    fail(kSchema, file->path() + ": table " + spec.name + " has no column " + column);
        }
    }
    // Which army tables must exist follows from the data itself: each city in level_manager needs
    // one, apart from the home castle.
    for (const auto& city : m_cities) {
        const int id = intOf(city, "level_id");
        if (id == kHomeCityId)
            continue;
        const std::string table = armyTable(id);
        if (!m_game.hasTable(table)) {
            fail(kSchema, "city " + std::to_string(id) + " has no army table " + table);
            continue;
        }
        const std::vector<std::string> have = m_game.columnsOf(table);
        for (const std::string& column : kArmyColumns)
            if (std::find(have.begin(), have.end(), column) == have.end())
                fail(kSchema, "table " + table + " has no column " + column);
    }
}

// Returns the first broken rule as text, or an empty string when the row passes. A hero with
// several faults therefore shows them one at a time, as each is corrected.
std::string DataChecker::heroProblem(const std::map<std::string, std::string>& hero) const {
    auto inRange = [&](const char* column, int low, int high) {
        const int v = intOf(hero, column);
        return v >= low && v <= high;
    };
    // Both ends are allowed, so 0 and 1 pass. A missing column reads as 0 and passes too;
    // checkSchema is the one that reports it.
    auto chance = [&](const char* column) {
        const double v = realOf(hero, column);
        return v >= 0.0 && v <= 1.0;
    };
    if (hero.count("name") == 0 || hero.at("name").empty())
        return "no animation name";
    if (intOf(hero, "life") <= 0)
        return "life is not positive";
    // Equal bounds are a valid range of one value. An attack_min of 0 also passes here, but
    // checkBlows then computes a damage of 0 and reports it.
    if (intOf(hero, "attack_max") <= 0 || intOf(hero, "attack_min") > intOf(hero, "attack_max"))
        return "attack range is empty";
    if (!inRange("defense_type", 1, 3) || !inRange("attack_type", 1, 3))
        return "defense or attack type outside 1..3";
    if (!inRange("far_close", 0, 1))
        return "far_close is neither 0 nor 1";
    // At a speed of 120 the walk takes 960 / 120 = 8 seconds; a speed of 0 has no valid quotient.
    if (intOf(hero, "move_speed") <= 0)
        return "move_speed is not positive (the walk lasts 960 / speed seconds)";
    if (!chance("knocking") || !chance("dodge"))
        return "knocking or dodge outside 0..1";
    if (intOf(hero, "price") <= 0)
        return "price is not positive";
    return "";
}

void DataChecker::checkHeroes() {
    if (m_heroes.empty()) {
        fail(kFirstHero, "hero_basic has no rows; unknown ids fall back to the first row");
        return;
    }
    // The first row has a rule of its own because it stands in for unknown ids. If it is bad it is
    // reported twice, here and again in the loop over all heroes.
    const std::string firstProblem = heroProblem(m_heroes.front());
    if (!firstProblem.empty())
        fail(kFirstHero, "first hero_basic row (id " + std::to_string(intOf(m_heroes.front(), "id")) +
                             "): " + firstProblem);
    std::set<int> seen;
    for (const auto& hero : m_heroes) {
        const int id = intOf(hero, "id");
        // insert() returns false in its second member when the id was already there. The repeated
        // row still has its values checked below.
        if (!seen.insert(id).second)
            fail(kHeroValues, "hero id " + std::to_string(id) + " appears twice");
        const std::string problem = heroProblem(hero);
        if (!problem.empty())
            fail(kHeroValues, "hero " + std::to_string(id) + ": " + problem);
    }
}

// Two units that cannot hurt each other fight forever and their lane never ends, so every type
// must hurt every other with its weakest blow: the lowest attack roll at level 1 and quality 1
// (attacks only grow from there while the growth coefficients are not negative), no critical hit.
// Damage is truncated, so a blow below one point does nothing. Ranged units shoot and, once the
// enemy is upon them, strike in melee; both must hurt.
void DataChecker::checkBlows() {
    // Goes through each ordered pair, a hero against its own type included, because A being able
    // to hurt B says nothing about B hurting A.
    for (const auto& attacker : m_heroes) {
        const std::string name = "hero " + std::to_string(intOf(attacker, "id"));
        if (realOf(attacker, "attack_min_coe") < 0.0 || realOf(attacker, "attack_max_coe") < 0.0)
            fail(kLaneEnds, name + ": a negative attack coefficient lowers its attack as its level rises");
        // The lowest roll is taken straight from the table, since level and quality growth could
        // only raise it while the coefficients are not negative.
        const auto weakest = static_cast<float>(intOf(attacker, "attack_min"));
        const int attackType = intOf(attacker, "attack_type");
        // Any value but 1 counts as ranged here; values other than 0 and 1 are reported by
        // heroProblem.
        const bool ranged = intOf(attacker, "far_close") != 1;
        for (const auto& target : m_heroes) {
            const int defenseType = intOf(target, "defense_type");
            const std::string against = " against hero " + std::to_string(intOf(target, "id"));
            // The limit is 1 and not 0 because of the truncation: an attack of 3 at a ratio of 0.3
            // gives 0.9, which becomes 0, while at 0.4 it gives 1.2 and passes.
            if (weakest * HurtRatio::melee(attackType, defenseType, ranged) < 1.0f)
                fail(kLaneEnds, name + ": its weakest melee blow does no damage" + against);
            // Tested apart from the melee blow, so one pair of heroes can yield two failures.
            if (ranged && weakest * HurtRatio::projectile(attackType, defenseType) < 1.0f)
                fail(kLaneEnds, name + ": its weakest shot does no damage" + against);
        }
    }
}

// Searches the rows loaded by run(), so it answers false for each id until they are there.
bool DataChecker::isHero(int id) const {
    return std::any_of(m_heroes.begin(), m_heroes.end(), [&](const auto& h) { return intOf(h, "id") == id; });
}

// The home castle counts as a city here, as it has a row in level_manager. Callers that must leave
// it out compare with kHomeCityId themselves.
bool DataChecker::isCity(int id) const {
    return std::any_of(m_cities.begin(), m_cities.end(), [&](const auto& c) { return intOf(c, "level_id") == id; });
}

// Works in two steps: it first gathers the hero ids named in the constants and in both databases,
// then looks each one up once. An unknown id used in a hundred rows thus gives one failure.
void DataChecker::checkHeroIds() {
    std::map<int, std::string> named; // id -> first place that names it
    auto name = [&](int id, const std::string& where) {
        // -1 marks an empty place and names no hero. emplace() keeps the existing entry, so the
        // message shows the first place where the id was met.
        if (id != -1)
            named.emplace(id, where);
    };
    for (const auto& list : kTaskHeroLists)
        for (const auto& ids : list)
            for (int id : ids)
                name(id, "the task hero lists");
    for (int id : kPlayerHeroes)
        name(id, "the recruit offers");
    for (const auto& city : m_cities) {
        const int cityId = intOf(city, "level_id");
        if (intOf(city, "unlock_hero") != kQualityMarker)
            name(intOf(city, "unlock_hero"), "unlock_hero of city " + std::to_string(cityId));
        // An army table that is missing reads as empty and adds no ids; checkSchema has reported
        // it.
        if (cityId != kHomeCityId)
            for (const auto& slot : read(m_game, armyTable(cityId)))
                name(intOf(slot, "hero_id"), armyTable(cityId));
    }
    for (const auto& row : read(m_save, "hero_package"))
        name(intOf(row, "hero_id"), "hero_package");
    for (const auto& row : read(m_save, "enemy_task"))
        name(intOf(row, "hero_id"), "enemy_task");
    // The tab number completes the column name, employ_tab0 to employ_tab4. An empty cell reads as
    // 0, not -1, and so is looked up as hero 0.
    for (const auto& row : read(m_save, "employ"))
        for (int tab = 0; tab < 5; ++tab)
            name(intOf(row, "employ_tab" + std::to_string(tab)), "employ");
    for (const auto& [id, where] : named)
        if (!isHero(id))
            fail(kHeroIds, "hero id " + std::to_string(id) + " named by " + where + " is not in hero_basic");
}

// Demands that the row at position n holds slot n, with exactly kSlots rows. The rule name comes
// from the caller, because armies, enemy tasks and the war queue report under different names.
void DataChecker::checkSlotTable(const SqliteFile& file, const std::string& table, const std::string& key,
                                 const char* rule) {
    const Table rows = read(file, table);
    // The count has to be settled first: the loop below indexes the rows up to kSlots and would
    // run past the end of a shorter table.
    if (rows.size() != static_cast<size_t>(kSlots)) {
        fail(rule, table + " has " + std::to_string(rows.size()) + " rows, not " + std::to_string(kSlots));
        return;
    }
    // Only the first mismatch is reported, since one misplaced row usually shifts those after it.
    // With slots 0, 1, 3, 2 the message names row 2 holding slot 3, and the check ends.
    for (int slot = 0; slot < kSlots; ++slot)
        if (intOf(rows[static_cast<size_t>(slot)], key) != slot) {
            fail(rule, table + ": row " + std::to_string(slot) + " holds slot " +
                           std::to_string(intOf(rows[static_cast<size_t>(slot)], key)) + " (rows must be in slot order)");
            return;
        }
}

void DataChecker::checkArmies() {
    for (const auto& city : m_cities) {
        const int id = intOf(city, "level_id");
        // The home castle has no battle, and a missing army table is already a schema failure.
        if (id == kHomeCityId || !m_game.hasTable(armyTable(id)))
            continue;
        // A failure here does not end the work on this city; the rows that exist are still
        // examined below.
        checkSlotTable(m_game, armyTable(id), "id", kArmySlots);
        const Table slots = read(m_game, armyTable(id));
        const SlotLocks locks = SlotLocks::forLevel(id);
        int enemies = 0;
        for (const auto& slot : slots) {
            // An empty slot carries no unit, so its level and quality are not looked at and it may
            // lie in a locked column.
            if (intOf(slot, "hero_id") == -1)
                continue;
            ++enemies;
            const int quality = intOf(slot, "quality");
            if (quality < 1 || quality > 5 || intOf(slot, "level") < 1)
                fail(kArmySlots, armyTable(id) + " slot " + std::to_string(intOf(slot, "id")) +
                                     ": level below 1 or quality outside 1..5");
            // The lock is looked up by the id stored in the row and not by the row's position, so
            // a table out of order is still judged by its own slot numbers.
            if (locks.isLocked(intOf(slot, "id")))
                fail(kLockedColumn, armyTable(id) + " slot " + std::to_string(intOf(slot, "id")) +
                                        " is in a column the player cannot use in this city");
        }
        // Counts the filled slots whether or not they passed the rules above, so this reports only
        // armies without a single unit.
        if (enemies == 0)
            fail(kArmySlots, armyTable(id) + " holds no enemy");
    }
}

void DataChecker::checkTaskTexts() {
    for (const char* table : kTaskTextTables) {
        std::set<int> ids;
        for (const auto& row : read(m_game, table)) {
            const int id = intOf(row, "task_id");
            if (!ids.insert(id).second)
                fail(kTaskTextIds, std::string(table) + ": task id " + std::to_string(id) + " appears twice");
        }
        std::vector<int> missing;
        // Only gaps are searched for: an id of 165 or more is not reported. The missing ids are
        // gathered into one message, so an absent table gives one failure instead of 165.
        for (int id = 0; id < kTaskIds; ++id)
            if (!ids.count(id))
                missing.push_back(id);
        if (!missing.empty())
            fail(kTaskTextIds, std::string(table) + " lacks task ids " + join(missing));
        for (const auto& row : read(m_game, table)) {
            // The limit itself is allowed: a name of 99 bytes passes and one of 100 is reported.
            for (const auto& [column, limit] : {std::pair{"name_en", 99}, {"name_cn", 99},
                                                {"task_introduce_cn", 299}, {"task_introduce_en", 299}}) {
                auto it = row.find(column);
                if (it != row.end() && it->second.size() > static_cast<size_t>(limit))
                    fail(kTextLimits, std::string(table) + " task " + std::to_string(intOf(row, "task_id")) + ": " +
                                          column + " is " + std::to_string(it->second.size()) + " bytes, more than " +
                                          std::to_string(limit));
            }
        }
    }
}

// Row k must hold difficulty k + 1, so the order of the rows matters as well as their content.
// Rows after the eighth are not examined.
void DataChecker::checkTaskBasic() {
    const Table rows = read(m_game, "task_basic");
    if (rows.size() < static_cast<size_t>(kDifficulties))
        fail(kTaskBasicOrder, "task_basic has " + std::to_string(rows.size()) + " rows, fewer than 8");
    for (size_t k = 0; k < rows.size() && k < static_cast<size_t>(kDifficulties); ++k) {
        const auto& row = rows[k];
        const int difficulty = intOf(row, "difficulty");
        if (difficulty != static_cast<int>(k) + 1) {
            fail(kTaskBasicOrder, "task_basic row " + std::to_string(k) + " holds difficulty " +
                                      std::to_string(difficulty) + ", not " + std::to_string(k + 1));
            // The rules below pick the hero list by row position, so a row with another difficulty
            // would be compared with the wrong list.
            continue;
        }
        const int kind = intOf(row, "hero_kind");
        const int line = intOf(row, "hero_kind_line");
        // Reading the first of the two groups is enough as long as both have lists of equal length
        // at each difficulty, as they do now; a change to one group must keep that true.
        const int filled = static_cast<int>(kTaskHeroLists[0][k].size());
        // Difficulty 3 is row 2 and lists four hero types, so hero_kind 4 with hero_kind_line 2
        // passes, while hero_kind 5 asks for more types than there are.
        if (line < 1 || line > kind || kind > filled)
            fail(kTaskHeroKinds, "difficulty " + std::to_string(difficulty) + ": need 1 <= hero_kind_line (" +
                                     std::to_string(line) + ") <= hero_kind (" + std::to_string(kind) +
                                     ") <= " + std::to_string(filled) + " listed types");
        // A minimum equal to its maximum is fine. Requiring the minimum to be at least 1 also
        // keeps the maximum above 0.
        if (intOf(row, "hero_nums_min") < 1 || intOf(row, "hero_nums_min") > intOf(row, "hero_nums_max") ||
            intOf(row, "level_min") < 1 || intOf(row, "level_min") > intOf(row, "level_max"))
            fail(kTaskHeroKinds, "difficulty " + std::to_string(difficulty) + ": empty army size or level range");
    }
}

// In these three columns -1 means that nothing is unlocked. An empty cell reads as 0, which is
// neither -1 nor a player hero, and is reported.
void DataChecker::checkUnlocks() {
    for (const auto& city : m_cities) {
        const std::string name = "city " + std::to_string(intOf(city, "level_id"));
        const int hero = intOf(city, "unlock_hero");
        if (hero != -1 && std::find(kPlayerHeroes.begin(), kPlayerHeroes.end(), hero) == kPlayerHeroes.end())
            fail(kUnlockIds, name + ": unlock_hero " + std::to_string(hero) + " is not a player hero type or -1");
        for (const char* column : {"unlock_next_level0", "unlock_next_level1"}) {
            const int next = intOf(city, column);
            if (next != -1 && !isCity(next))
                fail(kUnlockIds, name + ": " + column + " " + std::to_string(next) + " is not a city or -1");
        }
    }
}

// Follows the unlock links breadth first from the first city and then lists the cities that were
// not met. If city 1000 has no row, the walk ends at once and each battle city is listed.
void DataChecker::checkReachable() {
    std::set<int> reached;
    std::deque<int> todo{kFirstCity};
    while (!todo.empty()) {
        const int id = todo.front();
        todo.pop_front();
        // This test drops -1 and unknown ids, and the insertion marks the city as visited. Without
        // the mark, two cities that unlock each other would keep the queue filled forever.
        if (!isCity(id) || !reached.insert(id).second)
            continue;
        for (const auto& city : m_cities)
            if (intOf(city, "level_id") == id)
                for (const char* column : {"unlock_next_level0", "unlock_next_level1"})
                    todo.push_back(intOf(city, column));
    }
    std::vector<int> unreached;
    for (const auto& city : m_cities) {
        const int id = intOf(city, "level_id");
        // The home castle is left out because checkHome demands the opposite: no city may unlock
        // it.
        if (id != kHomeCityId && !reached.count(id))
            unreached.push_back(id);
    }
    if (!unreached.empty())
        fail(kReachable, "cities not reachable from " + std::to_string(kFirstCity) + ": " + join(unreached));
}

// The home castle is a city row so that the map can show it; it must never become a battle.
void DataChecker::checkHome() {
    for (const auto& city : m_cities) {
        // The rule applies only if the home castle has a row; without one, nothing is reported
        // here.
        if (intOf(city, "level_id") != kHomeCityId)
            continue;
        for (const auto& other : m_cities)
            for (const char* column : {"unlock_next_level0", "unlock_next_level1"})
                if (intOf(other, column) == kHomeCityId)
                    fail(kHomeCity, "city " + std::to_string(intOf(other, "level_id")) + " opens the home castle");
        bool occupied = false;
        // One matching row is enough, and only save0_status is consulted. A missing level_status
        // table leaves the flag false and so is reported here too.
        for (const auto& state : read(m_save, "level_status"))
            occupied |= intOf(state, "level_id") == kHomeCityId && intOf(state, "save0_status") == kOccupied;
        if (!occupied)
            fail(kHomeCity, "the home castle 9999 does not start occupied (state 5)");
    }
}

void DataChecker::checkTextLimits() {
    for (const TextLimit& limit : kTextByteLimits)
        for (const auto& row : read(m_game, limit.table)) {
            // A missing column is passed over, as checkSchema reports it. The message quotes the
            // start of the text because it does not give the id of the row.
            auto it = row.find(limit.column);
            if (it != row.end() && it->second.size() > limit.bytes)
                fail(kTextLimits, std::string(limit.table) + "." + limit.column + " is " +
                                      std::to_string(it->second.size()) + " bytes, more than " +
                                      std::to_string(limit.bytes) + ": " + it->second.substr(0, 40) + "...");
        }
}

void DataChecker::checkPackage() {
    // The roster's existence test reads the first column of a matching row: 0 would read as absent.
    for (const SqliteFile::Row& row : m_save.rows("SELECT * FROM hero_package")) {
        // This needs the raw row: read() returns maps sorted by column name, in which the first
        // column of the table can no longer be recognised.
        const std::string key = row.empty() ? "" : row.front().value_or("");
        // NULL, empty text and text without a leading number all read as 0, just like a stored 0.
        if (std::strtol(key.c_str(), nullptr, 10) == 0)
            fail(kPackageKey, "hero_package has a row whose first column reads as 0 ('" + key + "')");
    }
    // The second pass looks cells up by name, whatever their position. Rows with hero -1 hold no
    // hero and are skipped.
    for (const auto& row : read(m_save, "hero_package"))
        if (intOf(row, "hero_id") != -1 && (intOf(row, "num") < 1 || intOf(row, "quality") < 1 ||
                                            intOf(row, "quality") > 5))
            fail(kPackageKey, "hero_package row of hero " + std::to_string(intOf(row, "hero_id")) +
                                  ": num below 1 or quality outside 1..5");
}

void DataChecker::checkTalents() {
    const Table talents = read(m_game, "talent_city");
    std::vector<int> ids;
    for (const auto& talent : talents) {
        const int id = intOf(talent, "talent_id");
        ids.push_back(id);
        const int next = intOf(talent, "next_talent");
        // The id and its successor are judged together: 3 -> 4 and 7 -> -1 pass, while 3 -> 3 and
        // 7 -> 8 are reported.
        if (id < 0 || id >= kTalents || next < -1 || next >= kTalents || next == id)
            fail(kTalentChains, "talent " + std::to_string(id) + " -> " + std::to_string(next) +
                                    ": ids must lie within 0..7 (next -1 for none)");
    }
    // The ids were kept in a vector and not in a set, so that a talent listed twice gives a count
    // of 2 and fails just as an absent one does.
    for (int id = 0; id < kTalents; ++id)
        if (std::count(ids.begin(), ids.end(), id) != 1)
            fail(kTalentChains, "talent_city must hold talent " + std::to_string(id) + " exactly once");
}

// Easy, Normal and Hard, each once; Normal is the campaign as it is tuned, so it moves no army
// and pays every award in full.
void DataChecker::checkDifficultyLevels() {
    constexpr int kLevels = 3;
    constexpr int kNormal = 1;
    const Table levels = read(m_game, "campaign_difficulty");
    for (int level = 0; level < kLevels; ++level) {
        // An absent or empty table gives a count of 0 for each level and so three failures.
        const auto count = std::count_if(levels.begin(), levels.end(),
                                         [level](const auto& row) { return intOf(row, "difficulty") == level; });
        if (count != 1)
            fail(kDifficultyLevels, "campaign_difficulty must hold level " + std::to_string(level) + " exactly once");
    }
    for (const auto& row : levels) {
        // An army moves only if both values are set: a shift of 2 applied to 0 percent of the
        // armies changes nothing, so Normal may keep either one.
        const bool moves = intOf(row, "enemy_level_shift") != 0 && intOf(row, "shifted_percent") != 0;
        if (intOf(row, "difficulty") == kNormal && (moves || intOf(row, "award_percent") != 100))
            fail(kDifficultyLevels, "Normal (difficulty 1) must move no army and pay 100 % of the awards");
    }
}

// Asks only that each id has at least one row; extra rows and duplicates pass. Missing ids share
// one message, and an empty id list reports nothing.
void DataChecker::checkIdsPresent(const SqliteFile& file, const std::string& table, const std::string& key,
                                  const std::vector<int>& ids, const char* rule) {
    std::vector<int> missing;
    const Table rows = read(file, table);
    for (int id : ids)
        if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return intOf(r, key) == id; }))
            missing.push_back(id);
    if (!missing.empty())
        fail(rule, table + " lacks rows for " + key + " " + join(missing));
}

void DataChecker::checkSaveRows() {
    std::vector<int> locks = kPlayerHeroes;
    locks.push_back(kQualityMarker);
    checkIdsPresent(m_save, "hero_lock", "hero_id", locks, kSaveRows);
    // The home castle stays in this list, since its state is stored in level_status like that of
    // other cities.
    std::vector<int> cityIds;
    for (const auto& city : m_cities)
        cityIds.push_back(intOf(city, "level_id"));
    checkIdsPresent(m_save, "level_status", "level_id", cityIds, kSaveRows);
    checkIdsPresent(m_save, "employ", "save_id", {1}, kSaveRows);
    checkIdsPresent(m_save, "task_save", "task_type", {0, 1, 2, 3}, kSaveRows);
    // Reported under the talent rule and not the save rule, so that gaps in the talents show under
    // one name for both files.
    checkIdsPresent(m_save, "talent_city_status", "talent_city_id", {0, 1, 2, 3, 4, 5, 6, 7}, kTalentChains);
}
