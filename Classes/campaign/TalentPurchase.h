#pragma once

struct TABLE_TALENT_CITY;

// Buying a talent, apart from the panel that shows the talents: its price in coins (or in
// diamonds when it has no coin price), the talent unlocked and the next of its chain made
// available, and for the Prometheus talent the god's first tasks, all stored as one step.
class TalentPurchase {
public:
    static constexpr int kAvailable = 1;
    static constexpr int kPrometheus = 6;

    enum class Outcome { BOUGHT, NO_COINS, NO_DIAMONDS, NOT_STORED };

    // When not BOUGHT, nothing changed, in memory or on disk.
    static Outcome buy(int index, const TABLE_TALENT_CITY& talent);
    static bool isPaidInDiamonds(const TABLE_TALENT_CITY& talent);

private:
    static void openTalent(int index, int next);
};
