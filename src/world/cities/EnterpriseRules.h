#pragma once
#include <cstdint>

// Percent of the enterprise upkeep a house pays by its attribute 1: 100 at 1 (and at 0 or less), 5 less
// for each level above, 55 from 10 on.
int32_t EnterpriseUpkeepPercent(int32_t attribute1);

// The points a house earns for founding an enterprise: the type's value for the level x 0.4 / 100. A
// house without control gets none; the others get them through GivePoints.
void ApplyEnterpriseTablePoints(uint8_t house, int32_t category, int32_t type, int32_t level);
