#pragma once

#include <chrono>
#include <vector>

// How every benchmark here turns clock readings into the figures it prints.
namespace bench {

// What one frame may take at 60 frames per second.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// The median of the samples: the middle one for an odd count, the mean of the two middle ones for
// an even count; 0 when there are none.
double median(std::vector<double> values);
double millisecondsSince(std::chrono::steady_clock::time_point start);

} // namespace bench
