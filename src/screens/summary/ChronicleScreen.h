#pragma once
#include <cstdint>

// State 66: the chronicle: the dated entries the game date has unlocked, one at a time, opened at the
// newest. Opened from the side panel or the hotkey 8; OK goes back to the screen that opened it, which
// goes on without being set up again.
uint32_t ChronicleScreen_Run();
void ChronicleScreen_Init();
void ChronicleScreen_Update();
void ChronicleScreen_Draw();
