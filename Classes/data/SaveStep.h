#pragma once

#include <functional>
#include <string>
#include <vector>

// One step of play that changes both stores at once (a battle settled, a month with its tax, a
// hire, a site's fee, a talent, a reward), kept whole across a kill at any of its writes: after a
// restart the step has happened once or not at all.
//
// The player state lives in the settings file and the progress in save.db; neither file can join
// the other's transaction. So while a step is open the settings store holds its flushes and the
// step's statements of save.db are gathered instead of run. Closing the step writes twice:
//  1. one transaction of save.db: the step's statements and its intent, the one row of
//     `save_step` holding the step's number and the whole settings document the step ends with
//     (the number, kept under the settings key "save_step", included);
//  2. one flush of the settings (a whole file renamed into place).
// Killed before 1 commits, both files are as they were: the step did not happen. Killed between
// 1 and 2, save.db holds the step while the settings file holds an older number; the next launch
// (completeUnfinished, after the launch audit and before the player state reads the settings)
// writes the intent's document as the settings: the step happened. Killed after 2, both files hold it. Writing the whole document
// rather than the step's changes makes a second completion change nothing, and the next step's
// intent simply replaces the row, so nothing needs deleting (no third write to be cut).
//
// A step opened while another is open joins it, and the outermost one closes them all: a month
// that begins inside a day's advance is stored with that day. A step that changed only settings
// writes no intent, since its one flush is whole by itself.
//
// When the transaction fails (save.db locked, full, or missing a table), what happens depends on
// the step. A purchase (UNDO) is given up: the settings store takes back what it held when the
// step opened and whoever mirrors the settings in memory reads them again (setOnGivenUp), so
// nothing is paid for what was not stored. The passing of time and a battle's result (KEEP_GOING)
// go on as the game always did with a progress file it cannot fully write: each statement runs
// on its own, what can be stored is, and the settings are flushed, so a damaged save never stops
// the calendar.
//
// Statements gathered are not seen by reads inside the same step: a step reads what it needs
// before it writes, and refreshes its caches after it closes.
class SaveStep {
public:
    static constexpr const char* kTable = "save_step";
    static constexpr const char* kStepKey = "save_step";

    enum class OnFailure { UNDO, KEEP_GOING };

    // Opens a step, or joins the one already open (whose own choice on failure holds).
    explicit SaveStep(OnFailure onFailure = OnFailure::UNDO);
    // Closes the step when close() was not called.
    ~SaveStep();
    SaveStep(const SaveStep&) = delete;
    SaveStep& operator=(const SaveStep&) = delete;

    // Whether the step was stored; a joined step answers true (the outermost one decides).
    bool close();

    // Statements of save.db: gathered into the open step, or, with none open, run at once as one
    // transaction of their own. Whether they were gathered or stored.
    static bool write(const std::vector<std::string>& statements);
    static bool isOpen();

    // At launch, before the first scene: completes a step that a stop cut between its two writes.
    // Whether a step was completed. The intent's table is made by the first step that finds it
    // missing, so a launch leaves save.db as it found it.
    static bool completeUnfinished();

    // Called after a step was given up, so that the player state reads the settings again.
    static void setOnGivenUp(std::function<void()> reread);

private:
    static std::string intentRow(int step, const std::string& settings);
    static std::string tableCreation();
    bool fail(int step, int code, const std::vector<std::string>& statements);

    bool m_bOutermost;
    OnFailure m_eOnFailure;
    bool m_bClosed = false;
};
