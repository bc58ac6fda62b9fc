#pragma once

struct SDL_Window;

// What a window manager reads as a window's icon: the size at the head of the X window's
// _NET_WM_ICON property (0 x 0 when it has none, or the window is not on X). Apart from the tests
// themselves, since Xlib's macros (None, Success, Bool) collide with names in the engine and
// GoogleTest.
struct NetWmIcon {
    int width = 0;
    int height = 0;

    static NetWmIcon of(SDL_Window* window);
};
