/*
 * Holds the shared trade state and turns it into what the trade actions take. Most queries here
 * first build a HouseStore from the state's city, kind and slot and pass it to the overload of the
 * same name, so the screens and the actions reckon alike. The state itself holds slots and no
 * record pointers.
 */
#include "screens/common/TradeState.h"

#include <algorithm>

TradeScreenState Trade;

namespace {

HouseStore StoreOfKind(const TradeScreenState& trade, uint8_t house, uint32_t kind, int32_t slot) {
    return {house, int32_t(trade.shownCity), kind, slot};
}

}  // namespace

CityRecord& TradeCity(const TradeScreenState& trade) {
    // The number is unsigned, so one upper check also catches a negative city number that was
    // converted.
    return Cities[trade.shownCity < uint32_t(kCitySlots) ? trade.shownCity : 0];
}

HouseStore SelectedStore(const TradeScreenState& trade, uint8_t house) {
    switch (trade.selection) {
        case STORE_FLEET: return StoreOfKind(trade, house, STORE_FLEET, trade.fleet);
        case STORE_ENTERPRISE: return StoreOfKind(trade, house, STORE_ENTERPRISE, trade.enterprise);
        // Other kinds have no slot of their own; the selection passes through unchanged with slot
        // -1.
        default: return StoreOfKind(trade, house, trade.selection, -1);
    }
}

PickedGoods PickedGoodsOf(const TradeScreenState& trade) {
    PickedGoods picked;
    // Copies the table as one flat run of kGoodsCount numbers, so source and target must share the
    // same row length.
    std::copy(&trade.amounts[0][0], &trade.amounts[0][0] + kGoodsCount, &picked.amounts[0][0]);
    std::copy(&trade.values[0][0], &trade.values[0][0] + kGoodsCount, &picked.values[0][0]);
    return picked;
}

FleetRecord* StoreFleet(const TradeScreenState& trade, uint8_t house) {
    // Uses the fleet slot whatever the selection is.
    return StoreFleet(StoreOfKind(trade, house, STORE_FLEET, trade.fleet));
}

EnterpriseRecord* StoreEnterprise(const TradeScreenState& trade, uint8_t house) {
    return StoreEnterprise(StoreOfKind(trade, house, STORE_ENTERPRISE, trade.enterprise));
}

bool StoreExists(const TradeScreenState& trade, uint8_t house) {
    return StoreExists(SelectedStore(trade, house));
}

int32_t StoreStock(const TradeScreenState& trade, uint8_t house, int32_t category, int32_t good) {
    return StoreStock(SelectedStore(trade, house), category, good);
}

int32_t StoreFree(const TradeScreenState& trade, uint8_t house) {
    return StoreFree(SelectedStore(trade, house));
}

void ShowEnterpriseCategory(TradeScreenState& trade, uint8_t house) {
    // When the slot yields no enterprise, the category shown stays as it was.
    if (const EnterpriseRecord* e =
            trade.selection == STORE_ENTERPRISE ? StoreEnterprise(trade, house) : nullptr)
        trade.category = uint32_t(e->category);
}

void ClearTradeSelection(TradeScreenState& trade) {
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) trade.amounts[c][g] = trade.values[c][g] = 0;
    trade.total = trade.weight = trade.extra = 0;
}
