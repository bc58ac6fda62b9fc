#pragma once

#include <optional>
#include <string>

#include "engine/2d/Application.h"

// The game's application object: installs the database files on first launch, fixes the design
// resolution and the frame rate, measures the device and opens the logo scene.
class GameApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    // Away from the screen nothing runs: no frames, so no calendar; the music pauses.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Puts both database files into the writable folder: a missing one is copied; "game" is
    // copied again when it differs from the shipped file; "save.db" only when it is empty or no
    // database, the damaged file kept aside under a dated name. False, with a log line saying
    // what is missing, when a shipped file cannot be found or a copy cannot be written.
    bool installDatabaseFiles();
    // Whether writable-folder + name can be opened for reading.
    bool isFileExist(const char* name);
    // Copies the shipped file `name` byte for byte into the writable folder; false, with a log
    // line, when it cannot be read or written.
    bool copyData(const char* name);
    void initDevice();
    // The screen every scene is laid out for: the fixed-width design resolution and the frame rate.
    static void setUpScreen();

    static constexpr const char* kGameFile = "game";
    static constexpr const char* kSaveFile = "save.db";
    static constexpr int kDesignWidth = 960;
    static constexpr int kDesignHeight = 720;

private:
    bool installUnlessEqual(const char* name, const std::string& shipped);
    bool installUnlessDatabase(const char* name);
    // What keeps an installed file from being a database ("is empty", ...), or null when it is one.
    static const char* damageOf(const std::optional<std::string>& content);
    // The same for the file at `installed`, which is also no database of ours when it links out
    // of the data folder.
    static const char* linkOrDamageOf(const std::string& installed);
    static void setAsideLinkedJournals();
    static void moveAside(const char* name, const char* problem);
    static std::string searchedFolders();
};
