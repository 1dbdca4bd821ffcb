// The fleet operations of a trading house: its four fleet slots, their cargo, damage and repair, and the
// weekly upkeep.
#include <algorithm>

#include "world/WorldTables.h"
#include "world/houses/FleetCargo.h"
#include "world/records/PlayerRecord.h"

namespace {

constexpr uint32_t kSlots = PlayerRecord::kFleetSlots;

// A fleet counts as in port only with status 0; having the right city is not enough.
bool InPortAt(const FleetRecord& fleet, int32_t city) {
    return fleet.exists && fleet.city == city && fleet.status == 0;
}

// The capacity that is left of the ships' full capacity at the fleet's present hull, at least 1. A fleet
// without a maximum hull keeps its full capacity.
int32_t CapacityAtHull(const FleetRecord& fleet) {
    // Both divisions round down: hull 50 of 80 is 62 percent, and a full capacity of 200 then
    // leaves 124.
    const int64_t percent = fleet.maxHull >= 1 ? int64_t(fleet.hull) * 100 / fleet.maxHull : 100;
    const int64_t capacity = int64_t(ShipCapacitySum(fleet)) * percent / 100;
    return capacity < 1 ? 1 : ClampToI32(capacity);
}

}  // namespace

// Takes the first free slot and makes the new fleet the selected one. Ships, hull, city and origin
// come from the given record, while cargo, sale settings, contract marks and units start empty, so
// a template or another fleet can be passed in.
bool PlayerRecord::AddFleet(const FleetRecord& fleet) {
    for (uint32_t s = 0; s < kSlots; ++s) {
        if (fleets[s].exists) continue;
        FleetRecord& f = fleets[s];
        f = fleet;
        for (auto& row : f.cargo) std::fill(std::begin(row), std::end(row), 0);
        for (auto& row : f.sellLimits) std::fill(std::begin(row), std::end(row), 0);
        for (auto& row : f.sellFlags) std::fill(std::begin(row), std::end(row), uint8_t(0));
        std::fill(std::begin(f.contractMarks), std::end(f.contractMarks), uint8_t(0));
        std::fill(std::begin(f.unitCounts), std::end(f.unitCounts), 0);
        std::fill(std::begin(f.units), std::end(f.units), FleetUnitRecord{});
        f.exists = 1;
        f.owner = index;
        f.slot = int32_t(s);
        f.status = 0;
        f.unitsMark = 0;
        f.destination = -1;
        selectedFleet = int32_t(s);
        // Has to follow the clearing of the cargo, since the load is worked out again from it and
        // becomes 0.
        RefreshFleet(s);
        return true;
    }
    return false;
}

// Null for an empty slot as well as for a number out of range, which the functions that go through
// it rely on.
FleetRecord* PlayerRecord::GetFleet(uint32_t slot) {
    if (slot >= kSlots || !fleets[slot].exists) return nullptr;
    return &fleets[slot];
}

FleetRecord* PlayerRecord::GetFirstFleet() {
    for (FleetRecord& fleet : fleets)
        if (fleet.exists) return &fleet;
    return nullptr;
}

FleetRecord* PlayerRecord::GetSelectedFleet() {
    // Checked before the cast, which would turn a negative number into a huge slot.
    if (selectedFleet < 0) return nullptr;
    return GetFleet(uint32_t(selectedFleet));
}

// Replaces the slot as a whole and corrects only its slot number. Owner, exists and the derived
// totals are taken as given; RefreshFleet is not called.
bool PlayerRecord::SetFleet(const FleetRecord& fleet, uint32_t slot) {
    if (slot >= kSlots) return false;
    fleets[slot] = fleet;
    fleets[slot].slot = int32_t(slot);
    return true;
}

// Leaves selectedFleet alone; GetSelectedFleet gives null afterwards because the slot no longer
// exists.
void PlayerRecord::ClearAllFleets() {
    for (FleetRecord& fleet : fleets) fleet = FleetRecord{};
}

bool PlayerRecord::ClearFleet(const FleetRecord& fleet) {
    // The slot number inside the given record decides what is emptied, not the record's address,
    // so a copy of a fleet works too.
    if (fleet.slot < 0 || fleet.slot >= int32_t(kSlots)) return false;
    fleets[fleet.slot] = FleetRecord{};
    return true;
}

int32_t PlayerRecord::CountFleets() const {
    return int32_t(std::count_if(std::begin(fleets), std::end(fleets),
                                 [](const FleetRecord& f) { return f.exists != 0; }));
}

