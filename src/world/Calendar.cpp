/*
 * Keeps the game date in DateBlock and answers questions about seasons, month ends and the
 * distance between dates. SetGameDate and AdvanceCalendar change the week and year first and then
 * derive the digit fields from them with WriteDigits.
 */
#include "world/Calendar.h"

#include "world/records/PackedBytes.h"

DateRecord DateBlock;
DateRecord HouseDates[4];

namespace {

constexpr uint32_t kFirstYear = 1100;
constexpr uint32_t kLastYear = 1300;
constexpr uint32_t kMonthEnds[] = {4, 8, 13, 17, 21, 26, 30, 35, 39, 43, 48, 52};

// Year 1187 gives 1, 1, 8, 7 and week 7 gives 0, 7. Has to run after each change of the week or
// year, or the digits go on showing the old date.
void WriteDigits(DateRecord& d) {
    d.yearThousands = static_cast<uint8_t>(d.CurrentYear / 1000 % 10);
    d.yearHundreds = static_cast<uint8_t>(d.CurrentYear / 100 % 10);
    d.yearTens = static_cast<uint8_t>(d.CurrentYear / 10 % 10);
    d.yearUnits = static_cast<uint8_t>(d.CurrentYear % 10);
    d.weekTens = static_cast<uint8_t>(d.CurrentWeek / 10 % 10);
    d.weekUnits = static_cast<uint8_t>(d.CurrentWeek % 10);
}

}  // namespace

void DateRecord::Pack(ByteWriter& out) const {
    out.U32(CurrentWeek);
    out.U32(CurrentYear);
    out.U8(weekTens);
    out.U8(weekUnits);
    out.U8(yearThousands);
    out.U8(yearHundreds);
    out.U8(yearTens);
    out.U8(yearUnits);
    out.Bytes(spare, 2);
}

// Must read in exactly the order Pack writes. The digits are taken from the data, not derived
// again from the week and year.
void DateRecord::Unpack(ByteReader& in) {
    CurrentWeek = in.U32();
    CurrentYear = in.U32();
    weekTens = in.U8();
    weekUnits = in.U8();
    yearThousands = in.U8();
    yearHundreds = in.U8();
    yearTens = in.U8();
    yearUnits = in.U8();
    in.Bytes(spare, 2);
}

bool SetGameDate(uint32_t year, uint32_t week) {
    if (year < kFirstYear || year > kLastYear || week > 52) return false;
    DateBlock.CurrentYear = year;
    DateBlock.CurrentWeek = week;
    WriteDigits(DateBlock);
    for (DateRecord& house : HouseDates) house = DateBlock;
    return true;
}

// Leaves HouseDates alone, so a house's date falls further behind the game date each week.
void AdvanceCalendar() {
    if (DateBlock.CurrentWeek == 52) {
        DateBlock.CurrentWeek = 1;
        DateBlock.CurrentYear += 1;
    } else {
        DateBlock.CurrentWeek += 1;
    }
    WriteDigits(DateBlock);
}

int32_t SeasonOfWeek(uint32_t week) {
    if (week >= 25 && week <= 38) return 1;
    if (week >= 39 && week <= 51) return 2;
    // Weeks 25 to 51 have already returned above, so only 12 to 24 get season 0 here; moved to the
    // top, this test would swallow seasons 1 and 2.
    if (week >= 12 && week <= 51) return 0;
    return 3;
}

int32_t GetSeason() { return SeasonOfWeek(DateBlock.CurrentWeek); }

// Positive when b is the later date: from week 50 of 1200 to week 3 of 1201 is 62455 - 62450 = 5.
int32_t WeeksBetween(const DateRecord& a, const DateRecord& b) {
    return static_cast<int32_t>(int64_t(DateNumber(b)) - DateNumber(a));
}

bool IsMonthEnd(uint32_t week) {
    for (uint32_t end : kMonthEnds)
        if (week == end) return true;
    return false;
}
