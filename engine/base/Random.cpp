#include "engine/base/Random.h"

#include <cstdlib>

namespace engine::Random {

namespace {
bool g_forced = false;
long g_forcedValue = 0;
} // namespace

void seed(long value)
{
    srand48(g_forced ? g_forcedValue : value);
}

void forceSeed(long value)
{
    g_forced = true;
    g_forcedValue = value;
    srand48(value);
}

long next31()
{
    return lrand48();
}

float uniform()
{
    return static_cast<float>(next31()) * (1.0f / 2147483648.0f);
}

} // namespace engine::Random
