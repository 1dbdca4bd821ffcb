#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// What the steps of a computer house's turn share: the city where its fleets lie. Their money and points
// change silently through HouseMoney.

// Which fleet names the port city when several lie in their cities.
enum class PortFleet { First, Last };

// The city of the first or the last fleet (in slot order) that lies in its city: in port, or with a voyage
// ordered this turn that has not begun. -1 when none does.
int32_t ComputerPortCity(const PlayerRecord& house, PortFleet which);
