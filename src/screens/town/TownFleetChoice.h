#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// Which fleet the town shows as selected, and in which city the house stands, when the town opens: a house
// with one fleet follows it (at sea too: the city it sailed from); otherwise, unless the player has just
// picked a fleet on the panel, the first fleet lying in port takes the house to its city. Without a fleet in
// port the city stays and the selection ends on slot 3 (none when that slot is empty). Returns the selected
// slot, -1 for none; `selected` is the current selection, kept when `picked`.
int32_t ChooseTownFleet(PlayerRecord& house, int32_t selected, bool picked);
