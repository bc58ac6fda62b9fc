#pragma once

#include <functional>
#include <vector>

#include "Classes/formation/FormationSlots.h"
#include "engine/ui/Widget.h"

class FormationBoard;
class HeroDetail;
class HeroInfo;
namespace engine {
class Sprite;
namespace ui {
class Button;
class TextAtlas;
}
}

// The player's side of the board: its 20 slot buttons and lane sums, drawn from what the board
// holds now, the selected hero's slot in the selected frame (HeroDetail). A hero lands in a slot
// with a puff; after the automatic formation every filled slot drops in.
class PlayerSide {
public:
    using Touch = std::function<void(engine::ui::Widget*, engine::ui::TouchEventType)>;

    static constexpr int kFirstHeroTag = 15;

    // The slots of the layout's hero group, locked ones framed so and deaf to touches, the others
    // reporting to `onSlot`.
    PlayerSide(engine::ui::Widget* root, engine::ui::Widget* group, const FormationBoard& board,
               const HeroDetail& detail, const Touch& onSlot);

    engine::ui::Button* slotButton(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }
    // The slot of a slot button, or -1.
    int slotOf(const engine::ui::Widget* widget) const;
    // The slot a tag names, or -1 for a tag of no slot.
    static int slotOfTag(int tag);
    // Whether a point in world space is on the side.
    bool covers(const engine::Vec2& at) const;

    void drawSlot(int slot);
    void drawAllSlots();
    void sumLanes();
    void dropIn();
    void puffAt(int slot);

private:
    void drawHero(engine::ui::Button* button, const HeroInfo* hero);
    void createPuff();

    const FormationBoard& m_board;
    const HeroDetail& m_detail;
    engine::ui::Widget* m_pGroup;
    std::vector<engine::ui::Button*> m_slots;
    engine::ui::TextAtlas* m_laneLabels[formation::kLanes] = {};
    engine::Sprite* m_pPuff = nullptr;
};
