/*
 * Feeds lists of hero counts to RosterListLayout and compares the computed button places and
 * content height with hand-worked tables. Each case builds one layout and checks it entry by
 * entry, so places() has to return one entry per count, in the same order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/formation/RosterListLayout.h"

namespace {

struct Expected {
    bool shown;
    bool placed;
    float x;
    float y;
};

} // namespace

TEST(RosterListLayout, PlacesShownButtonsThreeToARowFromTheTop)
{
    // Columns start at x 40 and stand 100 apart, rows stand 95 apart; seven heroes need 3 * 95 =
    // 285 of height, while the shorter lists keep 240. {1, 0, 1, 1} fills a single row yet sits at
    // y 180, not at 165 like {1, 1, 1}, so the vertical start follows the number of counts, not of
    // placed buttons.
    const struct {
        const char* what;
        std::vector<int> counts;
        std::vector<Expected> places;
        float contentHeight;
    } cases[] = {
        {"four shown: two rows, 50 lower", {1, 2, 1, 3},
         {{true, true, 40, 180}, {true, true, 140, 180}, {true, true, 240, 180}, {true, true, 40, 85}}, 240},
        {"three shown: one row, 130 lower", {1, 1, 1},
         {{true, true, 40, 165}, {true, true, 140, 165}, {true, true, 240, 165}}, 240},
        {"a used-up hero leaves no gap", {1, 0, 1, 1},
         {{true, true, 40, 180}, {false, false, 0, 0}, {true, true, 140, 180}, {true, true, 240, 180}}, 240},
        {"a hero placed more often than held keeps its place hidden", {-1, 1},
         {{false, true, 40, 165}, {true, true, 140, 165}}, 240},
        {"seven: three rows from the top", {1, 1, 1, 1, 1, 1, 1},
         {{true, true, 40, 225}, {true, true, 140, 225}, {true, true, 240, 225}, {true, true, 40, 130},
          {true, true, 140, 130}, {true, true, 240, 130}, {true, true, 40, 35}}, 285},
        {"no heroes", {}, {}, 240},
    };
    for (const auto& c : cases) {
        const RosterListLayout layout(c.counts);
        ASSERT_EQ(layout.places().size(), c.places.size()) << c.what;
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            const RosterListLayout::Place& place = layout.places()[i];
            EXPECT_EQ(place.shown, c.places[i].shown) << c.what << ", button " << i;
            EXPECT_EQ(place.placed, c.places[i].placed) << c.what << ", button " << i;
            // Coordinates of an unplaced entry are not compared; the zeros in its expected row are
            // filler.
            if (place.placed) {
                EXPECT_FLOAT_EQ(place.x, c.places[i].x) << c.what << ", button " << i;
                EXPECT_FLOAT_EQ(place.y, c.places[i].y) << c.what << ", button " << i;
            }
        }
        EXPECT_FLOAT_EQ(layout.contentHeight(), c.contentHeight) << c.what;
    }
}
