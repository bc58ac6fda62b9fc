/*
 * Finds the X window behind an SDL window and reads the minimum size from its hints.
 */
#include "WmMinimumSize.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

WmMinimumSize WmMinimumSize::of(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL checks this version before filling info, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(info.info.x11.display, info.info.x11.window, &hints, &supplied) ||
        (hints.flags & PMinSize) == 0) {
        return {};
    }
    return {hints.min_width, hints.min_height};
}
