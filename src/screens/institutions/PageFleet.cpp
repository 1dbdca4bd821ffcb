/*
 * Checks the slot's bounds before touching the array, so a selection of -1 simply leads to the
 * search in slot order.
 */
#include "screens/institutions/PageFleet.h"

int32_t PageFleetSlot(const PlayerRecord& house, int32_t selected) {
    const auto liesHere = [&house](int32_t slot) {
        return slot >= 0 && slot < PlayerRecord::kFleetSlots && house.fleets[slot].LiesIn(house.currentCity);
    };
    if (liesHere(selected)) return selected;
    for (int32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot)
        if (liesHere(slot)) return slot;
    return -1;
}
