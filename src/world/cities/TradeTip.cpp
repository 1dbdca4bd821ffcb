/*
 * Picks the goods for a trade tip by comparing base prices in two cities, and draws whether a
 * house hears a tip and about which city. The drawing function changes no city or house; its early
 * exits return the default tip, whose found flag is false.
 */
#include "world/cities/TradeTip.h"

#include <cstdlib>
#include <vector>

#include "engine/QavRandom.h"
#include "world/records/PlayerRecord.h"

namespace {

// The nearest good is named only within this distance of the prices.
constexpr int32_t kNearestPriceSpan = 6;

}  // namespace

TipGoods ChooseTipGoods(const CityRecord& here, const CityRecord& other) {
    TipGoods goods;
    int64_t largest = 0;
    int64_t smallest = kNearestPriceSpan;
    bool nearestFound = false;
    for (int32_t c = 0; c < kGoodsCategories; ++c) {
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) {
            // Taken in 64 bits so that neither the subtraction nor the absolute value can
            // overflow. Differences of 5, -2 and 0 make the first good the dearer one and the
            // third the nearest.
            const int64_t difference = int64_t(other.GetBasePrice(c, g)) - here.GetBasePrice(c, g);
            if (difference >= largest) {
                largest = difference;
                goods.dearer = {c, g};
            }
            const int64_t distance = std::llabs(difference);
            if (distance <= smallest) {
                smallest = distance;
                goods.nearest = {c, g};
                nearestFound = true;
            }
        }
    }
    if (!nearestFound) goods.nearest = goods.dearer;
    return goods;
}

TradeTip DrawTradeTip(uint8_t house, int32_t city) {
    TradeTip tip;
    if (house >= HOUSE_COUNT || city < 0 || city >= kCitySlots) return tip;
    if (!GameRandom.Chance(kTradeTipChance)) return tip;
    std::vector<int32_t> known;
    for (int32_t c = 0; c < kCitySlots; ++c)
        if (c != city && Cities[c].IsKnown(house)) known.push_back(c);
    if (known.empty()) return tip;
    tip.found = true;
    // The empty list was turned away above, so the upper bound is at least 0.
    tip.otherCity = known[size_t(GameRandom.RandomRange(0, int32_t(known.size()) - 1))];
    tip.goods = ChooseTipGoods(Cities[city], Cities[tip.otherCity]);
    return tip;
}
