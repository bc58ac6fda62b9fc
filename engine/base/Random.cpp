#include "engine/base/Random.h"

#include <cstdlib>

namespace engine::Random {

void seed(long value)
{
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
