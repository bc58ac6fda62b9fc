#include "DesktopKeys.h"

#include <SDL.h>

namespace DesktopKeys {

DesktopCommand commandFor(std::int32_t key, std::uint16_t modifiers, bool repeat)
{
    if (repeat) {
        return DesktopCommand::None;
    }
    const bool alt = (modifiers & KMOD_ALT) != 0;
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return DesktopCommand::Back;
    case SDLK_F11:
        return DesktopCommand::ToggleFullscreen;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return alt ? DesktopCommand::ToggleFullscreen : DesktopCommand::None;
    case SDLK_F12:
        return DesktopCommand::Screenshot;
    default:
        return DesktopCommand::None;
    }
}

std::optional<engine::KeyCode> gameKeyFor(std::int32_t key, std::uint16_t modifiers, bool repeat)
{
    if (repeat || (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return std::nullopt;
    }
    switch (key) {
    case SDLK_SPACE:
        return engine::KeyCode::Space;
    default:
        return std::nullopt;
    }
}

} // namespace DesktopKeys
