/*
 * Walks a house's fleets in slot order and remembers the city of each one that qualifies, stopping
 * at the first or keeping the last.
 */
#include "world/computer/ComputerCommon.h"

#include "world/houses/FleetCargo.h"
#include "world/records/CityRecord.h"

int32_t ComputerPortCity(const PlayerRecord& house, PortFleet which) {
    int32_t city = -1;
    for (const FleetRecord& fleet : house.fleets) {
        if (!fleet.LiesIn(fleet.city) || fleet.city < 0 || fleet.city >= kCitySlots) continue;
        city = fleet.city;
        if (which == PortFleet::First) break;
    }
    return city;
}
