#pragma once

#include "engine/base/Types.h"

class HeroInfo;
namespace engine::ui {
class Button;
class Widget;
}

// The hero that follows the finger while the player drags one from a list or a slot: a
// see-through copy of its button, drawn above everything on the board.
class DragGhost {
public:
    explicit DragGhost(engine::ui::Widget* root);

    // `at` in world space, as the touch reports it.
    void pickUp(const HeroInfo* hero, const engine::Vec2& at);
    void follow(const engine::Vec2& at);
    void drop();
    // The tag of the slot of `group` under the ghost that takes a hero (touch enabled), or -1.
    int slotTagUnder(engine::ui::Widget* group) const;

private:
    engine::ui::Widget* m_pRoot;
    engine::ui::Button* m_pGhost;
};
