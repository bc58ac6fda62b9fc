#pragma once

#include <string>
#include <vector>

// Looks over the player's progress file once at launch, before anything reads it, and says what is
// wrong in it: one log line per fault, naming the file, the table and what the game makes of it.
// The game plays on with what it finds (a missing or unreadable value reads as 0); only a file
// that does not read as a whole database is for the launch to replace.
class SaveAudit {
public:
    // Whether save.db passes SQLite's own check of its pages; `problem` says what it found.
    static bool isWholeDatabase(std::string& problem);
    // The faults found (each also logged), empty for a sound file.
    static std::vector<std::string> run();

private:
    static void checkTables(std::vector<std::string>& faults);
    static void checkCities(std::vector<std::string>& faults);
    static void checkRoster(std::vector<std::string>& faults);
    static void checkFormation(std::vector<std::string>& faults);
    static std::string savePath();
};