int32_t PlayerRecord::CountFleetsInCity(int32_t city) const {
    return int32_t(std::count_if(std::begin(fleets), std::end(fleets),
                                 [city](const FleetRecord& f) { return f.LiesIn(city); }));
}

FleetRecord* PlayerRecord::FindFleetInCity(int32_t city) {
    for (FleetRecord& fleet : fleets)
        if (fleet.LiesIn(city)) return &fleet;
    return nullptr;
}

FleetRecord* PlayerRecord::FindLastFleetInPort(int32_t city) {
    // Searches from the highest slot down, so the last matching fleet is found first.
    for (int s = int(kSlots) - 1; s >= 0; --s)
        if (InPortAt(fleets[s], city)) return &fleets[s];
    return nullptr;
}

// Tries the other slots in a circle: from slot 2 of four it looks at 3, 0 and 1. If none matches
// it returns the starting slot without testing it, so a valid slot number never gives null.
FleetRecord* PlayerRecord::NextFleetInPort(int32_t city, uint32_t slot) {
    if (slot >= kSlots) return nullptr;
    for (uint32_t step = 1; step < kSlots; ++step) {
        FleetRecord& fleet = fleets[(slot + step) % kSlots];
        if (InPortAt(fleet, city)) return &fleet;
    }
    return &fleets[slot];
}

FleetRecord* PlayerRecord::PrevFleetInPort(int32_t city, uint32_t slot) {
    if (slot >= kSlots) return nullptr;
    for (uint32_t step = 1; step < kSlots; ++step) {
        // Adding kSlots first keeps the unsigned difference from going below 0: slot 0 with step 1
        // gives (0 + 4 - 1) % 4 = 3.
        FleetRecord& fleet = fleets[(slot + kSlots - step) % kSlots];
        if (InPortAt(fleet, city)) return &fleet;
    }
    return &fleets[slot];
}

FleetRecord* PlayerRecord::NextFleet(uint32_t slot) {
    if (slot >= kSlots) return nullptr;
    for (uint32_t step = 1; step < kSlots; ++step) {
        FleetRecord& fleet = fleets[(slot + step) % kSlots];
        // Unlike the in-port versions, this accepts a fleet in any city and with any status.
        if (fleet.exists) return &fleet;
    }
    return &fleets[slot];
}

FleetRecord* PlayerRecord::PrevFleet(uint32_t slot) {
    if (slot >= kSlots) return nullptr;
    for (uint32_t step = 1; step < kSlots; ++step) {
        FleetRecord& fleet = fleets[(slot + kSlots - step) % kSlots];
        if (fleet.exists) return &fleet;
    }
    return &fleets[slot];
}

uint8_t PlayerRecord::GetFleetMark(uint32_t slot) const { return slot < kSlots ? fleets[slot].unitsMark : 0; }

// Does not compare the load with the capacity, so the caller must check that the goods fit. The
// load grows by weight, not by count: 5 units of weight 2 add 10. loadPercent keeps its old value
// until RefreshFleet runs.
bool PlayerRecord::AddFleetCargo(uint32_t slot, int32_t category, int32_t good, int32_t amount) {
    if (slot >= kSlots || !IsGoodsIndex(category, good)) return false;
    FleetRecord& fleet = fleets[slot];
    fleet.cargo[category][good] += amount;
    fleet.load += amount * GoodsWeights[category][good];
    return true;
}

// The caller must not ask for more than the fleet holds, as the amount is taken off without a
// comparison.
bool PlayerRecord::RemoveFleetCargo(uint32_t slot, int32_t category, int32_t good, int32_t amount) {
    if (slot >= kSlots || !IsGoodsIndex(category, good)) return false;
    FleetRecord& fleet = fleets[slot];
    fleet.cargo[category][good] -= amount;
    fleet.load -= amount * GoodsWeights[category][good];
    return true;
}

// Works out the totals again from the ships and cargo. The capacity set here is the ships' full
// sum; DamageFleet and RepairFleet set the one reduced by the hull.
bool PlayerRecord::RefreshFleet(uint32_t slot) {
    if (slot >= kSlots) return false;
    FleetRecord& fleet = fleets[slot];
    fleet.shipCount = 0;
    for (const ShipRecord& ship : fleet.ships)
        if (ship.used) ++fleet.shipCount;
    fleet.capacity = ShipCapacitySum(fleet);
    fleet.maxHull = ShipMaxHullSum(fleet);
    fleet.load = ClampToI32(CargoWeight(fleet, false));
    // Skipped for a maximum of 0 to avoid dividing by zero; the percentage then keeps its old
    // value.
    if (fleet.maxHull >= 1) fleet.hullPercent = ClampToI32(int64_t(fleet.hull) * 100 / fleet.maxHull);
    if (fleet.capacity >= 1) fleet.loadPercent = ClampToI32(int64_t(fleet.load) * 100 / fleet.capacity);
    return true;
}

