/*
 * Builds a small world of files for each test and takes it down again. SetUp() redirects the
 * writable path first, because the databases and the settings file are made beneath it. A restart
 * keeps those files and renews only what is in memory. The SQL helpers each open one database and
 * close it again, so none stays open for the code under test.
 */
#include "support/GameDataFixture.h"

#include "Classes/data/SaveStep.h"
#include "Classes/data/Tables.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/ProgressCaches.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

void GameDataFixture::SetUp()
{
    m_folder = testFolder("game");
    ASSERT_TRUE(engine::FileUtils::getInstance()->setWritablePath(m_folder.string()));
    installDatabases();
    // A failed ASSERT leaves only the function it stands in, so a broken database build has to be
    // noticed here before setup goes on.
    if (HasFatalFailure()) {
        return;
    }
    m_settingsFile = (m_folder / "settings.xml").string();
    engine::UserDefault::getInstance()->setFilePath(m_settingsFile);
    resetSingletons();
    engine::Random::seed(20240601);
}

void GameDataFixture::installDatabases()
{
    buildDatabase(DBHelper::OpenDB, "game.sql");
    buildDatabase(DBHelper::OpenSaveDB, "save.sql");
}

void GameDataFixture::TearDown()
{
    // The singletons go before the folder, so none filled from these files is carried into the
    // next test.
    resetSingletons();
    fs::remove_all(m_folder);
}

void GameDataFixture::resetSingletons()
{
    ProgressCaches::dropAll();
    engine::UserDefault::getInstance()->refuseFlushesAfter(-1);
}

void GameDataFixture::restart()
{
    resetSingletons();
    // Setting the same path again makes the store read the file anew, so values that were never
    // flushed are lost, as in a real restart.
    engine::UserDefault::getInstance()->setFilePath(m_settingsFile);
    // As the launch does before anything reads the settings.
    SaveStep::completeUnfinished();
}

// `open` chooses which of the two databases the statements of the fixture file go into.
void GameDataFixture::buildDatabase(void (*open)(), const char* fixture)
{
    const auto sql = engine::FileUtils::getInstance()->readFile(std::string(ZORVANEL_SUPPORT_FIXTURES) + "/" + fixture);
    ASSERT_TRUE(sql.has_value()) << fixture;
    open();
    ASSERT_EQ(DBHelper::excute(*sql), 0) << fixture;
    DBHelper::CloseDB();
}

void GameDataFixture::execOnSave(const std::string& sql)
{
    DBHelper::OpenSaveDB();
    ASSERT_EQ(DBHelper::excute(sql), 0) << sql;
    DBHelper::CloseDB();
}

void GameDataFixture::replaceRoster(const std::vector<std::array<int, 3>>& rows)
{
    execOnSave("DELETE FROM hero_package");
    int id = 1;
    for (const auto& [hero, quality, count] : rows) {
        execOnSave("INSERT INTO hero_package (id, hero_id, quality, num) VALUES (" + std::to_string(id++) + ", " +
                   std::to_string(hero) + ", " + std::to_string(quality) + ", " + std::to_string(count) + ")");
    }
    // The rows were changed behind the caches' backs, so the table is read again, and the
    // HeroManager is dropped to be built from the new roster at its next use.
    Tables::getTables()->refreshTablePackAllDate();
    HeroManager::destroyInstance();
}

void GameDataFixture::execOnGame(const std::string& sql)
{
    DBHelper::OpenDB();
    ASSERT_EQ(DBHelper::excute(sql), 0) << sql;
    DBHelper::CloseDB();
}

RowMap GameDataFixture::rowOfSave(const std::string& sql)
{
    DBHelper::OpenSaveDB();
    RowMap row = DBHelper::GetSingleTable(sql);
    DBHelper::CloseDB();
    return row;
}
