#include <algorithm>

#include "engine/FactorMath.h"
#include "engine/QavRandom.h"
#include "world/RuleConstants.h"
#include "world/WeeklySimulation.h"
#include "world/records/CityRecord.h"

namespace {

constexpr int32_t kMinTradeStock = 10;
// A try draws goods (a category, then a good) until one qualifies; only the first 36 pairs count, though
// up to 38 are drawn.
constexpr int kPairsCounted = 36;
constexpr int kPairsMade = 38;

// The share of a good a city sends, in percent, by the partner's tax rate: low taxes draw more goods. A
// rate below none of the limits (or not a number) draws the last span.
const DrawSpan& ShareSpan(float partnerTaxRate) {
    static constexpr DrawSpan kShares[] = {{30, 55}, {18, 30}, {10, 18}, {3, 10}, {1, 3}};
    constexpr float kRateBelow[] = {3.5f, 6.0f, 10.0f, 20.0f};
    int band = 0;
    for (float limit : kRateBelow) band += !(partnerTaxRate < limit) ? 1 : 0;
    return kShares[band];
}

int32_t DrawPartner(int32_t city) {
    for (;;) {
        const int32_t p = GameRandom.RandomRange(0, kCitySlots - 1);
        if (p != city && Cities[p].exists != 0) return p;
    }
}

// A good's bit in a set of goods: category x 8 + good.
constexpr int kBitsPerCategory = 8;
constexpr int GoodBit(int category, int good) { return category * kBitsPerCategory + good; }

// The goods the city may still send this week: those not yet traded whose stock is at least 10. During the
// city's tries its own stock changes only in the goods it sends, so the set is taken once and loses each
// good as it is traded.
uint64_t TradeableGoods(const CityRecord& city) {
    uint64_t goods = 0;
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g)
            goods |= uint64_t(city.stock[c][g] >= kMinTradeStock) << GoodBit(c, g);
    return goods;
}

// Draws goods until a tradeable one comes up: its bit, or -1 when none of the counted pairs found one.
int DrawTradeGood(uint64_t tradeable) {
    static constexpr DrawSpan kCategories(0, kGoodsCategories - 1), kGoods(0, kGoodsPerCategory - 1);
    for (int pairsLeft = kPairsMade; pairsLeft > 0; --pairsLeft) {
        const auto drawn = GameRandom.RandomRanges(kCategories, kGoods);
        const int bit = GoodBit(drawn.first, drawn.second);
        if ((tradeable >> bit) & 1) return pairsLeft > kPairsMade - kPairsCounted ? bit : -1;
    }
    return -1;
}

void AddTurnover(int32_t& turnover, int32_t amount, int32_t unitPrice) {
    turnover = ClampToI32(int64_t(turnover) + int64_t(amount) * unitPrice);
}

}  // namespace

void SimulateTownTrade() {
    int32_t slotsInUse = 0;
    for (const CityRecord& city : Cities) slotsInUse += city.exists != 0 ? 1 : 0;
    if (slotsInUse < 2) return;

    for (int32_t c = 0; c < kCitySlots; ++c) {
        CityRecord& city = Cities[c];
        if (city.exists != 1) continue;
        CityRecord& partner = Cities[DrawPartner(c)];
        const DrawSpan& shares = ShareSpan(partner.taxRate);
        uint64_t tradeable = TradeableGoods(city);
        // The turnovers are summed here and stored after the tries: a store through a stock could be one
        // into either record, as far as the compiler knows.
        int32_t turnover = city.turnover, partnerTurnover = partner.turnover;
        for (int32_t t = 0; t < RuleConstants.TownTradeTries; ++t) {
            const int bit = DrawTradeGood(tradeable);
            if (bit < 0) continue;
            tradeable &= ~(uint64_t(1) << bit);
            const int cat = bit / kBitsPerCategory, good = bit % kBitsPerCategory;
            const int32_t share = GameRandom.RandomRange(shares);
            // The stock is at least 10 and the share at most 55 %: the amount lies between 0 and the stock.
            int32_t& stock = city.stock[cat][good];
            const int32_t amount = static_cast<int32_t>(uint64_t(share) * uint32_t(stock) / 100);
            stock -= amount;
            AddTurnover(turnover, amount, city.price[cat][good]);
            int32_t& partnerStock = partner.stock[cat][good];
            partnerStock = static_cast<int32_t>(std::min<int64_t>(int64_t(partnerStock) + amount, INT32_MAX));
            AddTurnover(partnerTurnover, amount, partner.GetPrice(cat, good));
        }
        city.turnover = turnover;
        partner.turnover = partnerTurnover;
    }
}
