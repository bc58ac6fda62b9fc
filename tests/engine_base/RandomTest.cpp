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

} // namespace
