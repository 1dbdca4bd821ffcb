/*
 * Holds the chronicle's position and limit: opening sets both, stepping moves only the position.
 */
#include "screens/summary/ChronicleBrowsing.h"

#include <algorithm>

#include "world/Chronicle.h"

uint32_t ChronicleEntry = 0;
uint32_t ChronicleLimit = 0;

void OpenChronicleAtNewest() {
    uint32_t newest = 0;
    // Stops at 1, so the unsigned counter cannot wrap; if nothing is found, newest stays 0.
    for (uint32_t i = HISTORY_EVENT_COUNT - 1; i >= 1; --i)
        if (HistoryEvents[i].unlocked) {
            newest = i;
            break;
        }
    ChronicleEntry = ChronicleLimit = std::min(newest, kLastChronicleEntry);
}

bool StepChronicle(int32_t direction) {
    if (direction < 0 ? ChronicleEntry == 0 : ChronicleEntry >= ChronicleLimit) return false;
    ChronicleEntry = direction < 0 ? ChronicleEntry - 1 : ChronicleEntry + 1;
    return true;
}
