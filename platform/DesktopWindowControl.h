#pragma once

#include "WindowFrameOffset.h"
#include "WindowPlacement.h"
#include "engine/renderer/WindowControl.h"

struct SDL_Window;

// The desktop window as the game's settings change it. The placement it changes is the one the
// loop keeps and stores as the game leaves, so a size or full screen chosen in the settings is
// how the next launch opens the window.
class DesktopWindowControl : public engine::WindowControl {
public:
    DesktopWindowControl(SDL_Window* window, WindowPlacement& placement, WindowFrameOffset& frameOffset,
                         engine::WindowRendererKind rendererAtLaunch);

    bool isFullscreen() const override;
    void setFullscreen(bool fullscreen) override;
    int getWindowWidth() const override { return m_placement.width; }
    int getWindowHeight() const override { return m_placement.height; }
    void setWindowSize(int width, int height) override;
    engine::WindowRendererKind getRendererAtLaunch() const override { return m_rendererAtLaunch; }

private:
    SDL_Window* m_window;
    WindowPlacement& m_placement;
    WindowFrameOffset& m_frameOffset;
    engine::WindowRendererKind m_rendererAtLaunch;
};
