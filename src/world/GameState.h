#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// Game state that the shell and the town screens keep and the world's rules read or write. It lives here,
// beneath both, so that the rules and the screens share one copy.

inline constexpr int HISTORY_WEEKS = 5200;

// Tavern missions a house can hire against a rival.
enum TavernMission : uint32_t { kMissionNone = 0, kMissionCity = 1, kMissionFleet = 2 };

extern int32_t WeeksPlayed;    // weeks since the game began; a new game starts at 1
extern uint32_t HistoryPoints[HOUSE_COUNT][HISTORY_WEEKS];
extern uint32_t HistoryMoney[HOUSE_COUNT][HISTORY_WEEKS];
extern uint32_t TavernMissionKind[HOUSE_COUNT];
extern uint32_t TavernMissionTarget[HOUSE_COUNT];
extern uint32_t TavernMissionCountdown[HOUSE_COUNT];  // weeks left, 6 when hired
extern uint8_t ChronicleNewFlag;
extern int32_t ChurchDonationTotal[HOUSE_COUNT];
extern int32_t CouncilDonationTotal[HOUSE_COUNT];
extern uint32_t FreeAttributePoints[HOUSE_COUNT];
// The church collection that sea encounters run up for each house: a collection waits, its sum, and the
// encounters since the house last paid. Not part of a save game; a new game clears them.
extern uint8_t ChurchCollectionPending[HOUSE_COUNT];
extern int32_t ChurchCollectionSum[HOUSE_COUNT];
extern int32_t ChurchCollectionCount[HOUSE_COUNT];
// Percent chance of a sea encounter per house at each week summary; 8 from the game's start values.
extern int32_t EncounterChance[HOUSE_COUNT];
