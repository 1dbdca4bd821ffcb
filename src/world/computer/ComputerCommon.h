#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// What the steps of a computer house's turn share: the city where its fleets lie, and money and points
// changed through the clamping setters.

// Which fleet names the port city when several lie in their cities.
enum class PortFleet { First, Last };

// The city of the first or the last fleet (in slot order) that lies in its city: in port, or with a voyage
// ordered this turn that has not begun. -1 when none does.
int32_t ComputerPortCity(const PlayerRecord& house, PortFleet which);

// Adds a signed amount to the money or the points; the setters clamp the result to their ranges.
void ChangeMoney(PlayerRecord& house, int64_t amount);
void ChangePoints(PlayerRecord& house, int64_t amount);
