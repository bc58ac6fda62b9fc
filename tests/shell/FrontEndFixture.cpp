/*
 * Sets up the game's shared singletons for a headless test, and puts them back or destroys them
 * afterwards. SetUp installs the asset path, a recording audio backend, the renderer and the
 * desktop host; a test then enters through launch or startAt, both of which run one frame. The
 * query methods read what the game left behind: the director's scenes, the backend's calls and the
 * event log in the data folder.
 */
#include "FrontEndFixture.h"

#include <fstream>
#include <memory>

#include "Classes/shell/AssetLoader.h"
#include "Classes/shell/GameApp.h"
#include "Classes/shell/MusicUtils.h"
#include "DesktopHost.h"
#include "TrackEventLog.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/TransitionScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HostBridge.h"
#include "engine/base/Random.h"

void FrontEndFixture::SetUp()
{
    ShippedDataFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before going on.
    if (HasFatalFailure()) {
        return;
    }
    auto* files = engine::FileUtils::getInstance();
    m_savedSearchPaths = files->getSearchPaths();
    files->setSearchPaths({ZORVANEL_ASSET_DIR});
    auto backend = std::make_unique<engine::SilentAudioBackend>();
    // The pointer is taken before the move hands ownership to the audio engine; m_pAudio only
    // observes the backend.
    m_pAudio = backend.get();
    engine::AudioEngine::start(std::move(backend));
    AssetLoader::destroyInstance();
    auto* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(&m_renderer);
    DesktopHost::getInstance()->install(DesktopHost::CloseAnswer::Cancel);
}

void FrontEndFixture::TearDown()
{
    engine::Director::getInstance()->reset();
    engine::HostBridge::getInstance()->unregisterAll();
    AssetLoader::destroyInstance();
    MusicUtils::destroyInstance();
    engine::FileUtils::getInstance()->setSearchPaths(m_savedSearchPaths);
    ShippedDataFixture::TearDown();
}

void FrontEndFixture::launch()
{
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // A seed set before launching would be overwritten, and the random numbers would differ from
    // run to run.
    engine::Random::seed(20240601);  // launching seeds with the time
    m_driver.advanceFrames(1);
}

void FrontEndFixture::startAt(engine::Scene* scene)
{
    GameApp::setUpScreen();
    engine::Director::getInstance()->runWithScene(scene);
    m_driver.advanceFrames(1);
}

engine::Scene* FrontEndFixture::runningScene()
{
    return engine::Director::getInstance()->getRunningScene();
}

// A scene that is queued but not yet running counts too, so the frame between a request and its
// transition is not mistaken for rest.
bool FrontEndFixture::inTransition()
{
    return dynamic_cast<engine::TransitionScene*>(runningScene()) != nullptr ||
           engine::Director::getInstance()->getNextScene() != nullptr;
}

int FrontEndFixture::countAudioCalls(const std::string& what, const std::string& path) const
{
    int count = 0;
    for (const auto& call : m_pAudio->calls()) {
        // The engine hands its backend the full path of the shipped file.
        const bool samePath = call.path.size() >= path.size() &&
                              call.path.compare(call.path.size() - path.size(), path.size(), path) == 0;
        count += call.what == what && samePath ? 1 : 0;
    }
    return count;
}

std::vector<std::string> FrontEndFixture::trackedEvents() const
{
    // If no event was logged and the file does not exist, the stream fails to open and the result
    // is empty.
    std::ifstream in((m_folder / TrackEventLog::kFileName).string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
