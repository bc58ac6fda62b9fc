#pragma once

class HeroInfo;
namespace engine::ui {
class Button;
}

// A hero shown on a button of a roster list (the board's lists, the role panel's): the frame of
// its quality, plain or chosen, its quality mark, its portrait, its battle value and its count.
// The button's portrait and value are children with these tags, its count a child of this name.
class HeroListButton {
public:
    static constexpr int kPortraitTag = 2000;
    static constexpr int kValueTag = 40000;
    static constexpr const char* kCountName = "nums_pop";

    static void show(engine::ui::Button& button, const HeroInfo& hero, bool chosen, int count);
};
