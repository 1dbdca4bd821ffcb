#pragma once
#include <cstdint>

#include "world/GameState.h"
#include "world/actions/ActionResult.h"
#include "world/records/CityRecord.h"

// A house hiring a mission in a city's tavern against a rival: against the goods in the rival's
// warehouses (kMissionCity) or against one of its fleets at sea (kMissionFleet). The weekly run sets the
// city's offer flags; hiring takes the offer off the city.

inline constexpr int32_t kMissionFeePercent = 80;  // of the score: the least fee, half the largest
inline constexpr uint32_t kMissionCountdownWeeks = 6;

// Whether the house is in play and owns a warehouse in some existing city.
bool OwnsWarehouseSomewhere(uint8_t house);
// Whether the rival may be the house's target for a mission of the kind: another house in play, which for
// a mission against goods must own a warehouse somewhere.
bool IsMissionRival(uint8_t house, uint8_t rival, uint32_t kind);
// The first rival (houses 0..3) for a mission of the kind; -1 when there is none.
int32_t FirstMissionRival(uint8_t house, uint32_t kind);
// The rival before (direction -1) or after (1) the target, round the four houses, skipping houses that
// may not be targets; the target itself when none other may.
uint32_t StepMissionRival(uint8_t house, uint32_t kind, uint32_t target, int32_t direction);

// The mission the city's tavern offers the house, settling the offer first: an offer against goods when
// no rival owns a warehouse becomes, for good, an offer against a fleet. kMissionNone when the city offers
// neither, when no other house is in play, or for a city or house outside the tables.
uint32_t SettleMissionOffer(uint8_t house, int32_t city);
// A fee drawn for the house: from kMissionFeePercent of its score up to twice that.
int32_t DrawMissionFee(uint8_t house);
// The house hires the city's offered mission against the target for the fee: the mission's kind (against
// goods while the city offers that, else against a fleet) and target are set, its countdown starts at six
// weeks, both offers leave the city, and the fee is paid as far as the money goes; the cost is the money
// paid. Refused, changing nothing, for a house not in play (NoHouse), a fee below 0 (NothingPicked), a city
// that offers no mission (NoOffer) or a target that may not be the house's target for it (NoTarget).
ActionResult HireTavernMission(uint8_t house, int32_t city, uint32_t target, int32_t fee);
// A computer house's hiring of the tavern's offered mission: the same booking, silent, without testing the
// target (its decision picks a rival with something to hit) or the fee against the money (it keeps a
// reserve of its own). Nothing without an offer.
void HireTavernMissionWithoutChecks(uint8_t house, CityRecord& tavern, uint32_t target, int32_t fee);
