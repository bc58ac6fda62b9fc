#include "Classes/shell/GameApp.h"

#include <ctime>
#include <optional>
#include <string>

#include "Classes/data/SaveAudit.h"
#include "Classes/shell/CampaignBackup.h"
#include "Classes/data/SaveStep.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/SettingsAudit.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/KeysOverlay.h"
#include "Classes/shell/SceneRoster.h"
#include "engine/2d/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"

bool GameApp::applicationDidFinishLaunching()
{
    if (!installDatabaseFiles()) {
        // Without the shipped data there is nothing to play: stop rather than show empty screens.
        engine::Director::getInstance()->end();
        return false;
    }
    // Before the player state reads the settings: a switch of campaign a stop cut short first,
    // since it replaces both files; a step a stop cut short is completed after both files were
    // looked over, so that its settings are the last word.
    CampaignBackup::completeUnfinished();
    SettingsAudit::run();
    SaveStep::completeUnfinished();
    setUpScreen();
    initDevice();
    SceneRoster::install();
    KeysOverlay::listenForItsKey();
    SceneFlow::start();
    return true;
}

void GameApp::setUpScreen()
{
    auto* director = engine::Director::getInstance();
    // The width stays at 960 units on every screen and the height follows the screen's shape;
    // initDevice() works out the matching height for the scenes.
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FixedWidth);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
}

bool GameApp::installDatabaseFiles()
{
    auto* files = engine::FileUtils::getInstance();
    const std::optional<std::string> game = files->readFile(kGameFile);
    const std::optional<std::string> save = files->readFile(kSaveFile);
    if (!game || !save) {
        engine::log("GameApp: cannot start: the shipped database file \"%s\" was not found in %s; the game's files "
                    "are incomplete (pass --assets with the folder that holds them)",
                    game ? kSaveFile : kGameFile, searchedFolders().c_str());
        return false;
    }
    setAsideLinkedJournals();
    // "game" holds only shipped content, so a copy that differs from the shipped one (an update,
    // damage) is simply replaced; "save.db" holds the player's progress and is replaced only when
    // it is no database at all, and then kept aside.
    const bool gameInstalled = installUnlessEqual(kGameFile, *game);
    const bool saveInstalled = installUnlessDatabase(kSaveFile);
    if (gameInstalled && saveInstalled) {
        SaveAudit::run();
    }
    return gameInstalled && saveInstalled;
}

std::string GameApp::searchedFolders()
{
    std::string folders;
    for (const std::string& folder : engine::FileUtils::getInstance()->getSearchPaths()) {
        // The separator is added only in front of a second or later folder: "a" and "b" give "a,
        // b".
        folders += (folders.empty() ? "" : ", ") + folder;
    }
    return folders.empty() ? "no folder" : folders;
}

namespace {
constexpr const char* kLinkedOut = "is a link leading out of the data folder, which is not followed";
} // namespace

// SQLite reads a journal left by a crash by itself and plays it back into its database: one that
// links out of the folder would be read, and then cut, through the link. It goes before any
// database is opened.
void GameApp::setAsideLinkedJournals()
{
    auto* files = engine::FileUtils::getInstance();
    for (const char* database : {kGameFile, kSaveFile}) {
        for (const char* side : {"-journal", "-wal", "-shm"}) {
            const std::string path = files->getWritablePath() + database + side;
            if (!engine::FileUtils::isLinkLeavingItsFolder(path)) {
                continue;
            }
            std::string failure;
            if (const std::optional<std::string> aside = files->moveAside(path, failure)) {
                engine::log("GameApp: \"%s\" %s; kept as \"%s\"", path.c_str(), kLinkedOut, aside->c_str());
            } else {
                engine::log("GameApp: \"%s\" %s and could not be moved aside (%s)", path.c_str(), kLinkedOut,
                            failure.c_str());
            }
        }
    }
}

const char* GameApp::linkOrDamageOf(const std::string& installed)
{
    if (engine::FileUtils::isLinkLeavingItsFolder(installed)) {
        return kLinkedOut;
    }
    return damageOf(engine::FileUtils::getInstance()->readFile(installed));
}

