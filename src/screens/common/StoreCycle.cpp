/*
 * Builds a short sorted list of the stores a house can reach from the trade state, finds where the
 * state's selection stands in it and writes the neighbouring store back. StepStore rebuilds the
 * list on each call, so stores that came or went since the last step are taken into account.
 * Nothing is kept between calls except the selection in the trade state.
 */
#include "screens/common/StoreCycle.h"

#include <compare>

namespace {

// A place in the cycle: the group (0 warehouse, 1 fleets, 2 enterprises) and the slot within it.
struct Place {
    int32_t group;
    int32_t slot;
    // The default comparison goes by group first and then by slot, so the order of these two
    // members is the order of the cycle. StoresOf must add places in that same order.
    auto operator<=>(const Place&) const = default;
};
constexpr int32_t kWarehouseGroup = 0, kFleetGroup = 1, kEnterpriseGroup = 2;
constexpr int kMaxPlaces = 1 + PlayerRecord::kFleetSlots + CityRecord::kEnterpriseSlots;

struct Cycle {
    Place places[kMaxPlaces];
    int count = 0;
    void Add(Place place) { places[count++] = place; }
};

Cycle StoresOf(const TradeScreenState& trade, uint8_t house, bool withEnterprises) {
    Cycle cycle;
    const CityRecord& city = TradeCity(trade);
    if (trade.warehouseOwned) cycle.Add({kWarehouseGroup, 0});
    for (int32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot)
        if (Houses[house].fleets[slot].LiesIn(int32_t(trade.shownCity))) cycle.Add({kFleetGroup, slot});
    if (withEnterprises && trade.hasEnterprises)
        for (int32_t e = city.FirstEnterprise(house); e >= 0; e = city.NextEnterprise(house, e))
            cycle.Add({kEnterpriseGroup, e});
    return cycle;
}

Place CurrentPlace(const TradeScreenState& trade) {
    switch (trade.selection) {
        case STORE_WAREHOUSE: return {kWarehouseGroup, 0};
        case STORE_FLEET: return {kFleetGroup, trade.fleet};
        case STORE_ENTERPRISE: return {kEnterpriseGroup, trade.enterprise};
        default: return {kWarehouseGroup - 1, 0};  // not a store: before the first
    }
}

void Select(TradeScreenState& trade, Place place) {
    if (place.group == kWarehouseGroup) {
        trade.selection = STORE_WAREHOUSE;
    } else if (place.group == kFleetGroup) {
        trade.selection = STORE_FLEET;
        trade.fleet = place.slot;
    } else {
        trade.selection = STORE_ENTERPRISE;
        trade.enterprise = place.slot;
    }
}

}  // namespace

bool StepStore(TradeScreenState& trade, uint8_t house, int32_t direction, bool withEnterprises) {
    if (house >= HOUSE_COUNT) return false;
    const Cycle cycle = StoresOf(trade, house, withEnterprises);
    if (cycle.count == 0) return false;
    const Place current = CurrentPlace(trade);
    // The first place after the current one; a current place not in the cycle lies just before it.
    int after = 0;
    while (after < cycle.count && cycle.places[after] <= current) ++after;
    const bool inCycle = after > 0 && cycle.places[after - 1] == current;
    // With three places and the first one current, after is 1: right gives 1, left gives (1 - 2 +
    // 3) % 3 = 2, the last. A current place not in the cycle has nothing to skip, so left takes
    // after - 1.
    const int next =
        direction > 0 ? after % cycle.count : ((inCycle ? after - 2 : after - 1) + cycle.count) % cycle.count;
    // With a single store the step comes back to where it began, which counts as no change.
    if (inCycle && cycle.places[next] == current) return false;
    Select(trade, cycle.places[next]);
    return true;
}
