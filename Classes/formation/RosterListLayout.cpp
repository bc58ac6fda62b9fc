/*
 * Turns the hero counts of one list into button places and the height of the scrolled content, all
 * in the constructor. Coordinates run upward from the bottom of the content, so earlier rows get
 * larger y values.
 */
#include "Classes/formation/RosterListLayout.h"

#include <algorithm>

namespace {

constexpr int kPerRow = 3;
constexpr float kColumnPitch = 100.0f;
constexpr float kLeft = 40.0f;
constexpr float kBelowRowTop = 60.0f;

// One or two rows sit lower, nearer the middle of the view.
float topOffset(int rows)
{
    return rows == 1 ? 130.0f : (rows == 2 ? 50.0f : 0.0f);
}

} // namespace

RosterListLayout::RosterListLayout(const std::vector<int>& counts, float viewHeight)
{
    const int buttons = static_cast<int>(counts.size());
    const int rows = buttons / kPerRow + (buttons % kPerRow != 0 ? 1 : 0);
    m_contentHeight = std::max(static_cast<float>(rows) * RosterListLayout::kRowPitch, viewHeight);
    int placed = 0;
    for (int count : counts) {
        Place place;
        place.shown = count >= 1;
        if (count != 0) {
            place.placed = true;
            place.x = static_cast<float>(placed % kPerRow) * kColumnPitch + kLeft;
            // With four nonzero counts there are two rows: the first button gets y 2 * 95 + 50 -
            // 60 = 180, and the fourth starts the second row at 85.
            place.y = static_cast<float>(rows - placed / kPerRow) * RosterListLayout::kRowPitch + topOffset(rows) - kBelowRowTop;
            ++placed;
        }
        m_places.push_back(place);
    }
}
