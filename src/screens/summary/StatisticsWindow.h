#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The rules of the statistics screen that do not draw: the houses' scores, the graph's maxima and the
// window of weeks the graph shows, with its date labels. The window is held in the graph's span
// (GraphFirstDate, GraphEndDate of shell/InfoBoxes.h) as date numbers: history index i is date number
// kFirstHistoryDate + i, whatever the date the game began at, since the graph reads the histories so.

inline constexpr int32_t kFirstHistoryDate = 61363;  // the date number of week 3 of 1180
inline constexpr int32_t kWindowWeeks = 26;
inline constexpr int32_t kScrollWeeks = 12;

// The score of every active house (0 for the others), as the screen shows them.
extern uint32_t HouseScores[HOUSE_COUNT];
void ComputeHouseScores();

// The weeks the histories hold: WeeksPlayed, 0 to 5,200.
int32_t RecordedWeeks();
// The graph's maxima for the house: its points and money, raised to the largest recorded week.
void SetGraphMaxima(uint8_t house);

// The window of the latest weeks: every recorded week while they fit in 26, else the last 26.
void OpenLatestWindow();
// The window scrolls only when there are more recorded weeks than it shows.
bool WindowScrolls();
// 12 weeks earlier (direction < 0) or later, never before the first week nor past the last recorded one.
void ScrollWindow(int32_t direction);
// The history indices the window shows: first to end, the end not included.
int32_t WindowFirstIndex();
int32_t WindowEndIndex();

// A calendar week: its year and its week 1 to 52.
struct CalendarWeek {
    int32_t year = 0;
    int32_t week = 0;
    bool operator==(const CalendarWeek&) const = default;
};
// The calendar week of a history index: the week the game began (today less WeeksPlayed - 1 weeks) and
// the index's weeks after it.
CalendarWeek WeekOfIndex(int32_t index);
// The labels: the first and the last week the window shows.
CalendarWeek FirstWeekShown();
CalendarWeek LastWeekShown();
