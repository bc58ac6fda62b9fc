#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Types.h"
#include "engine/input/KeyCode.h"

// What a key does on the desktop before any scene sees it. Back goes to the game's back key,
// which reaches only the topmost visible, enabled keyboard listener: a pop-up, card or panel that
// listens for it closes itself, otherwise the scene goes back. The rest belong to the window.
enum class DesktopCommand {
    None,
    Back,              // Escape (and a keyboard's own back key)
    ToggleFullscreen,  // F11, Alt+Enter
    Screenshot,        // F12
};

namespace DesktopKeys {

// `key` is an SDL key code, `modifiers` SDL's key modifiers; a key held down repeating does nothing.
DesktopCommand commandFor(std::int32_t key, std::uint16_t modifiers, bool repeat);

// The engine's key for a key the scenes answer (Space, Enter, P, Pause, F1, the arrows, W, A, S,
// D), or none. A key held with Ctrl, Alt or the system key belongs to the desktop, and a held key
// repeating does nothing.
std::optional<engine::KeyCode> gameKeyFor(std::int32_t key, std::uint16_t modifiers, bool repeat);
// The engine's key that lets go when `key` comes up, whatever modifiers are held by then.
std::optional<engine::KeyCode> releasedKeyFor(std::int32_t key);

// Design units a wheel's notch moves the view.
constexpr float kWheelStep = 90.0f;
// What a wheel's turn asks to see, in design units (see engine::EventListenerMouse): SDL's `x`
// and `y` notches (y > 0 away from the player), `flipped` for SDL's flipped direction. Shift
// turns the vertical wheel into a horizontal one, turning down going right.
engine::Vec2 wheelAmount(float x, float y, std::uint16_t modifiers, bool flipped);

} // namespace DesktopKeys
