#pragma once

#include <optional>

class GameConst;

// What a decided battle costs and pays, from the battle cache the map filled: the days and coins
// of the battle always, and on a victory the awards (coins scaled by the lanes won), the city
// occupied and its next cities opened, a hero unlocked, or the task booked. Settled once: the
// battle scene calls it on the way into its final status, and any later call changes nothing.
// Stored whole: a kill at any of its writes leaves the battle settled once or not at all.
class BattleSettlement {
public:
    // The coins paid after the scaling, for the result panel.
    struct Result {
        bool won = false;
        int lanesWon = 0;
        int lanesLost = 0;
        int coins = 0;
        int diamonds = 0;
    };

    explicit BattleSettlement(GameConst& state) : m_state(state) {}

    // With five lanes, three won is a victory. Returns the first settlement on every call.
    const Result& settle(int lanesWon, int lanesLost);
    bool isSettled() const { return m_result.has_value(); }

    // By the lanes won (not by the lights lit, which come one a frame): 3 → 0.9, 4 → 1.0,
    // 5 → 1.1, otherwise 1.0.
    static float coinFactor(int lanesWon);

private:
    void payAwards(Result& result);
    void awardFromLevel(int levelId);
    void awardFromTask();
    void unlockHero(int heroId);
    void refreshAfterUnlock();
    void payCosts();
    void trackDefeat();
    void trackVictory(int lanesWon, int levelBefore);

    GameConst& m_state;
    std::optional<Result> m_result;
    bool m_bHeroUnlocked = false;
};
