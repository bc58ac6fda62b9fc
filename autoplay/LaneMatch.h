#pragma once

#include <vector>

// Which of our lanes should face which of the enemy's, judged by the lane sums the board shows:
// the assignment that beats the most enemy lanes (a sum must be higher to count as a win). Where
// our lanes beat every enemy lane, the strongest meets the strongest; where one of ours can beat
// none that is left, it is set against the strongest enemy lane left, so that the rest win.
class LaneMatch {
public:
    // For each enemy lane (top to bottom), the index of our lane to put there.
    static std::vector<int> assign(const std::vector<long>& ours, const std::vector<long>& theirs);
    // The enemy lanes our lanes beat when they stand as `assign` places them.
    static int lanesWon(const std::vector<long>& ours, const std::vector<long>& theirs);
};
