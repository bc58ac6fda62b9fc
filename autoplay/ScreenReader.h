#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine::ui {
class UiTestDriver;
class Widget;
}

// What the automatic player can see: the texts of shown labels, the cities on the map, the board's
// lane sums and roster, the scene in front and a fingerprint of everything drawn.
class ScreenReader {
public:
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
        bool operator==(const Date& other) const = default;
        int monthIndex() const { return year * 12 + month; }
        int dayIndex() const { return monthIndex() * 30 + day; }
        std::string text() const;
    };
    struct City {
        int levelId = 0;
        engine::ui::Widget* button = nullptr;
    };

    explicit ScreenReader(engine::ui::UiTestDriver& ui) : m_ui(ui) {}

    // Whether the widget is shown, enabled and has its centre on the screen (a panel slid away
    // past the edge is out of sight, though shown).
    bool isVisible(const std::string& path) const;
    static bool isOnScreen(const engine::ui::Widget& widget);

    // Whether a teaching arrow (a picture that is no widget) is shown on the widget.
    bool hasArrowOn(const std::string& path) const;

    // The text of a shown label (a bitmap-font or atlas label, or a button's title); empty when
    // none is shown by that name.
    std::string text(const std::string& path) const;
    // The first whole number in a shown label's text, or `fallback`.
    long number(const std::string& path, long fallback = -1) const;
    // Whether a shown image or button draws the picture named `frame` (a price's coin or diamond,
    // a filled star), as the UI test driver reads the picture's name.
    bool showsPicture(const std::string& path, const std::string& frame) const;

    bool onMap() const;
    Date mapDate() const;
    // The cities whose buttons the map shows (a locked city has none).
    std::vector<City> enabledCities() const;
    // The visible part of the map, in the design frame.
    engine::Rect visibleFrame() const;

    // The board's lane sums, lanes top to bottom: ours and the enemy's.
    std::vector<long> laneSums(const char* side) const;
    // The heroes of the roster by quality 1..5: those the board's list of all heroes still
    // counts and those standing on the player's slots.
    std::vector<int> rosterByQuality() const;
    // The battle value each of the player's 20 slots shows: 0 for an empty slot, kLockedSlot
    // for a locked one.
    static constexpr long kLockedSlot = -1;
    std::vector<long> slotValues() const;

    // The class of the layer in front (the scene's first child), for messages.
    static std::string sceneName();
    // The names of the shown, enabled and touchable widgets of the running scene.
    std::vector<std::string> usableWidgets() const;
    // A hash of what is drawn: nodes, positions, visibility and texts.
    unsigned long long fingerprint() const;

private:
    engine::ui::UiTestDriver& m_ui;
};
