/*
 * Moves the whole world on by one week, working in place on the shared Cities and Houses arrays.
 * AdvanceWeek first raises the week number and the calendar, which later steps read, then runs
 * town trade, the cities, the loans at a month's end and the active houses. The chronicle and the
 * closing of the books come after these, so the histories record the week's results. Clearing the
 * tavern missions ends the week.
 */
#include "world/WeeklySimulation.h"

#include "engine/FactorMath.h"
#include "engine/QavRandom.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/computer/ComputerTurn.h"
#include "world/houses/ContractOffers.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseMoney.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

namespace {

constexpr int32_t kCityMissionChance = 40;
constexpr uint32_t kFirstIncomeRank = 5;
constexpr int32_t kDebtWarningText = 402;

bool IsComputer(const PlayerRecord& h) { return h.control == kControlComputer; }

void RunCityWeek(CityRecord& city, int32_t tipChance) {
    city.GrowPopulation();
    city.RollWeather();
    city.UpdateEvent(DateBlock);
    city.UpdateMarket();
    city.UpdatePrices();
    city.UpdateRates(DateBlock);
    // The tip flag is written every week, so last week's tip is cleared when the roll fails.
    city.SetTradeTipFlag(GameRandom.Chance(tipChance) ? 1 : 0);
    // With MissionChance 8 a city gets a city mission in 8 x 40 / 100 = 3.2 percent of weeks and a
    // fleet mission in 4.8. When the first roll fails, both flags are left as they are here.
    if (GameRandom.Chance(RuleConstants.MissionChance)) {
        const bool againstCity = GameRandom.Chance(kCityMissionChance);
        city.SetCityMissionFlag(againstCity ? 1 : 0);
        city.SetFleetMissionFlag(againstCity ? 0 : 1);
    }
    // The notice is cleared for inactive houses too, and only after production has run.
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        if (Houses[h].active) city.ProduceEnterprises(h);
        city.upkeepNotice[h] = 0;
    }
}

void PayIncomeBonus(uint8_t house) {
    PlayerRecord& h = Houses[house];
    // The home city is checked against the array before it is used as an index.
    if (h.rank < kFirstIncomeRank || h.homeCity < 0 || h.homeCity >= kCitySlots) return;
    CityRecord& home = Cities[h.homeCity];
    if (home.taxIncome <= 0) return;
    GiveMoney(house, IncomeBonus(home.taxIncome, h.attributes));
    // Emptied so that the same income is not paid again next week. If two houses share a home
    // city, the one with the lower index takes it all.
    home.taxIncome = 0;
}

void RunHouseWeek(uint8_t house) {
    PlayerRecord& h = Houses[house];
    h.ProcessInvestments();
    DecrementHouseCooldown(house);
    h.PayFleetUpkeep();
    for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot)
        if (h.fleets[slot].exists) h.UpdateFleetVoyage(slot);
    if (h.newCities > 0) {
        // Multiplied in 64 bits and clamped: 3 new cities at 5 points give 15. Resetting the count
        // rewards each city once.
        GivePoints(house, ClampToI32(int64_t(h.newCities) * RuleConstants.NewCityPoints));
        h.newCities = 0;
    }
    if (IsComputer(h)) AutoSellCargo(house);
    UpdateContracts(house);
    UpdateTimedOffers(house);
    DriftTradeFactor(house);
    PayIncomeBonus(house);
}

// The week's points and money of every house (0 for one that takes no part), then the debts of the
// active ones. Week w of the game is history index w - 1: a new game holds its start in index 0 with
// WeeksPlayed 1, so the week just begun is index WeeksPlayed - 1. The histories end after their last
// week; later weeks are not recorded.
void CloseHouseWeeks() {
    const int32_t week = WeeksPlayed - 1;
    const bool recorded = week >= 0 && week < HISTORY_WEEKS;
    for (uint8_t house = 0; house < HOUSE_COUNT; ++house) {
        PlayerRecord& h = Houses[house];
        // Recorded before the debt steps below, so whatever those change shows only from the next
        // week's entry on.
        if (recorded) {
            HistoryPoints[house][week] = h.active ? uint32_t(h.points) : 0;
            HistoryMoney[house][week] = h.active ? uint32_t(h.money) : 0;
        }
        if (!h.active) continue;
        h.UpdateDebtWeeks();
        h.PayDebt();
        // Judged after PayDebt. The message carries the weeks left: with debtPeriods at 1 it says
        // 3 - 1 = 2.
        if (h.debtPeriods > 0 || h.debt > 0)
            PostHouseMessage(house, MakeMessage(kMsgInDebt, kBankruptcyPeriods - h.debtPeriods, 0, kDebtWarningText, 0));
    }
}

}  // namespace

int32_t TradeTipChanceFor(int32_t weeksPlayed) {
    const int32_t base = RuleConstants.TradeTipChance;
    // Both early limits are exclusive: with a base of 25, week 19 gives 55, week 20 gives 40 and
    // week 50 gives 25. The late cut starts at week 157, with 17.
    if (weeksPlayed < 20) return base + 30;
    if (weeksPlayed < 50) return base + 15;
    if (weeksPlayed > 156) return base - 8;
    return base;
}

// The factor is summed in single precision, each step rounded to a float: at
// attributes 1, 1 and 1 it lies just below 1.2.
int32_t IncomeBonus(int32_t taxIncome, const uint32_t* attributes) {
    float f = 1.0f;
    f = f + float(attributes[5]) * 0.1f;
    f = f + float(attributes[2]) * 0.05f;
    f = f + float(attributes[4]) * 0.05f;
    // Because the factor lies just below 1.2 at attributes 1, 1 and 1, a tax income of 1000 pays
    // 11 and not 12; summing in double would change such results.
    return TruncToInt(double(taxIncome) * double(f) / 100.0);
}

void DecrementHouseCooldown(uint8_t house) {
    if (house < HOUSE_COUNT && TavernMissionCountdown[house] >= 1) --TavernMissionCountdown[house];
}

void AdvanceWeek() {
    // Raised first, because the tip chance and the history index are both worked out from the new
    // number.
    ++WeeksPlayed;
    AdvanceCalendar();
    SimulateTownTrade();

    const int32_t tipChance = TradeTipChanceFor(WeeksPlayed);
    // Only slots with exists equal to 1 get a week of their own, though town trade accepts any
    // nonzero slot as a partner.
    for (int32_t c = 0; c < CityCount && c < kCitySlots; ++c)
        if (Cities[c].exists == 1) RunCityWeek(Cities[c], tipChance);

    if (IsMonthEnd(DateBlock.CurrentWeek))
        for (PlayerRecord& h : Houses)
            if (h.active) h.ProcessLoans();

    for (uint8_t house = 0; house < HOUSE_COUNT; ++house)
        if (Houses[house].active) RunHouseWeek(house);

    UpdateChronicle();
    CloseHouseWeeks();
    // The kind alone marks a mission as held, so the targets can stay; FindRivalActionAgainst
    // finds nothing until a kind is set again.
    for (uint32_t& kind : TavernMissionKind) kind = kMissionNone;
}
