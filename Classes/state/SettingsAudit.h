#pragma once

#include <string>
#include <vector>

// Looks over the numbers the player state keeps in the settings file once at launch, before the
// player state reads them, and holds each at the nearest end of its range: coins and diamonds
// not below 0, the level from 1 to 15, experience not below 0, day 1 to 30, month 1 to 12, year
// not before the first one. A key the file lacks reads as its default and is left alone. A copy of
// the file is kept under a dated name before the first change; one log line names the file, the
// keys, what they held and what they hold now.
class SettingsAudit {
public:
    // The fault found (also logged), empty for sound settings.
    static std::vector<std::string> run();
};
