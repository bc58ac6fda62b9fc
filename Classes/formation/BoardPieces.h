#pragma once

#include <string>

#include "Classes/heroes/HeroListButton.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class ImageView;
class TextAtlas;
class Widget;
}
}

// The pictures the board's buttons are made of, the same on the player's slots, the enemy's and
// the roster lists: a portrait at the centre, a plate with the battle value below it, and on the
// player's slots the puff of smoke a hero lands in.
class BoardPieces {
public:
    // Child tags on a slot or list button.
    static constexpr int kPortraitTag = HeroListButton::kPortraitTag;
    static constexpr int kValueTag = HeroListButton::kValueTag;
    static constexpr int kPlateTag = 40002;
    static constexpr int kSmokeTag = 40003;

    static constexpr const char* kLockedFrame = "heroBound/bound_none0.png";

    static engine::Vec2 centreOf(const engine::ui::Widget* widget);
    static engine::ui::TextAtlas* digits(const std::string& text, float scale);
    // A child picture of a button, at an offset from the button's centre.
    static engine::ui::ImageView* addPicture(engine::ui::Widget* button, const std::string& frame,
                                             const engine::Vec2& offset, int tag);
    static engine::ui::ImageView* addValuePlate(engine::ui::Widget* button);
    static engine::ui::TextAtlas* addValue(engine::ui::Widget* button, const std::string& value);
    // A slot's portrait, plate and value, hidden until a hero is drawn there; the enemy's face
    // the other way.
    static void addSlotPictures(engine::ui::Button* slot, bool enemy);
    // The puff of smoke on a sprite of the smoke's first frame; hidden again when it is over.
    static void puff(engine::Sprite* smoke);
};
