#include "engine/base/Random.h"

#include <cstdlib>

namespace engine::Random {

namespace {
bool g_forced = false;
long g_forcedValue = 0;
bool g_fixed = false;
long g_fixedValue = 0;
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
    return g_fixed ? g_fixedValue : lrand48();
}

float uniform()
{
    // The draws nearest 2^31 round up to 1.0 in single precision; every caller indexes or scales
    // by r on the promise that it stays below 1.
    constexpr float kLargestBelowOne = 0x1.fffffep-1f;
    const float r = static_cast<float>(next31()) * (1.0f / 2147483648.0f);
    return r < 1.0f ? r : kLargestBelowOne;
}

int scaled(float r, int min, int max)
{
    const int value = static_cast<int>(r * static_cast<float>(max - min + 1) + static_cast<float>(min));
    return min <= max && value > max ? max : value;
}

int index(float r, int n)
{
    return scaled(r, 0, n - 1);
}

void fixDraws(long value)
{
    g_fixed = true;
    g_fixedValue = value;
}

void releaseDraws()
{
    g_fixed = false;
}

} // namespace engine::Random
