#pragma once

#include <string>

// A shipped file the game cannot do without is missing or damaged: nothing sensible can be shown,
// so the game says which file and that it must be reinstalled, and ends with exit code 1 rather
// than sit on an empty scene.
class DamagedInstall {
public:
    static constexpr int kExitCode = 1;

    // `file`: the shipped file's name, as the game asks for it.
    static void stop(const std::string& file);
};