bool GameApp::installUnlessEqual(const char* name, const std::string& shipped)
{
    if (!isFileExist(name)) {
        return copyData(name);
    }
    auto* files = engine::FileUtils::getInstance();
    const std::string installed = files->getWritablePath() + name;
    if (!engine::FileUtils::isLinkLeavingItsFolder(installed) && files->readFile(installed) == shipped) {
        return true;
    }
    if (const char* problem = linkOrDamageOf(installed)) {
        moveAside(name, problem);
    } else {
        engine::log("GameApp: \"%s\" differs from the shipped copy; installed again", installed.c_str());
    }
    return copyData(name);
}

bool GameApp::installUnlessDatabase(const char* name)
{
    if (!isFileExist(name)) {
        return copyData(name);
    }
    auto* files = engine::FileUtils::getInstance();
    const char* problem = linkOrDamageOf(files->getWritablePath() + name);
    std::string pages;
    if (!problem && SaveAudit::isWholeDatabase(pages)) {
        return true;
    }
    // A file cut short keeps its header but not its pages: it is as lost as one that never was a database.
    moveAside(name, problem ? problem : pages.c_str());
    return copyData(name);
}

// The answers are string literals, so the pointer stays valid for the caller. Each is worded to
// follow the file's name in the log line of moveAside().
const char* GameApp::damageOf(const std::optional<std::string>& content)
{
    // Every database file begins with this 16-byte header and holds at least one 512-byte page.
    static const std::string kHeader("SQLite format 3\0", 16);
    if (!content) {
        return "cannot be read";
    }
    // Tested before the size, which would otherwise report an empty file as "is no database".
    if (content->empty()) {
        return "is empty";
    }
    // A 300-byte file fails on size alone, and a 4096-byte text file fails on the header. The
    // header string was built with an explicit length of 16, so its closing zero byte is compared
    // too.
    if (content->size() < 512 || content->compare(0, kHeader.size(), kHeader) != 0) {
        return "is no database";
    }
    return nullptr;
}

// A failed move is logged but not returned: both callers go on to copyData(), which then writes
// over the damaged file.
void GameApp::moveAside(const char* name, const char* problem)
{
    auto* files = engine::FileUtils::getInstance();
    const std::string installed = files->getWritablePath() + name;
    std::string failure;
    if (const std::optional<std::string> aside = files->moveAside(installed, failure)) {
        engine::log("GameApp: \"%s\" %s; kept as \"%s\" and installed again from the shipped copy",
                    installed.c_str(), problem, aside->c_str());
    } else {
        engine::log("GameApp: \"%s\" %s and could not be moved aside (%s); installed again over it",
                    installed.c_str(), problem, failure.c_str());
    }
}

void GameApp::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}

bool GameApp::isFileExist(const char* name)
{
    if (!name) {
        return false;
    }
    auto* files = engine::FileUtils::getInstance();
    // The writable folder is put in front, so this looks at the installed copy and not at the
    // shipped file of the same name.
    return files->isFileReadable(files->getWritablePath() + name);
}

bool GameApp::copyData(const char* name)
{
    auto* files = engine::FileUtils::getInstance();
    // The bare name finds the shipped file through the search paths; with the writable path in
    // front, the same name means the installed one.
    const std::optional<std::string> content = files->readFile(name);
    if (!content) {
        engine::log("GameApp: the shipped file \"%s\" cannot be read (searched %s); it was not installed", name,
                    searchedFolders().c_str());
        return false;
    }
    const std::string destination = files->getWritablePath() + name;
    if (!files->writeFileAtomically(destination, *content)) {
        engine::log("GameApp: \"%s\" could not be installed into %s", name, destination.c_str());
        return false;
    }
    return true;
}

void GameApp::initDevice()
{
    engine::Random::seed(static_cast<long>(std::time(nullptr)));
    GameConst* state = GameConst::shareConst();
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    state->m_nFrameWidth = static_cast<int>(frame.width);
    state->m_nFrameHeight = static_cast<int>(frame.height);
    engine::trace("width = %d,height=%d", state->m_nFrameWidth, state->m_nFrameHeight);
    state->m_nDesignWidth = kDesignWidth;
    state->m_nDesignHeight = state->m_nFrameWidth > 0 ? state->m_nFrameHeight * kDesignWidth / state->m_nFrameWidth
                                                      : kDesignHeight;
    state->m_bMusic = engine::UserDefault::getInstance()->getBoolForKey("music", true);
    state->m_bSound = engine::UserDefault::getInstance()->getBoolForKey("sound", true);
}
