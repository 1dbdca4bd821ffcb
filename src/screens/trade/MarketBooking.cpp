/*
 * Turns a selection of amounts and values into a booked purchase or sale between a city's market
 * and one store of the house. MarketTrade is the whole path: it cuts the selection to the stock,
 * sums the totals, tests money and space, books through the function for the selected store and
 * moves the money last. The single booking functions change goods and turnover only, so a direct
 * caller has to cut the amounts and settle the money itself. They share one TradeScreenState,
 * where an amount and its value sit at the same category and good.
 */
#include "screens/trade/MarketBooking.h"

#include <algorithm>

#include "engine/FactorMath.h"
#include "world/WorldTables.h"
#include "world/houses/HouseServices.h"

namespace {

constexpr double kSaleExtraShare = 80.0 / 100.0;

// Added in 64 bits and clamped, so a huge turnover stops at the 32-bit limit instead of wrapping.
void AddTurnover(CityRecord& city, int64_t booked) {
    city.turnover = ClampToI32(int64_t(city.turnover) + booked);
}

// Calls book(category, good, amount, value) for every good picked; gives the sum of the values booked.
template <typename Book>
int64_t BookEach(const TradeScreenState& trade, Book book) {
    int64_t booked = 0;
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) {
            const int32_t amount = trade.amounts[c][g];
            // A good without a positive amount is skipped together with its value, which then does
            // not reach the turnover.
            if (amount <= 0) continue;
            book(c, g, amount, trade.values[c][g]);
            booked += trade.values[c][g];
        }
    return booked;
}

// The house's fleet in the slot while it lies in the shown city.
FleetRecord* FleetInShownCity(const TradeScreenState& trade, uint8_t house, int32_t slot) {
    // The house is checked before it indexes Houses, and a negative slot would become a huge
    // number in the unsigned cast below.
    if (house >= HOUSE_COUNT || slot < 0) return nullptr;
    FleetRecord* fleet = Houses[house].GetFleet(uint32_t(slot));
    return fleet != nullptr && fleet->LiesIn(int32_t(trade.shownCity)) ? fleet : nullptr;
}

// What the amounts may take: the market's stock when buying, the store's when selling.
void CutSelectionToStock(TradeScreenState& trade, uint8_t house) {
    const CityRecord& city = TradeCity(trade);
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) {
            // References into the state: the cut changes the selection itself, so the totals and
            // bookings that follow work with the reduced amounts.
            int32_t& amount = trade.amounts[c][g];
            int32_t& value = trade.values[c][g];
            if (amount <= 0) {
                // The value is cleared too, because SumTradeSelection adds values without looking
                // at their amounts. Leaving here also keeps a zero amount out of the division
                // below.
                amount = value = 0;
                continue;
            }
            const int32_t stock = trade.buyMode ? city.GetMarketStock(c, g) : StoreStock(trade, house, c, g);
            const int32_t limit = std::max(stock, 0);
            if (amount <= limit) continue;
            // The unit price is rounded by integer division: 10 units worth 255 give 25, so a cut
            // to 4 units is worth 100. Picks within the stock keep their exact value.
            const int32_t unitPrice = value / amount;
            amount = limit;
            value = ClampToI32(int64_t(limit) * unitPrice);
        }
}

bool BookPurchase(TradeScreenState& trade, uint8_t house) {
    switch (trade.selection) {
        case STORE_WAREHOUSE: return MarketBuyToWarehouse(trade, house);
        case STORE_FLEET: return MarketBuyToFleet(trade, house, trade.fleet);
        default: return false;  // an enterprise buys nothing
    }
}

bool BookSale(TradeScreenState& trade, uint8_t house) {
    switch (trade.selection) {
        case STORE_WAREHOUSE: return MarketSellFromWarehouse(trade, house);
        case STORE_FLEET: return MarketSellFromFleet(trade, house, trade.fleet);
        case STORE_ENTERPRISE: return MarketSellEnterpriseOutput(trade, house, trade.enterprise);
        default: return false;
    }
}

}  // namespace

// The sums run in 64 bits over all categories, and the results are brought into 32 bits at the
// end.
TradeTotals SumTradeSelection(const TradeScreenState& trade, bool buy, float taxRate, float tradeFactor) {
    int64_t sum = 0, weight = 0;
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) {
            sum += trade.values[c][g];
            weight += int64_t(trade.amounts[c][g]) * GoodsWeights[c][g];
        }
    TradeTotals totals;
    totals.weight = ClampToI32(weight);
    if (buy) {
        // With a sum of 999 and a tax rate of 5, 999 x 105 / 100 = 1048.95 becomes 1048. The extra
        // is then taken from this taxed total, not from the plain sum.
        totals.total = TruncToInt(double(sum) * (100.0 + double(taxRate)) / 100.0);
        totals.extra = TruncToInt(double(totals.total) * double(tradeFactor) / 100.0);
    } else {
        totals.total = ClampToI32(sum);
        // A sale of 1000 at a trade factor of 10 brings an extra of 80, where an untaxed purchase
        // of the same sum would cost 100.
        totals.extra = TruncToInt(double(totals.total) * double(tradeFactor) / 100.0 * kSaleExtraShare);
    }
    return totals;
}

void UpdateTradeTotals(TradeScreenState& trade, uint8_t house) {
    // A house number out of range must not index TradeFactor, so it counts as a factor of 0.
    const float factor = house < HOUSE_COUNT ? TradeFactor[house] : 0.0f;
    const TradeTotals totals = SumTradeSelection(trade, trade.buyMode != 0, TradeCity(trade).taxRate, factor);
    trade.total = totals.total;
    trade.extra = totals.extra;
    trade.weight = totals.weight;
}

