#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The one home of every change to a house's money and points. A change adds a signed amount and clamps the
// sum to the record's range: a loss floors at 0, a gain stops at the record's maximum. Only a gain made
// with Gain::Announced tells the shell (OnGain), which plays the coin or points animation and sound.

enum class Gain : uint8_t { Silent, Announced };

void ChangeMoney(PlayerRecord& house, int64_t amount, Gain gain = Gain::Silent);
void ChangePoints(PlayerRecord& house, int64_t amount, Gain gain = Gain::Silent);

// What a human house's own action changes: the change, announced, for an active house. True for an amount
// of 0 and for a change made; false, with nothing changed, for an inactive house.
bool AddMoney(uint8_t house, int32_t amount);
bool AddPoints(uint8_t house, int32_t amount);

// What the world pays a house on its own (the week, a returned investment, an enterprise's points): a
// computer house's change is silent, any other house's goes through AddMoney or AddPoints.
void GiveMoney(uint8_t house, int32_t amount);
void GivePoints(uint8_t house, int32_t amount);
