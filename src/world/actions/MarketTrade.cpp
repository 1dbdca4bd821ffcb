/*
 * Trades goods between a city's market and a house's store, and books money, stock and turnover
 * together. A player's trade cuts the picks to the stock, sums them, tests the totals and only
 * then moves goods, so a refusal leaves everything as it was. The computer house's purchase is
 * booked separately and directly into the fleet's record.
 */
#include "world/actions/MarketTrade.h"

#include "engine/FactorMath.h"
#include "world/WorldTables.h"
#include "world/houses/HouseMoney.h"
#include "world/houses/HouseServices.h"

namespace {

constexpr double kSaleExtraShare = 80.0 / 100.0;

void AddTurnover(CityRecord& city, int64_t booked) {
    city.turnover = ClampToI32(int64_t(city.turnover) + booked);
}

// Why the trade may not go ahead with these totals: a missing store, or a purchase beyond the money or
// the space.
Refusal MarketRefusal(const MarketSelection& s, const TradeTotals& totals) {
    if (!StoreExists(s.store)) return Refusal::NoStore;
    if (!s.buy) return Refusal::None;
    if (int64_t(totals.total) + totals.extra > Houses[s.store.house].money) return Refusal::TooLittleMoney;
    if (totals.weight > StoreFree(s.store)) return Refusal::TooLittleSpace;
    return Refusal::None;
}

// Moves the goods between the market and the store; gives the sum of the values booked.
int64_t BookGoods(const MarketSelection& s, CityRecord& city) {
    int64_t booked = 0;
    EachPicked(s.picked, [&](int32_t c, int32_t g, int32_t amount, int32_t value) {
        if (s.buy) {
            PutIntoStore(s.store, c, g, amount, value);
            city.RemoveMarketStock(c, g, amount);
        } else {
            TakeFromStore(s.store, c, g, amount, value);
            city.AddMarketStock(c, g, amount);
        }
        booked += value;
    });
    // A sale reckons the fleet's load afresh; a purchase has added the weight already.
    SettleStore(s.store, !s.buy);
    return booked;
}

}  // namespace

// For values summing to 1000, a tax of 5 and a factor of 10, a purchase gives total 1050 and extra
// 105, the extra being taken on the taxed total. A sale ignores the tax: total 1000 and extra 100
// x 0.8 = 80.
TradeTotals SumTradeSelection(const PickedGoods& picked, bool buy, float taxRate, float tradeFactor) {
    int64_t sum = 0, weight = 0;
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) {
            sum += picked.values[c][g];
            weight += int64_t(picked.amounts[c][g]) * GoodsWeights[c][g];
        }
    TradeTotals totals;
    totals.weight = ClampToI32(weight);
    if (buy) {
        totals.total = TruncToInt(double(sum) * (100.0 + double(taxRate)) / 100.0);
        totals.extra = TruncToInt(double(totals.total) * double(tradeFactor) / 100.0);
    } else {
        totals.total = ClampToI32(sum);
        totals.extra = TruncToInt(double(totals.total) * double(tradeFactor) / 100.0 * kSaleExtraShare);
    }
    return totals;
}

// A missing city or a house out of range counts as a rate of 0, so totals can be formed before the
// store is tested.
TradeTotals MarketTotals(const MarketSelection& s) {
    const CityRecord* city = StoreCity(s.store);
    const float tax = city != nullptr ? city->taxRate : 0.0f;
    const float factor = s.store.house < HOUSE_COUNT ? TradeFactor[s.store.house] : 0.0f;
    return SumTradeSelection(s.picked, s.buy, tax, factor);
}

bool MarketTradeAllowed(const MarketSelection& s) {
    return s.store.house < HOUSE_COUNT && MarketRefusal(s, MarketTotals(s)) == Refusal::None;
}

ActionResult MarketTrade(const MarketSelection& selection) {
    const uint8_t house = selection.store.house;
    if (!ActiveHouse(house)) return ActionResult::Refused(Refusal::NoHouse);
    if (!StoreExists(selection.store)) return ActionResult::Refused(Refusal::NoStore);
    // Only valid after the StoreExists test above, as the city pointer is used without a test.
    CityRecord& city = *StoreCity(selection.store);
    MarketSelection cut = selection;
    CutPickedToStock(cut.picked, [&](int32_t c, int32_t g) {
        return cut.buy ? city.GetMarketStock(c, g) : StoreStock(cut.store, c, g);
    });
    // The totals must come from the cut picks; the original amounts could charge for goods the
    // market or store does not have.
    const TradeTotals totals = MarketTotals(cut);
    if (totals.total <= 0) return ActionResult::Refused(Refusal::NothingPicked);
    if (const Refusal why = MarketRefusal(cut, totals); why != Refusal::None)
        return ActionResult::Refused(why);
    // MarketRefusal does not look at the store's kind when buying, so enterprises are turned away
    // here, before anything is booked.
    if (cut.buy && cut.store.kind == STORE_ENTERPRISE) return ActionResult::Refused(Refusal::NoStore);

    AddTurnover(city, BookGoods(cut, city));
    // The sum paid is the same total plus extra that was tested against the money.
    const int32_t sum = ClampToI32(int64_t(totals.total) + totals.extra);
    AddMoney(house, cut.buy ? -sum : sum);
    return cut.buy ? ActionResult::Paid(sum) : ActionResult::Received(sum);
}

// Nothing is tested here: the caller must have matched the units to the market's stock, the
// fleet's space and the house's money. For 20 units at 15, the house pays 300 and the turnover
// grows by 300.
ActionResult BuyAtBasePriceIntoFleet(PlayerRecord& house, FleetRecord& fleet, CityRecord& port,
                                     int32_t category, int32_t good, int64_t units) {
    const int32_t unitPrice = port.GetBasePrice(category, good);
    const int64_t cost = units * unitPrice;
    ChangeMoney(house, -cost);
    fleet.load = ClampToI32(fleet.load + units * GoodsWeights[category][good]);
    fleet.cargo[category][good] = ClampToI32(fleet.cargo[category][good] + units);
    fleet.sellLimits[category][good] = unitPrice;
    fleet.sellFlags[category][good] = 1;
    port.RemoveMarketStock(category, good, ClampToI32(units));
    port.turnover = ClampToI32(int64_t(port.turnover) + cost);
    return ActionResult::Paid(cost);
}
