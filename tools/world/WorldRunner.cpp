/*
 * Plays a whole world with computer houses only and checks it after each week. In RunWorld,
 * SetUpWorld resets the global world state and builds a new game from the seed; then RunWeek
 * advances it and FindBrokenInvariant looks it over, until the weeks are done or a rule is broken.
 * The world lives in globals, so there is one at a time, and Summary describes whichever stands at
 * the moment. The checks answer with a text: the first broken rule, or an empty string for none.
 */
#include "WorldRunner.h"

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/QavRandom.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/GainEvents.h"
#include "world/GameState.h"
#include "world/GameWeek.h"
#include "world/RuleConstants.h"
#include "world/SeaEncounters.h"
#include "world/WeeklySimulation.h"
#include "world/WorldData.h"
#include "world/WorldHash.h"
#include "world/WorldTables.h"
#include "world/cities/CityKnowledge.h"
#include "world/cities/CityTable.h"
#include "world/cities/Travel.h"
#include "world/computer/ComputerTurn.h"
#include "world/houses/ContractOffers.h"
#include "world/houses/FleetCargo.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseServices.h"
#include "world/houses/NewGameHouses.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

namespace worldrunner {
namespace {

constexpr int32_t kNewGameWeek = 1;

constexpr int64_t kMaxPopulation = 9999999;
// The weekly price rule keeps every price within these percent of its reference price.
constexpr int64_t kLowestPricePercent = 67;
constexpr int64_t kHighestPricePercent = 113;

// T is deduced from both arguments, so the value must have exactly the element's type; hence 0u,
// 0.0f and uint8_t(0) below. Taking the array by reference makes N its full length.
template <typename T, size_t N>
void Fill(T (&a)[N], const T& v) {
    std::fill(std::begin(a), std::end(a), v);
}

// Everything a run can change goes back to its start state, so that one process can run several worlds.
void ResetWorldState() {
    static const CityRecord kEmptyCity;  // built once: a city record is 18 KB
    Fill(Cities, kEmptyCity);
    CityCount = 0;
    for (PlayerRecord& h : Houses) h = PlayerRecord();
    CurrentPlayer = 0;
    WeeksPlayed = kNewGameWeek;
    std::memset(HistoryPoints, 0, sizeof HistoryPoints);
    std::memset(HistoryMoney, 0, sizeof HistoryMoney);
    Fill(TavernMissionKind, 0u);
    Fill(TavernMissionTarget, 0u);
    Fill(TavernMissionCountdown, 0u);
    Fill(ChurchDonationTotal, 0);
    Fill(CouncilDonationTotal, 0);
    Fill(FreeAttributePoints, 0u);
    Fill(TradeFactor, 0.0f);
    Fill(EncounterRecords, EncounterRecord{});
    Fill(ContractOfferIndex, -1);
    Fill(CouncilOfferOpen, uint8_t(0));
    Fill(ChurchOfferOpen, uint8_t(0));
    Fill(TavernOfferOpen, uint8_t(0));
    ChronicleNewFlag = 0;
    // Anything set here for an earlier world must not carry over into this one.
    OnGain = nullptr;
}

// A new game whose four houses are all played by the computer: each gets its city order and the cities its
// rank knows, as a new game gives every house that takes part.
void MakeAllHousesComputerHouses() {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        Houses[h].SetControl(kControlComputer);
        SortCitiesByDistance(h);
        RevealCitiesByRank(h);
        UpdateTradeFactor(h);
    }
}

// Declared apart from its body to carry the attribute, by which the compiler checks the arguments
// from the third on against the format in the second.
std::string Describe(const char* invariant, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string Describe(const char* invariant, const char* format, ...) {
    // vsnprintf cuts off longer details. The result, such as "money in range (house 2: -5)", is
    // never empty, which matters because callers read an empty text as nothing broken.
    char detail[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(detail, sizeof detail, format, args);
    va_end(args);
    return std::string(invariant) + " (" + detail + ")";
}

// Recounts from the ships, units and cargo what the record also stores as totals, and reports the
// first that disagrees. CheckHouse calls it for existing fleets only.
std::string CheckFleet(int h, int s, const FleetRecord& f) {
    int32_t ships = 0, units = 0;
    for (const ShipRecord& ship : f.ships) ships += ship.used ? 1 : 0;
    for (const FleetUnitRecord& unit : f.units) units += unit.used ? 1 : 0;
    const int32_t counted = f.unitCounts[0] + f.unitCounts[1] + f.unitCounts[2];
    if (f.shipCount != ships)
        return Describe("ship count equals ships", "house %d fleet %d: %d counted, %d ships", h, s,
                        f.shipCount, ships);
    if (counted != units)
        return Describe("unit counts equal units", "house %d fleet %d: %d counted, %d units", h, s, counted,
                        units);
    // Ahead of the weight, since there a negative amount of one good could be offset by a surplus
    // of another.
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g)
            if (f.cargo[c][g] < 0)
                return Describe("cargo not negative", "house %d fleet %d good %d/%d: %d", h, s, c, g,
                                f.cargo[c][g]);
    const int64_t weight = CargoWeight(f, false);
    if (f.load != weight)
        return Describe("fleet load equals cargo", "house %d fleet %d: load %d, cargo %" PRId64, h, s, f.load,
                        weight);
    // The load equals the cargo's weight by now, so this bounds the cargo itself.
    if (f.load > f.capacity)
        return Describe("fleet load within capacity", "house %d fleet %d: %d of %d", h, s, f.load,
                        f.capacity);
    return {};
}

// Does not ask whether the house is active, so all are held to the rules. The narrow tests come
// before IsValid, whose failure names only the house and not the field.
std::string CheckHouse(int h) {
    const PlayerRecord& house = Houses[h];
    if (house.money < 0 || house.money > PlayerRecord::kMaxMoney)
        return Describe("money in range", "house %d: %d", h, house.money);
    if (house.points < 0 || house.points > PlayerRecord::kMaxPoints)
        return Describe("points in range", "house %d: %d", h, house.points);
    if (house.debt < 0) return Describe("debt not negative", "house %d: %d", h, house.debt);
    if (!house.IsValid()) return Describe("house fields in range", "house %d", h);
    if (MessageCounts[h] > MESSAGE_SLOTS)
        return Describe("messages within slots", "house %d: %u", h, MessageCounts[h]);
    for (int s = 0; s < PlayerRecord::kFleetSlots; ++s)
        if (house.fleets[s].exists) {
            std::string broken = CheckFleet(h, s, house.fleets[s]);
            if (!broken.empty()) return broken;
        }
    return {};
}

std::string CheckStores(int c, const CityRecord& city) {
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const WarehouseRecord& w = city.warehouses[h];
        if (w.exists) {
            // Summed in 64 bits, with each amount widened before it is multiplied, so that a huge
            // stock shows as a mismatch instead of overflowing 32 bits.
            int64_t weight = 0;
            for (int cat = 0; cat < kGoodsCategories; ++cat)
                for (int g = 0; g < kGoodsPerCategory; ++g)
                    weight += int64_t(w.stock[cat][g]) * GoodsWeights[cat][g];
            if (w.load != weight)
                return Describe("warehouse load equals stock", "city %d house %d: load %d, stock %" PRId64, c,
                                h, w.load, weight);
            if (w.load > w.capacity)
                return Describe("warehouse load within capacity", "city %d house %d: %d of %d", c, h, w.load,
                                w.capacity);
        }
        // countr_zero names the lowest set bit and slots &= slots - 1 clears it: binary 10010
        // visits slot 1, then slot 4, then ends. A used but unmarked slot is not seen here;
        // CheckEnterpriseMarks finds those.
        for (uint32_t slots = city.UsedEnterpriseSlots(uint8_t(h)); slots != 0; slots &= slots - 1) {
            const EnterpriseRecord& e = city.EnterpriseAt(uint8_t(h), std::countr_zero(slots));
            const int64_t weight = int64_t(e.storedAmount) * GoodsWeights[e.category][e.good];
            if (e.storedWeight != weight)
                return Describe("enterprise store weight equals amount",
                                "city %d house %d slot %d: %d, %" PRId64, c, h, e.slot, e.storedWeight,
                                weight);
        }
    }
    return {};
}

// The rules visit a house's enterprises through the city's slot marks; a used slot left unmarked would
// never produce nor be repaired. Checked once at the end of a run: a pass over every slot would add a third
// to the weekly check.
std::string CheckEnterpriseMarks() {
    for (int c = 0; c < kCitySlots; ++c)
        for (int h = 0; h < HOUSE_COUNT; ++h) {
            uint32_t used = 0;
            // Bit n stands for slot n, so slots 0 and 3 in use give 000009. The comparison below
            // fails in either direction: a mark on an unused slot is reported too.
            for (int32_t slot = 0; slot < CityRecord::kEnterpriseSlots; ++slot)
                used |= uint32_t(Cities[c].EnterpriseAt(uint8_t(h), slot).used != 0) << slot;
            const uint32_t marked = Cities[c].UsedEnterpriseSlots(uint8_t(h));
            if (marked != used)
                return Describe("every used enterprise slot marked", "city %d house %d: %06x of %06x", c, h,
                                marked, used);
        }
    return {};
}

std::string CheckCity(int c) {
    const CityRecord& city = Cities[c];
    // Asked before `exists`, so that empty city slots are covered as well; the checks after it
    // apply to existing cities only.
    if (!city.HasValidIndices()) return Describe("city fields in range", "city %d", c);
    if (!city.exists) return {};
    if (city.population < 0 || city.population > kMaxPopulation)
        return Describe("population in range", "city %d: %d", c, city.population);
    for (int cat = 0; cat < kGoodsCategories; ++cat)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            const int64_t ref = city.referencePrice[cat][g], price = city.price[cat][g];
            // The integer division rounds both bounds down: a reference of 50 allows 33 to 56,
            // from 33.5 and 56.5. The 64-bit values keep the products from overflowing.
            if (ref < 1 || price < ref * kLowestPricePercent / 100 ||
                price > ref * kHighestPricePercent / 100)
                return Describe("price in band", "city %d good %d/%d: %" PRId64 " against %" PRId64, c, cat,
                                g, price, ref);
        }
    return CheckStores(c, city);
}

}  // namespace

