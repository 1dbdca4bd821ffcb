#pragma once
#include <cstdint>

#include "world/records/ContractRecord.h"
#include "world/records/PlayerRecord.h"

// The contract offers of the council (kind 0), the tavern (kind 1) and the church (kind 2): per house a
// timetable of 32 rows, one offer of each kind per row, each open for a few weeks; and the weekly progress
// of the contracts a house has taken.

inline constexpr int OFFER_ROWS = 32;
inline constexpr int OFFER_KINDS = 3;

// ContractOffers[house][row][kind].
extern ContractRecord ContractOffers[HOUSE_COUNT][OFFER_ROWS][OFFER_KINDS];
// Per house the row of this week's open offer, -1 when none is open; one row serves all three kinds.
extern int32_t ContractOfferIndex[HOUSE_COUNT];
// Per house, 1 while an offer of that institution is open this week.
extern uint8_t CouncilOfferOpen[HOUSE_COUNT];
extern uint8_t ChurchOfferOpen[HOUSE_COUNT];
extern uint8_t TavernOfferOpen[HOUSE_COUNT];

// Draws every house's timetable of offers.
bool InitContractOffers();
// Finds the offers open this week, prepares them the first time (cities and deadline) and tells the house.
void UpdateTimedOffers(uint8_t house);
// Picks up and delivers the house's running contracts with their marked fleets and counts their
// deadlines down, once a week.
void UpdateContracts(uint8_t house);
