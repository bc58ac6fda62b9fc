/*
 * Keeps the hero types and the player's roster in memory and reads single rows of other tables on
 * demand. Reads go through DBHelper, on the game's tables or on the save, with a statement built
 * by SqlBuilder between opening and closing. Hero types are parsed when loaded, roster rows when
 * looked up. Adding a hero reads its stored row to choose between update and insert, writes
 * through SaveStep, then merges the row read back into the cached roster, whose positions serve as
 * package ids.
 */
#include "Classes/data/Tables.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Classes/data/DBSchema.h"
#include "Classes/data/SaveStep.h"
#include "Classes/data/SqlBuilder.h"
#include "Classes/data/CampaignDifficulty.h"
#include "engine/base/Log.h"

using namespace DBSchema;

namespace {
Tables* g_tables = nullptr;
// A stored walking speed of 4 becomes a move_speed of 120.
constexpr int kMoveSpeedScale = 30;
} // namespace

Tables* Tables::getTables()
{
    // The first call pays for both loads, later calls return the same object. The reference stays
    // with g_tables, so callers do not release it.
    if (!g_tables) {
        g_tables = new Tables();
        g_tables->init();
    }
    return g_tables;
}

void Tables::destroyInstance()
{
    // Gives up the reference that new created. Names handed out by getHeroBasic point into this
    // object's rows and must not be used once it is gone.
    if (g_tables) {
        g_tables->release();
        g_tables = nullptr;
    }
}

bool Tables::init()
{
    // An empty table is no failure here: getHeroBasic then answers with default values and
    // getHeroPackage with an empty slot.
    refreshTablePackAllDate();
    refreshTableBasicAllDate();
    return true;
}

// Replaces the whole roster list, so package ids and row references taken earlier may no longer
// fit. It opens and closes the save itself.
void Tables::refreshTablePackAllDate()
{
    DBHelper::OpenSaveDB();
    m_vecHeroPackage = DBHelper::GetTable(SqlBuilder::selectAll(HeroPackage::kTable));
    DBHelper::CloseDB();
    // Rows come in their stored order, which is their ids' wherever the id is the row's key; a
    // save that keeps them otherwise is only ever reloaded whole.
    m_bRosterInIdOrder = std::is_sorted(m_vecHeroPackage.begin(), m_vecHeroPackage.end(), [](const RowMap& a, const RowMap& b) {
        // A row breaks the order when its id is below the one before it: 1, 2, 5 sets the flag, 1,
        // 5, 2 clears it, and an empty roster counts as ordered.
        return DBHelper::toInt(a, HeroPackage::kId) < DBHelper::toInt(b, HeroPackage::kId);
    });
}

void Tables::refreshHeroRows(int heroId, int quality)
{
    DBHelper::OpenSaveDB();
    const std::optional<RowList> stored = heroRowsStored(heroId, quality);
    // Closed before the merge, because keepHeroRows may fall back to a whole reload, which opens
    // the save again.
    DBHelper::CloseDB();
    keepHeroRows(stored);
}

std::optional<RowList> Tables::heroRowsStored(int heroId, int quality)
{
    RowList stored = DBHelper::GetTable(
        SqlBuilder::selectWhere2(HeroPackage::kTable, HeroPackage::kHeroId, heroId, HeroPackage::kQuality, quality));
    // The result belongs to the read just made, so it is checked at once. No value means that the
    // read failed, an empty list that the save has no such row.
    if (DBHelper::result != 0) {
        return std::nullopt;
    }
    return stored;
}

// Merges freshly read rows into the cached roster. On the merge path rows are replaced or added
// and none is taken out, so an empty list changes nothing.
void Tables::keepHeroRows(const std::optional<RowList>& stored)
{
    const auto identified = [](const RowList& rows) {
        return std::all_of(rows.begin(), rows.end(), [](const RowMap& row) { return row.count(HeroPackage::kId) != 0; });
    };
    if (!stored || !identified(*stored) || !m_bRosterInIdOrder) {
        // A read that failed, rows without their id or a cache out of the stored order say nothing
        // sure of where the rows stand: only a whole reload is sure to match the file.
        refreshTablePackAllDate();
        return;
    }
    for (const RowMap& row : *stored) {
        keepRosterRow(row);
    }
}

