#pragma once
#include <cstdint>

// State 61: the hand-over between two human houses. The last frame stays frozen under a box naming the
// house whose turn follows (WaitingHumanHouse); 1,500 ms of game clock after its Init the turn passes to it
// (NextHouseTurn) and its town, or its promotion, opens. It reads no input.
uint32_t NextPlayerScreen_Run();
void NextPlayerScreen_Init();
void NextPlayerScreen_Draw();

inline constexpr uint32_t HAND_OVER_DELAY_MS = 1500;
