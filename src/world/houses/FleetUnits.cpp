/*
 * Buys and sells single units aboard a fleet that lies where its house is. Each trade makes its
 * checks, edits a copy of the fleet, stores it with SetFleet and moves the money last, so a
 * refused trade changes nothing. The unit slots, the count of each kind and the fleet's unit mark
 * describe the same units and must change together.
 */
#include "world/houses/FleetUnits.h"

#include <algorithm>

#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/houses/HouseMoney.h"
#include "world/records/PlayerRecord.h"

namespace {

bool IsKind(int32_t kind) { return kind >= 0 && kind < kFleetUnitKinds; }

// The fleet in the slot of a house in play, when it lies in the house's current city.
const FleetRecord* FleetHere(uint8_t house, int32_t slot) {
    // The house number and the sign of the slot are tested before either is used as an index or
    // cast to unsigned.
    if (house >= HOUSE_COUNT || slot < 0 || !Houses[house].active) return nullptr;
    PlayerRecord& record = Houses[house];
    const FleetRecord* fleet = record.GetFleet(uint32_t(slot));
    return fleet != nullptr && fleet->LiesIn(record.currentCity) ? fleet : nullptr;
}

int32_t UnitCount(const FleetRecord& fleet) {
    int32_t count = 0;
    for (int32_t n : fleet.unitCounts) count += n;
    return count;
}

}  // namespace

int32_t FleetUnitRefund(int32_t kind) {
    if (!IsKind(kind)) return 0;
    // Based on the template price, not on what the house paid: 75 at 50 percent gives 37. A
    // negative result is raised to 0, so a sale never costs money.
    const int64_t refund = int64_t(FleetUnitTemplates[kind].price) * RuleConstants.UnitResalePercent / 100;
    return int32_t(std::max<int64_t>(refund, 0));
}

bool BuyFleetUnit(uint8_t house, int32_t fleetSlot, int32_t kind, int32_t price) {
    const FleetRecord* fleet = FleetHere(house, fleetSlot);
    // The limit is tested on the summed counts, and the search for a free slot below tests the
    // slots themselves; both must allow the purchase.
    if (fleet == nullptr || !IsKind(kind) || UnitCount(*fleet) >= FleetRecord::kUnitSlots) return false;
    // Raised to 0 before the money test, so a negative price can neither pay the house nor affect
    // that test.
    price = std::max(price, 0);
    if (Houses[house].money < price) return false;
    FleetRecord changed = *fleet;
    FleetUnitRecord* free = std::find_if(std::begin(changed.units), std::end(changed.units),
                                         [](const FleetUnitRecord& unit) { return !unit.used; });
    if (free == std::end(changed.units)) return false;
    *free = FleetUnitTemplates[kind];
    // Kind and used are set after the template is copied in, because the copy overwrites both.
    free->kind = kind;
    free->used = 1;
    changed.unitCounts[kind] += 1;
    changed.unitsMark = 1;
    Houses[house].SetFleet(changed, uint32_t(fleetSlot));
    return AddMoney(house, -price);
}

bool SellFleetUnit(uint8_t house, int32_t fleetSlot, int32_t kind) {
    const FleetRecord* fleet = FleetHere(house, fleetSlot);
    if (fleet == nullptr || !IsKind(kind) || fleet->unitCounts[kind] <= 0) return false;
    FleetRecord changed = *fleet;
    FleetUnitRecord* unit =
        std::find_if(std::begin(changed.units), std::end(changed.units),
                     [kind](const FleetUnitRecord& u) { return u.used && u.kind == kind; });
    // The count alone is not enough; a slot of the kind must be found too, or nothing is sold.
    if (unit == std::end(changed.units)) return false;
    *unit = FleetUnitRecord{};
    changed.unitCounts[kind] -= 1;
    // The mark covers all kinds together, so it is cleared only when the last unit of any kind has
    // gone.
    if (std::all_of(std::begin(changed.unitCounts), std::end(changed.unitCounts),
                    [](int32_t n) { return n == 0; }))
        changed.unitsMark = 0;
    // The fleet is stored before the refund is paid, so the unit has left the fleet by the time
    // the money arrives.
    Houses[house].SetFleet(changed, uint32_t(fleetSlot));
    return AddMoney(house, FleetUnitRefund(kind));
}
