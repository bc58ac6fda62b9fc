#pragma once

#include <optional>
#include <string>
#include <vector>

// The campaign kept aside and brought back. "New campaign" keeps the progress (save.db and the
// settings file) as a dated backup in the data folder's backups/ and starts afresh: save.db as
// shipped, the settings with the player's preferences only (window, sound, battle speed).
// "Restore" brings the newest backup back, and keeps the campaign it replaces as a backup first,
// so that nothing is ever lost.
//
// Whole across a kill at any moment:
//  - a backup is a folder written under a temporary name and renamed into place once both files
//    are on the disk, so a backup folder is whole or absent (a leftover is never offered);
//  - a switch of the campaign in play first writes down where the campaign comes from (the
//    journal file, naming a whole folder), then replaces save.db and the settings, then removes
//    the journal. A launch that finds the journal replaces both again (completeUnfinished, before
//    anything reads them), so a kill leaves the campaign before or the one after, never a mix.
// The game's singletons read the new campaign at once; the caller takes the player to its scene.
class CampaignBackup {
public:
    static constexpr const char* kFolder = "backups";
    static constexpr const char* kJournal = "campaign-switch";
    static constexpr const char* kPrefix = "campaign-";

    // False, with a log line, when the backup could not be made whole: nothing changed then.
    // True once the switch is written down, even when a write after it failed (logged): the
    // game goes on with the new campaign, and the next launch puts its files in place.
    static bool startNew();
    // The newest whole backup's folder name ("campaign-2027-01-04-065300"), if any.
    static std::optional<std::string> newest();
    // Its date and time for the player ("2027-01-04 06:53"), empty when there is none.
    static std::string newestShown();
    // False, with a log line, when there is none, the campaign in play could not be kept or the
    // backup is not whole; true as startNew is.
    static bool restoreNewest();
    // Finishes a switch that a kill cut short; nothing when none was under way.
    static void completeUnfinished();

    // Whether a settings key is the player's preference rather than the campaign's progress.
    static bool isPreference(const std::string& key);

private:
    static std::string folderPath();
    static bool keepCampaignInPlay();
    static bool switchTo(const std::string& source);
    static bool replaceCampaignFrom(const std::string& source);
    static void readAgain();
};
