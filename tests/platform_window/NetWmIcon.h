#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

// What a window manager reads as a window's icon: the X window's _NET_WM_ICON property, the
// first picture in it (0 x 0 when it has none, or the window is not on X). Apart from the tests
// themselves, since Xlib's macros (None, Success, Bool) collide with names in the engine and
// GoogleTest.
struct NetWmIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // rows top to bottom, alpha in the highest byte

    static NetWmIcon of(SDL_Window* window);
};
