/*
 * Checks which slots a battle locks and how heroes are dealt into the open ones. Locks come from
 * cityLocks or taskLocks, and deal fills a 20-slot formation from a hero list built by listOf.
 * picture turns the result into text, so that an expected formation can be read lane by lane.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormationDealer.h"

namespace {

// Records as the all-heroes list holds them: package id and roster count, in list order.
HeroDateArray listOf(const std::vector<int>& counts)
{
    HeroDateArray heroes;
    // The position in `counts` becomes the package id.
    for (std::size_t id = 0; id < counts.size(); ++id) {
        HeroDate* hero = HeroDate::create();
        hero->setTableId(static_cast<int>(id));
        hero->setNums(counts[id]);
        heroes.emplace_back(hero);
    }
    return heroes;
}

// The slots lane by lane, "." for empty: "01.. 2... " and so on.
std::string picture(const FormationDealer::Slots& slots)
{
    std::string text;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // Ids are shown as one digit, so a case may use at most ten heroes.
        text += slots[slot] == -1 ? '.' : static_cast<char>('0' + slots[slot]);
        if (slot % 4 == 3 && slot != slots.size() - 1) {
            text += ' ';
        }
    }
    return text;
}

// One deal: roster counts by package id, the locks in force and the picture that should result.
struct DealCase {
    const char* what;
    std::vector<int> counts;
    FormationDealer::Locks locks;
    const char* expected;
};

} // namespace

TEST(FormationDealer, LocksFollowTheBattle)
{
    const struct {
        FormationDealer::Locks locks;
        int open;
    } cases[] = {
        {FormationDealer::cityLocks(1000), 15}, {FormationDealer::cityLocks(1050), 15},
        {FormationDealer::cityLocks(1060), 20}, {FormationDealer::taskLocks(1), 10},
        {FormationDealer::taskLocks(2), 15},    {FormationDealer::taskLocks(3), 20},
    };
    for (const auto& c : cases) {
        int open = 0;
        for (bool locked : c.locks) {
            open += locked ? 0 : 1;
        }
        EXPECT_EQ(open, c.open);
    }
    FormationDealer::Slots full;
    full.fill(1);
    EXPECT_EQ(picture(FormationDealer::withoutLocked(full, FormationDealer::cityLocks(1050))),
              "111. 111. 111. 111. 111.");
    EXPECT_EQ(picture(FormationDealer::withoutLocked(full, FormationDealer::taskLocks(1))),
              "11.. 11.. 11.. 11.. 11..");
}

TEST(FormationDealer, DealsColumnByColumnFromTheRear)
{
    // Column 0 is filled through all lanes before column 1 starts. Counts {2, 0, 4} deal 0, 0, 2,
    // 2, 2 down the first column and the last 2 into lane 0, giving "02.. 0... 2... 2... 2...".
    // Thirty copies for ten open slots leave twenty undealt.
    const DealCase cases[] = {
        {"seven heroes, column 3 locked", {1, 1, 1, 1, 1, 1, 1}, FormationDealer::cityLocks(1000),
         "05.. 16.. 2... 3... 4..."},
        {"one hero three times", {3}, FormationDealer::cityLocks(1060), "0... 0... 0... .... ...."},
        {"counts used up in list order", {2, 0, 4}, FormationDealer::cityLocks(1060), "02.. 0... 2... 2... 2..."},
        {"more heroes than open slots", std::vector<int>(1, 30), FormationDealer::taskLocks(1),
         "00.. 00.. 00.. 00.. 00.."},
        {"no heroes", {}, FormationDealer::cityLocks(1060), ".... .... .... .... ...."},
    };
    for (const DealCase& c : cases) {
        EXPECT_EQ(picture(FormationDealer::deal(listOf(c.counts), c.locks)), c.expected) << c.what;
    }
}
