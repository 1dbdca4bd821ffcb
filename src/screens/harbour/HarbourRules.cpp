/*
 * Answers from the house and fleet records which text and city names describe a fleet, and which
 * fleet in port comes first or next.
 */
#include "screens/harbour/HarbourRules.h"

#include "screens/common/ScreenIds.h"
#include "screens/common/StoreCycle.h"
#include "world/records/CityRecord.h"

namespace {

int32_t CityName(int32_t city) { return city >= 0 && city < kCitySlots ? TEXT_FIRST_CITY_NAME + city : -1; }

}  // namespace

FleetPlaceLine FleetPlace(const FleetRecord* fleet) {
    if (fleet == nullptr || !fleet->exists) return {TEXT_NO_FLEET, -1, -1};
    if (fleet->status == 0) return {TEXT_FLEET_LIES_IN, CityName(fleet->city), -1};
    return {TEXT_FLEET_VOYAGE, CityName(fleet->city), CityName(fleet->destination)};
}

int32_t FirstFleetInPort(uint8_t house, int32_t city) {
    if (house >= HOUSE_COUNT) return -1;
    const FleetRecord* fleet = Houses[house].FindFleetInCity(city);
    return fleet != nullptr ? fleet->slot : -1;
}

int32_t StepFleetInPort(const TradeScreenState& trade, uint8_t house, int32_t direction) {
    if (house >= HOUSE_COUNT || Houses[house].CountFleetsInCity(int32_t(trade.shownCity)) == 0) return -1;
    // The step runs on a copy with the warehouse marked as not owned, so the cycle holds fleets
    // only and the caller's own selection stays as it was; only the fleet's slot comes back.
    TradeScreenState fleetsOnly = trade;
    fleetsOnly.selection = STORE_FLEET;
    fleetsOnly.warehouseOwned = 0;
    StepStore(fleetsOnly, house, direction, false);
    return fleetsOnly.fleet;
}
