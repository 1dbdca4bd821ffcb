#pragma once
#include <cstdint>

// One game week of the whole world, run once by the week summary after every house has had its turn:
// calendar, trade between towns, every city's economy, tavern tips and missions, the houses'
// enterprises, loans, investments, fleets, contracts and offers, the income bonus, the chronicle, the
// weekly histories and the debt warnings, in that order. Random numbers come from GameRandom in a fixed
// order, so one seed gives one course of the world.
void AdvanceWeek();

// A house whose debt has stood this many weekly periods is bankrupt; the debt warning counts down to it.
inline constexpr int32_t kBankruptcyPeriods = 3;

// The towns trade with each other: each city in use sends a share of up to thirty of its goods to one
// partner city drawn at random. With fewer than two cities nothing is traded.
void SimulateTownTrade();

// The house's tavern mission countdown falls by one week while it is at least 1.
void DecrementHouseCooldown(uint8_t house);

// The weekly percent chance of a city's trade tip: higher early in the game, lower late.
int32_t TradeTipChanceFor(int32_t weeksPlayed);

// The weekly income of a house of rank 5 or 6 from its home city's tax income, raised by its attributes
// 5, 2 and 4.
int32_t IncomeBonus(int32_t taxIncome, const uint32_t* attributes);
