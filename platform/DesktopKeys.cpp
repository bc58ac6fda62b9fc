/*
 * Translates SDL key codes and wheel turns into window commands, engine keys and view movement,
 * keeping no state between calls. DesktopLoop asks commandFor first and tries gameKeyFor only when
 * that answers None; key releases go straight to releasedKeyFor.
 */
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
        // Plain Enter answers None so that handleKey goes on to gameKeyFor, which yields
        // KeyCode::Enter.
        return alt ? DesktopCommand::ToggleFullscreen : DesktopCommand::None;
    case SDLK_F12:
        return DesktopCommand::Screenshot;
    default:
        return DesktopCommand::None;
    }
}

std::optional<engine::KeyCode> gameKeyFor(std::int32_t key, std::uint16_t modifiers, bool repeat)
{
    // Shift and the lock keys are not in the mask, so Shift+W still counts as W.
    if (repeat || (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return std::nullopt;
    }
    // Sharing the release table gives each key that can be pressed a matching release.
    return releasedKeyFor(key);
}

std::optional<engine::KeyCode> releasedKeyFor(std::int32_t key)
{
    using engine::KeyCode;
    switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_p: return KeyCode::P;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_w: return KeyCode::W;
    case SDLK_a: return KeyCode::A;
    case SDLK_s: return KeyCode::S;
    case SDLK_d: return KeyCode::D;
    default: return std::nullopt;
    }
}

engine::Vec2 wheelAmount(float x, float y, std::uint16_t modifiers, bool flipped)
{
    const float sign = flipped ? -1.0f : 1.0f;
    engine::Vec2 notches(x * sign, y * sign);
    // A turn that already has a sideways part keeps both its axes. Otherwise, one notch down with
    // Shift, (0, -1), becomes (1, 0) and leaves as (90, 0).
    if ((modifiers & KMOD_SHIFT) != 0 && notches.x == 0.0f) {
        notches = engine::Vec2(-notches.y, 0.0f);
    }
    return engine::Vec2(notches.x * kWheelStep, notches.y * kWheelStep);
}

} // namespace DesktopKeys
