/*
 * Adds up how much of each good a house holds, once for a single city and once for the whole
 * world, and decides which figure a view shows for a good. StartStockOverview settles the shown
 * city and then fills both sum tables in the trade state. ShownStock later reads one of those
 * tables, or asks the selected store, according to three view flags. The two sums therefore stand
 * as they were at the start, while the selection view asks StoreStock again at each call.
 */
#include "screens/trade/StockRules.h"

#include "engine/FactorMath.h"
#include "screens/common/ScreenKit.h"

namespace {

using Totals = int32_t[kGoodsCategories][kGoodsPerCategory];

// Adds in 64 bits, because 2,147,483,000 plus 1,000 already passes the 32-bit limit of
// 2,147,483,647; the result is brought back into range afterwards.
void Add(Totals& totals, int32_t category, int32_t good, int32_t amount) {
    // An amount with an index outside the table is dropped. This matters for enterprises, whose
    // category and good come from their records and not from a bounded loop.
    if (!IsGoodsIndex(category, good)) return;
    totals[category][good] = ClampToI32(int64_t(totals[category][good]) + amount);
}

void Clear(Totals& totals) {
    for (auto& row : totals)
        for (int32_t& amount : row) amount = 0;
}

void AddWarehouse(Totals& totals, uint8_t house, const CityRecord& city) {
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g)
            Add(totals, c, g, city.GetWarehouseStock(house, c, g));
}

void AddCargo(Totals& totals, const FleetRecord& fleet) {
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) Add(totals, c, g, fleet.cargo[c][g]);
}

}  // namespace

void SumLocalStock(uint8_t house, int32_t city, Totals& totals) {
    // Cleared before the range check, so a bad house or city gives a table of zeros and not the
    // caller's old numbers.
    Clear(totals);
    if (house >= HOUSE_COUNT || city < 0 || city >= kCitySlots) return;
    AddWarehouse(totals, house, Cities[city]);
    for (const FleetRecord& fleet : Houses[house].fleets)
        if (fleet.exists && fleet.city == city) AddCargo(totals, fleet);
}

void SumGlobalStock(uint8_t house, Totals& totals) {
    Clear(totals);
    if (house >= HOUSE_COUNT) return;
    for (CityRecord& city : Cities) {
        AddWarehouse(totals, house, city);
        // The walk through the house's enterprises in this city ends at the first negative index.
        for (int32_t e = city.FirstEnterprise(house); e >= 0; e = city.NextEnterprise(house, e)) {
            const EnterpriseRecord* enterprise = city.GetEnterpriseSlot(house, e);
            if (enterprise != nullptr)
                Add(totals, enterprise->category, enterprise->good, enterprise->storedAmount);
        }
    }
    for (const FleetRecord& fleet : Houses[house].fleets)
        if (fleet.exists) AddCargo(totals, fleet);
}

void StartStockOverview(TradeScreenState& trade, uint8_t house, int32_t city) {
    // Set first, since TradeCity below is given only the trade state to find the city by.
    trade.shownCity = uint32_t(CityShown(city));
    ChooseStockView(trade, StockView::Local);
    CityRecord& shown = TradeCity(trade);
    // The check guards the index into Houses; a house out of range simply has no fleet here.
    FleetRecord* fleet =
        house < HOUSE_COUNT ? Houses[house].FindFleetInCity(int32_t(trade.shownCity)) : nullptr;
    trade.warehouseOwned = shown.HasWarehouse(house);
    trade.selection = trade.warehouseOwned ? STORE_WAREHOUSE : STORE_FLEET;
    trade.fleet = fleet != nullptr ? fleet->slot : -1;
    trade.hasEnterprises = shown.CountEnterprises(house) > 0;
    trade.enterprise = trade.hasEnterprises ? shown.FirstEnterprise(house) : -1;
    SumLocalStock(house, int32_t(trade.shownCity), trade.localStockTotals);
    SumGlobalStock(house, trade.globalStockTotals);
}

void ChooseStockView(TradeScreenState& trade, StockView view) {
    trade.stockModeSelection = view == StockView::Selection;
    trade.stockModeLocal = view == StockView::Local;
    trade.stockModeGlobal = view == StockView::Global;
}

StockView ShownStockView(const TradeScreenState& trade) {
    // Selection wins if several flags are set, and with none set the view is Local.
    if (trade.stockModeSelection) return StockView::Selection;
    return trade.stockModeGlobal ? StockView::Global : StockView::Local;
}

int32_t ShownStock(const TradeScreenState& trade, uint8_t house, int32_t category, int32_t good) {
    if (!IsGoodsIndex(category, good)) return 0;
    switch (ShownStockView(trade)) {
        case StockView::Selection: return StoreStock(trade, house, category, good);
        case StockView::Global: return trade.globalStockTotals[category][good];
        default: return trade.localStockTotals[category][good];
    }
}
