/*
 * Asks SDL for the X11 display and window behind an SDL window, reads the icon property through
 * Xlib and copies its first picture out. Each failed check returns an empty icon.
 */
#include "NetWmIcon.h"

#include <SDL.h>
#include <SDL_syswm.h>

NetWmIcon NetWmIcon::of(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo requires the version to be filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    Display* display = info.info.x11.display;
    const Atom netWmIcon = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    NetWmIcon icon;
    // Width, height, then width x height pixels; format 32 comes as longs.
    if (XGetWindowProperty(display, info.info.x11.window, netWmIcon, 0, 1L << 20, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data && format == 32 && count >= 2) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        const unsigned long pixels = values[0] * values[1];
        // Two of the longs read are the header, so a 2 x 2 icon needs a count of at least 6.
        if (pixels > 0 && pixels <= count - 2) {
            icon.width = static_cast<int>(values[0]);
            icon.height = static_cast<int>(values[1]);
            icon.argb.assign(values + 2, values + 2 + pixels);
        }
    }
    if (data) XFree(data);
    return icon;
}
