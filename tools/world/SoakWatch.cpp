/*
 * Learns what the houses do by comparing their records before and after each stage of a week.
 * Growth of a fleet's cargo across a house's turn counts as a purchase, a fall in port across the
 * week's end as a sale. Both comparisons use cargoBefore_, so the calls must come in order:
 * BeforeTurn and AfterTurn for each house, then BeforeWeekEnd and AfterWeekEnd. FindStuckHouse and
 * Table only read what has been gathered.
 */
#include "SoakWatch.h"

#include <algorithm>
#include <cstdio>

#include "world/records/CityRecord.h"

namespace worldrunner {
namespace {

// A run shorter than this says nothing of a house's life; trade must have happened within the last
// window of it.
constexpr int32_t kShortestJudgedRun = 520;
constexpr int32_t kTradeWindow = 104;
constexpr int32_t kBankruptPeriods = 3;

int64_t CargoUnits(const FleetRecord& fleet) {
    int64_t n = 0;
    if (!fleet.exists) return 0;
    for (const auto& row : fleet.cargo)
        for (int32_t amount : row) n += amount;
    return n;
}

// A negative `first` means not yet, so weeks must be 0 or higher and be booked in rising order.
void Mark(int32_t& first, int32_t& last, int32_t week) {
    if (first < 0) first = week;
    last = week;
}

}  // namespace

SoakWatch::SoakWatch() {
    for (HouseLife& life : lives_) {
        std::fill(std::begin(life.rankWeek), std::end(life.rankWeek), -1);
        life.rankWeek[0] = 0;
    }
    // The houses must be set up by now: starting from other money would book a movement at the
    // first week's end.
    for (int h = 0; h < HOUSE_COUNT; ++h) moneyBefore_[h] = Houses[h].money;
}

void SoakWatch::BeforeTurn(uint8_t house) {
    for (int s = 0; s < PlayerRecord::kFleetSlots; ++s)
        cargoBefore_[house][s] = CargoUnits(Houses[house].fleets[s]);
    loansBefore_[house] = Houses[house].CountLoans();
}

void SoakWatch::AfterTurn(uint8_t house, int32_t week) {
    const PlayerRecord& h = Houses[house];
    HouseLife& life = lives_[house];
    int64_t bought = 0;
    // Clamped for each fleet, so that unloading one does not hide a purchase in another: 10 to 40
    // and 50 to 20 units give 30, not 0.
    for (int s = 0; s < PlayerRecord::kFleetSlots; ++s)
        bought += std::max<int64_t>(0, CargoUnits(h.fleets[s]) - cargoBefore_[house][s]);
    if (bought > 0) {
        life.unitsBought += bought;
        Mark(life.firstPurchase, life.lastPurchase, week);
    }
    if (h.CountLoans() > loansBefore_[house]) ++life.loansTaken;
}

// Taken anew for all houses, as their turns have changed the cargo since BeforeTurn; against the
// old counts a sale of freshly bought goods would not show.
void SoakWatch::BeforeWeekEnd() {
    for (int h = 0; h < HOUSE_COUNT; ++h)
        for (int s = 0; s < PlayerRecord::kFleetSlots; ++s)
            cargoBefore_[h][s] = CargoUnits(Houses[h].fleets[s]);
}

void SoakWatch::AfterWeekEnd(int32_t week) {
    for (uint8_t house = 0; house < HOUSE_COUNT; ++house) {
        const PlayerRecord& h = Houses[house];
        HouseLife& life = lives_[house];
        // The weekly sale empties cargo only in port; losses at sea are not sales.
        int64_t sold = 0;
        for (int s = 0; s < PlayerRecord::kFleetSlots; ++s)
            if (h.fleets[s].exists && h.fleets[s].IsInPort())
                sold += std::max<int64_t>(0, cargoBefore_[house][s] - CargoUnits(h.fleets[s]));
        if (sold > 0) {
            life.unitsSold += sold;
            Mark(life.firstSale, life.lastSale, week);
        }
        // A house that climbs from rank 1 to 3 in one week gets that week for both 2 and 3. Weeks
        // already set stay, even if the rank falls later.
        for (uint32_t r = 1; r <= h.rank && r <= PlayerRecord::kMaxRank; ++r)
            if (life.rankWeek[r] < 0) life.rankWeek[r] = week;
        if (life.firstEnterprise < 0)
            for (const CityRecord& city : Cities)
                if (city.CountEnterprises(house) > 0) {
                    life.firstEnterprise = week;
                    break;
                }
        const bool bankrupt = h.debtPeriods >= kBankruptPeriods;
        // Only the step across the limit counts: debt periods of 2, 3, 4, 0, 3 at successive week
        // ends make two bankruptcies, and `bankrupt` keeps the week of the first.
        if (bankrupt && !wasBankrupt_[house]) {
            ++life.bankruptcies;
            if (life.bankrupt < 0) life.bankrupt = week;
        }
        wasBankrupt_[house] = bankrupt;
        if (h.money != moneyBefore_[house]) ++life.moneyMoved;
        moneyBefore_[house] = h.money;
    }
}

std::string SoakWatch::FindStuckHouse(int32_t weeks) const {
    if (weeks < kShortestJudgedRun) return {};
    char text[160];
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const HouseLife& life = lives_[h];
        if (!Houses[h].active) continue;
        const char* stuck = nullptr;
        // This test comes first so that the last weeks compared below are real ones and not -1.
        // After 600 weeks the window opens at 496, so a last sale in week 495 counts as stopped,
        // and fewer than 300 weeks with moved money as standing still.
        if (life.firstPurchase < 0 || life.firstSale < 0)
            stuck = "never both bought and sold goods";
        else if (life.lastPurchase < weeks - kTradeWindow || life.lastSale < weeks - kTradeWindow)
            stuck = "stopped trading";
        else if (life.firstEnterprise < 0)
            stuck = "never founded an enterprise";
        else if (life.moneyMoved < weeks / 2)
            stuck = "its money stood still";
        if (stuck == nullptr) continue;
        std::snprintf(text, sizeof text, "house %d %s (bought in weeks %d..%d, sold in weeks %d..%d)", h,
                      stuck, life.firstPurchase, life.lastPurchase, life.firstSale, life.lastSale);
        return text;
    }
    return {};
}