bool SetUpWorld(const std::string& dataDir, uint32_t seed, std::string& error) {
    ResetWorldState();
    // Seeded ahead of the steps below, so that random draws among them repeat with the seed.
    GameRandom.Seed(seed);
    SetGameDate(1180, 3);
    InitCities();
    BuildTravelTable();
    const std::string path = dataDir + "/resource/karvel.gkf";
    // A failure here or in the next step leaves the globals partly set up; another SetUpWorld
    // begins by resetting them.
    if (!LoadWorldData(path.c_str())) {
        error = "cannot load the world data file " + path;
        return false;
    }
    if (!SetUpNewGameHouses()) {
        error = "cannot give every house its first fleet";
        return false;
    }
    InitHistoryEvents();
    InitContractOffers();
    ClearMessageQueues();
    // Last, as it works on the houses, their ranks and the cities that the steps above have put in
    // place.
    MakeAllHousesComputerHouses();
    return true;
}

namespace {

// The soak watch and the week it books, behind the world's week hooks.
struct WatchedWeek {
    SoakWatch* watch;
    int32_t week;
};

// The hooks capture nothing, so the context pointer is their one way to the watch and the week.
WatchedWeek& Watched(void* context) { return *static_cast<WatchedWeek*>(context); }

}  // namespace