void Tables::keepRosterRow(const RowMap& row)
{
    // The cache holds the rows in their stored order, which is the order of their ids: a changed
    // row is found, and a new one placed, by its id as a whole reload would place it.
    const int id = DBHelper::toInt(row, HeroPackage::kId);
    // With cached ids 3, 7 and 9, id 7 finds its own row, 8 stops at 9 and 12 at the end. The end
    // has no row to read, hence the check before the ids are compared.
    const auto at = std::lower_bound(m_vecHeroPackage.begin(), m_vecHeroPackage.end(), id,
                                     [](const RowMap& kept, int wanted) { return DBHelper::toInt(kept, HeroPackage::kId) < wanted; });
    if (at != m_vecHeroPackage.end() && DBHelper::toInt(*at, HeroPackage::kId) == id) {
        *at = row;
    } else {
        // Inserting before a later row moves that row and those behind it up by one, and their
        // package ids with them. A new highest id is appended and leaves the others alone.
        m_vecHeroPackage.insert(at, row);
    }
}

namespace {
// Parses one row of the hero table. The result borrows its name from the row, so the row passed in
// must be the cached one and not a temporary copy.
TABLE_HEROBASIC heroTypeOf(RowMap& row)
{
    TABLE_HEROBASIC type;
    type.id = DBHelper::toInt(row, HeroBasic::kId);
    type.name = row[HeroBasic::kName].c_str();
    type.life = DBHelper::toInt(row, HeroBasic::kLife);
    type.life_coe = DBHelper::toFloat(row, HeroBasic::kLifeCoe);
    type.attack_min = DBHelper::toInt(row, HeroBasic::kAttackMin);
    type.attack_min_coe = DBHelper::toFloat(row, HeroBasic::kAttackMinCoe);
    type.attack_max = DBHelper::toInt(row, HeroBasic::kAttackMax);
    type.attack_max_coe = DBHelper::toFloat(row, HeroBasic::kAttackMaxCoe);
    type.defense_type = DBHelper::toInt(row, HeroBasic::kDefenseType);
    type.attack_type = DBHelper::toInt(row, HeroBasic::kAttackType);
    type.far_close = DBHelper::toInt(row, HeroBasic::kFarClose);
    // A number other than 0 counts as true.
    type.beat = DBHelper::toInt(row, HeroBasic::kBeat) != 0;
    // Held within the int range: a damaged row's speed must not overflow the scale.
    type.move_speed = static_cast<int>(std::clamp<long long>(
        static_cast<long long>(DBHelper::toInt(row, HeroBasic::kMoveSpeed)) * kMoveSpeedScale, INT_MIN, INT_MAX));
    type.attack_frequency = DBHelper::toInt(row, HeroBasic::kAttackFrequency);
    type.attack_distance = DBHelper::toInt(row, HeroBasic::kAttackDistance);
    type.hurt_distance = DBHelper::toInt(row, HeroBasic::kHurtDistance);
    type.knocking = DBHelper::toFloat(row, HeroBasic::kKnocking);
    type.knock_hurt = DBHelper::toFloat(row, HeroBasic::kKnockHurt);
    type.dodge = DBHelper::toFloat(row, HeroBasic::kDodge);
    type.growup = DBHelper::toFloat(row, HeroBasic::kGrowUp);
    type.price = DBHelper::toInt(row, HeroBasic::kPrice);
    type.price_1_coe = DBHelper::toFloat(row, HeroBasic::kPrice1Coe);
    type.price_2_coe = DBHelper::toFloat(row, HeroBasic::kPrice2Coe);
    type.price_level_coe = DBHelper::toFloat(row, HeroBasic::kPriceLevelCoe);
    return type;
}
} // namespace

