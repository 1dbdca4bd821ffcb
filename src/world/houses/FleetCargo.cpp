/*
 * Adds up what a fleet carries and what its ships can bear, and drops cargo one unit at a time.
 * RecalcFleet stores these sums, and RemoveShipFromFleet calls ShedFirstUnit repeatedly until the
 * load fits.
 */
#include "world/houses/FleetCargo.h"

#include <cstdint>

#include "world/WorldTables.h"

int64_t CargoWeight(const FleetRecord& fleet, bool onlyPositive) {
    int64_t weight = 0;
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            const int32_t amount = fleet.cargo[c][g];
            // Amounts of 5 and -3 at weight 10 sum to 50 with this test and to 20 without it.
            if (onlyPositive && amount < 1) continue;
            weight += int64_t(amount) * GoodsWeights[c][g];
        }
    return weight;
}

int32_t ShipCapacitySum(const FleetRecord& fleet) {
    int64_t sum = 0;
    for (const ShipRecord& ship : fleet.ships)
        if (ship.used) sum += ship.capacity;
    // Summed in 64 bits and clamped at the end, so large values cannot wrap around.
    return ClampToI32(sum);
}

int32_t ShipMaxHullSum(const FleetRecord& fleet) {
    int64_t sum = 0;
    for (const ShipRecord& ship : fleet.ships)
        if (ship.used) sum += ship.maxHull;
    return ClampToI32(sum);
}

bool ShedFirstUnit(FleetRecord& fleet, int32_t& weight) {
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g)
            if (fleet.cargo[c][g] > 0) {
                // The stored load is left alone, so the caller has to account for the weight. When
                // nothing is carried, weight keeps its old value.
                --fleet.cargo[c][g];
                weight = GoodsWeights[c][g];
                return true;
            }
    return false;
}

