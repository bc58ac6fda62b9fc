#include "DesktopLoop.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "DesktopHost.h"
#include "Classes/shell/GameApp.h"
#include "FrameStep.h"
#include "GameSurface.h"
#include "NativeEntryPoints.h"
#include "engine/2d/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/demo/WidgetsDemo.h"
#include "engine/input/EventDispatcher.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/renderer/SdlRenderer.h"

namespace {

constexpr const char* kAppName = "zorvanel";
enum MousePhase { kPressed, kMoved, kReleased };

std::string firstExistingFolder(const std::vector<std::string>& candidates)
{
    std::error_code error;
    for (const auto& folder : candidates) {
        if (std::filesystem::is_directory(folder, error)) {
            return folder;
        }
    }
    return {};
}

} // namespace

DesktopLoop::DesktopLoop(LaunchOptions options)
    : m_options(std::move(options))
{
}

DesktopLoop::~DesktopLoop()
{
    engine::Director::getInstance()->setRenderer(nullptr);
    m_renderer.reset();
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    if (m_sdlStarted) {
        SDL_Quit();
    }
}

bool DesktopLoop::setUpFolders()
{
    const std::string exe = engine::FileUtils::executableFolder();
    const std::string assets = m_options.assetsDir.empty()
                                   ? firstExistingFolder({exe + "assets/", exe + "../share/zorvanel/"})
                                   : firstExistingFolder({m_options.assetsDir});
    if (assets.empty()) {
        std::fprintf(stderr, "zorvanel: cannot find the game's files (%s); build them or pass --assets DIR\n",
                     m_options.assetsDir.empty() ? (exe + "assets/").c_str() : m_options.assetsDir.c_str());
        return false;
    }
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({assets});
    if (!m_options.demo.empty()) {
        return true;  // a demo stores nothing, so it makes no folder for progress
    }
    const std::string data = m_options.dataDir.empty() ? engine::FileUtils::defaultWritableFolder(kAppName)
                                                       : m_options.dataDir;
    if (!files->setWritablePath(data)) {
        std::fprintf(stderr, "zorvanel: cannot use %s as the folder for progress; pass --data-dir DIR\n", data.c_str());
        return false;
    }
    return true;
}

bool DesktopLoop::setUpOutput()
{
    const int width = m_options.windowWidth;
    const int height = m_options.windowHeight;
    if (m_options.headless) {
        m_renderer = engine::OffscreenRenderer::create(width, height);
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "zorvanel: cannot open a window (%s); try --headless\n", SDL_GetError());
            return false;
        }
        m_sdlStarted = true;
        if (!hasDisplay()) {
            std::fprintf(stderr, "zorvanel: no display was found (SDL fell back to its \"%s\" video driver); "
                                 "run with --headless to play without a window\n",
                         SDL_GetCurrentVideoDriver());
            return false;
        }
        const Uint32 flags = m_options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
        m_window = SDL_CreateWindow("Zorvanel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!m_window) {
            std::fprintf(stderr, "zorvanel: cannot create the window (%s); try --headless\n", SDL_GetError());
            return false;
        }
        m_renderer = engine::SdlRenderer::createForWindow(m_window, true);
    }
    if (!m_renderer) {
        std::fprintf(stderr, "zorvanel: cannot create a renderer (%s)\n", SDL_GetError());
        return false;
    }
    return true;
}

// SDL falls back to drivers that draw nowhere when no window system answers; a window on one of
// them is never seen and never closed. Asked for by name in SDL_VIDEODRIVER, they are the user's
// choice.
bool DesktopLoop::hasDisplay()
{
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const bool drawsNowhere = driver == "offscreen" || driver == "dummy";
    return !drawsNowhere || (requested != nullptr && driver == requested);
}

