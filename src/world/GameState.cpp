/*
 * Defines the storage of the shared game state. All of it starts at zero, so start values other
 * than zero, such as the encounter chance, have to be written when a game is set up.
 */
#include "world/GameState.h"

int32_t WeeksPlayed = 0;
uint32_t HistoryPoints[HOUSE_COUNT][HISTORY_WEEKS];
uint32_t HistoryMoney[HOUSE_COUNT][HISTORY_WEEKS];
uint32_t TavernMissionKind[HOUSE_COUNT];
uint32_t TavernMissionTarget[HOUSE_COUNT];
uint32_t TavernMissionCountdown[HOUSE_COUNT];
uint8_t ChronicleNewFlag = 0;
int32_t ChurchDonationTotal[HOUSE_COUNT];
int32_t CouncilDonationTotal[HOUSE_COUNT];
uint32_t FreeAttributePoints[HOUSE_COUNT];
uint8_t ChurchCollectionPending[HOUSE_COUNT];
int32_t ChurchCollectionSum[HOUSE_COUNT];
int32_t ChurchCollectionCount[HOUSE_COUNT];
int32_t EncounterChance[HOUSE_COUNT];
