#include <array>
#include <iterator>
#include <utility>

#include "engine/FactorMath.h"
#include "engine/QavRandom.h"
#include "world/records/CityRecord.h"

namespace {

// The weekly stock and the sale factors take a category's goods two at a time.
static_assert(kGoodsPerCategory % 2 == 0);

// v - v x percent / 100 for a percent 0..100: the loss is at most v itself, so the result stays in range.
int32_t LosePercent(int32_t v, int32_t percent) {
    return v - static_cast<int32_t>(int64_t(v) * percent / 100);
}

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

// A stock's band is found from the stock in percent of its base stock, truncated: from 100 on a surplus
// band, the bands passed being those whose upper percent U gives a percent of at least U + 101; below 100
// a shortage band, passing those with a percent below 100 - U. Every percent of kTopPercent or more lies
// in the last surplus band and every one of 0 or less (a negative stock) in the last shortage band, so
// the percent is limited to 0..kTopPercent and the band read from a table.
constexpr int kTopPercent = kSurplusBands[std::size(kSurplusBands) - 2].upToPercent + 101;

// Per percent the percent drawn for the change and its direction: a surplus lowers the price, a shortage
// raises it. The spans are held in the table itself, so that a good's draw waits for one load.
struct PercentBand {
    DrawSpan percent;
    int32_t sign;
};
constexpr PercentBand BandOfPercent(int percent) {
    int passed = 0;
    if (percent >= 100) {
        for (size_t i = 0; i + 1 < std::size(kSurplusBands); ++i)
            passed += percent >= kSurplusBands[i].upToPercent + 101 ? 1 : 0;
        return {kSurplusBands[passed].percent, -1};
    }
    for (size_t i = 0; i + 1 < std::size(kShortageBands); ++i)
        passed += percent < 100 - kShortageBands[i].upToPercent ? 1 : 0;
    return {kShortageBands[passed].percent, 1};
}
template <size_t... Percents>
constexpr std::array<PercentBand, sizeof...(Percents)> BandsOfPercents(std::index_sequence<Percents...>) {
    return {{BandOfPercent(int(Percents))...}};
}
constexpr auto kBandOfPercent = BandsOfPercents(std::make_index_sequence<kTopPercent + 1>{});

// The stock in percent of its base stock (base >= 1), truncated and limited to 0..kTopPercent. The
// quotient is formed in double precision, which decides every band exactly: with stock and base below
// 2^31 the true quotient is an integer or at least 2^-31 away from one, while below kTopPercent its
// rounding error is under 2^-45.
int StockPercent(int32_t stock, int32_t base) {
    const double percent = double(stock) * 100.0 / double(base);
    return percent <= 0.0 ? 0 : (percent >= kTopPercent ? kTopPercent : static_cast<int>(percent));
}

// The weekly sale factors 85..95 %, each the percent over 100 in double precision rounded to single; a
// draw picks one of them.
constexpr float kSaleFactors[] = {
    float(85 / 100.0), float(86 / 100.0), float(87 / 100.0), float(88 / 100.0),
    float(89 / 100.0), float(90 / 100.0), float(91 / 100.0), float(92 / 100.0),
    float(93 / 100.0), float(94 / 100.0), float(95 / 100.0),
};
constexpr DrawSpan kSaleFactorSteps(0, std::size(kSaleFactors) - 1);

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
// Each good's steps are taken together, two goods at a time with their draws side by side: the event's
// losses draw nothing, so the order of the goods' steps does not change a result.
void CityRecord::UpdateMarket() {
    static constexpr DrawSpan kWeeklyLoss(8, 28);
    const int32_t* eventLosses = kEventLosses[event >= 0 && event <= kEventNone ? event : kEventNone];
    for (int c = 0; c < kGoodsCategories; ++c) {
        const int32_t eventLoss = eventLosses[c];
        const auto weekStock = [&](int g, int32_t loss) {
            int32_t s = ClampToI32(int64_t(stock[c][g]) + int64_t(baseStock[c][g]) * production[c][g] / 100);
            if (s == 0) s = 4;
            s = LosePercent(s, loss);
            stock[c][g] = eventLoss != 0 ? LosePercent(s, eventLoss) : s;
        };
        for (int g = 0; g < kGoodsPerCategory; g += 2) {
            const auto losses = GameRandom.RandomRanges(kWeeklyLoss, kWeeklyLoss);
            weekStock(g, losses.first);
            weekStock(g + 1, losses.second);
        }
    }
}

// Weekly prices, reckoned afresh from the reference price by the stock's distance from its base stock;
// then a new sale factor of 85 to 95 % for every good. A good without a base stock keeps its reference
// price.
void CityRecord::UpdatePrices() {
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            const int32_t base = baseStock[c][g];
            const int percent = base < 1 ? 100 : StockPercent(stock[c][g], base);
            const PercentBand& b = kBandOfPercent[percent];
            const int64_t change = b.sign * GameRandom.RandomRange(b.percent);
            price[c][g] = ClampToI32((100 + change) * referencePrice[c][g] / 100);
        }
    // Two goods' factors at a time, their draws side by side.
    for (auto& row : saleFactor)
        for (int g = 0; g < kGoodsPerCategory; g += 2) {
            const auto drawn = GameRandom.RandomRanges(kSaleFactorSteps, kSaleFactorSteps);
            row[g] = kSaleFactors[drawn.first];
            row[g + 1] = kSaleFactors[drawn.second];
        }
}
