#include "Classes/battle/HeroFormula.h"

#include <climits>
#include <cmath>

namespace {

// Truncation toward zero, held at the ends of the int range (and 0 for NaN): a value read from a
// damaged row or settings file must not make the conversion undefined.
int truncated(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return INT_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace

float HeroFormula::qualityCoefficient(int quality)
{
    static constexpr float kCoefficients[] = {1.0f, 1.2f, 1.55f, 2.18f, 3.27f};
    return quality >= 1 && quality <= 5 ? kCoefficients[quality - 1] : 1.0f;
}

int HeroFormula::qualityBonus(int quality)
{
    static constexpr int kBonus[] = {0, 2, 5, 11, 22};
    return quality >= 1 && quality <= 5 ? kBonus[quality - 1] : 0;
}

int HeroFormula::grownByLevel(int base, float coe, int quality, int level, int farClose)
{
    const float q = qualityCoefficient(quality);
    if (level == 1) {
        return truncated(static_cast<float>(base) * q);
    }
    const long long step = farClose == 1 ? 1 : (farClose == 0 ? 2 : 0);
    const long long t = static_cast<long long>(level) * (level + 1) / 2 - 1;
    const int raw = truncated(static_cast<float>(base + (level - 1) * step) + coe * static_cast<float>(t));
    return truncated(static_cast<float>(raw) * q);
}

int HeroFormula::battleValue(int level, int quality)
{
    return level + qualityBonus(quality) + 9;
}
