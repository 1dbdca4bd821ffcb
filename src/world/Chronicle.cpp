/*
 * Fills the table of dated entries and unlocks them as the game date reaches them. UpdateChronicle
 * compares each entry with DateBlock, so the calendar has to be advanced before the call for a new
 * week to count.
 */
#include "world/Chronicle.h"

#include "world/Calendar.h"
#include "world/GameState.h"

HistoryEventRecord HistoryEvents[HISTORY_EVENT_COUNT];

namespace {

struct ChronicleDate {
    uint32_t week, year, text;
};

// Entries 0..38; every later entry repeats the last one.
constexpr ChronicleDate kEntries[] = {
    {3, 1180, 483},  {7, 1180, 484},  {6, 1183, 485},  {2, 1184, 486},  {10, 1184, 487}, {8, 1186, 488},
    {5, 1187, 489},  {4, 1189, 490},  {18, 1190, 491}, {43, 1191, 492}, {29, 1192, 493}, {7, 1193, 494},
    {9, 1194, 495},  {43, 1194, 496}, {22, 1195, 497}, {43, 1196, 498}, {24, 1197, 499}, {43, 1198, 500},
    {14, 1199, 501}, {37, 1200, 502}, {19, 1204, 503}, {19, 1207, 504}, {35, 1210, 505}, {30, 1211, 506},
    {8, 1212, 507},  {39, 1212, 508}, {23, 1213, 509}, {19, 1214, 510}, {34, 1216, 511}, {19, 1220, 512},
    {30, 1221, 513}, {41, 1227, 514}, {16, 1229, 515}, {19, 1230, 516}, {27, 1231, 517}, {38, 1232, 518},
    {20, 1234, 519}, {29, 1235, 520}, {42, 1237, 521},
};
constexpr int kDistinctEntries = sizeof kEntries / sizeof kEntries[0];

}  // namespace

bool InitHistoryEvents() {
    for (int i = 0; i < HISTORY_EVENT_COUNT; ++i) {
        // Entries 39 to 49 all take row 38, week 42 of 1237, and therefore unlock together with
        // entry 38.
        const ChronicleDate& d = kEntries[i < kDistinctEntries ? i : kDistinctEntries - 1];
        HistoryEvents[i] = HistoryEventRecord{uint8_t(i == 0 ? 1 : 0), d.week, d.year, d.text};
    }
    return true;
}

void UpdateChronicle() {
    const int64_t today = DateNumber(DateBlock);
    for (HistoryEventRecord& entry : HistoryEvents) {
        const int64_t date = int64_t(entry.year) * kWeeksPerYear + entry.week;
        // Unlocking accepts a date already past, while the flag needs an exact match. In week 10
        // of 1184 entry 4 unlocks and raises the flag; entries 0 to 3 are unlocked too, but do not
        // raise it. The flag is not cleared here.
        if (today >= date) entry.unlocked = 1;
        if (today == date) ChronicleNewFlag = 1;
    }
}
