// The strategist's match of our lanes against the enemy's, by the sums the board shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "autoplay/LaneMatch.h"

namespace {

struct MatchCase {
    const char* what;
    std::vector<long> ours;
    std::vector<long> theirs;
    std::vector<int> placed;  // for each enemy lane, our lane; empty where several placings are alike
    int won;
};

TEST(LaneMatchTest, BeatsTheMostEnemyLanes)
{
    const MatchCase cases[] = {
        {"already matched", {50, 40, 30, 20, 10}, {45, 35, 25, 15, 5}, {0, 1, 2, 3, 4}, 5},
        {"strongest meets strongest", {10, 20, 30, 40, 50}, {45, 5, 25, 15, 35}, {4, 0, 2, 1, 3}, 5},
        // Ours in the enemy's order would win two; the weakest is spent on the strongest.
        {"the weakest lane is given up", {30, 40, 50, 60, 10}, {100, 25, 35, 45, 55}, {4, 0, 1, 2, 3}, 4},
        {"a tie is no win", {20, 20, 20, 20, 20}, {20, 20, 20, 20, 19}, {}, 1},
        {"nothing to win", {1, 2, 3, 4, 5}, {9, 9, 9, 9, 9}, {}, 0},
        // The weakest of ours against the strongest of theirs, the next against the next.
        {"three of five", {12, 11, 10, 2, 1}, {50, 40, 9, 8, 7}, {4, 3, 0, 1, 2}, 3},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> placed = LaneMatch::assign(c.ours, c.theirs);
        std::vector<int> sorted = placed;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4})) << "every lane of ours stands once";
        int won = 0;
        for (std::size_t lane = 0; lane < placed.size(); ++lane) won += c.ours[placed[lane]] > c.theirs[lane] ? 1 : 0;
        EXPECT_EQ(won, c.won);
        EXPECT_EQ(LaneMatch::lanesWon(c.ours, c.theirs), c.won);
        if (!c.placed.empty()) {
            EXPECT_EQ(placed, c.placed);
        }
    }
}

// No placing of ours beats more lanes than the match: every one of the 120 is tried.
TEST(LaneMatchTest, NoOtherPlacingWinsMore)
{
    const std::vector<std::vector<long>> boards = {{5, 9, 1, 7, 3}, {8, 8, 2, 6, 4}, {10, 3, 3, 9, 1}, {4, 4, 4, 4, 4}};
    for (const std::vector<long>& ours : boards) {
        for (const std::vector<long>& theirs : boards) {
            std::vector<int> order = {0, 1, 2, 3, 4};
            int best = 0;
            do {
                int won = 0;
                for (int lane = 0; lane < 5; ++lane) won += ours[order[lane]] > theirs[lane] ? 1 : 0;
                best = std::max(best, won);
            } while (std::next_permutation(order.begin(), order.end()));
            EXPECT_EQ(LaneMatch::lanesWon(ours, theirs), best);
        }
    }
}

} // namespace
