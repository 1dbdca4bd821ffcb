/*
 * Keeps the numbers behind the statistics page: scores, graph maxima and the window of weeks. The
 * window is stored as date numbers but computed as history indices, with SetWindow and the two
 * index functions converting between them. RecordedWeeks bounds the maxima, the opening window and
 * the scrolling.
 */
#include "screens/summary/StatisticsWindow.h"

#include <algorithm>

#include "shell/InfoBoxes.h"
#include "world/Calendar.h"
#include "world/GameState.h"
#include "world/houses/HouseServices.h"

uint32_t HouseScores[HOUSE_COUNT];

namespace {

int32_t ToGraphValue(int64_t value) { return int32_t(std::clamp<int64_t>(value, 0, INT32_MAX)); }

// Rounds down for negative values too: -1 by 52 gives -1, where plain division would give 0.
int64_t FloorDiv(int64_t value, int64_t by) { return value >= 0 ? value / by : -((by - 1 - value) / by); }

int32_t Maximum(int32_t own, const uint32_t (&history)[HISTORY_WEEKS]) {
    const uint32_t* end = history + RecordedWeeks();
    // With no recorded week there is no largest element to read, so 0 stands in.
    const int64_t recorded = end == history ? 0 : *std::max_element(history, end);
    return ToGraphValue(std::max<int64_t>(own, recorded));
}

void SetWindow(int64_t first, int64_t end) {
    GraphFirstDate = int32_t(kFirstHistoryDate + first);
    GraphEndDate = int32_t(kFirstHistoryDate + end);
}

}  // namespace

void ComputeHouseScores() {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) HouseScores[h] = Houses[h].active ? ComputeScore(h) : 0;
}

int32_t RecordedWeeks() { return std::clamp(WeeksPlayed, 0, HISTORY_WEEKS); }

void SetGraphMaxima(uint8_t house) {
    if (house >= HOUSE_COUNT) return;
    GraphPointsMax = Maximum(Houses[house].points, HistoryPoints[house]);
    GraphMoneyMax = Maximum(Houses[house].money, HistoryMoney[house]);
}

void OpenLatestWindow() {
    const int32_t recorded = RecordedWeeks();
    SetWindow(std::max(0, recorded - kWindowWeeks), recorded);
}

bool WindowScrolls() { return RecordedWeeks() > kWindowWeeks; }

int32_t WindowFirstIndex() { return GraphFirstDate - kFirstHistoryDate; }
int32_t WindowEndIndex() { return GraphEndDate - kFirstHistoryDate; }

void ScrollWindow(int32_t direction) {
    const int64_t first = WindowFirstIndex(), end = WindowEndIndex();
    // The step shrinks at the borders: from first index 5 a scroll back moves 5 weeks, not 12.
    // Both ends move alike, so the width stays.
    const int64_t step = direction < 0 ? -std::min<int64_t>(kScrollWeeks, first)
                                       : std::min<int64_t>(kScrollWeeks, RecordedWeeks() - end);
    if (step != 0) SetWindow(first + step, end + step);
}

CalendarWeek WeekOfIndex(int32_t index) {
    // Date numbers count year x 52 + week with the weeks 1 to 52, so week 52 shares its number with a
    // week 0 of the following year; counting from week 1 as 0 keeps the year right.
    const int64_t start = int64_t(DateNumber(DateBlock)) - (int64_t(WeeksPlayed) - 1);
    // For date number 61412 this is 61411, which gives year 1180, remainder 51 and so week 52.
    const int64_t fromWeekOne = start + index - 1;
    const int64_t year = FloorDiv(fromWeekOne, kWeeksPerYear);
    return {int32_t(year), int32_t(fromWeekOne - year * kWeeksPerYear + 1)};
}

CalendarWeek FirstWeekShown() { return WeekOfIndex(WindowFirstIndex()); }

// The end is exclusive, hence the - 1; an empty window falls back to its first index.
CalendarWeek LastWeekShown() { return WeekOfIndex(std::max(WindowFirstIndex(), WindowEndIndex() - 1)); }
