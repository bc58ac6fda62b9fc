#pragma once

struct SDL_Window;

// The smallest size a window manager lets the player shrink a window to: the minimum of the X
// window's WM_NORMAL_HINTS (0 x 0 when it gives none, or the window is not on X). Apart from the
// tests for the same reason as NetWmIcon.
struct WmMinimumSize {
    int width = 0;
    int height = 0;

    static WmMinimumSize of(SDL_Window* window);
};
