#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/data/Tables.h"
#include "Classes/formation/AutoFormation.h"
#include "support/ShippedDataFixture.h"

namespace {

// Records as the all-heroes list holds them: package id and roster count, in list order.
HeroDateArray listOf(const std::vector<int>& counts)
{
    HeroDateArray heroes;
    for (std::size_t id = 0; id < counts.size(); ++id) {
        HeroDate* hero = HeroDate::create();
        hero->setTableId(static_cast<int>(id));
        hero->setNums(counts[id]);
        heroes.emplace_back(hero);
    }
    return heroes;
}

// The slots lane by lane, "." for empty: "01.. 2... " and so on.
std::string picture(const formation::Slots& slots)
{
    std::string text;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        text += slots[slot] == formation::kEmpty ? '.' : static_cast<char>('0' + slots[slot]);
        if (slot % 4 == 3 && slot != slots.size() - 1) {
            text += ' ';
        }
    }
    return text;
}

} // namespace

TEST(AutoFormation, DealsColumnByColumnFromTheRear)
{
    const struct {
        const char* what;
        std::vector<int> counts;
        SlotLocks locks;
        const char* expected;
    } cases[] = {
        {"seven heroes, column 3 locked", {1, 1, 1, 1, 1, 1, 1}, SlotLocks::forLevel(1000),
         "05.. 16.. 2... 3... 4..."},
        {"one hero three times", {3}, SlotLocks::forLevel(1060), "0... 0... 0... .... ...."},
        {"counts used up in list order", {2, 0, 4}, SlotLocks::forLevel(1060), "02.. 0... 2... 2... 2..."},
        {"more heroes than open slots", std::vector<int>(1, 30), SlotLocks::forTask(1), "00.. 00.. 00.. 00.. 00.."},
        {"twenty-one heroes, every slot open", std::vector<int>(21, 1), SlotLocks::forTask(3), ""},
        {"no heroes", {}, SlotLocks::forLevel(1060), ".... .... .... .... ...."},
    };
    for (const auto& c : cases) {
        const formation::Slots slots = AutoFormation::deal(listOf(c.counts), c.locks);
        if (*c.expected != '\0') {
            EXPECT_EQ(picture(slots), c.expected) << c.what;
            continue;
        }
        // Too many for one digit each: slot (lane l, column c) takes the hero 5c + l.
        for (int slot = 0; slot < formation::kSlots; ++slot) {
            EXPECT_EQ(slots[static_cast<std::size_t>(slot)],
                      formation::columnOf(slot) * formation::kLanes + formation::laneOf(slot))
                << c.what << ", slot " << slot;
        }
    }
}

class AutoFormationRoster : public ShippedDataFixture {};

// The roster's own order decides: the strongest heroes of the all-heroes list go to the rear of
// every lane first.
TEST_F(AutoFormationRoster, DealsTheAllHeroesListOfTheRoster)
{
    execOnSave("UPDATE hero_package SET num = 1");
    Tables* tables = Tables::getTables();
    tables->addAHeroToPakcage(106, 5);  // package id 2, the strongest
    tables->addAHeroToPakcage(103, 3);  // package id 3
    HeroManager::destroyInstance();
    const HeroDateArray& all = HeroManager::shareManager()->getArrayAllHeroes();
    ASSERT_EQ(all.size(), 4u);
    ASSERT_EQ(all[0]->getTableId(), 2);
    ASSERT_EQ(all[1]->getTableId(), 3);

    const formation::Slots slots = AutoFormation::deal(all, SlotLocks::forLevel(1000));
    std::vector<int> rearColumn;
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        rearColumn.push_back(slots[static_cast<std::size_t>(formation::slotAt(lane, 0))]);
    }
    std::vector<int> expected;
    for (std::size_t i = 0; i < all.size(); ++i) {
        expected.push_back(all[i]->getTableId());
    }
    expected.push_back(formation::kEmpty);
    EXPECT_EQ(rearColumn, expected);
}