void Tables::refreshTableBasicAllDate()
{
    DBHelper::OpenDB();
    m_vecHeroBasic = DBHelper::GetTable(SqlBuilder::selectAll(HeroBasic::kTable));
    DBHelper::CloseDB();
    // The old values still hold name pointers into the rows just replaced, so they are dropped
    // before the new ones are built.
    m_vecHeroBasicValues.clear();
    // Taken by reference: a copied row would die at the end of its turn and leave the name
    // pointing at freed text.
    for (RowMap& row : m_vecHeroBasic) {
        m_vecHeroBasicValues.push_back(heroTypeOf(row));
    }
}

// Returns a new object with the values of the first type whose id matches. An unknown id gets the
// first row of the table instead, and an empty table the default values, so the caller need not
// check for a missing type.
TableHerobasic* Tables::getHeroBasic(int heroId)
{
    TableHerobasic* type = TableHerobasic::create();
    if (m_vecHeroBasicValues.empty()) {
        return type;
    }
    const auto found = std::find_if(m_vecHeroBasicValues.begin(), m_vecHeroBasicValues.end(),
                                    [heroId](const TABLE_HEROBASIC& values) { return values.id == heroId; });
    // The cast limits the assignment to the value part, leaving the object's own engine::Ref part
    // untouched.
    static_cast<TABLE_HEROBASIC&>(*type) = found != m_vecHeroBasicValues.end() ? *found : m_vecHeroBasicValues.front();
    return type;
}

TableHeropackage* Tables::getHeroPackage(int packageId, int level)
{
    TableHeropackage* hero = TableHeropackage::create();
    hero->package_id = packageId;
    hero->level = level;
    // With 5 heroes the ids 0 to 4 pass, while -1 and 5 give the empty slot. That slot still
    // carries the package id and level set above.
    if (packageId < 0 || packageId >= static_cast<int>(m_vecHeroPackage.size())) {
        // A package id from an older roster names nobody: an empty slot, never a read past the list.
        engine::log("package id %d is not in the roster of %zu heroes", packageId, m_vecHeroPackage.size());
        hero->hero_id = -1;
        return hero;
    }
    RowMap& row = m_vecHeroPackage[static_cast<std::size_t>(packageId)];
    hero->hero_id = DBHelper::toInt(row, HeroPackage::kHeroId);
    hero->quality = DBHelper::toInt(row, HeroPackage::kQuality);
    hero->num = DBHelper::toInt(row, HeroPackage::kNum);
    return hero;
}

// Each level has a table of its own, named by the prefix and the level id, and the slot selects
// the row in it. The row is read from the file on each call.
TableLevel* Tables::getTableLevel(int slot, int levelId)
{
    DBHelper::OpenDB();
    m_mapLevel = DBHelper::GetSingleTable(
        SqlBuilder::selectWhere(HumanLevel::kTablePrefix + std::to_string(levelId), HumanLevel::kId, slot));
    DBHelper::CloseDB();
    TableLevel* enemy = TableLevel::create();
    enemy->id = DBHelper::toInt(m_mapLevel, HumanLevel::kId);
    enemy->hero_id = DBHelper::toInt(m_mapLevel, HumanLevel::kHeroId);
    // The stored level passes through the current campaign difficulty together with the slot, so
    // it can differ from the one in the table.
    enemy->level = CampaignDifficulty::current().enemyLevel(DBHelper::toInt(m_mapLevel, HumanLevel::kLevel), slot);
    enemy->quality = DBHelper::toInt(m_mapLevel, HumanLevel::kQuality);
    return enemy;
}

TABLE_TASK Tables::getTableTask(int slot)
{
    DBHelper::OpenSaveDB();
    m_mapTask = DBHelper::GetSingleTable(SqlBuilder::selectWhere(EnemyTask::kTable, EnemyTask::kIds, slot));
    DBHelper::CloseDB();
    // The values fill TABLE_TASK by position, so their order must follow the order of its fields.
    return {DBHelper::toInt(m_mapTask, EnemyTask::kIds), DBHelper::toInt(m_mapTask, EnemyTask::kHeroId),
            DBHelper::toInt(m_mapTask, EnemyTask::kLevel), DBHelper::toInt(m_mapTask, EnemyTask::kQuality)};
}

