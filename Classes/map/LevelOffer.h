#pragma once

#include "Classes/data/LevelInfo.h"
#include "Classes/data/CampaignDifficulty.h"

class GameConst;
class TalentManager;

// What a city's level pop-up offers and what its battle costs, after the talents: the numbers the
// pop-up shows, the battle cache the board and the battle read, and the tax the city info shows.
// Products are single precision and truncate toward zero, as every statistic of the game does.
struct LevelOffer {
    static constexpr int kMaxStars = 8;

    int awardExp = 0;
    int awardCoin = 0;
    int awardDiamond = 0;
    int costCoin = 0;
    int costDays = 0;
    int shownTax = 0;  // the city info's figure; the half-yearly collection pays the raw tax

    // The difficulty's share of the awards is taken before the talents' factors.
    static LevelOffer fromLevel(const LEVEL_DATE& level, const TalentManager& talents,
                                const DifficultyRule& difficulty = DifficultyRule{});

    // Clears the player state's battle cache and fills it with this offer.
    void writeBattleCache(GameConst& state) const;

    // The start of a level battle from the pop-up: refused when the player has fewer coins than
    // the cached cost (exactly as many start it); otherwise the player state names the battle.
    // Nothing is paid here: the battle pays when it ends.
    static bool startLevelBattle(GameConst& state, int levelId);

    // Whether the star at `index` (0 to 7) is filled for a city of that difficulty.
    static bool isStarFilled(int index, int difficulty) { return index < difficulty; }
};
