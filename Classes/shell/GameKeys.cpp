/*
 * Keeps the key descriptions in one constant table and hands out a view of it, which stays valid
 * for the whole run because the table has static storage.
 */
#include "Classes/shell/GameKeys.h"

namespace {

constexpr GameKey kKeys[] = {
    {"Escape", "back, close; in a battle, pause"},
    {"P, Pause", "pause and resume"},
    {"Space", "the calendar's speed, X1 or X2"},
    {"Arrows, W A S D", "scroll the map"},
    {"Wheel, Shift+wheel", "scroll up and down, left and right"},
    {"Click, Space, Enter", "skip the logos"},
    {"F1", "this list of keys"},
    {"F11, Alt+Enter", "window or full screen"},
    {"F12", "save a screenshot"},
};

} // namespace

namespace GameKeys {

std::span<const GameKey> all()
{
    return kKeys;
}

} // namespace GameKeys
