#pragma once

struct SDL_Window;

// The picture a window manager shows for the game's window (title bar, task switcher) when it
// does not look the desktop entry up. It is one of the shipped files, so an installed game and a
// game run from its build show the same icon.
class WindowIcon {
public:
    // Its name among the shipped files.
    static constexpr const char* kFileName = "icon.png";

    // Gives `window` the shipped icon. A missing or unreadable file costs only the icon: false,
    // with one log line naming the file, and the window keeps the system's default.
    static bool apply(SDL_Window* window);
};
