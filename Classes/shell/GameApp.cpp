#include "Classes/shell/GameApp.h"

#include <ctime>

#include "Classes/state/GameConst.h"
#include "Classes/shell/LogoScene.h"
#include "engine/2d/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"

bool GameApp::applicationDidFinishLaunching()
{
    installDatabaseFiles();
    setUpScreen();
    initDevice();
    engine::Director::getInstance()->runWithScene(LogoScene::scene());
    return true;
}

void GameApp::setUpScreen()
{
    auto* director = engine::Director::getInstance();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FixedWidth);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
}

void GameApp::installDatabaseFiles()
{
    // The player's progress in a present "save.db" is never overwritten, so it survives updates.
    if (!isFileExist("game")) {
        copyData("game");
    }
    if (!isFileExist("save.db")) {
        copyData("save.db");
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
    return files->isFileReadable(files->getWritablePath() + name);
}

void GameApp::copyData(const char* name)
{
    auto* files = engine::FileUtils::getInstance();
    const std::string source = files->fullPathForFilename(name);
    const auto content = source.empty() ? std::nullopt : files->readFile(source);
    if (!content) {
        // Nothing is copied: the database layer then reports the missing file when it opens it.
        engine::log("GameApp: the shipped file \"%s\" cannot be read (searched %s); it was not installed", name,
                    files->getSearchPaths().empty() ? "no folder" : files->getSearchPaths().front().c_str());
        return;
    }
    const std::string destination = files->getWritablePath() + name;
    if (!files->writeFileAtomically(destination, *content)) {
        engine::log("GameApp: \"%s\" could not be installed into %s", name, destination.c_str());
    }
}

void GameApp::initDevice()
{
    engine::Random::seed(static_cast<long>(std::time(nullptr)));
    GameConst* state = GameConst::shareConst();
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    state->m_nFrameWidth = static_cast<int>(frame.width);
    state->m_nFrameHeight = static_cast<int>(frame.height);
    engine::log("width = %d,height=%d", state->m_nFrameWidth, state->m_nFrameHeight);
    state->m_nDesignWidth = kDesignWidth;
    state->m_nDesignHeight = state->m_nFrameWidth > 0 ? state->m_nFrameHeight * kDesignWidth / state->m_nFrameWidth
                                                      : kDesignHeight;
    state->m_bMusic = engine::UserDefault::getInstance()->getBoolForKey("music", true);
    state->m_bSound = engine::UserDefault::getInstance()->getBoolForKey("sound", true);
}
