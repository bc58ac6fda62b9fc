#pragma once

#include <span>

#include "engine/input/KeyCode.h"

// The keys and the mouse's other uses, as the player reads them on the pause panel and the keys
// panel (F1). The desktop's --help and the README list the same.
struct GameKey {
    const char* keys;
    const char* what;
};

namespace GameKeys {

// Shows the list of keys over any scene.
inline constexpr engine::KeyCode kShowKeys = engine::KeyCode::F1;

std::span<const GameKey> all();

} // namespace GameKeys
