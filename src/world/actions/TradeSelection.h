#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/FactorMath.h"
#include "world/records/CityRecord.h"
#include "world/records/GoodsTable.h"
#include "world/records/PlayerRecord.h"

// What the trade actions are given: a store of a house in a city and the goods picked for it, with what
// every trade action reads of the store and the loops they share. Nothing here changes money.

// The kinds of store a house has in a city; a save game stores them as these numbers.
enum : uint32_t {
    STORE_WAREHOUSE = 254,
    STORE_FLEET = 255,  // a fleet lying in port
    STORE_ENTERPRISE = 256,
};

// One store: the house's warehouse in the city, its fleet in a slot while that fleet lies there, or its
// enterprise in a slot 0..23 there. The slot means nothing for the warehouse.
struct HouseStore {
    uint8_t house = 0;
    int32_t city = 0;
    uint32_t kind = STORE_WAREHOUSE;
    int32_t slot = -1;
};

// The amount picked per good, and that amount times the unit price it was picked at.
struct PickedGoods {
    int32_t amounts[kGoodsCategories][kGoodsPerCategory] = {};
    int32_t values[kGoodsCategories][kGoodsPerCategory] = {};
};

// The city the store lies in; null for a number outside the city table.
CityRecord* StoreCity(const HouseStore& store);
// The fleet store while the fleet lies in the store's city, else null.
FleetRecord* StoreFleet(const HouseStore& store);
// The enterprise store while its slot is in use, else null.
EnterpriseRecord* StoreEnterprise(const HouseStore& store);
// Whether the store exists: a warehouse there, a fleet lying there, an enterprise in use.
bool StoreExists(const HouseStore& store);
// The store's stock of a good: the warehouse stock, the fleet's cargo, or the enterprise's stored amount
// of its own good (0 for every other good); 0 for a missing store.
int32_t StoreStock(const HouseStore& store, int32_t category, int32_t good);
// The weight the store can still take: the warehouse's free space or the fleet's capacity minus its
// load; 0 for an enterprise or a missing store.
int32_t StoreFree(const HouseStore& store);

// Calls each(category, good, amount, value) for every good picked with an amount above 0.
template <typename Each>
void EachPicked(const PickedGoods& picked, Each each) {
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g)
            if (picked.amounts[c][g] > 0) each(c, g, picked.amounts[c][g], picked.values[c][g]);
}
// Cuts every amount to the stock stockOf(category, good) leaves it (none below 0), each value kept at its
// amount times the unit price it was picked at; an amount of 0 or below becomes 0 with its value.
template <typename StockOf>
void CutPickedToStock(PickedGoods& picked, StockOf stockOf) {
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) {
            int32_t& amount = picked.amounts[c][g];
            int32_t& value = picked.values[c][g];
            if (amount <= 0) {
                amount = value = 0;
                continue;
            }
            const int32_t limit = std::max(stockOf(c, g), 0);
            if (amount <= limit) continue;
            const int32_t unitPrice = value / amount;
            amount = limit;
            value = ClampToI32(int64_t(limit) * unitPrice);
        }
}

// Takes an amount of a good out of the store, or puts it in, at the value it was bought at (the
// warehouse keeps what its goods cost; a fleet and an enterprise do not). Only an enterprise's own good
// leaves it, and nothing goes into an enterprise.
void TakeFromStore(const HouseStore& store, int32_t category, int32_t good, int32_t amount, int32_t value);
void PutIntoStore(const HouseStore& store, int32_t category, int32_t good, int32_t amount, int32_t value);
// Brings the store's largest goods up to date after a booking, and with refreshFleet a fleet's load and
// shares reckoned afresh from its ships and cargo.
void SettleStore(const HouseStore& store, bool refreshFleet);
