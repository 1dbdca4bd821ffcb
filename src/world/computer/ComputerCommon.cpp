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

void ChangeMoney(PlayerRecord& house, int64_t amount) {
    house.SetMoney(ClampToI32(int64_t(house.money) + amount));
}

void ChangePoints(PlayerRecord& house, int64_t amount) {
    house.SetPoints(ClampToI32(int64_t(house.points) + amount));
}
