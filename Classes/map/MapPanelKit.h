#pragma once

#include <functional>
#include <string>

namespace engine::ui {
class ImageView;
class Widget;
}

// What the map's pop-up panels share: the opening and closing scale of a pop-up, the type icons
// and their words, the stars, the colour and gray drawing of a button, and the hero texts that
// the table cache already holds (so that no panel opens the database for a name).
class MapPanelKit {
public:
    static constexpr float kPopupSeconds = 0.1f;

    // Enabled, from 0.8 to full size in 0.1 s.
    static void openPopup(engine::ui::Widget* popup);
    // To a tenth in 0.1 s; then `closed` runs (it disables the pop-up).
    static void closePopup(engine::ui::Widget* popup, std::function<void()> closed);

    // Attack type 1 pierce, 2 normal, 3 magic; defence type 1 cloth, 2 leather, 3 heavy. Any
    // other type has no icon (empty text).
    static std::string attackIcon(int attackType);
    static std::string defenseIcon(int defenseType);

    // The first `filled` of `count` stars (paths "<prefix>0" ...) filled, the others empty.
    static void setStars(engine::ui::Widget* parent, const std::string& prefix, int count, int filled);

    // The button and everything under it in colour or from its grayscale copy.
    static void setGray(engine::ui::Widget* widget, bool gray);

    // A column of the hero type's cached row ("" when the type is unknown).
    static std::string heroText(int heroId, const char* column);
    // The unit animation of a hero type at a quality: its animation name, then the quality for
    // qualities 3 to 5 and 0 below.
    static std::string unitAnimationName(int heroId, int quality);

    static void playSound(const char* path);
};
