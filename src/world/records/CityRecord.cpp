/*
 * Holds the city slots, builds a record's defaults and sets its plain fields. SetName and
 * SetPopulation also mark the slot as existing, which is what loops over Cities such as
 * OwnsWarehouseSomewhere test. Checks differ by setter: a house, rate, weather or event out of
 * range is ignored without a word, while index, region, population, dates and positions are stored
 * as given.
 */
#include "world/records/CityRecord.h"

#include <cstring>

#include "engine/FactorMath.h"
#include "engine/QavGlyphCodes.h"

CityRecord Cities[kCitySlots];
// The setters here leave this alone, so bringing a slot into being does not raise it.
int32_t CityCount = 0;

namespace {

DateRecord WeekOf(uint32_t year, uint32_t week) {
    DateRecord d;
    d.CurrentYear = year;
    d.CurrentWeek = week;
    return d;
}

// The four war periods every city shares: (start, end) with the weeks strictly between them at war.
constexpr uint32_t kWarPeriods[4][4] = {
    {1189, 11, 1192, 1}, {1202, 9, 1204, 1}, {1204, 4, 1204, 11}, {1228, 8, 1229, 10}};

// Digits take codes 0 to 9, capitals 10 to 35 and small letters 36 to 61, so 'B' becomes 11 and
// 'b' 37. Other characters except '&', the space among them, become blanks.
uint8_t NameGlyph(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 36);
    if (c == '&') return 92;
    return QAV_GLYPH_BLANK;
}

}  // namespace

CityRecord::CityRecord() {
    // Every field starts at zero; the defaults below are the exceptions.
    std::memset(name, QAV_GLYPH_BLANK, sizeof name);
    referenceDate = WeekOf(1180, 3);
    for (int p = 0; p < kWarPeriods; ++p) {
        // The leading :: picks the table above; inside the class the bare name means the count of
        // periods.
        warStarts[p] = WeekOf(::kWarPeriods[p][0], ::kWarPeriods[p][1]);
        warEnds[p] = WeekOf(::kWarPeriods[p][2], ::kWarPeriods[p][3]);
    }
    for (auto& row : saleFactor)
        for (float& f : row) f = 0.92f;
    for (WarehouseRecord& store : warehouses) {
        store = WarehouseRecord{};
        // Level 0 is a real level, so a missing warehouse needs -1. The enterprises' kind and
        // level and the top goods below start at -1 for the same reason.
        store.level = -1;
    }
    for (auto& houseSlots : enterprises_)
        for (EnterpriseRecord& e : houseSlots) {
            e = EnterpriseRecord{};
            e.kind = -1;
            e.level = -1;
        }
    for (int rank = 0; rank < kTopGoods; ++rank)
        for (int house = 0; house < kHouses; ++house) {
            topCategory[rank][house] = -1;
            topGood[rank][house] = -1;
        }
}

CityRecord::~CityRecord() { exists = 0; }

void CityRecord::SetName(const char* text) {
    std::memset(name, QAV_GLYPH_BLANK, sizeof name);
    // Text beyond 18 characters is cut off and no terminator is stored. A null text leaves a blank
    // name, yet the slot still counts as existing.
    for (int i = 0; text != nullptr && i < kNameGlyphs && text[i] != '\0'; ++i) name[i] = NameGlyph(text[i]);
    exists = 1;
}

void CityRecord::SetIndex(uint32_t cityIndex) {
    index = cityIndex;
}

void CityRecord::MarkVisited(uint8_t house) {
    if (house < kHouses) visited[house] = 1;
}

uint8_t CityRecord::IsVisited(uint8_t house) const { return house < kHouses ? visited[house] : 0; }
uint8_t CityRecord::IsKnown(uint8_t house) const { return house < kHouses ? known[house] : 0; }

void CityRecord::SetKnown(uint8_t house) {
    if (house < kHouses) known[house] = 1;
}

void CityRecord::ClearKnown(uint8_t house) {
    if (house < kHouses) known[house] = 0;
}

// A rate that is not greater than 0 (or not a number) is ignored.
void CityRecord::SetRate1(float rate) {
    if (rate > 0.0f) loanRate = rate;
}

void CityRecord::SetRate2(float rate) {
    if (rate > 0.0f) investmentRate = rate;
}

void CityRecord::SetRate3(float rate) {
    if (rate > 0.0f) taxRate = rate;
}

void CityRecord::SetWeather(int32_t value) {
    if (value >= 0 && value <= 2) weather = value;
}

void CityRecord::SetEvent(int32_t value) {
    if (value >= 0 && value <= kEventNone) event = value;
}

// The small map is the big one scaled by 38.28125 % and shifted by 26 pixels.
void CityRecord::SetPosition(int32_t x, int32_t y) {
    bigMapX = x;
    bigMapY = y;
    // For example x = 800 gives 306.25, cut to 306, and so 332 on the small map.
    smallMapX = TruncToInt(double(x) * 38.28125 / 100.0) + 26;
    smallMapY = TruncToInt(double(y) * 38.28125 / 100.0) + 26;
}

// Replaces only the small map's place. Call it after SetPosition, which works out both places anew
// and would overwrite this one.
void CityRecord::SetMapPosition(int32_t x, int32_t y) {
    smallMapX = x;
    smallMapY = y;
}

void CityRecord::GetPosition(int32_t& x, int32_t& y) const {
    x = bigMapX;
    y = bigMapY;
}

void CityRecord::GetMapPosition(int32_t& x, int32_t& y) const {
    x = smallMapX;
    y = smallMapY;
}

void CityRecord::SetRegion(int32_t value) {
    region = value;
}

void CityRecord::SetPopulation(int32_t people, float growthPercent, float spreadPercent) {
    population = people;
    growth = growthPercent;
    spread = spreadPercent;
    exists = 1;
}

// Unlike SetPopulation, this keeps the growth figures and does not bring an empty slot into being.
void CityRecord::SetPopulationOnly(int32_t people) {
    population = people;
}

void CityRecord::SetVoteDate(uint32_t year, uint32_t week) {
    voteDate.CurrentYear = year;
    voteDate.CurrentWeek = week;
}

void CityRecord::GetVoteDate(DateRecord& out) const {
    out.CurrentWeek = voteDate.CurrentWeek;
    out.CurrentYear = voteDate.CurrentYear;
}
