#pragma once

// Whether progress could not be written (a full disk, a folder that is read-only), and whether
// the player was told. The game goes on from what it holds in memory; the player is told once per
// run, not at every write that fails again.
class SaveTrouble {
public:
    // A write of save.db was refused by the disk or the folder.
    static void noteDatabaseRefused() { s_databaseRefused = true; }
    // Whether saving failed (the database, or the settings file, whose last flush did not reach
    // the disk) and the player has not been told yet; true once, then false for the rest of the run.
    static bool takeUntold();
    // For a test that plays a second run in the same process.
    static void reset();

private:
    static inline bool s_databaseRefused = false;
    static inline bool s_told = false;
};
