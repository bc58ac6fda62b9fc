/*
 * Prepares one throw-away installation of the game and tears it down again. Creation checks the
 * asset tree, empties a folder of its own, then points the engine's process-wide file, settings
 * and audio services at it and runs the game's own database copy. The singletons are dropped both
 * before this setup and at destruction, so state held in them does not pass from one simulation to
 * the next. Because those services are shared by the whole process, installs must follow one
 * another rather than overlap.
 */
#include "SimInstall.h"

#include <unistd.h>

#include "Classes/shell/AssetLoader.h"
#include "Classes/shell/GameApp.h"
#include "Classes/state/GameConst.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/heroes/HeroPackage.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/data/Tables.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/2d/Director.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/UserDefault.h"

namespace fs = std::filesystem;

namespace {

// Every install of the process gets its own folder, so a stale one is never reused.
int s_installCount = 0;
// The animations loaded stay for the next install of the same tree; another tree's must not fight.
fs::path s_animationsTree;

// The error_code overloads make an unreadable path count as no asset tree instead of throwing.
bool isAssetTree(const fs::path& folder)
{
    std::error_code ignored;
    return fs::is_regular_file(folder / "game", ignored) && fs::is_regular_file(folder / "save.db", ignored) &&
           fs::is_directory(folder / "Animation", ignored);
}

} // namespace

std::string SimInstall::defaultAssetsDir()
{
    const fs::path beside = fs::path(engine::FileUtils::executableFolder()) / "assets";
    return isAssetTree(beside) ? beside.string() : std::string(ZORVANEL_ASSET_DIR);
}

std::unique_ptr<SimInstall> SimInstall::create(const std::string& assetsDir, std::string& error)
{
    const fs::path assets = fs::absolute(assetsDir.empty() ? defaultAssetsDir() : assetsDir);
    if (!isAssetTree(assets)) {
        error = "no shipped asset tree in " + assets.string() +
                " (it needs game, save.db and Animation/): build the game first or pass --assets DIR";
        return nullptr;
    }
    const fs::path folder = fs::temp_directory_path() / ("zorvanel-sim-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(++s_installCount));
    std::error_code failed;
    // Process ids come round again, so a folder of this name may be left from an earlier run.
    fs::remove_all(folder, failed);
    auto* files = engine::FileUtils::getInstance();
    if (!files->setWritablePath(folder.string())) {
        error = "cannot make the work folder " + folder.string();
        return nullptr;
    }
    // The first install always enters here, as the remembered path starts empty and the new one is
    // absolute.
    if (s_animationsTree != assets) {
        engine::ArmatureDataManager::getInstance()->removeAll();
        s_animationsTree = assets;
    }
    // The constructor drops the old singletons before the new paths are set; from here on an early
    // return also deletes the folder.
    std::unique_ptr<SimInstall> install(new SimInstall(assets, folder));
    files->setSearchPaths({assets.string() + "/"});
    engine::UserDefault::getInstance()->setFilePath((folder / engine::UserDefault::kFileName).string());
    GameApp().installDatabaseFiles();
    if (!fs::is_regular_file(folder / "game") || !fs::is_regular_file(folder / "save.db")) {
        error = "the databases of " + assets.string() + " could not be copied into " + folder.string();
        return nullptr;
    }
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    return install;
}

SimInstall::SimInstall(fs::path assets, fs::path folder)
    : m_assets(std::move(assets))
    , m_folder(std::move(folder))
{
    dropGameSingletons();
}

SimInstall::~SimInstall()
{
    dropGameSingletons();
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

void SimInstall::dropGameSingletons()
{
    // Whatever the reset and the drain release goes while the managers below still exist.
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::current().drain();
    HeroPackage::destroyInstance();
    HeroManager::destroyInstance();
    TaskManager::destroyInstance();
    TalentManager::destroyInstance();
    Tables::destroyInstance();
    MusicUtils::destroyInstance();
    AssetLoader::destroyInstance();
    GameConst::destroyInstance();
}
