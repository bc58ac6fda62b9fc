#pragma once

#include "engine/renderer/WindowRendererChoice.h"

namespace engine {

// The window as the game's settings change it: full screen, the windowed size, and the renderer
// it was made with. The desktop installs one for its window; a run without a window (headless,
// tests) has none, and the settings then offer nothing of the window.
class WindowControl {
public:
    virtual ~WindowControl() = default;

    virtual bool isFullscreen() const = 0;
    virtual void setFullscreen(bool fullscreen) = 0;
    // The windowed size in pixels: what leaving full screen returns to.
    virtual int getWindowWidth() const = 0;
    virtual int getWindowHeight() const = 0;
    // Leaves full screen and gives the window that size.
    virtual void setWindowSize(int width, int height) = 0;
    // What the window was asked to be drawn with when it was made; another choice waits for the
    // next launch, since the renderer cannot change under a running window.
    virtual WindowRendererKind getRendererAtLaunch() const = 0;

    // The control of the window, or null when there is none.
    static WindowControl* current() { return s_current; }
    // Not owned; null takes it away (before the window goes).
    static void install(WindowControl* control) { s_current = control; }

private:
    static inline WindowControl* s_current = nullptr;
};

} // namespace engine
