#pragma once
#include <cstdint>

// The rules of the game's end that do not draw: which house finished, the release of the game-end
// pictures, and what playing on without the finished house leads to.

// The house the high scores take: WinnerHouse when it is a house, else LoserHouse when that is one, else
// NO_HOUSE.
uint8_t FinishedHouse();

// What a victory was won by: the winner is the only house left in the game, or the game reached the end it
// is played to (GameMode 0: its weeks; 1: the highest rank).
enum class VictoryKind : uint8_t { LastHouse, WeekLimit, HighestRank };
VictoryKind VictoryKindNow();

// Releases the pictures of the game-end group except the members of the resident group (the title font's
// strip and the small icons), which every screen keeps drawing with.
void ReleaseGameEndPictures();

// Playing on: the finished house leaves the game for good (control none; NO_HOUSE changes nothing). The
// game goes on while at least two houses are active and one of them is human, and the week's turns carry
// on from where the week summary left them: the house they were waiting for gets the turn through the
// hand-over (61) while it is still an active human house; otherwise the houses after it take their turns
// as at the end of its turn (EndTurn: the hand-over to the next human house with a fleet in port, or the
// week summary, 50). Returns that state, with ScreenNeedsInit set; NO_STATE, with no turn run, when the
// game cannot go on.
uint32_t PlayOn(uint8_t finished);
