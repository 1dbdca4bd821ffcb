#pragma once
#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

// One 16-byte date block: the week and year and the six digit frames the side panel draws. Save games and
// high-score entries store it as it lies, so its layout is fixed.
struct DateRecord {
    uint32_t CurrentWeek = 0;  // 1..52 in play; 0 is accepted when the date is set
    uint32_t CurrentYear = 0;
    uint8_t weekTens = 0;
    uint8_t weekUnits = 0;
    uint8_t yearThousands = 0;
    uint8_t yearHundreds = 0;
    uint8_t yearTens = 0;
    uint8_t yearUnits = 0;
    uint8_t spare[2] = {0, 0};

    static constexpr size_t kPackedSize = 16;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    bool operator==(const DateRecord&) const = default;
};
static_assert(sizeof(DateRecord) == 16);

// The game date, and per house the date of its last sea encounter.
extern DateRecord DateBlock;
extern DateRecord HouseDates[4];

constexpr int32_t kWeeksPerYear = 52;

// A date as one comparable number: year x 52 + week. Formed in 64 bits and brought back modulo 2^32, so a
// date read from a damaged file gives some number instead of an overflow.
constexpr int32_t DateNumber(int32_t year, int32_t week) {
    return static_cast<int32_t>(int64_t(year) * kWeeksPerYear + week);
}
inline int32_t DateNumber(const DateRecord& d) {
    return DateNumber(static_cast<int32_t>(d.CurrentYear), static_cast<int32_t>(d.CurrentWeek));
}

// Sets the game date and copies it into every house date; false, with nothing written, for a year outside
// 1100..1300 or a week outside 0..52.
bool SetGameDate(uint32_t year, uint32_t week);
// One week on; week 52 is followed by week 1 of the next year.
void AdvanceCalendar();
// Season 0..3 of the current week (weeks 12-24, 25-38, 39-51, then 52 and 1-11).
int32_t GetSeason();
int32_t SeasonOfWeek(uint32_t week);
// Weeks from a to b, as the difference of their date numbers.
int32_t WeeksBetween(const DateRecord& a, const DateRecord& b);
// True in the last week of a month: weeks 4, 8, 13, 17, 21, 26, 30, 35, 39, 43, 48 and 52.
bool IsMonthEnd(uint32_t week);
