#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/Random.h"

namespace {

// Seeds whose first 31-bit draw is 2^31 - 1, the largest there is; times 2^-31 in single
// precision that draw rounds to 1.0 unless it is held below.
constexpr long kSeedsOfTheLargestDraw[] = {2259780714L, 3799816143L};

TEST(RandomTest, TheLargestDrawStaysBelowOne)
{
    for (long seed : kSeedsOfTheLargestDraw) {
        engine::Random::seed(seed);
        EXPECT_EQ(engine::Random::next31(), 2147483647L) << seed;
        engine::Random::seed(seed);
        const float r = engine::Random::uniform();
        EXPECT_LT(r, 1.0f) << seed;
        EXPECT_EQ(r, std::nextafter(1.0f, 0.0f)) << seed;
    }
}

TEST(RandomTest, OrdinaryDrawsAreTheDrawTimesTwoToTheMinus31)
{
    engine::Random::seed(1234);
    const long draws[] = {engine::Random::next31(), engine::Random::next31(), engine::Random::next31()};
    engine::Random::seed(1234);
    for (long draw : draws) {
        EXPECT_EQ(engine::Random::uniform(), static_cast<float>(draw) * (1.0f / 2147483648.0f));
    }
}

// The ranges the game scales r into: attack rolls, army sizes and levels, knock-backs, offers.
const struct {
    int min;
    int max;
} kRanges[] = {{0, 1}, {0, 2}, {0, 4}, {5, 9}, {0, 9}, {0, 98}, {0, 99}, {0, 164}, {1, 3}, {2, 6},
               {10, 12}, {12, 25}, {40, 63}, {87, 131}, {250, 399}, {1000, 1999}};

float largestR()
{
    return std::nextafter(1.0f, 0.0f);
}

// What a draw gave before it was held inside its range.
int plainScaled(float r, int min, int max)
{
    return static_cast<int>(r * static_cast<float>(max - min + 1) + static_cast<float>(min));
}

TEST(RandomTest, TheLargestRGivesTheTopOfEveryRange)
{
    for (const auto& range : kRanges) {
        EXPECT_EQ(engine::Random::scaled(largestR(), range.min, range.max), range.max) << range.min << ".." << range.max;
        EXPECT_EQ(engine::Random::scaled(0.0f, range.min, range.max), range.min) << range.min << ".." << range.max;
    }
    // The sum rounds up past the top there: why the result is held.
    EXPECT_EQ(plainScaled(largestR(), 10, 12), 13);
    EXPECT_EQ(plainScaled(largestR(), 5, 9), 10);
    EXPECT_EQ(engine::Random::index(largestR(), 165), 164);
    EXPECT_EQ(engine::Random::index(largestR(), 1), 0);
}

TEST(RandomTest, EveryRInsideTheRangeGivesThePlainFormulaBitForBit)
{
    for (const auto& range : kRanges) {
        // The 4096 floats just below 1 and a spread of draws over the rest.
        float r = largestR();
        for (int step = 0; step < 4096; ++step, r = std::nextafter(r, 0.0f)) {
            const int plain = plainScaled(r, range.min, range.max);
            const int held = engine::Random::scaled(r, range.min, range.max);
            ASSERT_LE(held, range.max);
            ASSERT_TRUE(plain > range.max || plain == held) << r << " in " << range.min << ".." << range.max;
        }
        for (long draw = 0; draw < 2147483648L; draw += 9973L * 1031L) {
            const float spread = static_cast<float>(draw) * (1.0f / 2147483648.0f);
            ASSERT_EQ(engine::Random::scaled(spread, range.min, range.max), plainScaled(spread, range.min, range.max));
        }
    }
}

TEST(RandomTest, AReversedRangeIsScaledAsGiven)
{
    EXPECT_EQ(engine::Random::scaled(0.5f, 10, 6), plainScaled(0.5f, 10, 6));
    EXPECT_EQ(engine::Random::scaled(0.0f, 3, 2), 3);
}

TEST(RandomTest, FixedDrawsHoldEveryDrawUntilReleased)
{
    engine::Random::seed(1234);
    const long first = engine::Random::next31();
    engine::Random::seed(1234);
    {
        const engine::Random::FixedDraws largest(engine::Random::kLargestDraw);
        EXPECT_EQ(engine::Random::next31(), engine::Random::kLargestDraw);
        EXPECT_EQ(engine::Random::uniform(), largestR());
    }
    EXPECT_EQ(engine::Random::next31(), first) << "the generator itself was not drawn from";
}

} // namespace
