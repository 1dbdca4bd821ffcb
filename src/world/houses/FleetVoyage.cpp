// The weekly voyage step of a house's fleet: count down and land it, counting a first visit.
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

bool PlayerRecord::UpdateFleetVoyage(uint32_t slot) {
    FleetRecord* fleet = GetFleet(slot);
    if (!fleet || fleet->status == 0) return false;
    if (fleet->weeksLeft > 0) --fleet->weeksLeft;
    if (fleet->weeksLeft == 0) {
        const int32_t destination = fleet->destination;
        if (destination >= 0 && destination < kCitySlots && destination != homeCity &&
            !Cities[destination].IsVisited(index)) {
            Cities[destination].MarkVisited(index);
            ++newCities;
        }
        fleet->status = 0;
        fleet->weeksTotal = -1;
        fleet->weeksLeft = -1;
        fleet->city = destination;
        fleet->origin = destination;
        fleet->destination = -1;
    }
    return true;
}
