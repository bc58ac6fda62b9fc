#include "DesktopLoop.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "DesktopHost.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/ScreenReader.h"
#include "Classes/map/MapClock.h"
#include "Classes/shell/GameApp.h"
#include "Classes/state/GameConst.h"
#include "DesktopKeys.h"
#include "DesktopWindowControl.h"
#include "FrameStep.h"
#include "GameSurface.h"
#include "NativeEntryPoints.h"
#include "RendererSetting.h"
#include "ScreenshotFile.h"
#include "TerminationWatch.h"
#include "WindowIcon.h"
#include "engine/2d/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/AssetManifest.h"
#include "engine/base/FileUtils.h"
#include "engine/base/FolderLock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"
#include "engine/demo/WidgetsDemo.h"
#include "engine/input/EventDispatcher.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/renderer/SdlRenderer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

constexpr const char* kAppName = "zorvanel";
enum MousePhase { kPressed, kMoved, kReleased, kHovered };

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
    if (engine::WindowControl::current() == m_windowControl.get()) {
        engine::WindowControl::install(nullptr);
    }
    engine::Director::getInstance()->setRenderer(nullptr);
    m_renderer.reset();
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    if (m_sdlStarted) {
        SDL_Quit();
    }
}

bool DesktopLoop::findDataFolder()
{
    if (!m_options.dataDir.empty()) {
        m_dataFolder = m_options.dataDir;
        return true;
    }
    m_dataFolder = engine::FileUtils::defaultWritableFolder(kAppName).value_or("");
    if (m_dataFolder.empty() && m_options.demo.empty()) {
        std::fprintf(stderr, "zorvanel: no home folder is known for this user (HOME is not set and the system has "
                             "none for the user), so there is nowhere to keep progress; pass --data-dir DIR\n");
        return false;
    }
    return true;  // a demo keeps nothing: it runs without a home, and F12 then says it cannot save
}

bool DesktopLoop::findGameFiles()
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
    engine::FileUtils::getInstance()->setSearchPaths({assets});
    return areGameFilesWhole(assets);
}

// Checked against the manifest the build wrote: a file missing, cut short or changed would show
// as an empty scene or a crash much later, far from its cause.
bool DesktopLoop::areGameFilesWhole(const std::string& assets)
{
    const std::vector<std::string> problems = engine::AssetManifest::problems(assets);
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "zorvanel: the game's files in %s are not whole: %s\n", assets.c_str(), problem.c_str());
    }
    if (!problems.empty()) {
        std::fprintf(stderr, "zorvanel: please reinstall the game\n");
    }
    return problems.empty();
}

bool DesktopLoop::setUpDataFolder()
{
    if (!m_options.demo.empty()) {
        return true;  // a demo stores nothing, so it makes no folder for progress
    }
    if (!engine::FileUtils::getInstance()->setWritablePath(m_dataFolder)) {
        std::fprintf(stderr, "zorvanel: cannot use %s as the folder for progress; pass --data-dir DIR\n", m_dataFolder.c_str());
        return false;
    }
    return lockDataFolder();
}

// Two games on one folder would each overwrite what the other stored.
bool DesktopLoop::lockDataFolder()
{
    m_dataLock = std::make_unique<engine::FolderLock>(m_dataFolder);
    switch (m_dataLock->getState()) {
    case engine::FolderLock::State::Held:
        return true;
    case engine::FolderLock::State::Unavailable:
        // A folder that cannot take the lock file cannot take progress either: the game runs and
        // says so when it stores.
        engine::log("DesktopLoop: cannot lock the data folder (%s: %s); another game could run on it too",
                    m_dataLock->getPath().c_str(), m_dataLock->getProblem().c_str());
        return true;
    case engine::FolderLock::State::HeldByAnother:
        break;
    }
    const long holder = m_dataLock->getHolder();
    const std::string running = "Zorvanel is already running on the data folder " + m_dataFolder +
                                (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string());
    const std::string remedy = "close it first, or pass --data-dir DIR for another folder";
    std::fprintf(stderr, "zorvanel: %s; %s\n", running.c_str(), remedy.c_str());
    if (m_sdlStarted) {
        const std::string dialog = running + ".\n\nClose it first, or start with --data-dir DIR for another folder.";
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zorvanel is already running", dialog.c_str(), nullptr);
    }
    return false;
}