void RunWeek(SoakWatch* watch, int32_t week) {
    // Must live until RunWholeWeek returns, since the hooks reach it through hooks.context. With a
    // null watch the hooks stay as WeekWatch makes them.
    WatchedWeek watched{watch, week};
    WeekWatch hooks;
    if (watch) {
        hooks.context = &watched;
        hooks.beforeTurn = [](void* c, uint8_t house) { Watched(c).watch->BeforeTurn(house); };
        hooks.afterTurn = [](void* c, uint8_t house) { Watched(c).watch->AfterTurn(house, Watched(c).week); };
        hooks.beforeWeekEnd = [](void* c) { Watched(c).watch->BeforeWeekEnd(); };
        hooks.afterWeekEnd = [](void* c) { Watched(c).watch->AfterWeekEnd(Watched(c).week); };
    }
    RunWholeWeek(hooks);
    // Whatever the turns left here, each week ends with the value that ResetWorldState sets, and
    // the next begins with it.
    CurrentPlayer = 0;
}

// Houses first, then cities, stopping at the first broken rule. The enterprise slot marks are not
// among the rules checked here, so an empty result says nothing of them.
std::string FindBrokenInvariant() {
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        std::string broken = CheckHouse(h);
        if (!broken.empty()) return broken;
    }
    for (int c = 0; c < kCitySlots; ++c) {
        std::string broken = CheckCity(c);
        if (!broken.empty()) return broken;
    }
    return {};
}

