/*
 * Ranks both sides by sum, then pairs them greedily from the two ends of the rankings, spending
 * our weakest lane on the strongest enemy only when neither end gives a win.
 */
#include "autoplay/LaneMatch.h"

#include <algorithm>
#include <numeric>

namespace {

std::vector<int> weakestFirst(const std::vector<long>& sums)
{
    std::vector<int> order(sums.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&sums](int a, int b) { return sums[a] < sums[b]; });
    return order;
}

} // namespace

std::vector<int> LaneMatch::assign(const std::vector<long>& ours, const std::vector<long>& theirs)
{
    const std::vector<int> us = weakestFirst(ours);
    const std::vector<int> them = weakestFirst(theirs);
    std::vector<int> placed(theirs.size(), -1);
    // With unequal counts only this many ranks are paired, counted from the weakest up; enemy
    // lanes beyond them keep -1.
    const int lanes = static_cast<int>(std::min(ours.size(), theirs.size()));
    int ourWeak = 0;
    int ourStrong = lanes - 1;
    int theirWeak = 0;
    int theirStrong = lanes - 1;
    while (ourWeak <= ourStrong) {
        if (ours[us[ourStrong]] > theirs[them[theirStrong]]) {
            placed[them[theirStrong--]] = us[ourStrong--];
        } else if (ours[us[ourWeak]] > theirs[them[theirWeak]]) {
            placed[them[theirWeak++]] = us[ourWeak++];
        } else {
            // Ours 10, 20, 30 against 15, 25, 35: 10 goes to 35, then 30 beats 25 and 20 beats 15,
            // giving {1, 2, 0}.
            placed[them[theirStrong--]] = us[ourWeak++];
        }
    }
    return placed;
}

int LaneMatch::lanesWon(const std::vector<long>& ours, const std::vector<long>& theirs)
{
    const std::vector<int> placed = assign(ours, theirs);
    int won = 0;
    for (std::size_t lane = 0; lane < placed.size(); ++lane) {
        won += placed[lane] >= 0 && ours[static_cast<std::size_t>(placed[lane])] > theirs[lane] ? 1 : 0;
    }
    return won;
}