// Picks the largest amount again and again from a copy of the cargo. The first kTopCargoEntries
// rows of topCargo hold the categories and the next ones the goods, with one column per fleet
// slot.
bool PlayerRecord::RankFleetCargo(uint32_t slot) {
    if (slot >= kSlots) return false;
    int32_t work[kGoodsCategories][kGoodsPerCategory];
    std::copy(&fleets[slot].cargo[0][0], &fleets[slot].cargo[0][0] + kGoodsCount, &work[0][0]);
    bool found = false;
    for (int n = 0; n < kTopCargoEntries; ++n) {
        // Starting from 0 with a strict comparison leaves out goods the fleet does not carry, and
        // on a tie the lower category and good wins.
        int32_t bestCategory = -1, bestGood = -1, bestAmount = 0;
        for (int c = 0; c < kGoodsCategories; ++c)
            for (int g = 0; g < kGoodsPerCategory; ++g)
                if (work[c][g] > bestAmount) {
                    bestAmount = work[c][g];
                    bestCategory = c;
                    bestGood = g;
                }
        topCargo[n][slot] = bestCategory;
        topCargo[kTopCargoEntries + n][slot] = bestGood;
        if (bestCategory < 0) {
            // Clears the remaining ranks, which would otherwise still show goods from an earlier
            // ranking.
            for (int later = n + 1; later < kTopCargoEntries; ++later) {
                topCargo[later][slot] = -1;
                topCargo[kTopCargoEntries + later][slot] = -1;
            }
            break;
        }
        found = true;
        // Zeroed in the copy only, so the next round finds the next largest: 30, 50 and 40 rank as
        // 50, 40, 30.
        work[bestCategory][bestGood] = 0;
    }
    return found;
}

int32_t PlayerRecord::GetTopCargo(uint32_t slot, uint32_t n, int32_t& category, int32_t& good) const {
    if (slot >= kSlots || n >= uint32_t(kTopCargoEntries)) return 0;
    const int32_t c = topCargo[n][slot];
    const int32_t g = topCargo[kTopCargoEntries + n][slot];
    // A rank of -1 ends here, leaving category and good as the caller set them.
    if (!IsGoodsIndex(c, g)) return 0;
    category = c;
    good = g;
    // The amount is read from the cargo as it is now, while the order dates from the last
    // RankFleetCargo.
    return fleets[slot].cargo[c][g];
}

bool PlayerRecord::DamageFleet(uint32_t slot, int32_t percent) {
    FleetRecord* fleet = GetFleet(slot);
    if (!fleet) return false;
    // The percentage is of the maximum hull, not of what is left: 25 percent of 80 takes 20 points
    // at any hull. At least 1 point remains, so damage alone never removes a fleet.
    const int64_t loss = int64_t(percent) * fleet->maxHull / 100;
    fleet->hull = fleet->hull > loss ? ClampToI32(fleet->hull - loss) : 1;
    // Needs the new hull, and the shedding below needs the new capacity.
    fleet->capacity = CapacityAtHull(*fleet);
    // ShedFirstUnit reports the weight taken off through this variable. Shedding goes on until the
    // load fits or the call returns false.
    int32_t weight = 0;
    while (fleet->load > fleet->capacity && ShedFirstUnit(*fleet, weight)) fleet->load -= weight;
    if (fleet->load < 0) fleet->load = 0;
    return true;
}

bool PlayerRecord::RepairFleet(uint32_t slot, int32_t hullPoints) {
    FleetRecord* fleet = GetFleet(slot);
    if (!fleet) return false;
    const int64_t hull = int64_t(fleet->hull) + hullPoints;
    // Repair stops at the maximum hull; points beyond it are lost.
    fleet->hull = hull >= fleet->maxHull ? fleet->maxHull : ClampToI32(hull);
    // The hull limits the capacity, so repairing gives back cargo room as well.
    fleet->capacity = CapacityAtHull(*fleet);
    return true;
}

void PlayerRecord::PayFleetUpkeep() {
    int32_t ships = 0;
    for (const FleetRecord& fleet : fleets)
        if (fleet.exists && fleet.status == 1)
            for (const ShipRecord& ship : fleet.ships)
                if (ship.used) ++ships;
    // One unit of money for each ship in a fleet with status 1, paid as a single sum: three such
    // ships cost 3, and what the money does not cover becomes debt.
    if (ships > 0) PayOrOwe(ships);
}
