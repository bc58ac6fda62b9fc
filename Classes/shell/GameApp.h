#pragma once

#include "engine/2d/Application.h"

// The game's application object: installs the database files on first launch, fixes the design
// resolution and the frame rate, measures the device and opens the logo scene.
class GameApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    // Away from the screen nothing runs: no frames, so no calendar; the music pauses.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Copies each database file that the writable folder lacks; a present one is never touched.
    void installDatabaseFiles();
    // Whether writable-folder + name can be opened for reading.
    bool isFileExist(const char* name);
    // Copies the shipped file `name` byte for byte into the writable folder.
    void copyData(const char* name);
    void initDevice();
    // The screen every scene is laid out for: the fixed-width design resolution and the frame rate.
    static void setUpScreen();

    static constexpr int kDesignWidth = 960;
    static constexpr int kDesignHeight = 720;
};