int DesktopLoop::run()
{
    // The output first: a launch that cannot show anything leaves no folder behind.
    if (!setUpOutput() || !setUpFolders()) {
        return 1;
    }
    if (m_options.seed) {
        engine::Random::forceSeed(*m_options.seed);
    }
    if (m_options.headless) {
        engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());  // no sound device
    }
    DesktopHost::getInstance()->install(m_options.headless ? DesktopHost::CloseAnswer::Confirm
                                                           : DesktopHost::CloseAnswer::AskPlayer);

    auto* director = engine::Director::getInstance();
    const engine::Size output = m_renderer->getOutputSize();
    if (m_options.demo.empty()) {
        GameSurface::surfaceCreated(static_cast<int>(output.width), static_cast<int>(output.height));
        if (director->isEnded() && !director->getRunningScene()) {
            return 1;  // the launch refused and has said why
        }
    } else {
        startDemo(static_cast<int>(output.width), static_cast<int>(output.height));
    }
    director->setRenderer(m_renderer.get());

    long frames = 0;
    while (!director->isEnded() && (m_options.frames < 0 || frames < m_options.frames)) {
        const unsigned long long start = SDL_GetTicks64();
        pumpEvents();
        if (FrameStep::run()) {
            ++frames;
        }
        pace(start);
    }
    if (!m_options.screenshot.empty() && !m_renderer->saveScreenshot(m_options.screenshot)) {
        std::fprintf(stderr, "zorvanel: could not write the screenshot %s\n", m_options.screenshot.c_str());
        return 1;
    }
    return 0;
}

// A demo runs instead of the game, on the game's screen geometry, so it shows the engine the way
// the game's scenes will use it.
void DesktopLoop::startDemo(int width, int height)
{
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    GameApp::setUpScreen();
    director->runWithScene(engine::WidgetsDemo::scene());
}

void DesktopLoop::pumpEvents()
{
    if (!m_sdlStarted) {
        return;
    }
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    SDL_Event event;
    // While in the background nothing runs: wait for the event that brings the window back.
    const bool waitForEvent = m_focus.isLost() && SDL_WaitEventTimeout(&event, 100) == 1;
    bool haveEvent = waitForEvent || SDL_PollEvent(&event) == 1;
    while (haveEvent) {
        switch (event.type) {
        case SDL_QUIT:
            // The window's close button is the desktop's own confirmation.
            Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecloseApp(nullptr, nullptr);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) handleMouse(event.button.x, event.button.y, kPressed);
            break;
        case SDL_MOUSEMOTION:
            if (m_mouseDown) handleMouse(event.motion.x, event.motion.y, kMoved);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) handleMouse(event.button.x, event.button.y, kReleased);
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                dispatcher->keyBack();
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET: {
            // The graphics context was lost: the surface is made again, as on a phone.
            const engine::Size output = m_renderer->getOutputSize();
            GameSurface::surfaceCreated(static_cast<int>(output.width), static_cast<int>(output.height));
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                m_focus.lose();
                m_mouseDown = m_mouseDown && !m_focus.isLost();  // the touch was cancelled
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                m_focus.gain();
            }
            break;
        default:
            break;
        }
        haveEvent = SDL_PollEvent(&event) == 1;
    }
}

void DesktopLoop::handleMouse(int pixelX, int pixelY, int phase)
{
    auto* director = engine::Director::getInstance();
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    const engine::Size design = director->getDesignSize();
    if (windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    const engine::Vec2 point(static_cast<float>(pixelX) * design.width / static_cast<float>(windowWidth),
                             design.height - static_cast<float>(pixelY) * design.height / static_cast<float>(windowHeight));
    auto* dispatcher = director->getEventDispatcher();
    if (phase == kPressed) {
        m_mouseDown = true;
        dispatcher->touchBegan(point);
    } else if (phase == kMoved) {
        dispatcher->touchMoved(point);
    } else if (m_mouseDown) {
        m_mouseDown = false;
        dispatcher->touchEnded(point);
    }
}

void DesktopLoop::pace(unsigned long long frameStartTicks) const
{
    if (m_options.headless) {
        return;
    }
    // Vsync usually paces the frames; this keeps 60 per second where the display does not.
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    const auto budget = static_cast<unsigned long long>(interval * 1000.0);
    const unsigned long long spent = SDL_GetTicks64() - frameStartTicks;
    if (spent < budget) {
        SDL_Delay(static_cast<Uint32>(budget - spent));
    }
}
