#pragma once
#include <cstdint>

#include "world/GameWeek.h"

// The game week on the screens: the world's week (world/GameWeek.h) taken step by step. A human house plays
// its turn on the screens; when every house has acted the week summary follows, which advances the world and
// starts the next week's turns at house 0.

extern uint8_t WaitingHumanHouse;  // the human house the turn goes to next (named by the hand-over)
extern uint8_t PromotionPending;   // the house that last received the turn rose in rank with it
// The results of the week summary's end checks (NO_HOUSE for none), for the game-end screens.
extern uint8_t WinnerHouse;
extern uint8_t LoserHouse;
// The week's turns from `first` on (PlayTurnsFrom): true with WaitingHumanHouse := the human house that gets
// the turn; false when every house of the week has acted.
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
// that screen exists, else the town (51).
void NextHouseTurn();

// True when an active human house has a fleet in port; WaitingHumanHouse := the first such house.
bool FindIdleHumanFleet();
