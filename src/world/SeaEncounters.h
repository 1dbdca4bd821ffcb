#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/PlayerRecord.h"

class ByteReader;
class ByteWriter;

// What a house's next sea encounter is worth: rolled once per cycle of turns, read by the sea encounter
// screens during the week summary. Stored raw with the game state of a save game (812 bytes).
struct EncounterRecord {
    uint8_t rolled = 0;
    uint8_t reserved[771] = {};
    int32_t prizeMoney = 0;   // won in a victory, lost in a defeat or an escape
    int32_t prizePoints = 0;  // won in a victory
    int32_t opponentStartStrength = 0;
    int32_t opponentStrength = 0;
    int32_t amountA = 0;      // the two goods won or lost
    int32_t amountB = 0;      // 0 below rank 3
    int32_t categoryA = 0;
    int32_t goodA = 0;
    int32_t categoryB = 0;    // never equal to categoryA
    int32_t goodB = 0;

    static constexpr size_t kPackedSize = 812;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    bool operator==(const EncounterRecord&) const = default;
};
static_assert(sizeof(EncounterRecord) == EncounterRecord::kPackedSize);
static_assert(offsetof(EncounterRecord, prizeMoney) == 772 && offsetof(EncounterRecord, goodB) == 808);

extern EncounterRecord EncounterRecords[HOUSE_COUNT];

// Rolls the encounter record of every active house. The turn flow calls it once the last house of the
// week has ended its turn, before the week summary.
void RollEncounters();

// True, after posting a message to the hiring house, when an active rival holds a tavern mission against
// the house's fleets; the first such rival in house order. The week summary then starts the house's sea
// encounter at once.
bool FindRivalActionAgainst(uint8_t house);
