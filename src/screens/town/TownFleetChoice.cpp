/*
 * Picks the fleet selected when the town opens and may move the house's current city along; a lone
 * fleet outranks even the player's own pick.
 */
#include "screens/town/TownFleetChoice.h"

int32_t ChooseTownFleet(PlayerRecord& house, int32_t selected, bool picked) {
    if (house.CountFleets() == 1) {
        const FleetRecord* fleet = house.GetFirstFleet();
        house.SetCurrentCity(fleet->city);
        return int32_t(fleet - house.fleets);
    }
    if (picked) return selected;
    for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) {
        const FleetRecord* fleet = house.GetFleet(slot);
        // Overwritten on every pass, so the last slot looked at decides.
        selected = fleet != nullptr ? int32_t(slot) : -1;
        if (fleet != nullptr && fleet->IsInPort()) {
            house.SetCurrentCity(fleet->city);
            break;
        }
    }
    return selected;
}
