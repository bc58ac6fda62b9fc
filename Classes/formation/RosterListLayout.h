#pragma once

#include <vector>

// Where the buttons of a roster list stand: three to a row, 100 points apart, rows 95 points
// apart from the top of the list's content. A button whose count is exactly 0 is hidden and
// leaves no gap; one whose count fell below 0 (a hero remembered more often than the roster holds
// it) is hidden but keeps its place; every other is shown. The rows are counted over all buttons,
// shown or not, so a short list keeps its buttons near the top of the view.
class RosterListLayout {
public:
    static constexpr float kViewHeight = 240.0f;
    static constexpr float kRowPitch = 95.0f;

    struct Place {
        bool shown = false;
        bool placed = false;
        float x = 0.0f;
        float y = 0.0f;
    };

    // One place per count, in list order; `viewHeight` is the list's own height.
    explicit RosterListLayout(const std::vector<int>& counts, float viewHeight = kViewHeight);

    const std::vector<Place>& places() const { return m_places; }
    // The height of the scrolled content: the rows, or the view when they are fewer.
    float contentHeight() const { return m_contentHeight; }

private:
    std::vector<Place> m_places;
    float m_contentHeight = 0.0f;
};
