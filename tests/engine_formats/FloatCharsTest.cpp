/*
 * Checks the engine's hand-written float scanner against std::from_chars. Both read the same text
 * through one helper, and the characters used, the error and the bits of the value must agree,
 * first for chosen edge cases and then for 20000 generated numbers. The last test sets
 * parseFloatChars beside the standard function on a few texts.
 */
#include "engine/formats/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

// The value is kept as bits because comparing floats would fail for equal NaNs and would take -0
// for 0.
struct Outcome {
    std::ptrdiff_t used = 0;
    std::errc error = std::errc();
    std::uint32_t bits = 0;
};

Outcome read(const std::string& text, bool byHand)
{
    float value = 12.5f;  // what an error must leave as it is
    const char* first = text.data();
    const auto [end, error] = byHand ? engine::scanFloatChars(first, first + text.size(), value)
                                     : std::from_chars(first, first + text.size(), value);
    return {end - first, error, std::bit_cast<std::uint32_t>(value)};
}

void expectSameAsStandard(const std::string& text)
{
    const Outcome standard = read(text, false);
    const Outcome byHand = read(text, true);
    EXPECT_EQ(byHand.used, standard.used) << '"' << text << '"';
    EXPECT_EQ(byHand.error, standard.error) << '"' << text << '"';
    EXPECT_EQ(byHand.bits, standard.bits) << '"' << text << "\" reads as " << std::bit_cast<float>(byHand.bits)
                                          << ", not " << std::bit_cast<float>(standard.bits);
}

// The stand-in for libraries without floating-point from_chars reads every text as the standard
// library does: the same end, the same error, the same bits.
TEST(FloatChars, ReadsAsTheStandardLibraryDoes)
{
    // Some texts stop early instead of failing: "2.5e+" is read as 2.5 with 3 characters used, and
    // "0x10" as 0 with 1. 16777217 is 2^24 + 1, which no float holds, so it tests rounding.
    const char* const texts[] = {
        "0", "-0", "1", "12.5", "-3.25", ".5", "5.", ".", "-", "-.", "", "abc", "+1", " 1", "0x10", "1e5", "1E-3",
        "2.5e", "2.5e+", "2.5e-x", "1e+38", "3.4028235e38", "3.5e38", "1e39", "-1e39", "1e-38", "1e-45", "1e-46",
        "1e-50", "0e-50", "0.000", "inf", "-INF", "infinity", "Infinity!", "infin", "nan", "NaN", "nan(1a_)",
        "nan(", "nan()", "100.25,200", "7}", "0.1", "0.30000001", "16777217", "1.00000006e0", "123456789012345678901234567890",
        "0.0000000000000000000000000000000000000000000014012984643", "{1,2}", "3.14159265358979323846",
    };
    for (const char* text : texts) {
        expectSameAsStandard(text);
    }
}

// The numbers the readers meet: positions, sizes and scales written with a few decimals, and any
// float printed in full.
TEST(FloatChars, ReadsRandomNumbersAsTheStandardLibraryDoes)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<double> scale(-5000.0, 5000.0);
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        const float any = std::bit_cast<float>(bits(random));
        // Odd passes print an arbitrary bit pattern, NaN and infinity included, with nine
        // significant digits, enough to tell a float from its neighbours. Even passes print three
        // decimals between -5000 and 5000.
        std::snprintf(text, sizeof text, i % 2 ? "%.9g" : "%.3f", i % 2 ? static_cast<double>(any) : scale(random));
        expectSameAsStandard(text);
    }
}

TEST(FloatChars, TheReadersWayIsTheStandardOneHere)
{
    // "x" is refused by both, so both floats keep their 0 and both ends stay at the start.
    for (const std::string text : {"1.25", "-7e-3", "x"}) {
        float parsed = 0.0f;
        float standard = 0.0f;
        const auto mine = engine::parseFloatChars(text.data(), text.data() + text.size(), parsed);
        const auto theirs = std::from_chars(text.data(), text.data() + text.size(), standard);
        EXPECT_EQ(mine.ptr, theirs.ptr);
        EXPECT_EQ(parsed, standard);
    }
}

} // namespace
