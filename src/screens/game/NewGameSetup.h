#pragma once
#include <cstdint>

#include "screens/common/AttributeEditing.h"
#include "world/records/PlayerRecord.h"

// The rules of the new game screen that do not draw. The screen edits the house records directly, except
// the attributes, which it edits in copies (screens/common/AttributeEditing.h) that ApplyNewGameSetup gives
// to the houses.

inline constexpr uint32_t kNewGameFreePoints = 3;

// The start of the editing: GameMode (shell/TurnFlow.h) 0, three free points per house, the floors and the
// edited copies := the houses' attributes.
void BeginNewGameEditing();

// The steps of the screen's controls; direction is -1 (previous, minus) or +1 (next, plus).
// CurrentPlayer steps through the four houses, wrapping.
void StepCurrentHouse(int32_t direction);
// Control: next goes human, computer, none, human; previous the reverse. A house that takes part again
// steps its home city and its colour off those another active house holds.
void StepControl(uint8_t house, int32_t direction);
// Home city and colour step, wrapping, over the values no active house holds (the house itself counts);
// each value is tried once, so with none free the value stays. False when it stayed.
bool StepHomeCity(uint8_t house, int32_t direction);
bool StepColour(uint8_t house, int32_t direction);
// The arms picture, wrapping within 0..5.
void StepPicture(uint8_t house, int32_t direction);
// GameMode between 0 (the game ends after 2600 weeks) and 1 (it ends at a human house's highest rank).
void ToggleGameMode();

// True when at least one house is played by a person.
bool HasHumanHouse();
// The first human house, HOUSE_COUNT when there is none.
uint8_t FirstHumanHouse();

// A new game's histories and messages: both histories cleared for every week, WeeksPlayed 1, week 0 of
// each active house holding its points and money; every house's message queue emptied.
void ResetGameHistory();

// Starts the game with the houses as the screen set them up: for each active house its current city and
// first fleet at its home, which it has visited (the default home no longer), its edited attributes, its
// trade factor, its cities sorted and revealed; then the first active human house has the turn and the
// city markers are drawn for it.
bool ApplyNewGameSetup();
