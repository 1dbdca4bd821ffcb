#include "engine/FactorMath.h"
#include "engine/QavRandom.h"
#include "world/records/CityRecord.h"

namespace {

constexpr int64_t kMaxPopulation = 9999999;

// The random town events in the order they are tried, with the index of their counters.
struct EventRule {
    int32_t event;
    int32_t maxCount;      // starts allowed within the counting period
    int32_t afterRef;      // earliest: later than the reference date + this
    int32_t afterLast;     // and later than its last start + this
    int32_t chance;
    int32_t weeksLo, weeksHi;
};
constexpr EventRule kEventRules[CityRecord::kRandomEvents] = {
    {4, 3, 60, 100, 1, 3, 8},
    {2, 2, 30, 22, 3, 1, 2},
    {1, 1, 50, 40, 3, 2, 4},
    {0, 1, 60, 60, 3, 3, 6},
};

// Weather thresholds by season: weather 0 up to the first, 1 up to the second, else 2.
constexpr int32_t kWeatherThresholds[4][2] = {{40, 85}, {25, 95}, {50, 90}, {50, 80}};

// Share of the normal growth draw that each event keeps, as RandomAround's percent below (events 0..4).
struct EventGrowth {
    int32_t lo, hi;
    int32_t sign;
};
constexpr EventGrowth kEventGrowth[5] = {{50, 70, 1}, {80, 90, 1}, {40, 50, 1}, {10, 20, 1}, {5, 15, -1}};

}  // namespace

// Weekly growth: a draw between the low and the high growth, kept whole without an event, cut or turned
// into a loss under one. Reckoned in 64 bits and held to 0..9,999,999.
void CityRecord::GrowPopulation() {
    const double pop = population;
    const int32_t high = static_cast<int32_t>(
        std::clamp<int64_t>(TruncToInt(pop * (double(growth) + double(spread)) / 100.0), -kMaxPopulation, kMaxPopulation));
    const int32_t low = static_cast<int32_t>(
        std::clamp<int64_t>(TruncToInt(pop * (double(growth) - double(spread)) / 100.0), -kMaxPopulation, kMaxPopulation));
    const int32_t v = GameRandom.RandomRange(low, high);
    int64_t next = population;
    if (event >= 0 && event <= 4) {
        const EventGrowth& e = kEventGrowth[event];
        const int32_t r = GameRandom.RandomRange(e.lo, e.hi);
        next += int64_t(e.sign) * GameRandom.RandomAround(r, 0, v);
    } else if (event == kEventNone) {
        next += GameRandom.RandomRange(low, high);
    }
    population = static_cast<int32_t>(std::clamp<int64_t>(next, 0, kMaxPopulation));
}

// The yearly reckoning in the week after the vote date: tax income from half the turnover, then the rates
// drift unless the council voted; a war raises the bank's rates.
void CityRecord::UpdateRates(const DateRecord& today) {
    if (DateNumber(today) != int64_t(DateNumber(voteDate)) + 1) return;
    taxIncome = TruncToInt(double(turnover / 2) * double(taxRate) / 100.0);
    turnover = 0;
    const bool wasVoted = voted == 1;
    voted = 0;
    if (!wasVoted) {
        const bool rise = GameRandom.Chance(50);
        const double sign = rise ? 1.0 : -1.0;
        double t = taxRate + sign * GameRandom.RandomRange(0, 8) * double(taxRate) / 100.0;
        if (rise && t > 8.0) t = 8.0;
        if (!rise && t < 2.0) t = 2.0;
        loanRate = static_cast<float>(loanRate + sign * GameRandom.RandomRange(0, 8) * double(loanRate) / 100.0);
        investmentRate =
            static_cast<float>(investmentRate + sign * GameRandom.RandomRange(0, 8) * double(investmentRate) / 100.0);
        taxRate = static_cast<float>(t);
        if (event == kEventWar) {
            loanRate = static_cast<float>(double(loanRate) + 2.5);
            investmentRate = static_cast<float>(double(investmentRate) + 0.5);
        }
    }
    voteDate.CurrentYear += 1;
}

void CityRecord::RollWeather() {
    const int32_t r = GameRandom.RandomRange(0, 100);
    const int32_t season = GetSeason();
    if (season < 0 || season > 3) return;
    const int32_t* t = kWeatherThresholds[season];
    weather = r <= t[0] ? 0 : (r <= t[1] ? 1 : 2);
}

// War weeks set event 3 and nothing else; otherwise the current event runs out, and then the random
// events are tried in the order 4, 2, 1, 0 (the chance is drawn only when the other conditions hold).
void CityRecord::UpdateEvent(const DateRecord& today) {
    const int64_t d = DateNumber(today);
    for (int p = 0; p < kWarPeriods; ++p)
        if (DateNumber(warStarts[p]) < d && d < DateNumber(warEnds[p])) {
            event = kEventWar;
            return;
        }
    if (d % 52 == 0) eventCounts[1] = 0;
    if (d % 104 == 0) eventCounts[2] = 0;
    if (d % 156 == 0) eventCounts[3] = 0;

    // Without an event the count keeps falling; it stops at the lowest value a stored record can hold.
    if (eventWeeksLeft > INT32_MIN) eventWeeksLeft -= 1;
    if (eventWeeksLeft > 0) return;

    const int64_t ref = DateNumber(referenceDate);
    for (int i = 0; i < kRandomEvents; ++i) {
        const EventRule& rule = kEventRules[i];
        if (eventCounts[i] < rule.maxCount && d > ref + rule.afterRef &&
            d > int64_t(eventLastStarts[i]) + rule.afterLast && GameRandom.Chance(rule.chance)) {
            event = rule.event;
            eventWeeksLeft = GameRandom.RandomRange(rule.weeksLo, rule.weeksHi);
            eventLastStarts[i] = static_cast<uint32_t>(d);
            eventCounts[i] += 1;
            return;
        }
    }
    event = kEventNone;
}

void CityRecord::SetTradeTipFlag(int32_t flag) {
    tradeTip = flag == 1 ? 1 : 0;
}

void CityRecord::SetCityMissionFlag(int32_t flag) {
    cityMission = flag == 1 ? 1 : 0;
}

void CityRecord::SetFleetMissionFlag(int32_t flag) {
    fleetMission = flag == 1 ? 1 : 0;
}
