#pragma once

#include "LaunchOptions.h"

// The window's size, position and fullscreen state as the player left them, kept in the settings
// store so the next start opens the window the same way. What the command line asks for
// (--window, --fullscreen) wins over what was remembered.
struct WindowPlacement {
    static constexpr int kCentred = -1;  // no remembered position: the window is centred
    // The smallest window the game keeps usable (and restores): a damaged or hand-edited store
    // must not open a window nobody can use or that SDL refuses.
    static constexpr int kSmallest = 160;
    static constexpr int kLargest = 16384;

    int width = 960;
    int height = 720;
    int x = kCentred;
    int y = kCentred;
    bool fullscreen = false;

    // The remembered placement, overridden by the launch options.
    static WindowPlacement restore(const LaunchOptions& options);
    // Stores this placement (the windowed size and position are what fullscreen returns to).
    void remember() const;
};
