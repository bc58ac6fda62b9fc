#pragma once

#include <filesystem>
#include <memory>
#include <string>

// A throw-away install of the game for one simulation: a folder of this process holding fresh
// copies of "game" and "save.db", put there by the game's own first-launch copy, its own settings
// file, silent audio and no picture. The game's singletons start afresh on it and are dropped
// with it, so installs can follow one another in one process. A player's files are never touched.
class SimInstall {
public:
    // Null, with a message for the user, when the asset tree lacks the databases or animations.
    static std::unique_ptr<SimInstall> create(const std::string& assetsDir, std::string& error);
    ~SimInstall();
    SimInstall(const SimInstall&) = delete;
    SimInstall& operator=(const SimInstall&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }
    const std::filesystem::path& assets() const { return m_assets; }

    // The shipped asset tree next to the executable, else the one of the build it came from.
    static std::string defaultAssetsDir();

private:
    SimInstall(std::filesystem::path assets, std::filesystem::path folder);
    static void dropGameSingletons();

    std::filesystem::path m_assets;
    std::filesystem::path m_folder;
};