bool DesktopLoop::setUpOutput()
{
    std::unique_ptr<engine::SdlRenderer> backend;
    if (m_options.headless) {
        backend = engine::OffscreenRenderer::create(m_options.windowWidth, m_options.windowHeight);
    } else {
        if (!openWindow()) {
            return false;
        }
        // A demo keeps no settings: it draws as asked, or as SDL would.
        const engine::WindowRendererKind kind = m_options.demo.empty() ? RendererSetting::choose(m_options.renderer)
                                                                      : m_options.renderer.value_or(engine::WindowRendererKind::Auto);
        backend = engine::SdlRenderer::createForWindow(m_window, true, kind);
        m_windowControl = std::make_unique<DesktopWindowControl>(m_window, m_placement, m_frameOffset, kind);
    }
    if (!backend) {
        std::fprintf(stderr, "zorvanel: cannot create a renderer (%s)\n", SDL_GetError());
        return false;
    }
    m_renderer = std::make_unique<LetterboxRenderer>(std::move(backend));
    if (m_window) {
        showWindow();
        if (m_options.demo.empty()) {
            engine::WindowControl::install(m_windowControl.get());
        }
    }
    return true;
}

bool DesktopLoop::startVideo()
{
    if (m_options.headless) {
        return true;
    }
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
    return true;
}

bool DesktopLoop::openWindow()
{
    if (m_options.demo.empty()) {
        engine::UserDefault::getInstance()->setFilePath(
            (std::filesystem::path(m_dataFolder) / engine::UserDefault::kFileName).string());
    }
    LaunchOptions remembered = m_options;
    remembered.windowGiven = m_options.windowGiven || !m_options.demo.empty();
    m_placement = WindowPlacement::restore(remembered);
    const bool placed = m_placement.x != WindowPlacement::kCentred && isOnSomeDisplay(m_placement);
    const int x = placed ? m_placement.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = placed ? m_placement.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    // Hidden until it is finished: a window manager reads the icon when the window first shows.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (m_placement.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window = SDL_CreateWindow("Zorvanel", x, y, m_placement.width, m_placement.height, flags);
    if (!m_window) {
        std::fprintf(stderr, "zorvanel: cannot create the window (%s); try --headless\n", SDL_GetError());
        return false;
    }
    return true;
}

// After the renderer exists: a renderer that needs another kind of window (OpenGL) makes the
// window again, and the window system's copy loses what was set on the first one.
void DesktopLoop::showWindow()
{
    SDL_SetWindowMinimumSize(m_window, WindowPlacement::kSmallest, WindowPlacement::kSmallest);
    WindowIcon::apply(m_window);
    // Where SDL asked for it, centred or as it was left: what the window manager makes of it tells
    // the frame's offset.
    int askedX = 0;
    int askedY = 0;
    SDL_GetWindowPosition(m_window, &askedX, &askedY);
    SDL_ShowWindow(m_window);
    if (!m_placement.fullscreen) {
        m_frameOffset.settleFrom(askedX, askedY, SDL_GetTicks64());
    }
}

// A position remembered on a monitor that is gone would open the window out of reach.
bool DesktopLoop::isOnSomeDisplay(const WindowPlacement& placement)
{
    const SDL_Point centre{placement.x + placement.width / 2, placement.y + placement.height / 2};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) {
            return true;
        }
    }
    return false;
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

// Before anything logs, so that every line of the run goes where it was asked to.
bool DesktopLoop::startLog() const
{
    engine::setVerbose(m_options.verbose);
    std::string problem;
    if (!m_options.logPath.empty() && !engine::setLogFile(m_options.logPath, problem)) {
        std::fprintf(stderr, "zorvanel: cannot write the log to %s: %s\n", m_options.logPath.c_str(), problem.c_str());
        return false;
    }
    return true;
}

