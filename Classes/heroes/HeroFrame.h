#pragma once

#include <string>

// The sprite frame that frames a hero's portrait wherever a hero is shown as a button (the board's
// slots and lists, the role panel): its colour tells the quality.
class HeroFrame {
public:
    static constexpr const char* kEmpty = "heroBound/bound_null.png";

    // Qualities 1 to 5 plain or selected, 6 the crossed frame, anything else the empty one.
    static std::string pictureOf(int quality, bool selected);
};
