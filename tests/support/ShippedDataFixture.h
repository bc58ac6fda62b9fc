#pragma once

#include "support/GameDataFixture.h"

// The same per-test folder, settings file, seed and fresh singletons as GameDataFixture, but with
// fresh copies of the database files the game ships, installed the way a first launch installs
// them (GameApp::installDatabaseFiles from the built asset tree).
class ShippedDataFixture : public GameDataFixture {
protected:
    void installDatabases() override;

    static std::string shippedFile(const char* name);
};
