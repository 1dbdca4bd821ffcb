#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// One game week, in its order: the houses' turns in index order (a computer house plays at once; a human
// house with a fleet in port stops the walk and waits for its player; a human house whose fleets are all at
// sea is passed over), the week's sea encounters, the weekly simulation, then the end of the game and
// bankruptcy. The turn flow and the week summary take the steps one by one, waiting for the player between
// them; a world of computer houses runs the week whole.

// "No house": the result of the walks and checks when they find none.
inline constexpr uint8_t NO_HOUSE = 255;
inline constexpr int32_t GAME_MODE_WEEKS = 2600;

extern uint32_t GameMode;  // 0: the game ends after 2600 weeks; 1: when a human house reaches rank 6
// Turns each house has had: a computer house's turn run, or a human house given the turn. Only counted.
extern uint32_t HouseTurnCounts[HOUSE_COUNT];

// True when the house has a fleet in port: status 0, or a voyage ordered that has not begun yet.
bool HasFleetInPort(uint8_t house);

// The turns step, the one routine that decides who acts next: walks the houses from `first` upwards, runs the
// turn of each active computer house, passes over a human house without a fleet in port, and returns the
// first human house with one, whose turn then waits. NO_HOUSE when it has passed the last house.
uint8_t PlayTurnsFrom(uint32_t first);
// After the turns: the week's sea encounters (RollEncounters), then the weekly simulation (AdvanceWeek).

// The end of the game: true when only one house is active (it is the winner), or, in order of index, with
// GameMode 0 once WeeksPlayed reaches 2600 (the first active house wins) or with GameMode 1 when an active
// human house has reached rank 6 (it wins). `winner` := that house, NO_HOUSE when false.
bool CheckGameOver(uint8_t& winner);
// Bankruptcy (3 or more periods in debt) of every active house: each other active house that does not yet
// hold message 77 about a bankrupt house is sent one. True when a bankrupt house is human; `loser` := the
// first bankrupt human house, else the first bankrupt computer house, else NO_HOUSE.
bool CheckBankruptcy(uint8_t& loser);

// How a week ended: the game's end (and its winner), else a human house's bankruptcy (and the loser).
struct WeekEnd {
    bool gameOver = false;
    uint8_t winner = NO_HOUSE;
    bool humanBankrupt = false;
    uint8_t loser = NO_HOUSE;
};
// The end checks of a week in their order: bankruptcy is checked only when the game goes on.
WeekEnd CheckWeekEnd();

// What a caller of the whole week may watch: around each computer house's turn and around the week's end.
struct WeekWatch {
    void* context = nullptr;
    void (*beforeTurn)(void* context, uint8_t house) = nullptr;
    void (*afterTurn)(void* context, uint8_t house) = nullptr;
    void (*beforeWeekEnd)(void* context) = nullptr;
    void (*afterWeekEnd)(void* context) = nullptr;
};
// The whole week for a world in which no human house waits for its player (human houses are passed over).
WeekEnd RunWholeWeek(const WeekWatch& watch = {});
