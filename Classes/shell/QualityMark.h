#pragma once

#include <string>

namespace engine::ui {
class Widget;
}

// The rank mark I to V of a hero's quality, shown in the corner of every frame whose colour tells
// the quality, so that a player who cannot tell the colours apart reads it all the same.
class QualityMark {
public:
    static constexpr int kTag = 40004;  // the mark's child tag on its frame
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 5;

    // The sprite frame of the mark ("heroBound/rank_3.png"), or empty for no quality.
    static std::string frameOf(int quality);
    // Shows the mark of `quality` on the frame's top-right corner, made on first use and named
    // after its frame ("rank_3"); hides it for anything but a quality.
    static void show(engine::ui::Widget* frame, int quality);
};
