#include <iterator>

#include "engine/QavRandom.h"
#include "world/CityRecord.h"
#include "engine/FactorMath.h"

namespace {

// v - v x percent / 100, in 64 bits.
int32_t LosePercent(int32_t v, int32_t percent) { return ClampToI32(int64_t(v) - int64_t(v) * percent / 100); }

// Extra percent lost by each category's goods under each town event (after the weekly draw).
constexpr int32_t kEventLosses[6][kGoodsCategories] = {
    {0, 10, 0, 0, 0, 0},   // event 0
    {4, 4, 4, 4, 4, 4},    // event 1
    {6, 6, 6, 10, 6, 6},   // event 2
    {4, 4, 15, 8, 4, 4},   // event 3, war
    {15, 15, 8, 8, 8, 8},  // event 4
    {0, 0, 0, 0, 0, 0},    // event 5, none
};

struct Band {
    int32_t upToPercent;  // the band covers distances up to this percent
    DrawSpan percent;     // percent drawn
};

// A stock within 2 % of its base stock keeps the reference price (a draw of 0..0 keeps one draw per good).
constexpr Band kSurplusBands[] = {
    {1, {0, 0}},   {5, {1, 2}},   {12, {3, 4}},   {20, {5, 6}},   {30, {7, 9}},   {40, {10, 12}},
    {50, {13, 15}}, {60, {16, 18}}, {70, {19, 21}}, {80, {22, 24}}, {90, {25, 27}}, {INT32_MAX, {28, 33}},
};
constexpr Band kShortageBands[] = {
    {1, {0, 0}}, {5, {1, 3}}, {12, {4, 6}}, {20, {7, 9}}, {INT32_MAX, {10, 13}},
};

// The band of a stock s at or above its base stock (base >= 1), whose distance is s x 100 / base - 100:
// the distance exceeds a band's upper percent U exactly when s x 100 >= (U + 101) x base, so the bands
// passed are counted without dividing and without a branch per band.
const Band& SurplusBand(int64_t s, int64_t base) {
    int band = 0;
    for (size_t i = 0; i + 1 < std::size(kSurplusBands); ++i)
        band += s * 100 >= (kSurplusBands[i].upToPercent + 101) * base ? 1 : 0;
    return kSurplusBands[band];
}

// The band of a stock s below its base stock (base >= 1), whose distance is 100 - s x 100 / base
// (truncated): it exceeds U exactly when s x 100 < (100 - U) x base, a negative stock exceeding them all.
const Band& ShortageBand(int64_t s, int64_t base) {
    int band = 0;
    for (size_t i = 0; i + 1 < std::size(kShortageBands); ++i)
        band += s * 100 < (100 - kShortageBands[i].upToPercent) * base ? 1 : 0;
    return kShortageBands[band];
}

// The weekly sale factors 85..95 %, each the percent over 100 in double precision rounded to single.
constexpr int32_t kLowestSaleFactor = 85;
constexpr DrawSpan kSaleFactorPercents(kLowestSaleFactor, kLowestSaleFactor + 10);
constexpr float kSaleFactors[] = {
    float(85 / 100.0), float(86 / 100.0), float(87 / 100.0), float(88 / 100.0),
    float(89 / 100.0), float(90 / 100.0), float(91 / 100.0), float(92 / 100.0),
    float(93 / 100.0), float(94 / 100.0), float(95 / 100.0),
};

}  // namespace

bool CityRecord::SetMarketStock(int32_t category, int32_t good, int32_t amount) {
    if (!IsGoodsIndex(category, good)) return false;
    stock[category][good] = amount;
    if (baseStock[category][good] == 0) baseStock[category][good] = amount;
    return true;
}

bool CityRecord::SetBasePrice(int32_t category, int32_t good, int32_t amount) {
    if (!IsGoodsIndex(category, good)) return false;
    price[category][good] = amount;
    if (referencePrice[category][good] == 0) referencePrice[category][good] = amount;
    return true;
}

bool CityRecord::SetProduction(int32_t category, int32_t good, int32_t productionPercent, int32_t consumptionValue) {
    if (!IsGoodsIndex(category, good)) return false;
    if (productionPercent > 0) production[category][good] = productionPercent;
    if (consumptionValue >= 1) consumption[category][good] = consumptionValue;
    return true;
}

// Weekly stock: production from the base stock, a random loss of 8 to 28 %, then the town event's losses.
bool CityRecord::UpdateMarket() {
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            int32_t& s = stock[c][g];
            s = ClampToI32(int64_t(s) + int64_t(baseStock[c][g]) * production[c][g] / 100);
            if (s == 0) s = 4;
            s = LosePercent(s, GameRandom.RandomRange(8, 28));
        }
    if (event >= 0 && event <= kEventNone)
        for (int c = 0; c < kGoodsCategories; ++c)
            if (kEventLosses[event][c] != 0)
                for (int g = 0; g < kGoodsPerCategory; ++g) stock[c][g] = LosePercent(stock[c][g], kEventLosses[event][c]);
    return true;
}

// Weekly prices, reckoned afresh from the reference price by the stock's distance from its base stock;
// then a new sale factor of 85 to 95 % for every good. A good without a base stock keeps its reference
// price.
bool CityRecord::UpdatePrices() {
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            const int64_t s = stock[c][g], base = baseStock[c][g], ref = referencePrice[c][g];
            if (base < 1 || s >= base) {
                const Band& b = base < 1 ? kSurplusBands[0] : SurplusBand(s, base);
                price[c][g] = ClampToI32((100 - GameRandom.RandomRange(b.percent)) * ref / 100);
            } else {
                const Band& b = ShortageBand(s, base);
                price[c][g] = ClampToI32((100 + GameRandom.RandomRange(b.percent)) * ref / 100);
            }
        }
    for (auto& row : saleFactor)
        for (float& f : row) f = kSaleFactors[GameRandom.RandomRange(kSaleFactorPercents) - kLowestSaleFactor];
    return true;
}
