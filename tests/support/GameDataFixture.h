#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/data/DBHelper.h"
#include "engine/base/AutoreleasePool.h"

// Every test gets its own writable folder holding fresh "game" and "save.db" files built from the
// small SQL fixtures, its own settings file, a fixed random seed and fresh singletons. The small
// files hold the odd rows that the shipped content never has (overlong texts, a stored 0 lock,
// distinct save slots); ShippedDataFixture puts the real files in their place.
class GameDataFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Puts "game" and "save.db" into the empty writable folder.
    virtual void installDatabases();

    // Runs statements on one of the two files, outside the code under test's own cycles.
    static void execOnSave(const std::string& sql);
    static void execOnGame(const std::string& sql);
    static RowMap rowOfSave(const std::string& sql);
    // A roster of exactly these rows (hero type, quality, count), package ids 0, 1, ..., read again
    // by the caches as after any change of the roster.
    static void replaceRoster(const std::vector<std::array<int, 3>>& rows);
    // Forgets every singleton and re-reads the settings file, as a restart of the game would.
    void restart();

    std::filesystem::path m_folder;
    std::string m_settingsFile;
    engine::ScopedPool m_pool;

private:
    static void resetSingletons();
    void buildDatabase(void (*open)(), const char* fixture);
};