// Reads the totals stored in the state, so UpdateTradeTotals has to run after the last change of
// the selection.
bool MarketTradeAllowed(const TradeScreenState& trade, uint8_t house) {
    if (house >= HOUSE_COUNT || !StoreExists(trade, house)) return false;
    // A sale needs neither money nor free space, so an existing store is enough.
    if (!trade.buyMode) return true;
    return int64_t(trade.total) + trade.extra <= Houses[house].money &&
           trade.weight <= StoreFree(trade, house);
}

bool MarketBuyToWarehouse(TradeScreenState& trade, uint8_t house) {
    CityRecord& city = TradeCity(trade);
    if (!city.HasWarehouse(house)) return false;
    // The warehouse is given the value along with the amount, unlike a fleet. The market's stock
    // is not checked here; MarketTrade has cut the amounts beforehand.
    const int64_t booked = BookEach(trade, [&](int32_t c, int32_t g, int32_t amount, int32_t value) {
        city.AddWarehouseGoods(house, c, g, amount, value);
        city.RemoveMarketStock(c, g, amount);
    });
    city.RankWarehouseGoods(house);
    AddTurnover(city, booked);
    return true;
}

bool MarketSellFromWarehouse(TradeScreenState& trade, uint8_t house) {
    CityRecord& city = TradeCity(trade);
    if (!city.HasWarehouse(house)) return false;
    const int64_t booked = BookEach(trade, [&](int32_t c, int32_t g, int32_t amount, int32_t value) {
        city.RemoveWarehouseGoods(house, c, g, amount, value);
        city.AddMarketStock(c, g, amount);
    });
    city.RankWarehouseGoods(house);
    AddTurnover(city, booked);
    return true;
}

bool MarketBuyToFleet(TradeScreenState& trade, uint8_t house, int32_t slot) {
    if (FleetInShownCity(trade, house, slot) == nullptr) return false;
    trade.fleet = slot;
    PlayerRecord& owner = Houses[house];
    CityRecord& city = TradeCity(trade);
    // The value parameter stays unnamed because the cargo call takes amounts only; BookEach still
    // counts the value for the turnover.
    const int64_t booked = BookEach(trade, [&](int32_t c, int32_t g, int32_t amount, int32_t) {
        owner.AddFleetCargo(uint32_t(slot), c, g, amount);
        city.RemoveMarketStock(c, g, amount);
    });
    owner.RankFleetCargo(uint32_t(slot));
    AddTurnover(city, booked);
    return true;
}

bool MarketSellFromFleet(TradeScreenState& trade, uint8_t house, int32_t slot) {
    if (FleetInShownCity(trade, house, slot) == nullptr) return false;
    trade.fleet = slot;
    PlayerRecord& owner = Houses[house];
    CityRecord& city = TradeCity(trade);
    const int64_t booked = BookEach(trade, [&](int32_t c, int32_t g, int32_t amount, int32_t) {
        owner.RemoveFleetCargo(uint32_t(slot), c, g, amount);
        city.AddMarketStock(c, g, amount);
    });
    owner.RefreshFleet(uint32_t(slot));
    owner.RankFleetCargo(uint32_t(slot));
    AddTurnover(city, booked);
    return true;
}

bool MarketSellEnterpriseOutput(TradeScreenState& trade, uint8_t house, int32_t slot) {
    CityRecord& city = TradeCity(trade);
    const EnterpriseRecord* enterprise = city.GetEnterpriseSlot(house, slot);
    // The enterprise's category and good index the amounts below, so an invalid pair ends the
    // booking before anything changes.
    if (enterprise == nullptr || !IsGoodsIndex(enterprise->category, enterprise->good)) return false;
    const int32_t c = enterprise->category, g = enterprise->good;
    const int32_t amount = trade.amounts[c][g];
    // With nothing picked of its good the call still succeeds, and still makes this the state's
    // enterprise and category.
    if (amount > 0) {
        city.TakeEnterpriseOutput(house, slot, amount);
        city.AddMarketStock(c, g, amount);
        AddTurnover(city, trade.values[c][g]);
    }
    trade.enterprise = slot;
    trade.category = uint32_t(c);
    return true;
}

bool MarketTrade(TradeScreenState& trade, uint8_t house) {
    if (house >= HOUSE_COUNT || !Houses[house].active || !StoreExists(trade, house)) return false;
    // The cut comes before the totals and the totals before the test, so money and space are
    // measured on what can really be traded. The cut stays in the selection even when the trade is
    // then refused.
    CutSelectionToStock(trade, house);
    UpdateTradeTotals(trade, house);
    // An empty selection, or one cut down to nothing, has a total of 0 and is refused here.
    if (trade.total <= 0 || !MarketTradeAllowed(trade, house)) return false;
    const int32_t sum = ClampToI32(int64_t(trade.total) + trade.extra);
    if (trade.buyMode) {
        // Money moves only after the booking has succeeded, so a failed booking costs nothing.
        if (!BookPurchase(trade, house)) return false;
        AddMoney(house, -sum);
    } else {
        if (!BookSale(trade, house)) return false;
        AddMoney(house, sum);
    }
    // Emptied after success only, so a second press cannot book the same picks again, while a
    // refused trade keeps them.
    ClearTradeSelection(trade);
    return true;
}
