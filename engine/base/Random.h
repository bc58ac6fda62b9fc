#pragma once

#include <cstdint>

namespace engine {

// The one process-wide random generator: the C library's 48-bit linear congruential generator.
// Every random draw of the game goes through here so that a seed makes a run repeatable.
namespace Random {

void seed(long value);
// From now on every `seed` call uses `value` instead of what it is given, so that a run started
// with a fixed seed stays repeatable even where the game seeds with the clock.
void forceSeed(long value);
// A fresh 31-bit non-negative integer.
long next31();
// A uniform number in [0, 1): next31() * 2^-31 in single precision, held at the largest float
// below 1 where that product rounds up to 1.
float uniform();
// An integer in [min, max] from a uniform r in [0, 1): r * (max - min + 1) + min in single
// precision, truncated toward zero, held at max where the top draws round that sum up to
// max + 1. Every other r gives exactly what the plain formula gives. A reversed range
// (max < min) is scaled as given.
int scaled(float r, int min, int max);
// An index in [0, n) from r: scaled(r, 0, n - 1).
int index(float r, int n);

// The largest 31-bit draw, whose r is the largest float below 1.
constexpr long kLargestDraw = 0x7fffffffL;

// For tests: every draw from now on is `value` (a 31-bit integer), until `releaseDraws`, so
// that a test can reach the largest draw at any caller.
void fixDraws(long value);
void releaseDraws();

// For tests: every draw is `value` while this lives.
class FixedDraws {
public:
    explicit FixedDraws(long value) { fixDraws(value); }
    ~FixedDraws() { releaseDraws(); }
    FixedDraws(const FixedDraws&) = delete;
    FixedDraws& operator=(const FixedDraws&) = delete;
};

} // namespace Random

} // namespace engine
