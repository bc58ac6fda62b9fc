#pragma once

namespace engine {

// The keys a scene can answer besides the back key, whatever keyboard the platform has. The
// platform maps its own key codes onto these.
enum class KeyCode {
    Space,
    Enter,
    P,
    Pause,
    F1,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
};

} // namespace engine
