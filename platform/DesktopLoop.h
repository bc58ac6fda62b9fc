#pragma once

#include <memory>
#include <optional>
#include <string>

#include "FrameTimeLog.h"
#include "LaunchOptions.h"
#include "LetterboxRenderer.h"
#include "WindowFrameOffset.h"
#include "WindowPlacement.h"
#include "engine/input/WindowFocus.h"

struct SDL_Window;
class DesktopWindowControl;
struct SDL_MouseWheelEvent;
namespace engine {
class FolderLock;
}

// The desktop's frame loop: sets up folders, the window (or an offscreen surface when headless),
// audio and the host, launches the game through the surface entry point, then turns SDL events
// into touches, the back key and background/foreground changes and runs one frame step
// (FrameStep) per display refresh (as fast as possible when headless). A windowed run that finds
// no display stops with a message rather than drawing where nobody sees it.
// The window opens as the player left it (WindowPlacement) with the game's icon (WindowIcon),
// resizes freely and goes full screen on F11 / Alt+Enter; the game keeps the picture shape it
// launched with (LetterboxRenderer). One game at a time runs on a data folder (a FolderLock held
// until the loop ends); SIGTERM and SIGINT end the game as its close button does
// (TerminationWatch), at any step of the launch as in play.
class DesktopLoop {
public:
    explicit DesktopLoop(LaunchOptions options);
    ~DesktopLoop();
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;

    // The process's exit code.
    int run();

private:
    bool startLog() const;
    bool launch();
    bool findGameFiles();
    static bool areGameFilesWhole(const std::string& assets);
    bool findDataFolder();
    bool startVideo();
    bool setUpDataFolder();
    bool lockDataFolder();
    bool setUpOutput();
    bool openWindow();
    void showWindow();
    static bool hasDisplay();
    static bool isOnSomeDisplay(const WindowPlacement& placement);
    bool startGame();
    void startDemo(int width, int height);
    void pumpEvents();
    void handleKey(int key, unsigned short modifiers, bool repeat);
    void handleMouse(int windowX, int windowY, int phase);
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    std::optional<engine::Vec2> pixelOf(int windowX, int windowY) const;
    void toggleFullscreen();
    void noteWindowPlacement();
    void takeScreenshot();
    void pace(unsigned long long frameStartTicks) const;
#ifdef __EMSCRIPTEN__
    int playInBrowser();
    static void runBrowserFrame(void* loop);
    void offerScreenshot();
#endif
    bool runOneFrame();
    int playFrames();
    int playAutomatically();

    LaunchOptions m_options;
    std::string m_dataFolder;  // empty only for a demo run where no home is known
    std::unique_ptr<engine::FolderLock> m_dataLock;
    SDL_Window* m_window = nullptr;
    WindowPlacement m_placement;
    WindowFrameOffset m_frameOffset;
    std::unique_ptr<LetterboxRenderer> m_renderer;
    std::unique_ptr<DesktopWindowControl> m_windowControl;  // the settings' hold on the window
    std::unique_ptr<FrameTimeLog> m_frameTimes;
    bool m_sdlStarted = false;
    engine::WindowFocus m_focus;
    bool m_mouseDown = false;
#ifdef __EMSCRIPTEN__
    std::string m_browserScreenshot;  // taken, still to be offered as a download
    long m_browserFrames = 0;
#endif
};