RunResult RunWorld(const std::string& dataDir, uint32_t seed, int32_t weeks) {
    RunResult result;
    result.setUp = SetUpWorld(dataDir, seed, result.error);
    if (!result.setUp) return result;
    // The watch made along with `result` read the houses' money before the world was set up; this
    // one starts from the new game's.
    result.watch = SoakWatch();
    // Weeks count from 1, which leaves 0 for the start and -1 for never in the watch's records.
    for (int32_t w = 1; w <= weeks; ++w) {
        RunWeek(&result.watch, w);
        std::string broken = FindBrokenInvariant();
        // weeksRun counts only weeks that passed the check: a break in week 40 leaves it at 39,
        // while the error names week 40.
        if (!broken.empty()) {
            result.error = "week " + std::to_string(w) + ": " + broken;
            break;
        }
        result.weeksRun = w;
    }
    if (result.error.empty()) {
        std::string broken = CheckEnterpriseMarks();
        if (!broken.empty()) result.error = "after week " + std::to_string(result.weeksRun) + ": " + broken;
    }
    // Taken after a broken rule too, so every run whose setup succeeded has a hash of the state it
    // ended in.
    result.hash = HashWorld();
    // A run with an error is not judged. Otherwise weeksRun is the last week booked in the watch,
    // which FindStuckHouse measures its trade window from.
    if (result.error.empty()) result.stuck = result.watch.FindStuckHouse(result.weeksRun);
    return result;
}

std::string Summary() {
    std::string out;
    char line[200];
    std::snprintf(line, sizeof line, "date: week %u of %u, %d weeks played, computer skill %d\n",
                  DateBlock.CurrentWeek, DateBlock.CurrentYear, WeeksPlayed, RuleConstants.ComputerSkill);
    out += line;
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const PlayerRecord& house = Houses[h];
        int32_t ships = 0, fleets = 0, warehouses = 0, enterprises = 0, visited = 0;
        for (const FleetRecord& f : house.fleets)
            if (f.exists) {
                ++fleets;
                ships += f.shipCount;
            }
        for (const CityRecord& c : Cities) {
            warehouses += c.HasWarehouse(uint8_t(h)) ? 1 : 0;
            enterprises += c.CountEnterprises(uint8_t(h));
            visited += c.IsVisited(uint8_t(h)) ? 1 : 0;
        }
        std::snprintf(line, sizeof line,
                      "house %d: money %d, points %d, rank %u, debt %d, %d fleets, %d ships, %d warehouses, "
                      "%d enterprises, %d cities visited, score %u\n",
                      h, house.money, house.points, house.rank, house.debt, fleets, ships, warehouses,
                      enterprises, visited, ComputeScore(uint8_t(h)));
        out += line;
    }
    // In 64 bits because the cities add up: 215 of them at kMaxPopulation would pass the 32-bit
    // limit.
    int64_t people = 0, turnover = 0;
    int32_t inUse = 0, atEvent = 0;
    for (const CityRecord& c : Cities)
        if (c.exists) {
            ++inUse;
            people += c.population;
            turnover += c.turnover;
            atEvent += c.event != CityRecord::kEventNone ? 1 : 0;
        }
    std::snprintf(line, sizeof line,
                  "cities: %d in use, %" PRId64 " people, %d with a town event, turnover %" PRId64 "\n",
                  inUse, people, atEvent, turnover);
    out += line;
    return out;
}

}  // namespace worldrunner
