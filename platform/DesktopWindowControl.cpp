#include "DesktopWindowControl.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"

DesktopWindowControl::DesktopWindowControl(SDL_Window* window, WindowPlacement& placement,
                                           WindowFrameOffset& frameOffset, engine::WindowRendererKind rendererAtLaunch)
    : m_window(window), m_placement(placement), m_frameOffset(frameOffset), m_rendererAtLaunch(rendererAtLaunch)
{
}

bool DesktopWindowControl::isFullscreen() const
{
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopWindowControl::setFullscreen(bool fullscreen)
{
    if (fullscreen == isFullscreen()) {
        return;
    }
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine::log("DesktopLoop: cannot switch %s full screen: %s", fullscreen ? "to" : "out of", SDL_GetError());
        return;
    }
    m_placement.fullscreen = fullscreen;
    if (!fullscreen) {
        // Back in its window, at the position kept for it, however the window manager frames it.
        m_frameOffset.settleFrom(m_placement.x, m_placement.y, SDL_GetTicks64());
    }
}

void DesktopWindowControl::setWindowSize(int width, int height)
{
    setFullscreen(false);
    if (isFullscreen()) {
        return;  // the window system kept it full screen (said above): no size to give
    }
    m_placement.width = std::clamp(width, WindowPlacement::kSmallest, WindowPlacement::kLargest);
    m_placement.height = std::clamp(height, WindowPlacement::kSmallest, WindowPlacement::kLargest);
    // A maximised window keeps the screen's size whatever it is asked.
    SDL_RestoreWindow(m_window);
    SDL_SetWindowSize(m_window, m_placement.width, m_placement.height);
}
