#pragma once

#include <array>
#include <string>
#include <vector>

#include "BattleSimulator.h"

// The figures of a run of battles: wins overall and per lane, battle lengths and survivors.
class BattleTally {
public:
    explicit BattleTally(const std::vector<BattleOutcome>& outcomes);

    int battles() const { return m_battles; }
    int wins() const { return m_wins; }
    int cuts() const { return m_cuts; }
    double winRate() const;                 // percent
    double laneWinRate(int lane) const;     // percent
    double meanLanesWon() const;
    // Over the battles that ended; 0 when none did.
    double meanFrames() const;
    int minFrames() const { return m_minFrames; }
    int maxFrames() const { return m_maxFrames; }
    double meanHeroesLeft(int lane) const;
    double meanEnemiesLeft(int lane) const;
    double meanHeroesLeft() const;
    double meanEnemiesLeft() const;

    // The table of one run, as zorvanel-sim prints it.
    std::string report() const;

private:
    double perBattle(double total) const;

    int m_battles = 0;
    int m_wins = 0;
    int m_cuts = 0;
    int m_lanesWon = 0;
    int m_minFrames = 0;
    int m_maxFrames = 0;
    long long m_endedFrames = 0;
    std::array<int, BattleOutcome::kLanes> m_laneWins{};
    std::array<long long, BattleOutcome::kLanes> m_heroesLeft{};
    std::array<long long, BattleOutcome::kLanes> m_enemiesLeft{};
};
