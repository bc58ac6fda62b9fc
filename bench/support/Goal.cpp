/*
 * Words a goal and its outcome for printing; limits below 10 get two decimals, larger ones none.
 */
#include "Goal.h"

#include <cstdio>

namespace bench {

std::string Goal::describe() const
{
    char text[48];
    std::snprintf(text, sizeof text, "%s %.*f %s", bound == Bound::AtMost ? "<=" : ">=", limit < 10 ? 2 : 0, limit,
                  unit);
    return text;
}

const char* verdict(bool met)
{
    return met ? "met" : "not met";
}

} // namespace bench
