#pragma once
#include <cstdint>

#include "world/actions/TradeSelection.h"
#include "world/records/CityRecord.h"
#include "world/records/GoodsTable.h"
#include "world/records/PlayerRecord.h"

// The state the trade screens share: the city shown, the goods category, the selected store, the trade
// selection with its totals and the modes of the screens. Fleets and enterprises are held as slots (-1 for
// none), so the state stays valid when the records move and a save game can store it as it is. Each trade
// screen's Init sets what it uses; no screen relies on values another one left.

struct TradeScreenState {
    uint32_t shownCity = 0;                // whose market, warehouse, fleets and enterprises are shown
    uint32_t category = 0;                 // the goods category the sliders and icons show
    uint32_t selection = STORE_WAREHOUSE;  // the store kind; the enterprise screens keep their tab here
    int32_t fleet = -1;                    // the fleet store's slot, or the screen's fleet
    int32_t targetFleet = -1;              // the transfer screen's target fleet
    int32_t enterprise = -1;               // the enterprise store's slot 0..23
    uint8_t warehouseOwned = 0;            // the house has a warehouse in the shown city
    uint8_t hasEnterprises = 0;            // the house has at least one enterprise there
    int32_t level = -1;                    // the warehouse level shown (-1 none), or an enterprise level
    // The selection: the amount picked per good, and that amount times the unit price it was picked at.
    int32_t amounts[kGoodsCategories][kGoodsPerCategory] = {};
    int32_t values[kGoodsCategories][kGoodsPerCategory] = {};
    int32_t total = 0;   // money total of the selection (a purchase's after the tax)
    int32_t weight = 0;  // amounts times the goods' weights
    int32_t extra = 0;   // the trade factor's share added to the total
    uint8_t buyMode = 1;
    int32_t repairDamage = 0;  // condition points the warehouse lacks
    uint32_t transferSourceKind = STORE_WAREHOUSE;
    uint32_t transferTargetKind = STORE_WAREHOUSE;
    // The stock screen's view (exactly one is 1) and its sums for the city and for the whole house.
    uint8_t stockModeSelection = 0;
    uint8_t stockModeLocal = 0;
    uint8_t stockModeGlobal = 0;
    int32_t localStockTotals[kGoodsCategories][kGoodsPerCategory] = {};
    int32_t globalStockTotals[kGoodsCategories][kGoodsPerCategory] = {};
};

extern TradeScreenState Trade;

// The shown city's record; city 0 stands in for a number outside the table.
CityRecord& TradeCity(const TradeScreenState& trade);
// The store the state selects, as the trade actions name it: its kind with the fleet or enterprise slot.
HouseStore SelectedStore(const TradeScreenState& trade, uint8_t house);
// The state's selection as the trade actions take it.
PickedGoods PickedGoodsOf(const TradeScreenState& trade);
// The fleet store: the house's fleet in the state's fleet slot while it lies in the shown city, else null.
FleetRecord* StoreFleet(const TradeScreenState& trade, uint8_t house);
// The enterprise store: the house's enterprise in the state's slot while in use, else null.
EnterpriseRecord* StoreEnterprise(const TradeScreenState& trade, uint8_t house);
// The selected store's existence, stock of a good and free space, as the trade actions reckon them.
bool StoreExists(const TradeScreenState& trade, uint8_t house);
int32_t StoreStock(const TradeScreenState& trade, uint8_t house, int32_t category, int32_t good);
int32_t StoreFree(const TradeScreenState& trade, uint8_t house);
// On an enterprise store the category shown becomes the enterprise's own.
void ShowEnterpriseCategory(TradeScreenState& trade, uint8_t house);
// Clears the selection: both tables and the totals drawn from them.
void ClearTradeSelection(TradeScreenState& trade);