std::string SoakWatch::Table() const {
    std::string out =
        "house    money  points rank fleets ships enterpr wareh loans(taken) bankrupt(first)  weeks to rank "
        "1..6\n";
    char line[200];
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const PlayerRecord& house = Houses[h];
        const HouseLife& life = lives_[h];
        int32_t fleets = 0, ships = 0, enterprises = 0, warehouses = 0;
        for (const FleetRecord& f : house.fleets)
            if (f.exists) {
                ++fleets;
                ships += f.shipCount;
            }
        for (const CityRecord& c : Cities) {
            enterprises += c.CountEnterprises(uint8_t(h));
            warehouses += c.HasWarehouse(uint8_t(h)) ? 1 : 0;
        }
        int n = std::snprintf(line, sizeof line, "%5d %8d %7d %4u %6d %5d %7d %5d %5d(%4d) %8d(%5d) ", h,
                              house.money, house.points, house.rank, fleets, ships, enterprises, warehouses,
                              house.CountLoans(), life.loansTaken, life.bankruptcies, life.bankrupt);
        // snprintf returns the length the full text needs, so n is tested before the subtraction,
        // which could otherwise wrap round. A rank never reached prints as -1.
        for (uint32_t r = 1; r <= PlayerRecord::kMaxRank && n > 0 && n < int(sizeof line); ++r)
            n += std::snprintf(line + n, sizeof line - size_t(n), " %4d", life.rankWeek[r]);
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace worldrunner