TABLE_TALENT_CITY Tables::getTableTalentCity(int talentId)
{
    DBHelper::OpenDB();
    m_mapTalentCity =
        DBHelper::GetSingleTable(SqlBuilder::selectWhere(TalentCity::kTable, TalentCity::kTalentId, talentId));
    DBHelper::CloseDB();
    TABLE_TALENT_CITY talent{};
    talent.talent_id = DBHelper::toInt(m_mapTalentCity, TalentCity::kTalentId);
    talent.expend_coin = DBHelper::toInt(m_mapTalentCity, TalentCity::kExpendCoin);
    talent.expend_diamond = DBHelper::toInt(m_mapTalentCity, TalentCity::kExpendDiamond);
    talent.next_talent = DBHelper::toInt(m_mapTalentCity, TalentCity::kNextTalent);
    // The fields are arrays, so sizeof gives their full 500 bytes as the limit. Were they changed
    // to pointers, it would give the size of a pointer.
    DBHelper::copyText(talent.description_en, sizeof talent.description_en, m_mapTalentCity[TalentCity::kDescriptionEn]);
    DBHelper::copyText(talent.description_cn, sizeof talent.description_cn, m_mapTalentCity[TalentCity::kDescriptionCn]);
    talent.talent_id2 = talent.talent_id;
    return talent;
}

int Tables::getTalentCityStatus(int talentId)
{
    DBHelper::OpenSaveDB();
    RowMap row = DBHelper::GetSingleTable(
        SqlBuilder::selectWhere(TalentCityStatus::kTable, TalentCityStatus::kTalentId, talentId));
    DBHelper::CloseDB();
    return DBHelper::toInt(row, TalentCityStatus::kStatus);
}

void Tables::saveTalentCityStatus(int talentId, int status)
{
    SaveStep::write({talentStatusSavedStatement(talentId, status)});
}

std::string Tables::talentStatusSavedStatement(int talentId, int status)
{
    // This builds an update and no insert, so the talent needs a row in the save already.
    return SqlBuilder::updateWhere(TalentCityStatus::kTable, {{TalentCityStatus::kStatus, status}},
                                   TalentCityStatus::kTalentId, talentId);
}

// Chooses the statement by reading the save, not the cached roster: a hero stored with a count of
// 2 gives an update to 3, one without a row an insert with a count of 1.
std::optional<std::string> Tables::heroAddedStatement(int heroId, int quality)
{
    const std::string owned =
        SqlBuilder::selectWhere2(HeroPackage::kTable, HeroPackage::kHeroId, heroId, HeroPackage::kQuality, quality);
    RowMap row = DBHelper::GetSingleTable(owned);
    if (DBHelper::result != 0) {
        return std::nullopt;  // a failed read is no "not owned yet": a second row would split the count
    }
    if (!row.empty()) {
        return SqlBuilder::updateWhere2(HeroPackage::kTable, {{HeroPackage::kNum, oneMore(DBHelper::toInt(row, HeroPackage::kNum))}},
                                        HeroPackage::kHeroId, heroId, HeroPackage::kQuality, quality);
    }
    return SqlBuilder::insert(HeroPackage::kTable,
                              {{HeroPackage::kHeroId, heroId}, {HeroPackage::kQuality, quality}, {HeroPackage::kNum, 1}});
}

int Tables::oneMore(int count)
{
    // Compared before adding, since adding 1 to INT_MAX would overflow a signed int, which C++
    // leaves undefined.
    return count < INT_MAX ? count + 1 : INT_MAX;
}

bool Tables::addAHeroToPakcage(int heroId, int quality)
{
    DBHelper::OpenSaveDB();
    const std::optional<std::string> statement = heroAddedStatement(heroId, quality);
    DBHelper::CloseDB();
    // Without a statement the write is skipped and the hero counts as not stored. The cached rows
    // are refreshed in both cases, so they follow what the save holds.
    const bool stored = statement && SaveStep::write({*statement});
    // Read back after the write, which runs on a connection of its own (or joins the open step,
    // whose caller refreshes after it closes).
    refreshHeroRows(heroId, quality);
    if (!stored) {
        engine::log("hero %d of quality %d was not added to the roster of %s", heroId, quality, DBHelper::constr.c_str());
    }
    return stored;
}
