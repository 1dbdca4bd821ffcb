#pragma once
#include <cstdint>

// The town's news about the current house's messages: news arrived (the town's set-up found messages),
// the news dialog open (the town then serves only the dialog, and the hotkeys keep the town), the news
// icon shown (it can be clicked).
struct NewsFlagsRecord {
    uint8_t arrived = 0;
    uint8_t dialogOpen = 0;
    uint8_t iconShown = 0;
};
extern NewsFlagsRecord NewsFlags;

// Draws the current house's first message with TextFont10 at (x, y), its parameters inserted as its kind
// gives them; a kind without a text rule draws nothing. True.
bool DrawMessageText(int32_t x, int32_t y);
