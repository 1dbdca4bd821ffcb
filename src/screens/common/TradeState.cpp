#include "screens/common/TradeState.h"

#include <algorithm>

#include "engine/FactorMath.h"

TradeScreenState Trade;

CityRecord& TradeCity(const TradeScreenState& trade) {
    return Cities[trade.shownCity < uint32_t(kCitySlots) ? trade.shownCity : 0];
}

FleetRecord* StoreFleet(const TradeScreenState& trade, uint8_t house) {
    if (house >= HOUSE_COUNT || trade.fleet < 0) return nullptr;
    FleetRecord* fleet = Houses[house].GetFleet(uint32_t(trade.fleet));
    return fleet != nullptr && fleet->LiesIn(int32_t(trade.shownCity)) ? fleet : nullptr;
}

EnterpriseRecord* StoreEnterprise(const TradeScreenState& trade, uint8_t house) {
    return TradeCity(trade).GetEnterpriseSlot(house, trade.enterprise);
}

bool StoreExists(const TradeScreenState& trade, uint8_t house) {
    switch (trade.selection) {
        case STORE_WAREHOUSE: return TradeCity(trade).HasWarehouse(house) != 0;
        case STORE_FLEET: return StoreFleet(trade, house) != nullptr;
        case STORE_ENTERPRISE: return StoreEnterprise(trade, house) != nullptr;
        default: return false;
    }
}

int32_t StoreStock(const TradeScreenState& trade, uint8_t house, int32_t category, int32_t good) {
    if (!IsGoodsIndex(category, good)) return 0;
    switch (trade.selection) {
        case STORE_WAREHOUSE: return TradeCity(trade).GetWarehouseStock(house, category, good);
        case STORE_FLEET: {
            const FleetRecord* fleet = StoreFleet(trade, house);
            return fleet != nullptr ? fleet->cargo[category][good] : 0;
        }
        case STORE_ENTERPRISE: {
            const EnterpriseRecord* e = StoreEnterprise(trade, house);
            return e != nullptr && e->category == category && e->good == good ? e->storedAmount : 0;
        }
        default: return 0;
    }
}

int32_t StoreFree(const TradeScreenState& trade, uint8_t house) {
    const CityRecord& city = TradeCity(trade);
    if (trade.selection == STORE_WAREHOUSE)
        return city.HasWarehouse(house) ? std::max(city.GetWarehouseFree(house), 0) : 0;
    if (trade.selection != STORE_FLEET) return 0;
    const FleetRecord* fleet = StoreFleet(trade, house);
    return fleet != nullptr ? std::max(ClampToI32(int64_t(fleet->capacity) - fleet->load), 0) : 0;
}

void ClearTradeSelection(TradeScreenState& trade) {
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) trade.amounts[c][g] = trade.values[c][g] = 0;
    trade.total = trade.weight = trade.extra = 0;
}
