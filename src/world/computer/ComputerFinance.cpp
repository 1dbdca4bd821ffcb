/*
 * Makes a computer house's money decisions: taking a loan, founding a warehouse, donating and
 * hiring for a tavern mission. Each step checks the house number, then its own limits and chances,
 * and passes the result to a booking function. The steps that need a city use the one where the
 * house's last fleet lies. True does not mean that something was done: a failed chance or a rank
 * that rules the step out also returns true.
 */
#include "world/computer/ComputerFinance.h"

#include <vector>

#include "engine/FactorMath.h"
#include "engine/QavRandom.h"
#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/actions/BankBooking.h"
#include "world/actions/WarehouseRules.h"
#include "world/computer/ComputerCommon.h"
#include "world/houses/BankRules.h"
#include "world/houses/Donations.h"
#include "world/houses/HouseServices.h"
#include "world/houses/TavernMissions.h"
#include "world/records/CityRecord.h"

namespace {

// How much attribute 2 raises the sum and lowers the rate of a loan, per level.
constexpr float kLoanAttributeStep = 0.02f;

constexpr int32_t kWarehouseMinMoney = 3500;
constexpr int32_t kWarehouseChance = 50;

constexpr int32_t kDonationReserve = 2800, kDonationReservePerRank = 200;
constexpr int32_t kDonationChance = 70;
constexpr int32_t kDonationCapPercent = 30;
constexpr int32_t kLeastDonation = 120, kLeastDonationPerRank = 50;
constexpr int32_t kChurchChance = 50;

constexpr uint32_t kMissionMinRank = 2;
constexpr int32_t kMissionFeeScorePercent = 80;
constexpr int32_t kMissionReserve = 2500;

bool HasWarehouseAnywhere(uint8_t house) {
    for (const CityRecord& city : Cities)
        if (city.exists && city.HasWarehouse(house)) return true;
    return false;
}

bool HasFleetAtSea(const PlayerRecord& house) {
    for (const FleetRecord& fleet : house.fleets)
        if (fleet.exists && fleet.status == 1) return true;
    return false;
}

}  // namespace

bool AiTakeLoan(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& h = Houses[house];
    // A house with a loan still running takes no second one.
    if (h.CountLoans() > 0) return false;
    const int32_t port = ComputerPortCity(h, PortFleet::Last);
    if (port < 0) return false;

    const uint32_t a2 = h.attributes[2];
    // Half the net worth plus about 2 % of it per level of attribute 2, so level 5 borrows about
    // 60 %.
    const int32_t sum = MulTrunc(h.GetNetWorth(), 0.5 + double(kLoanAttributeStep) * a2);
    // One point above the city's rate, less 0.02 per level: a rate of 8 at level 5 becomes 8.9.
    const float rate = float(double(Cities[port].GetRate1()) + 1.0 - 0.02 * a2);
    // The order is fixed by the values: the term comes from the sum, the total from sum, rate and
    // term, and the instalment from total and term.
    const int32_t years = LoanTermYears(sum);
    const int32_t total = GrowByRate(sum, rate, years);
    const int32_t instalment = LoanInstalment(total, years);

    LoanRecord loan;
    loan.city = port;
    loan.offeredTotal = loan.rest = total;
    loan.offeredInstalment = loan.instalment = instalment;
    loan.termLimit = loan.monthsLeft = years;
    loan.rate = rate;
    return BookLoanPayingOutTheTotal(house, loan).Booked();
}

bool AiFoundWarehouse(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& h = Houses[house];
    if (h.GetRank() == 0) return true;
    // The chance is drawn before money and port are looked at, so a poor house uses up a random
    // number too.
    if (!GameRandom.Chance(kWarehouseChance)) return true;
    if (h.money < kWarehouseMinMoney) return false;
    const int32_t port = ComputerPortCity(h, PortFleet::Last);
    if (port < 0) return false;
    FoundWarehouseWithoutChecks(house, Cities[port]);
    return true;
}

bool AiDonate(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& h = Houses[house];
    const int64_t rank = h.GetRank();
    const int64_t reserve = kDonationReserve + kDonationReservePerRank * rank;
    if (h.money <= reserve) return false;
    if (!GameRandom.Chance(kDonationChance)) return true;
    if (rank == PlayerRecord::kMaxRank) return true;
    // At rank 3 with 5000 money the reserve is 3400, the cap 1600 x 30 / 100 = 480 and the least
    // gift 270, so the amount is drawn from 270 to 480.
    const int64_t cap = (h.money - reserve) * kDonationCapPercent / 100;
    const int64_t least = kLeastDonation + kLeastDonationPerRank * rank;
    // Keeps the range below from being empty or turned round.
    if (least >= cap) return false;

    const int32_t amount = GameRandom.RandomRange(int32_t(least), int32_t(cap));
    GiveDonationAtComputerRates(
        house, GameRandom.Chance(kChurchChance) ? DonationTo::Church : DonationTo::Council, amount);
    return true;
}

// Where a mission is ruled out by rank, by the tavern or for want of a mark, the house's mission
// kind is cleared. The exits that return false leave it as it was.
bool AiHireSaboteurs(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    PlayerRecord& h = Houses[house];
    if (h.GetRank() < kMissionMinRank) {
        TavernMissionKind[house] = kMissionNone;
        return true;
    }
    const int32_t base = ClampToI32(int64_t(ComputeScore(house)) * kMissionFeeScorePercent / 100);
    // The fee lies between 80 % of the score and twice that: a score of 1000 gives 800 to 1600.
    const int32_t fee = GameRandom.RandomRange(base, ClampToI32(2 * int64_t(base)));
    // The house must keep 2500 after paying, so a fee of 1000 needs 3500.
    if (int64_t(h.money) - kMissionReserve < fee) return false;
    const int32_t port = ComputerPortCity(h, PortFleet::Last);
    if (port < 0) return false;
    CityRecord& tavern = Cities[port];
    if (!tavern.cityMission && !tavern.fleetMission) {
        TavernMissionKind[house] = kMissionNone;
        return true;
    }

    std::vector<uint8_t> rivals;
    for (int r = 0; r < HOUSE_COUNT; ++r)
        if (r != house && Houses[r].active) rivals.push_back(uint8_t(r));
    // Must come before the draw, which needs at least one entry in the list.
    if (rivals.empty()) return false;
    const uint8_t target = rivals[GameRandom.RandomRange(0, int32_t(rivals.size()) - 1)];

    const bool againstCity = tavern.cityMission != 0;
    // When the tavern offers both missions, the one against a city wins. It needs a target with a
    // warehouse somewhere, the other a target with a fleet at sea. If the drawn rival has no such
    // mark, no other rival is tried.
    const bool hasMark = againstCity ? HasWarehouseAnywhere(target) : HasFleetAtSea(Houses[target]);
    if (!hasMark) {
        TavernMissionKind[house] = kMissionNone;
        return true;
    }
    HireTavernMissionWithoutChecks(house, tavern, target, fee);
    return true;
}
