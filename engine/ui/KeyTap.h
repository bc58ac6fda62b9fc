#pragma once

namespace engine {
class MenuItem;
}

namespace engine::ui {

class Widget;

// A key that stands for a button: it acts exactly as a tap at the button's centre would, and only
// when a player could tap it there now. The button must be in the running scene, shown and
// enabled with everything above it, on screen, and the first thing a touch at its centre would
// reach (a pop-up or shade over it keeps the key from it as it keeps the finger). No touch may be
// in progress. Returns whether the button was tapped.
class KeyTap {
public:
    static bool tap(Widget* button);
    static bool tap(MenuItem* item);
};

} // namespace engine::ui
