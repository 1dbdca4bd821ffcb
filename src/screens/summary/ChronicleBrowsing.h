#pragma once
#include <cstdint>

// The chronicle's browsing: the entry shown and the newest entry the player may step to. Entries after
// kLastChronicleEntry repeat it and are never shown.
inline constexpr uint32_t kLastChronicleEntry = 38;

extern uint32_t ChronicleEntry;
extern uint32_t ChronicleLimit;

// The entry shown and the limit := the newest unlocked entry (entry 0 is always there), at most 38.
void OpenChronicleAtNewest();
// One entry back (direction < 0) or on, within 0 and the limit; false when it stayed.
bool StepChronicle(int32_t direction);
