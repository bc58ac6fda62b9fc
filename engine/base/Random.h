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

} // namespace Random

} // namespace engine
