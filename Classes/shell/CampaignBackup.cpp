#include "Classes/shell/CampaignBackup.h"

#include <algorithm>
#include <utility>

#include "Classes/battle/BattleSpeedControls.h"
#include "Classes/data/DBSchema.h"
#include "Classes/shell/ProgressCaches.h"
#include "Classes/state/GameConst.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

// Where a new campaign is made ready before the switch to it: a whole folder like a backup.
constexpr const char* kNextCampaign = "next-campaign";
constexpr const char* kSettingsFile = "settings.xml";

using Files = std::vector<std::pair<std::string, std::string>>;

engine::FileUtils* files()
{
    return engine::FileUtils::getInstance();
}

std::string installedSave()
{
    return files()->getWritablePath() + DBSchema::kSaveFile;
}

std::string journalPath()
{
    return files()->getWritablePath() + CampaignBackup::kJournal;
}

} // namespace

std::string CampaignBackup::folderPath()
{
    return files()->getWritablePath() + kFolder + "/";
}

bool CampaignBackup::isPreference(const std::string& key)
{
    static const char* const kPreferences[] = {"music", "sound", "music_volume", "sound_volume",
                                               BattleSpeedControls::kSpeedKey};
    // The window's placement and renderer are kept by the desktop under keys of this prefix.
    return key.rfind("window_", 0) == 0 ||
           std::any_of(std::begin(kPreferences), std::end(kPreferences), [&](const char* kept) { return key == kept; });
}

std::optional<std::string> CampaignBackup::newest()
{
    std::vector<std::string> names = engine::FileUtils::folderNames(folderPath());
    // A name with ".tmp" is a backup a kill cut short: never offered.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& name) {
                                   return name.rfind(kPrefix, 0) != 0 || name.find(".tmp") != std::string::npos;
                               }),
                names.end());
    if (names.empty()) {
        return std::nullopt;
    }
    return names.back();
}

std::string CampaignBackup::newestShown()
{
    const std::optional<std::string> name = newest();
    // "campaign-2027-01-04-065300" shows as "2027-01-04 06:53".
    const std::string stamp = name ? name->substr(std::char_traits<char>::length(kPrefix)) : std::string();
    if (stamp.size() < 15) {
        return stamp;
    }
    return stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
}

// The campaign in play as a new dated backup; a second backup within the same second is numbered.
bool CampaignBackup::keepCampaignInPlay()
{
    const std::optional<std::string> save = files()->readFile(installedSave());
    if (!save) {
        engine::log("CampaignBackup: %s cannot be read; the campaign in play is kept as it is", installedSave().c_str());
        return false;
    }
    const Files campaign = {{DBSchema::kSaveFile, *save}, {kSettingsFile, engine::UserDefault::getInstance()->document()}};
    const std::string dated = kPrefix + engine::FileUtils::timeStamp();
    const std::vector<std::string> taken = engine::FileUtils::folderNames(folderPath());
    std::string name = dated;
    for (int copy = 2; std::find(taken.begin(), taken.end(), name) != taken.end(); ++copy) {
        name = dated + "-" + std::to_string(copy);
    }
    const std::string folder = folderPath() + name;
    if (!files()->writeFolderAtomically(folder, campaign)) {
        engine::log("CampaignBackup: the campaign in play could not be kept in %s; it stays as it is", folder.c_str());
        return false;
    }
    return true;
}

bool CampaignBackup::startNew()
{
    const std::optional<std::string> shipped = files()->readFile(DBSchema::kSaveFile);
    if (!shipped || !keepCampaignInPlay()) {
        return false;
    }
    const std::string next = folderPath() + kNextCampaign;
    engine::FileUtils::removeAll(next);  // one a kill left before its switch began
    const Files fresh = {{DBSchema::kSaveFile, *shipped},
                         {kSettingsFile, engine::UserDefault::getInstance()->document(&isPreference)}};
    return files()->writeFolderAtomically(next, fresh) && switchTo(next);
}

bool CampaignBackup::restoreNewest()
{
    // Chosen before the campaign in play is kept, which becomes the newest backup.
    const std::optional<std::string> restored = newest();
    if (!restored) {
        engine::log("CampaignBackup: there is no backup in %s to restore", folderPath().c_str());
        return false;
    }
    return keepCampaignInPlay() && switchTo(folderPath() + *restored);
}

// Once written down the switch has happened: what a write then fails to put in place, the next
// launch does.
bool CampaignBackup::switchTo(const std::string& source)
{
    if (!files()->writeFileAtomically(journalPath(), source)) {
        engine::log("CampaignBackup: the switch to %s could not be written down; the campaign in play stays", source.c_str());
        return false;
    }
    const bool whole = replaceCampaignFrom(source);
    readAgain();
    return whole;
}

// Both files from `source`, then the journal gone, then the new campaign's folder (a backup
// stays): repeated after a kill it writes the same again. False when `source` is no whole
// campaign (the switch is given up).
bool CampaignBackup::replaceCampaignFrom(const std::string& source)
{
    const std::optional<std::string> save = files()->readFile(source + "/" + DBSchema::kSaveFile);
    const std::optional<std::string> settings = files()->readFile(source + "/" + kSettingsFile);
    auto* store = engine::UserDefault::getInstance();
    // The player's preferences are theirs, not the campaign's: they stay as they are now.
    if (!save || !settings || !store->readDocumentKeeping(*settings, &isPreference)) {
        engine::log("CampaignBackup: %s is not a whole campaign; the switch to it is given up", source.c_str());
        engine::FileUtils::removeAll(journalPath());
        return false;
    }
    if (!files()->writeFileAtomically(installedSave(), *save) || !store->flush()) {
        // The journal stays: the next launch tries again.
        engine::log("CampaignBackup: the campaign of %s could not be written in place; the next launch finishes it",
                    source.c_str());
        return true;
    }
    engine::FileUtils::removeAll(journalPath());
    if (source == folderPath() + kNextCampaign) {
        engine::FileUtils::removeAll(source);
    }
    return true;
}

void CampaignBackup::completeUnfinished()
{
    if (!files()->isFileExist(journalPath())) {
        return;
    }
    const std::optional<std::string> source = files()->readFile(journalPath());
    engine::log("CampaignBackup: a switch of the campaign was cut short; it is finished now");
    if (source) {
        replaceCampaignFrom(*source);
    } else {
        engine::FileUtils::removeAll(journalPath());
    }
}

// Every cache of the progress made again from the files; what the player state knows of the
// device, of this run and of the preferences (which a switch keeps) stays.
void CampaignBackup::readAgain()
{
    const GameConst* before = GameConst::shareConst();
    const int frame[] = {before->m_nFrameWidth, before->m_nFrameHeight, before->m_nDesignWidth, before->m_nDesignHeight};
    const bool kept[] = {before->isSystemLoadingRes(), before->m_bMusic, before->m_bSound};
    ProgressCaches::dropAll();
    GameConst* state = GameConst::shareConst();
    state->m_nFrameWidth = frame[0];
    state->m_nFrameHeight = frame[1];
    state->m_nDesignWidth = frame[2];
    state->m_nDesignHeight = frame[3];
    state->setSystemLoadingRes(kept[0]);
    state->m_bMusic = kept[1];
    state->m_bSound = kept[2];
}
