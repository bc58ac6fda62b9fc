#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/renderer/WindowRendererChoice.h"

// What the desktop build was asked to do on its command line.
struct LaunchOptions {
    bool showHelp = false;
    bool showVersion = false;
    std::string dataDir;       // empty: the user's default data folder
    std::string assetsDir;     // empty: next to the executable, then the install prefix
    int windowWidth = 960;
    int windowHeight = 720;
    bool windowGiven = false;  // --window: this size, windowed, instead of the remembered window
    bool fullscreen = false;
    bool headless = false;
    long frames = -1;          // -1: run until the game ends
    std::optional<long> seed;  // none: seeded with the time, as the game does
    std::string screenshot;
    std::string demo;          // engine demo scene to show instead of the game
    bool autoplay = false;     // the automatic player plays the game
    std::string reportPath;    // --report: its monthly JSON lines
    long autoplayYears = 0;    // --years: in-game years to play (0: until the final conquest)
    bool classicPlayer = false;   // --player classic: the first policy, whose campaigns per seed are known
    int autoplayDifficulty = -1;  // --difficulty: 0 easy, 1 normal, 2 hard; -1: as the camp selection offers
    std::optional<engine::WindowRendererKind> renderer;  // none: as the settings keep it
    std::string frameTimesPath;  // --frame-times: one line a frame, its scene and its time
    bool verbose = false;        // the game's trace lines too, not only its warnings and errors
    std::string logPath;         // --log: the log goes to this file instead of stderr

    // Parses argv; on a bad argument returns nothing and sets `error` to a message for the user.
    static std::optional<LaunchOptions> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};
