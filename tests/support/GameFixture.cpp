/*
 * Runs the whole game without a window or sound. SetUp() prepares the surroundings but launches
 * nothing, which leaves a test room to change settings and rows; boot() then creates the renderer
 * and the app, and startAt() puts a chosen scene in place. The search paths, director, audio
 * engine and host bridge are shared by the whole process, so TearDown() resets them for the next
 * test.
 */
#include "support/GameFixture.h"

#include "Classes/data/SaveTrouble.h"
#include "Classes/shell/GameApp.h"
#include "Classes/state/GameConst.h"
#include "FrameStep.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HostBridge.h"
#include "engine/base/Random.h"
#include "engine/renderer/OffscreenRenderer.h"

// Both are defined here because the header only declares GameApp and OffscreenRenderer, and a
// unique_ptr needs the complete type to destroy its object.
GameFixture::GameFixture() = default;
GameFixture::~GameFixture() = default;

void GameFixture::SetUp()
{
    ShippedDataFixture::SetUp();
    if (HasFatalFailure()) {
        return;
    }
    auto* files = engine::FileUtils::getInstance();
    m_savedSearchPaths = files->getSearchPaths();
    files->setSearchPaths({ZORVANEL_ASSET_DIR});
    engine::Random::forceSeed(kSeed);
    SaveTrouble::reset();  // a run of its own: no earlier test's refused write is owed a card
    engine::Director::getInstance()->reset();
    auto audio = std::make_unique<engine::SilentAudioBackend>();
    // The plain pointer must be taken before the move, which leaves `audio` empty.
    m_audio = audio.get();
    engine::AudioEngine::start(std::move(audio));
    setCloseAnswer(DesktopHost::CloseAnswer::Confirm);
    m_ui.setFrameStep(FrameStep::run);
}

void GameFixture::TearDown()
{
    auto* director = engine::Director::getInstance();
    // The director is reset while the app and the renderer still exist, since it was given a plain
    // pointer to the renderer. The base class comes last because it deletes the data folder.
    director->reset();
    m_app.reset();
    m_renderer.reset();
    engine::AudioEngine::end();
    // The engine owned the backend, so the pointer is dead once the engine has ended.
    m_audio = nullptr;
    engine::HostBridge::getInstance()->unregisterAll();  // the next test finds no host it did not install
    engine::FileUtils::getInstance()->setSearchPaths(m_savedSearchPaths);
    ShippedDataFixture::TearDown();
}

void GameFixture::boot(int frameWidth, int frameHeight)
{
    ASSERT_FALSE(isBooted()) << "the game is launched once per test";
    m_renderer = engine::OffscreenRenderer::create(frameWidth, frameHeight);
    ASSERT_NE(m_renderer, nullptr) << "no offscreen renderer";
    auto* director = engine::Director::getInstance();
    // The frame size is set before the launch, which lays out the screen.
    director->setFrameSize(engine::Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight)));
    m_app = std::make_unique<GameApp>();
    ASSERT_TRUE(m_app->run()) << "the game did not launch";
    director->setRenderer(m_renderer.get());
}

void GameFixture::startAt(engine::Scene* scene)
{
    ASSERT_TRUE(isBooted()) << "boot() first: the launch sets up the screen a scene is laid out for";
    ASSERT_NE(scene, nullptr) << "no scene to start at";
    engine::Director::getInstance()->replaceScene(scene);
    // The replacement is seen only after a frame has run, so one is run before the running scene
    // is compared.
    ASSERT_EQ(m_ui.advanceFrames(1), 1);
    ASSERT_EQ(runningScene(), scene);
}

// Taking a function instead of a scene delays its making until after the launch, which has to set
// up the screen first.
void GameFixture::startAt(const std::function<engine::Scene*()>& makeScene)
{
    if (!isBooted()) {
        boot();
        // A failed ASSERT inside boot() returns only from boot(), so it is checked again before
        // the scene is made.
        ASSERT_FALSE(HasFatalFailure());
    }
    startAt(makeScene());
}

engine::Scene* GameFixture::runningScene() const
{
    return engine::Director::getInstance()->getRunningScene();
}

GameConst* GameFixture::state() const
{
    return GameConst::shareConst();
}

std::vector<std::pair<std::string, std::string>> GameFixture::trackedEvents() const
{
    // Every test has a fresh data folder, so the host's event file holds this test's events only.
    return DesktopHost::getInstance()->trackedEvents();
}

void GameFixture::setCloseAnswer(DesktopHost::CloseAnswer answer)
{
    DesktopHost::getInstance()->install(answer);
}

std::vector<std::string> GameFixture::pathsOf(const char* what) const
{
    // The audio engine hands the backend full paths; tests name sounds as the game does.
    const std::string assets = engine::FileUtils::getInstance()->getSearchPaths().front();
    std::vector<std::string> paths;
    for (const auto& call : m_audio->calls()) {
        if (call.what != what) continue;
        // The prefix is cut by length, so an asset path of "/a/" turns "/a/snd/x.ogg" into
        // "snd/x.ogg". A path outside the assets stays whole.
        const bool inAssets = call.path.compare(0, assets.size(), assets) == 0;
        paths.push_back(inAssets ? call.path.substr(assets.size()) : call.path);
    }
    return paths;
}
