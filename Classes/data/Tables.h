#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/data/DBHelper.h"
#include "Classes/data/TableHerobasic.h"
#include "Classes/data/TableHeropackage.h"
#include "Classes/data/TableLevel.h"
#include "engine/base/Ref.h"

// One enemy slot of the current god-task army.
struct TABLE_TASK {
    int ids;
    int hero_id;
    int level;
    int quality;
};

// One city talent: prices, the talent it leads to and its texts.
struct TABLE_TALENT_CITY {
    int talent_id;
    int expend_coin;
    int expend_diamond;
    int next_talent;
    char description_en[500];
    char description_cn[500];
    int talent_id2;
};

// The table cache: every hero type and the whole roster in memory (a hero's position in the
// roster list is its package id), single-row look-ups of level, task and talent rows, and the one
// operation that adds a hero to the roster.
class Tables : public engine::Ref {
public:
    static Tables* getTables();
    // Drops the cache so that the next getTables() reads both files again, as after a restart.
    static void destroyInstance();
    virtual bool init();

    void refreshTablePackAllDate();
    // Reads again only the roster rows of one hero type and quality, the rows a hire changes, and
    // puts them into the cache in place: what a whole reload would give, at the cost of one row.
    void refreshHeroRows(int heroId, int quality);
    void refreshTableBasicAllDate();

    TableHerobasic* getHeroBasic(int heroId);
    // The roster's hero at packageId, at the player's level (every hero of the roster has it).
    TableHeropackage* getHeroPackage(int packageId, int level);
    TableLevel* getTableLevel(int slot, int levelId);
    TABLE_TASK getTableTask(int slot);
    TABLE_TALENT_CITY getTableTalentCity(int talentId);
    int getTalentCityStatus(int talentId);
    void saveTalentCityStatus(int talentId, int status);
    // The one statement that stores a talent's state, for a caller that joins it to others in a
    // transaction; the save must be open.
    static std::string talentStatusSavedStatement(int talentId, int status);
    // Whether the hero was stored.
    bool addAHeroToPakcage(int heroId, int quality);
    // The one statement that adds a hero to the roster, for a caller that joins it to others in a
    // transaction; the save must be open. Nothing when the roster could not be read.
    static std::optional<std::string> heroAddedStatement(int heroId, int quality);
    // A hero count one higher, held at the largest int rather than wrapping to a negative one.
    static int oneMore(int count);

    RowList m_vecHeroBasic;
    RowList m_vecHeroPackage;
    RowMap m_mapLevel;
    RowMap m_mapTask;
    RowMap m_mapTalentCity;

private:
    // The stored rows of one hero type and quality, nothing when they could not be read; the save
    // must be open.
    static std::optional<RowList> heroRowsStored(int heroId, int quality);
    void keepHeroRows(const std::optional<RowList>& stored);
    void keepRosterRow(const RowMap& row);

    // Every row of m_vecHeroBasic parsed once, in the same order: look-ups run on these, with no
    // text parsing and no map look-up per call.
    std::vector<TABLE_HEROBASIC> m_vecHeroBasicValues;
    // Whether m_vecHeroPackage is in the order of its ids, so that a row is found by its id.
    bool m_bRosterInIdOrder = false;
};
