/*
 * Adds up a list of battle outcomes once, in the constructor, and turns the totals into rates,
 * means and a printed table on demand. Per-battle figures divide by the number of battles, cut
 * ones included, while the length figures rest only on battles that ended. The totals do not
 * change after construction, so the getters can be called in any order.
 */
#include "BattleTally.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

constexpr double kFramesPerSecond = 60.0;

// The values reach snprintf unchecked through the template, so their types must match the format
// exactly. Text beyond 255 characters is cut off.
std::string formatted(const char* format, auto... values)
{
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

} // namespace

BattleTally::BattleTally(const std::vector<BattleOutcome>& outcomes)
{
    // A flag rather than a zero test starts the minimum: lengths 900 and 700 give 900, then 700,
    // where a minimum taken against the initial 0 would stay 0.
    bool firstEnded = true;
    for (const BattleOutcome& outcome : outcomes) {
        ++m_battles;
        m_wins += outcome.won() ? 1 : 0;
        m_cuts += outcome.cut ? 1 : 0;
        m_lanesWon += outcome.lanesWon();
        for (std::size_t lane = 0; lane < outcome.lanes.size(); ++lane) {
            m_laneWins[lane] += outcome.lanes[lane] == 1 ? 1 : 0;
            m_heroesLeft[lane] += outcome.heroesLeft[lane];
            m_enemiesLeft[lane] += outcome.enemiesLeft[lane];
        }
        // A cut battle has no real length, so it stays out of the frame figures, but its lanes and
        // survivors are already counted above.
        if (outcome.cut) {
            continue;
        }
        m_endedFrames += outcome.frames;
        m_minFrames = firstEnded ? outcome.frames : std::min(m_minFrames, outcome.frames);
        m_maxFrames = firstEnded ? outcome.frames : std::max(m_maxFrames, outcome.frames);
        firstEnded = false;
    }
}

double BattleTally::perBattle(double total) const
{
    // An empty run gives 0 instead of a division by zero. The total arrives as a double, so 3 wins
    // in 8 battles give 0.375 and a win rate of 37.5.
    return m_battles ? total / m_battles : 0.0;
}

double BattleTally::winRate() const
{
    return 100.0 * perBattle(m_wins);
}

double BattleTally::laneWinRate(int lane) const
{
    return 100.0 * perBattle(m_laneWins[static_cast<std::size_t>(lane)]);
}

double BattleTally::meanLanesWon() const
{
    return perBattle(m_lanesWon);
}

double BattleTally::meanFrames() const
{
    const int ended = m_battles - m_cuts;
    return ended ? static_cast<double>(m_endedFrames) / ended : 0.0;
}

double BattleTally::meanHeroesLeft(int lane) const
{
    return perBattle(static_cast<double>(m_heroesLeft[static_cast<std::size_t>(lane)]));
}

double BattleTally::meanEnemiesLeft(int lane) const
{
    return perBattle(static_cast<double>(m_enemiesLeft[static_cast<std::size_t>(lane)]));
}

double BattleTally::meanHeroesLeft() const
{
    // The 0LL start value makes the sum run in long long; a plain 0 would add up in int.
    return perBattle(static_cast<double>(std::accumulate(m_heroesLeft.begin(), m_heroesLeft.end(), 0LL)));
}

double BattleTally::meanEnemiesLeft() const
{
    return perBattle(static_cast<double>(std::accumulate(m_enemiesLeft.begin(), m_enemiesLeft.end(), 0LL)));
}

std::string BattleTally::report() const
{
    std::string text = "lane  won %   player units left  enemy units left\n";
    for (int lane = 0; lane < BattleOutcome::kLanes; ++lane) {
        text += formatted("%4d  %6.1f  %17.2f  %16.2f\n", lane + 1, laneWinRate(lane), meanHeroesLeft(lane),
                          meanEnemiesLeft(lane));
    }
    text += formatted("battles won: %d of %d (%.1f %%), lanes won on average %.2f\n", m_wins, m_battles, winRate(),
                      meanLanesWon());
    text += formatted("cut at the frame limit: %d\n", m_cuts);
    text += formatted("battle length in frames: mean %.1f (%.1f s), min %d, max %d\n", meanFrames(),
                      meanFrames() / kFramesPerSecond, m_minFrames, m_maxFrames);
    text += formatted("units left per battle: player %.2f, enemy %.2f\n", meanHeroesLeft(), meanEnemiesLeft());
    return text;
}
