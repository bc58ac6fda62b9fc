/*
 * Prices one recruitment offer in coins or in diamonds, with quality 4 as the border: on the wrong
 * side of it a function returns 0, so a caller can ask both.
 */
#include "Classes/map/EmployPrice.h"

#include "Classes/data/DBHelper.h"

namespace {
constexpr int kFirstDiamondQuality = 4;
}

float EmployPrice::priceCoe(int quality)
{
    static const float kCoe[] = {1.0f, 1.5f, 3.2f, 5.0f, 8.0f};
    return quality >= 1 && quality <= 5 ? kCoe[quality - 1] : 0.0f;
}

int EmployPrice::coinPrice(const EMPLOY_DETAIL_INFO& detail, bool cheaperRecruits)
{
    if (detail.quality >= kFirstDiamondQuality) {
        return 0;
    }
    const float raw = static_cast<float>(detail.price) * priceCoe(detail.quality) * detail.price_1_coe;
    // A price of 105 at quality 2 with coefficient 1 is 157.5, cut to 150; the talent makes it
    // 120.
    const int tens = static_cast<int>(raw) / 10 * 10;
    return cheaperRecruits ? static_cast<int>(tens * 0.8) : tens;
}

int EmployPrice::diamondPrice(const EMPLOY_DETAIL_INFO& detail, int playerLevel)
{
    if (detail.quality < kFirstDiamondQuality) {
        return 0;
    }
    const float price = static_cast<float>(detail.price);
    const float sum = price * priceCoe(detail.quality) * detail.price_2_coe +
                      price * static_cast<float>(playerLevel) * detail.price_level_coe;
    // Truncates twice: a sum of 1000 gives 14, then 9.8 becomes 9.
    return static_cast<int>(0.7 * static_cast<int>(sum / 70.0f));
}