// Any step of the launch may be the moment a signal asks the game to end: it ends there.
bool DesktopLoop::launch()
{
    using Step = bool (DesktopLoop::*)();
    // The shipped files first, for the window's icon; the data folder once a display is known to
    // be there, so a launch that cannot show anything leaves no folder behind, and before the
    // window, so a second game on the folder opens none.
    const Step steps[] = {&DesktopLoop::findGameFiles, &DesktopLoop::findDataFolder, &DesktopLoop::startVideo,
                          &DesktopLoop::setUpDataFolder, &DesktopLoop::setUpOutput, &DesktopLoop::startGame};
    for (const Step step : steps) {
        if (TerminationWatch::isRequested() || !(this->*step)()) {
            return false;
        }
    }
    return !TerminationWatch::isRequested();
}

bool DesktopLoop::startGame()
{
    if (!m_options.frameTimesPath.empty() && !(m_frameTimes = FrameTimeLog::open(m_options.frameTimesPath))) {
        return false;
    }
    if (m_options.seed) {
        engine::Random::forceSeed(*m_options.seed);
    }
    if (m_options.headless) {
        // No sound device, and no record of the sounds: nobody reads it, and it would grow all game long.
        engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>(false));
    }
#ifdef __EMSCRIPTEN__
    // A page does not quit: the player closes the tab.
    const DesktopHost::CloseAnswer playerAnswer = DesktopHost::CloseAnswer::Cancel;
#else
    const DesktopHost::CloseAnswer playerAnswer = DesktopHost::CloseAnswer::AskPlayer;
#endif
    DesktopHost::getInstance()->install(m_options.headless ? DesktopHost::CloseAnswer::Confirm : playerAnswer);

    auto* director = engine::Director::getInstance();
    const engine::Size output = m_renderer->getOutputSize();
    if (!m_options.demo.empty()) {
        startDemo(static_cast<int>(output.width), static_cast<int>(output.height));
        return true;
    }
    GameSurface::surfaceCreated(static_cast<int>(output.width), static_cast<int>(output.height));
    // A launch that refused has said why.
    return !(director->isEnded() && !director->getRunningScene());
}

int DesktopLoop::run()
{
    if (!startLog() || !launch()) {
        return TerminationWatch::isRequested() ? TerminationWatch::exitCode() : 1;
    }
    auto* director = engine::Director::getInstance();
    // Played headless, nobody looks: the frames are not drawn at all.
    director->setRenderer(m_options.autoplay && m_options.headless ? nullptr : m_renderer.get());
    const int code = m_options.autoplay ? playAutomatically() : playFrames();
    return TerminationWatch::isRequested() ? TerminationWatch::exitCode() : code;
}

int DesktopLoop::playFrames()
{
#ifdef __EMSCRIPTEN__
    if (!m_options.headless) {
        return playInBrowser();
    }
#endif
    auto* director = engine::Director::getInstance();
    long frames = 0;
    while (!director->isEnded() && (m_options.frames < 0 || frames < m_options.frames)) {
        if (runOneFrame()) {
            ++frames;
        }
    }
    if (m_window && m_options.demo.empty()) {
        m_placement.remember();
    }
    if (!m_options.screenshot.empty() && !m_renderer->saveScreenshot(m_options.screenshot)) {
        std::fprintf(stderr, "zorvanel: could not write the screenshot %s\n", m_options.screenshot.c_str());
        return 1;
    }
    return director->getExitCode();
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
    SDL_Event event;
    // While in the background nothing runs: wait for the event that brings the window back. A
    // page cannot wait (the browser would freeze); it is called again at the display's pace.
#ifdef __EMSCRIPTEN__
    const bool waitForEvent = false;
#else
    const bool waitForEvent = m_focus.isLost() && SDL_WaitEventTimeout(&event, 100) == 1;
#endif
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
            handleMouse(event.motion.x, event.motion.y, m_mouseDown ? kMoved : kHovered);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) handleMouse(event.button.x, event.button.y, kReleased);
            break;
        case SDL_KEYDOWN:
            handleKey(event.key.keysym.sym, event.key.keysym.mod, event.key.repeat != 0);
            break;
        case SDL_KEYUP:
            if (const auto gameKey = DesktopKeys::releasedKeyFor(event.key.keysym.sym)) {
                engine::Director::getInstance()->getEventDispatcher()->keyReleased(*gameKey);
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
                engine::Director::getInstance()->getEventDispatcher()->releaseAllKeys();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                m_focus.gain();
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                engine::Director::getInstance()->getEventDispatcher()->mouseLeft();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       event.window.event == SDL_WINDOWEVENT_MOVED) {
                noteWindowPlacement();
            }
            break;
        default:
            break;
        }
        haveEvent = SDL_PollEvent(&event) == 1;
    }
}

