#pragma once

#include <string>

namespace bench {

// A figure a benchmark must keep to: at most `limit` (a time) or at least `limit` (a speed).
struct Goal {
    enum class Bound { AtMost, AtLeast };

    double limit;
    Bound bound;
    const char* unit;

    bool metBy(double figure) const { return bound == Bound::AtMost ? figure <= limit : figure >= limit; }
    // "<= 2.50 ms", ">= 2000 x".
    std::string describe() const;
};

// What a benchmark prints for a figure against its goal: "met", or "not met" when it is not.
const char* verdict(bool met);

} // namespace bench
