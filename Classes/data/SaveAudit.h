#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

// Looks over the player's progress file once at launch, before anything reads it, checks every
// cell of every progress table against the values the game can hold there, and mends what it
// can: a row that is gone is put back with its starting values (those of the shipped save.db), a
// number outside its range is held at the nearest end, a NULL, a text or an id that names nothing
// takes its starting value. A copy of the file is kept under a dated name before the first
// change. Each table's faults make one log line naming the file, the table, the cells and what
// was done. A table that is gone is made again as the shipped file declares it; an empty roster
// is only told: nothing says what it held.
class SaveAudit {
public:
    // Whether save.db passes SQLite's own check of its pages; `problem` says what it found.
    static bool isWholeDatabase(std::string& problem);
    // The faults found (each also logged), empty for a sound file.
    static std::vector<std::string> run();

private:
    // The progress tables the file lacks.
    static std::set<std::string> missingTables();
    // Makes the missing tables again as the shipped file declares them (the mending then puts
    // their starting rows back) and takes them out of `missing`.
    static void putBackTables(std::set<std::string>& missing, const std::function<bool()>& keptCopy,
                              std::vector<std::string>& faults);
    static void checkRosterHoldsAHero(std::vector<std::string>& faults);
    // Checks the tables the file holds, mends them in one transaction after keeping a copy, and
    // adds one fault per table mended.
    // `keptCopy` keeps the one dated copy of the file before the first change, and says whether
    // it could.
    static void mendTables(const std::set<std::string>& missing, int rosterSize, const std::function<bool()>& keptCopy,
                           std::vector<std::string>& faults);
    static std::string savePath();
};