void DesktopLoop::handleKey(int key, unsigned short modifiers, bool repeat)
{
    switch (DesktopKeys::commandFor(key, modifiers, repeat)) {
    case DesktopCommand::Back:
        engine::Director::getInstance()->getEventDispatcher()->keyBack();
        break;
    case DesktopCommand::ToggleFullscreen:
        toggleFullscreen();
        break;
    case DesktopCommand::Screenshot:
        takeScreenshot();
        break;
    case DesktopCommand::None:
        if (const auto gameKey = DesktopKeys::gameKeyFor(key, modifiers, repeat)) {
            engine::Director::getInstance()->getEventDispatcher()->keyPressed(*gameKey);
        }
        break;
    }
}

// Mouse positions come in window coordinates, which differ from the renderer's pixels on a
// high-density display; the picture is placed in pixels.
std::optional<engine::Vec2> DesktopLoop::pixelOf(int windowX, int windowY) const
{
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    const engine::Size output = m_renderer->getOutputSize();
    if (windowWidth <= 0 || windowHeight <= 0) {
        return std::nullopt;
    }
    return engine::Vec2(static_cast<float>(windowX) * output.width / static_cast<float>(windowWidth),
                        static_cast<float>(windowY) * output.height / static_cast<float>(windowHeight));
}

void DesktopLoop::handleWheel(const SDL_MouseWheelEvent& wheel)
{
    int windowX = 0;
    int windowY = 0;
    SDL_GetMouseState(&windowX, &windowY);
    const auto pixel = pixelOf(windowX, windowY);
    if (!pixel) {
        return;
    }
    const Letterbox box(m_renderer->getDesignSize(), m_renderer->getOutputSize());
    if (const auto point = box.toDesign(*pixel)) {
        engine::Director::getInstance()->getEventDispatcher()->mouseScrolled(
            *point, DesktopKeys::wheelAmount(wheel.preciseX, wheel.preciseY, SDL_GetModState(),
                                             wheel.direction == SDL_MOUSEWHEEL_FLIPPED));
    }
}

void DesktopLoop::handleMouse(int windowX, int windowY, int phase)
{
    const auto found = pixelOf(windowX, windowY);
    if (!found) {
        return;
    }
    const engine::Vec2 pixel = *found;
    const Letterbox box(m_renderer->getDesignSize(), m_renderer->getOutputSize());
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (phase == kHovered) {
        // Over a bar the pointer is over nothing of the game.
        if (const auto point = box.toDesign(pixel)) {
            dispatcher->mouseHovered(*point);
        } else {
            dispatcher->mouseLeft();
        }
    } else if (phase == kPressed) {
        // A press on a bar touches nothing: no button lies there.
        if (const auto point = box.toDesign(pixel)) {
            m_mouseDown = true;
            dispatcher->touchBegan(*point);
        }
    } else if (!m_mouseDown) {
        return;
    } else if (phase == kMoved) {
        dispatcher->touchMoved(box.toDesignClamped(pixel));
    } else {
        m_mouseDown = false;
        dispatcher->touchEnded(box.toDesignClamped(pixel));
    }
}

void DesktopLoop::toggleFullscreen()
{
    m_windowControl->setFullscreen(!m_windowControl->isFullscreen());
}

