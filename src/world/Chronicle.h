#pragma once
#include <cstdint>

// The chronicle: fifty dated entries that unlock as the game reaches their week. The chronicle screen
// shows the unlocked ones; the table is set once per run and is not part of a save game.
struct HistoryEventRecord {
    uint8_t unlocked = 0;
    uint32_t week = 0;
    uint32_t year = 0;
    uint32_t text = 0;  // number of the entry's text

    bool operator==(const HistoryEventRecord&) const = default;
};

inline constexpr int HISTORY_EVENT_COUNT = 50;

extern HistoryEventRecord HistoryEvents[HISTORY_EVENT_COUNT];

// Writes the fifty entries with their dates and texts; entry 0 unlocked, all others locked.
bool InitHistoryEvents();
// Unlocks every entry whose date has come; an entry dated exactly this week sets ChronicleNewFlag.
// Entries never lock again.
void UpdateChronicle();
