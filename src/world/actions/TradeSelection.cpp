/*
 * Gives the trade actions one way to read and change a warehouse, a fleet or an enterprise,
 * choosing by the store's kind. The lookups return null for a store that is not there, and the
 * stock and space queries turn that into 0. The booking functions do not repeat these tests, so
 * callers have to establish that the store exists first. SettleStore comes after the goods have
 * moved, as it ranks what is then in the store.
 */
#include "world/actions/TradeSelection.h"

#include "world/WorldTables.h"

CityRecord* StoreCity(const HouseStore& store) {
    return store.city >= 0 && store.city < kCitySlots ? &Cities[store.city] : nullptr;
}

FleetRecord* StoreFleet(const HouseStore& store) {
    if (store.kind != STORE_FLEET || store.house >= HOUSE_COUNT || store.slot < 0) return nullptr;
    FleetRecord* fleet = Houses[store.house].GetFleet(uint32_t(store.slot));
    // A fleet that has left the store's city no longer counts as a store, even though its record
    // still exists.
    return fleet != nullptr && fleet->LiesIn(store.city) ? fleet : nullptr;
}

EnterpriseRecord* StoreEnterprise(const HouseStore& store) {
    CityRecord* city = StoreCity(store);
    if (store.kind != STORE_ENTERPRISE || city == nullptr) return nullptr;
    return city->GetEnterpriseSlot(store.house, store.slot);
}

bool StoreExists(const HouseStore& store) {
    switch (store.kind) {
        case STORE_WAREHOUSE: {
            const CityRecord* city = StoreCity(store);
            return city != nullptr && city->HasWarehouse(store.house) != 0;
        }
        case STORE_FLEET: return StoreFleet(store) != nullptr;
        case STORE_ENTERPRISE: return StoreEnterprise(store) != nullptr;
        default: return false;
    }
}

int32_t StoreStock(const HouseStore& store, int32_t category, int32_t good) {
    if (!IsGoodsIndex(category, good) || !StoreExists(store)) return 0;
    switch (store.kind) {
        case STORE_WAREHOUSE: return StoreCity(store)->GetWarehouseStock(store.house, category, good);
        case STORE_FLEET: return StoreFleet(store)->cargo[category][good];
        // StoreExists has let only the three known kinds through, so the default case is the
        // enterprise and its pointer is not null.
        default: {
            const EnterpriseRecord& e = *StoreEnterprise(store);
            return e.category == category && e.good == good ? e.storedAmount : 0;
        }
    }
}

int32_t StoreFree(const HouseStore& store) {
    if (!StoreExists(store)) return 0;
    if (store.kind == STORE_WAREHOUSE) return std::max(StoreCity(store)->GetWarehouseFree(store.house), 0);
    if (store.kind != STORE_FLEET) return 0;
    const FleetRecord& fleet = *StoreFleet(store);
    // The difference is taken in 64 bits, and an overloaded fleet, say 120 on a capacity of 100,
    // reports 0 instead of -20.
    return std::max(ClampToI32(int64_t(fleet.capacity) - fleet.load), 0);
}

void TakeFromStore(const HouseStore& store, int32_t category, int32_t good, int32_t amount, int32_t value) {
    // Dereferenced for every kind, so the store's city number has to be valid for a fleet too.
    CityRecord& city = *StoreCity(store);
    switch (store.kind) {
        case STORE_WAREHOUSE: city.RemoveWarehouseGoods(store.house, category, good, amount, value); break;
        case STORE_FLEET:
            Houses[store.house].RemoveFleetCargo(uint32_t(store.slot), category, good, amount);
            break;
        default: {
            const EnterpriseRecord& e = *StoreEnterprise(store);
            // Asking for a good the enterprise does not make takes nothing and reports nothing.
            if (e.category == category && e.good == good)
                city.TakeEnterpriseOutput(store.house, store.slot, amount);
            break;
        }
    }
}

void PutIntoStore(const HouseStore& store, int32_t category, int32_t good, int32_t amount, int32_t value) {
    // An enterprise matches neither branch, so goods put into it are dropped without a report;
    // callers have to rule that out beforehand.
    if (store.kind == STORE_WAREHOUSE)
        StoreCity(store)->AddWarehouseGoods(store.house, category, good, amount, value);
    else if (store.kind == STORE_FLEET)
        Houses[store.house].AddFleetCargo(uint32_t(store.slot), category, good, amount);
}

void SettleStore(const HouseStore& store, bool refreshFleet) {
    if (store.kind == STORE_WAREHOUSE) {
        StoreCity(store)->RankWarehouseGoods(store.house);
    } else if (store.kind == STORE_FLEET) {
        PlayerRecord& owner = Houses[store.house];
        // The refresh comes before the ranking, so that the ranking works on the refreshed record.
        if (refreshFleet) owner.RefreshFleet(uint32_t(store.slot));
        owner.RankFleetCargo(uint32_t(store.slot));
    }
}
