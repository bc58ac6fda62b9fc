/*
 * Loads the eight talent states from the tables when the manager is first asked for, and keeps
 * them in memory for the flag queries. Changes to m_nTalentStatus reach the database only through
 * saveTalentCityDate.
 */
#include "Classes/state/TalentManager.h"

#include <string>
#include <vector>

#include "Classes/data/SaveStep.h"
#include "Classes/data/Tables.h"

namespace {
TalentManager* g_manager = nullptr;
}

TalentManager* TalentManager::shareManager()
{
    if (!g_manager) {
        g_manager = new TalentManager();
        g_manager->init();
    }
    return g_manager;
}

void TalentManager::destroyInstance()
{
    if (g_manager) {
        // The object is reference counted, so it is released, not deleted.
        g_manager->release();
        g_manager = nullptr;
    }
}

bool TalentManager::init()
{
    for (int i = 0; i < kTalentCount; ++i) {
        m_nTalentStatus[i] = Tables::getTables()->getTalentCityStatus(i);
    }
    return true;
}

bool TalentManager::saveTalentCityDate()
{
    std::vector<std::string> statements;
    for (int i = 0; i < kTalentCount; ++i) {
        // One statement for each talent, changed or not, handed over as a single list.
        statements.push_back(Tables::talentStatusSavedStatement(i, m_nTalentStatus[i]));
    }
    return SaveStep::write(statements);
}
