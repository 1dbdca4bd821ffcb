#include "engine/QavRandom.h"
#include "world/CityRecord.h"
#include "engine/FactorMath.h"
#include "world/RuleConstants.h"
#include "world/WeeklySimulation.h"

namespace {

constexpr int32_t kMinTradeStock = 10;
// A try draws goods until one qualifies; only the first 36 draws count, though up to 38 are drawn.
constexpr int kDrawsCounted = 36;
constexpr int kDrawsMade = 38;

// The share of a good a city sends, in percent, by the partner's tax rate: low taxes draw more goods.
int32_t DrawShare(float partnerTaxRate) {
    if (partnerTaxRate < 3.5f) return GameRandom.RandomRange(30, 55);
    if (partnerTaxRate < 6.0f) return GameRandom.RandomRange(18, 30);
    if (partnerTaxRate < 10.0f) return GameRandom.RandomRange(10, 18);
    if (partnerTaxRate < 20.0f) return GameRandom.RandomRange(3, 10);
    return GameRandom.RandomRange(1, 3);
}

int32_t DrawPartner(int32_t city) {
    for (;;) {
        const int32_t p = GameRandom.RandomRange(0, kCitySlots - 1);
        if (p != city && Cities[p].exists != 0) return p;
    }
}

// The goods the city may still send this week, bit category x 6 + good: those not yet traded whose stock
// is at least 10. During the city's tries its own stock changes only in the goods it sends, so the set is
// taken once and loses each good as it is traded.
uint64_t TradeableGoods(const CityRecord& city) {
    uint64_t goods = 0;
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g)
            if (city.stock[c][g] >= kMinTradeStock) goods |= uint64_t(1) << (c * kGoodsPerCategory + g);
    return goods;
}

// Draws goods until a tradeable one comes up; false when none of the counted draws found one.
bool DrawTradeGood(uint64_t tradeable, int32_t& c, int32_t& g) {
    for (int draw = 1; draw <= kDrawsMade; ++draw) {
        c = GameRandom.RandomRange(0, kGoodsCategories - 1);
        g = GameRandom.RandomRange(0, kGoodsPerCategory - 1);
        if ((tradeable >> (c * kGoodsPerCategory + g)) & 1) return draw <= kDrawsCounted;
    }
    return false;
}

void AddTurnover(CityRecord& city, int32_t amount, int32_t unitPrice) {
    city.turnover = ClampToI32(int64_t(city.turnover) + int64_t(amount) * unitPrice);
}

}  // namespace

bool SimulateTownTrade() {
    int32_t slotsInUse = 0;
    for (const CityRecord& city : Cities) slotsInUse += city.exists != 0 ? 1 : 0;
    if (slotsInUse < 2) return true;

    for (int32_t c = 0; c < kCitySlots; ++c) {
        CityRecord& city = Cities[c];
        if (city.exists != 1) continue;
        CityRecord& partner = Cities[DrawPartner(c)];
        uint64_t tradeable = TradeableGoods(city);
        for (int32_t t = 0; t < RuleConstants.TownTradeTries; ++t) {
            int32_t cat = 0, good = 0;
            if (!DrawTradeGood(tradeable, cat, good)) continue;
            tradeable &= ~(uint64_t(1) << (cat * kGoodsPerCategory + good));
            const int32_t share = DrawShare(partner.taxRate);
            const int32_t amount = ClampToI32(int64_t(share) * city.GetMarketStock(cat, good) / 100);
            city.RemoveMarketStock(cat, good, amount);
            AddTurnover(city, amount, city.GetBasePrice(cat, good));
            partner.AddMarketStock(cat, good, amount);
            AddTurnover(partner, amount, partner.GetPrice(cat, good));
        }
    }
    return true;
}