// Only the windowed size and position are kept: they are what leaving full screen returns to.
void DesktopLoop::noteWindowPlacement()
{
    if ((SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) {
        return;
    }
    SDL_GetWindowSize(m_window, &m_placement.width, &m_placement.height);
    int reportedX = 0;
    int reportedY = 0;
    SDL_GetWindowPosition(m_window, &reportedX, &reportedY);
    m_frameOffset.noteReported(reportedX, reportedY, SDL_GetTicks64());
    m_placement.x = m_frameOffset.askedX(reportedX);
    m_placement.y = m_frameOffset.askedY(reportedY);
}

void DesktopLoop::takeScreenshot()
{
    if (m_dataFolder.empty()) {
        engine::log("DesktopLoop: no screenshot: no home folder is known to keep it in");
        return;
    }
#ifdef __EMSCRIPTEN__
    // A page keeps no folder of screenshots: the picture goes to the browser as a download.
    const std::string path = m_browserScreenshot = ScreenshotFile::nextPath("/tmp", std::time(nullptr));
#else
    const std::string path = ScreenshotFile::nextPath(m_dataFolder, std::time(nullptr));
#endif
    if (!path.empty()) {
        m_renderer->captureNextFrame(path);
    }
}

bool DesktopLoop::runOneFrame()
{
    if (TerminationWatch::isRequested()) {
        // As the window's close button: the game ends after what it has stored.
        Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecloseApp(nullptr, nullptr);
    }
    const unsigned long long start = SDL_GetTicks64();
    pumpEvents();
    const auto frameStart = std::chrono::steady_clock::now();
    const bool ran = FrameStep::run();
    if (ran && m_frameTimes) {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - frameStart;
        m_frameTimes->record(ScreenReader::sceneName(), took.count());
    }
    pace(start);
    return ran;
}

// The automatic player takes the place of the mouse: each of its frames is the loop's frame, so
// a window shows it playing at the display's pace, and a person can still close the window.
int DesktopLoop::playAutomatically()
{
    AutoPlayOptions autoplay;
    autoplay.reportPath = m_options.reportPath;
    autoplay.months = static_cast<int>(m_options.autoplayYears) * kMonthsPerYear;
    autoplay.monthFrames =
        kDaysPerMonth * static_cast<long>(std::ceil(GameConst::kDayComplete / MapClock::kDayStepX1));
    autoplay.frames = m_options.frames > 0 ? m_options.frames : 0;
    autoplay.policy = m_options.classicPlayer ? AutoPlayOptions::Policy::Classic : AutoPlayOptions::Policy::Strategist;
    autoplay.difficulty = m_options.autoplayDifficulty;
    return AutoPlayer(autoplay, [this] { return runOneFrame(); }).run();
}

#ifdef __EMSCRIPTEN__
// A page must hand each frame back to the browser, which calls again at the display's pace; the
// loop object outlives main (see main.cpp).
int DesktopLoop::playInBrowser()
{
    emscripten_set_main_loop_arg(&DesktopLoop::runBrowserFrame, this, 0, true);
    return 0;  // never reached: the browser runs the frames
}

void DesktopLoop::runBrowserFrame(void* loop)
{
    auto* self = static_cast<DesktopLoop*>(loop);
    if (self->runOneFrame()) {
        // What the page (and its test) can read of the game: frames run and the scene in front.
        EM_ASM({ Module.framesRun = $0; Module.sceneName = UTF8ToString($1); }, ++self->m_browserFrames,
               ScreenReader::sceneName().c_str());
    }
    self->offerScreenshot();
    if (engine::Director::getInstance()->isEnded()) {
        emscripten_cancel_main_loop();
    }
}

void DesktopLoop::offerScreenshot()
{
    std::error_code error;
    if (m_browserScreenshot.empty() || !std::filesystem::exists(m_browserScreenshot, error)) {
        return;
    }
    EM_ASM({ Module.offerDownload(UTF8ToString($0)); }, m_browserScreenshot.c_str());
    std::filesystem::remove(m_browserScreenshot, error);
    m_browserScreenshot.clear();
}
#endif

void DesktopLoop::pace(unsigned long long frameStartTicks) const
{
#ifdef __EMSCRIPTEN__
    static_cast<void>(frameStartTicks);
    return;  // the browser calls each frame at the display's pace; a delay would only spin
#endif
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
