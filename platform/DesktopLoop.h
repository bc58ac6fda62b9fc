#pragma once

#include <memory>
#include <string>

#include "LaunchOptions.h"
#include "engine/input/WindowFocus.h"

struct SDL_Window;
namespace engine {
class SdlRenderer;
}

// The desktop's frame loop: sets up folders, the window (or an offscreen surface when headless),
// audio and the host, launches the game through the surface entry point, then turns SDL events
// into touches, the back key and background/foreground changes and runs one frame step
// (FrameStep) per display refresh (as fast as possible when headless). A windowed run that finds
// no display stops with a message rather than drawing where nobody sees it.
class DesktopLoop {
public:
    explicit DesktopLoop(LaunchOptions options);
    ~DesktopLoop();
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;

    // The process's exit code.
    int run();

private:
    bool setUpFolders();
    bool setUpOutput();
    static bool hasDisplay();
    void startDemo(int width, int height);
    void pumpEvents();
    void handleMouse(int pixelX, int pixelY, int phase);
    void pace(unsigned long long frameStartTicks) const;

    LaunchOptions m_options;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<engine::SdlRenderer> m_renderer;
    bool m_sdlStarted = false;
    engine::WindowFocus m_focus;
    bool m_mouseDown = false;
};
