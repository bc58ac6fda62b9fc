#pragma once

#include <map>

// The campaign's roads as the game opens them: a won city opens its two next cities. The depth of
// a city is the number of cities that must be won before it opens; the cities open in a fresh
// save (state 1 or 2) have depth 0.
class RoadNetwork {
public:
    // Read through the game's database layer from the install in use.
    static std::map<int, int> depths();
};
