#pragma once
#include <cstdint>

#include "world/PlayerRecord.h"

// The order of turns within a game week. Every active house acts once a week, in index order: a computer
// house's turn runs at once without a screen; a human house plays its turn on the screens when it has a
// fleet in port and is passed over when all its fleets are at sea. When every house has acted the week
// summary follows, which advances the world and starts the next week's turns at house 0.

// "No house": the result of the end checks when they find none.
inline constexpr uint8_t NO_HOUSE = 255;

extern uint8_t WaitingHumanHouse;  // the human house the turn goes to next (named by the hand-over)
extern uint8_t PromotionPending;   // the house that last received the turn rose in rank with it
extern uint32_t GameMode;          // 0: the game ends after 2600 weeks; 1: when a human house reaches rank 6
// The results of the week summary's end checks (NO_HOUSE for none), for the game-end screens.
extern uint8_t WinnerHouse;
extern uint8_t LoserHouse;
// Turns each house has had: a computer house's turn run, or a human house given the turn. Only counted.
extern uint32_t HouseTurnCounts[HOUSE_COUNT];

inline constexpr int32_t GAME_MODE_WEEKS = 2600;

// True when the house has a fleet in port: status 0, or a voyage ordered that has not begun yet.
bool HasFleetInPort(uint8_t house);

// The one routine that decides who acts next. Walks the houses from `first` upwards: runs the turn of each
// active computer house, passes over a human house without a fleet in port, and stops at the first human
// house with one, which gets the turn: true with WaitingHumanHouse := that house. False when it has passed
// the last house: every house of the week has acted.
bool RunHouseTurnsFrom(uint32_t first);
// The first turns of a week: RunHouseTurnsFrom(0). Called when a new game has been set up and whenever the
// week summary has advanced the week; false when no human house has a fleet in port, so that the week
// passes without input.
bool StartWeekTurns();

// The end-of-turn button: the houses after CurrentPlayer act. When one of them is a human house with a
// fleet in port: ScreenNeedsInit and the hand-over (61). Otherwise the week is over: the sea encounters are
// rolled and, while the week summary (50) has a screen, its pictures loaded, ScreenNeedsInit and 50; while
// it has none, CurrentState is returned and nothing else changes. The caller sets CurrentState to the result.
uint32_t EndTurn();

// Gives the turn to WaitingHumanHouse on the main thread: it becomes CurrentPlayer, rises in rank when its
// points allow (PromotionPending := 1, else 0), its known cities are revealed by rank and the sea map's
// markers drawn for it; then ScreenNeedsInit and CurrentState := the promotion screen (54) when it rose and
// that screen exists, else the town (51). True.
bool NextHouseTurn();

// True when an active human house has a fleet in port; WaitingHumanHouse := the first such house.
bool FindIdleHumanFleet();

// The end of the game: true when only one house is active (it is the winner), or, in order of index, with
// GameMode 0 once WeeksPlayed reaches 2600 (the first active house wins) or with GameMode 1 when an active
// human house has reached rank 6 (it wins). `winner` := that house, NO_HOUSE when false.
bool CheckGameOver(uint8_t& winner);

// Bankruptcy (3 or more periods in debt) of every active house: each other active house that does not yet
// hold message 77 about a bankrupt house is sent one. True when a bankrupt house is human; `loser` := the
// first bankrupt human house, else the first bankrupt computer house, else NO_HOUSE.
bool CheckBankruptcy(uint8_t& loser);
