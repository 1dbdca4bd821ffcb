/*
 * Gives scripts read and write access to the running game's state by name. Two tables, kReads and
 * kSets, pair a name with the kinds of its numbers and a function that does the work;
 * ReadWorldValue and SetWorldValue find the row, let CheckArgs test the numbers, and then call
 * that function. The row functions index the game's arrays directly, so they rely on the check
 * having passed. The script parser asks the same tables how many numbers a name takes. The one
 * changing value kept here between calls is Mark, written by booking.mark and read by
 * booking.miss.
 */
#include "PlaytestWorld.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "screens/common/TradeState.h"
#include "screens/summary/WeekSummaryRules.h"
#include "shell/HighScores.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "shell/TurnFlow.h"
#include "world/Calendar.h"
#include "world/GameState.h"
#include "world/WorldTables.h"
#include "world/houses/ContractOffers.h"
#include "world/houses/ContractTaking.h"
#include "world/houses/HouseMessages.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

namespace {

// What an index stands for, and so its range.
enum class Arg : uint8_t {
    House,
    Fleet,
    Attribute,
    City,
    Category,
    Good,
    ContractKind,
    Message,  // a message of the house named by the first index, below its count
    Flag,     // 0 or 1
    Enterprise,
    Percent,  // 0 to 100
    HighScore,
    // Stays last: it has no entry in kArgKinds, and its position gives the size that the
    // static_assert below expects.
    Number,  // any number
};

constexpr int kMaxArgs = 6;

using Numbers = std::span<const int32_t>;

// Per index kind, in the order of Arg: its name, and one more than the highest value it may take (the
// script's numbers so far given, for a message's house).
struct ArgKind {
    const char* name;
    // A function rather than a number, because the city and message limits are looked up at the
    // time of the check. The message limit reads a[0], so it may be called only after that house
    // index has passed.
    int64_t (*limit)(Numbers);
};
// The clamp keeps the city limit between 0 and kCitySlots whatever CityCount holds, and min caps a
// message count at MESSAGE_SLOTS. Percent gives 101 because the limit itself is excluded.
const ArgKind kArgKinds[] = {
    {"house", [](Numbers) -> int64_t { return HOUSE_COUNT; }},
    {"fleet slot", [](Numbers) -> int64_t { return PlayerRecord::kFleetSlots; }},
    {"attribute", [](Numbers) -> int64_t { return PlayerRecord::kAttributes; }},
    {"city", [](Numbers) -> int64_t { return std::clamp(CityCount, 0, kCitySlots); }},
    {"goods category", [](Numbers) -> int64_t { return kGoodsCategories; }},
    {"good", [](Numbers) -> int64_t { return kGoodsPerCategory; }},
    {"contract kind", [](Numbers) -> int64_t { return kContractNone; }},
    {"message", [](Numbers a) -> int64_t { return std::min<int64_t>(MessageCounts[a[0]], MESSAGE_SLOTS); }},
    {"switch (0 or 1)", [](Numbers) -> int64_t { return 2; }},
    {"enterprise slot", [](Numbers) -> int64_t { return CityRecord::kEnterpriseSlots; }},
    {"percent", [](Numbers) -> int64_t { return 101; }},
    {"high-score place", [](Numbers) -> int64_t { return HIGH_SCORE_COUNT; }},
};
// Catches a missing row but not two rows in the wrong order; a swapped pair would check numbers
// against the wrong range.
static_assert(std::size(kArgKinds) == size_t(Arg::Number));

using Args = const int32_t*;

// A row that uses this or Fleet must have the house as its first number; City takes the city from
// the second. The result is a reference, so set rows change the game's own record.
PlayerRecord& House(Args a) { return Houses[a[0]]; }
// The fleet in the slot; an empty slot reads as a fleet that does not exist.
const FleetRecord& Fleet(Args a) {
    // Static, because the function hands out a reference that must outlive the call.
    static const FleetRecord kNoFleet{};
    const FleetRecord* fleet = Houses[a[0]].GetFleet(uint32_t(a[1]));
    return fleet != nullptr ? *fleet : kNoFleet;
}
uint8_t HouseByte(int32_t house) { return uint8_t(house); }

// A booking on the trade screen as last drawn, kept by `set booking.mark` for `booking.miss`: the house's
// money then, and what the drawn total and extra move it by (paid buying, received selling).
struct BookingMark {
    int64_t money = 0;
    int64_t change = 0;
};
// One mark serves all houses, and a new one replaces it. It does not record the house, so
// booking.miss has to be asked for the house that was marked.
BookingMark Mark;

// Has to run before the booking, while the money is still the old amount. With money at 1000, a
// total of 200 and an extra of 10, buying stores a change of -210, so booking.miss is 0 once the
// house has 790; with 800 it would be 10.
bool MarkBooking(Args a) {
    const int64_t sum = int64_t(Trade.total) + Trade.extra;
    Mark = {House(a).money, Trade.buyMode ? -sum : sum};
    return true;
}

// The house's warehouse or enterprise in a city (house, city, slot).
CityRecord& City(Args a) { return Cities[a[1]]; }
// A field of the enterprise in the slot; -1 for an empty slot.
int64_t EnterpriseField(Args a, int32_t EnterpriseRecord::*field) {
    // The pointer to member lets one function serve the enterprise rows, whose numbers are house,
    // city and slot in that order.
    const EnterpriseRecord* e = City(a).GetEnterpriseSlot(HouseByte(a[0]), a[2]);
    return e != nullptr ? e->*field : -1;
}

// The score at a place of the high-score file as the game reads it; -1 when the file is missing or refused.
int64_t HighScoreInFile(Args a) {
    std::ifstream in(HIGH_SCORE_FILE_NAME, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    HighScoreList table;
    // Reading through istreambuf_iterator leaves the stream's own state alone, so `in` still tells
    // here whether the file opened. ParseHighScores then decides whether the content counts.
    return in && ParseHighScores(bytes, table) ? table[size_t(a[0])].score : -1;
}

struct ReadRow {
    const char* name;
    int count;
    Arg args[kMaxArgs];
    int64_t (*read)(Args);
};

const ReadRow kReads[] = {
    {"house.money", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).money; }},
    {"house.points", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).points; }},
    {"house.rank", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).GetRank(); }},
    {"house.control", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).GetControl(); }},
    {"house.city", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).currentCity; }},
    {"house.home", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).homeCity; }},
    {"house.colour", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).colour; }},
    {"house.active", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).active; }},
    {"house.fleets", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).CountFleets(); }},
    {"house.attribute",
     2,
     {Arg::House, Arg::Attribute},
     [](Args a) -> int64_t { return House(a).GetAttributes()[a[1]]; }},
    {"fleet.exists", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).exists; }},
    {"fleet.status", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).status; }},
    {"fleet.city", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).city; }},
    {"fleet.destination",
     2,
     {Arg::House, Arg::Fleet},
     [](Args a) -> int64_t { return Fleet(a).destination; }},
    {"fleet.load", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).load; }},
    {"fleet.cargo",
     4,
     {Arg::House, Arg::Fleet, Arg::Category, Arg::Good},
     [](Args a) -> int64_t { return Fleet(a).cargo[a[2]][a[3]]; }},
    {"city.stock",
     3,
     {Arg::City, Arg::Category, Arg::Good},
     [](Args a) -> int64_t { return Cities[a[0]].GetMarketStock(a[1], a[2]); }},
    {"warehouse.stock",
     4,
     {Arg::House, Arg::City, Arg::Category, Arg::Good},
     [](Args a) -> int64_t { return Cities[a[1]].GetWarehouseStock(HouseByte(a[0]), a[2], a[3]); }},
    {"date.week", 0, {}, [](Args) -> int64_t { return DateBlock.CurrentWeek; }},
    {"date.year", 0, {}, [](Args) -> int64_t { return DateBlock.CurrentYear; }},
    {"weeks.played", 0, {}, [](Args) -> int64_t { return WeeksPlayed; }},
    {"player", 0, {}, [](Args) -> int64_t { return CurrentPlayer; }},
    {"state", 0, {}, [](Args) -> int64_t { return CurrentState; }},
    {"messages", 1, {Arg::House}, [](Args a) -> int64_t { return MessageCounts[a[0]]; }},
    {"message.kind",
     2,
     {Arg::House, Arg::Message},
     [](Args a) -> int64_t { return MessageQueues[a[0]][a[1]].kind; }},
    {"contract.kind",
     2,
     {Arg::House, Arg::ContractKind},
     [](Args a) -> int64_t { return House(a).HasContractOfKind(a[1]) ? 1 : 0; }},
    {"house.turns", 1, {Arg::House}, [](Args a) -> int64_t { return HouseTurnCounts[a[0]]; }},
    {"waiting", 0, {}, [](Args) -> int64_t { return WaitingHumanHouse; }},
    {"fleet.weeksleft", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).weeksLeft; }},
    {"fleet.weekstotal", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).weeksTotal; }},
    {"city.known",
     2,
     {Arg::House, Arg::City},
     [](Args a) -> int64_t { return Cities[a[1]].IsKnown(HouseByte(a[0])) ? 1 : 0; }},
    {"trade.total", 0, {}, [](Args) -> int64_t { return Trade.total; }},
    {"trade.extra", 0, {}, [](Args) -> int64_t { return Trade.extra; }},
    {"booking.miss",
     1,
     {Arg::House},
     [](Args a) -> int64_t { return House(a).money - (Mark.money + Mark.change); }},
    {"fleet.hull", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).hull; }},
    {"fleet.maxhull", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).maxHull; }},
    {"fleet.ships", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).shipCount; }},
    {"fleet.capacity", 2, {Arg::House, Arg::Fleet}, [](Args a) -> int64_t { return Fleet(a).capacity; }},
    {"warehouse.exists",
     2,
     {Arg::House, Arg::City},
     [](Args a) -> int64_t { return City(a).HasWarehouse(HouseByte(a[0])); }},
    {"warehouse.level",
     2,
     {Arg::House, Arg::City},
     [](Args a) -> int64_t { return City(a).GetWarehouseLevel(HouseByte(a[0])); }},
    {"warehouse.condition",
     2,
     {Arg::House, Arg::City},
     [](Args a) -> int64_t { return City(a).GetWarehouseCondition(HouseByte(a[0])); }},
    {"enterprises",
     2,
     {Arg::House, Arg::City},
     [](Args a) -> int64_t { return City(a).CountEnterprises(HouseByte(a[0])); }},
    {"enterprise.level",
     3,
     {Arg::House, Arg::City, Arg::Enterprise},
     [](Args a) { return EnterpriseField(a, &EnterpriseRecord::level); }},
    {"enterprise.condition",
     3,
     {Arg::House, Arg::City, Arg::Enterprise},
     [](Args a) { return EnterpriseField(a, &EnterpriseRecord::condition); }},
    {"enterprise.stored",
     3,
     {Arg::House, Arg::City, Arg::Enterprise},
     [](Args a) { return EnterpriseField(a, &EnterpriseRecord::storedAmount); }},
    {"enterprise.minprice",
     3,
     {Arg::House, Arg::City, Arg::Enterprise},
     [](Args a) { return EnterpriseField(a, &EnterpriseRecord::minSellPrice); }},
    {"enterprise.threshold",
     3,
     {Arg::House, Arg::City, Arg::Enterprise},
     [](Args a) { return EnterpriseField(a, &EnterpriseRecord::sellThresholdPercent); }},
    {"hiscore.score", 1, {Arg::HighScore}, HighScoreInFile},
    {"enterprise.workers",
     3,
     {Arg::House, Arg::City, Arg::Enterprise},
     [](Args a) { return EnterpriseField(a, &EnterpriseRecord::workers); }},
    {"investments", 1, {Arg::House}, [](Args a) -> int64_t { return House(a).CountInvestments(); }},
    {"city.voted", 1, {Arg::City}, [](Args a) -> int64_t { return Cities[a[0]].voted; }},
    {"city.taxrate",
     1,
     {Arg::City},
     [](Args a) -> int64_t { return int64_t(double(Cities[a[0]].taxRate) * 10.0 + 0.5); }},
    {"tavern.mission", 1, {Arg::House}, [](Args a) -> int64_t { return TavernMissionKind[a[0]]; }},
    {"tavern.target", 1, {Arg::House}, [](Args a) -> int64_t { return TavernMissionTarget[a[0]]; }},
    {"church.collection", 1, {Arg::House}, [](Args a) -> int64_t { return ChurchCollectionPending[a[0]]; }},
    {"church.collection.sum", 1, {Arg::House}, [](Args a) -> int64_t { return ChurchCollectionSum[a[0]]; }},
    {"contract.city",
     2,
     {Arg::House, Arg::ContractKind},
     [](Args a) -> int64_t {
         // Which end of the contract is returned depends on its direction: the origin for 1, the
         // destination otherwise. The null test has to come before direction is read.
         const ContractRecord* c = House(a).FindContractOfKind(a[1]);
         return c == nullptr ? -1 : c->direction == 1 ? c->origin : c->destination;
     }},
};

bool PostMessage(Args a) {
    return PostHouseMessage(HouseByte(a[0]), MakeMessage(uint32_t(a[1]), a[2], a[3], a[4], a[5]));
}

// A running contract of the kind with the reward, taken for the house's first fleet.
bool TakeContract(Args a) {
    PlayerRecord& house = House(a);
    const FleetRecord* fleet = house.GetFirstFleet();
    // The contract is added together with a fleet, so a house without one is refused before
    // anything is changed.
    if (fleet == nullptr) return false;
    ContractRecord contract;
    EmptyContract(contract);
    contract.kind = a[1];
    contract.rewardMoney = a[2];
    contract.rewardPoints = a[3];
    return house.AddContract(contract, *fleet);
}

// No tavern offers a mission against a city or a fleet until the week advances again.
bool ClearMissionOffers() {
    for (CityRecord& city : Cities) {
        city.SetCityMissionFlag(0);
        city.SetFleetMissionFlag(0);
    }
    return true;
}

// The first offer of the kind in the house's timetable opens this week, as the week's offer search opens
// one on its date.
bool OpenFirstOffer(Args a) {
    ContractRecord& offer = ContractOffers[a[0]][0][a[1]];
    offer.open = 1;
    offer.week = int32_t(DateBlock.CurrentWeek);
    offer.year = int32_t(DateBlock.CurrentYear);
    // The entry now carries this week's date and goes through the game's own update; the lookup
    // after it tells whether an offer of the kind is really current. On a refusal the changed
    // entry stays as it is.
    UpdateTimedOffers(HouseByte(a[0]));
    return CurrentContractOffer(HouseByte(a[0]), a[1]) != nullptr;
}

// Every running investment of the house has its term run out: the next week pays it back.
bool InvestmentsDue(Args a) {
    // Stays false when the house has no investment in use, so the set is refused and a script does
    // not go on with nothing due.
    bool any = false;
    for (InvestmentRecord& investment : House(a).investments)
        if (investment.used) {
            investment.weeksLeft = 0;
            any = true;
        }
    return any;
}

// The house's first enterprise of the kind (its first type) founded in the city.
bool FoundFirstType(Args a) {
    // The row declares the kind as a plain number, which CheckArgs lets through, so the range is
    // tested here before it indexes EnterpriseTypeTables.
    if (a[2] < 0 || a[2] >= kEnterpriseKinds) return false;
    return City(a).FoundEnterprise(HouseByte(a[0]), EnterpriseTypeTables[a[2]][0]);
}

// The house's next week summary brings a sea encounter for a fleet under way: the chance always comes true
// and the last encounter lies the least number of weeks back.
bool EncounterDue(Args a) {
    // The date is handled as one running week number so that going back can cross the start of a
    // year: if a year had 50 weeks, number 1012 would split into year 20 and week 12.
    const int32_t last = DateNumber(DateBlock) - ENCOUNTER_MIN_WEEKS;
    HouseDates[a[0]].CurrentYear = uint32_t(last / kWeeksPerYear);
    HouseDates[a[0]].CurrentWeek = uint32_t(last % kWeeksPerYear);
    // encounter.chance writes the same entry, so a script that uses both must set encounter.due
    // last.
    EncounterChance[a[0]] = 100;
    return true;
}

// A house field whose setter takes any value (clamping it where it must), as a set row's action.
template <void (PlayerRecord::*Set)(int32_t)>
bool SetHouseField(Args a) {
    (House(a).*Set)(a[1]);
    // Nothing a setter does is reported back, so a row built on this succeeds whenever its numbers
    // pass CheckArgs. The setter is a template argument, which makes each use a plain function
    // that fits the `set` pointer.
    return true;
}

struct SetRow {
    const char* name;
    // Counts the indices and the new values together: house.money has 2 here and 1 in kReads.
    int count;
    Arg args[kMaxArgs];
    bool (*set)(Args);
};

// Arg::Number gets no range check, so rows for which a negative number makes no sense, such as the
// damage points, test the sign themselves. Flag and Percent numbers are already limited by
// CheckArgs.
const SetRow kSets[] = {
    {"house.money", 2, {Arg::House, Arg::Number}, SetHouseField<&PlayerRecord::SetMoney>},
    {"house.points", 2, {Arg::House, Arg::Number}, SetHouseField<&PlayerRecord::SetPoints>},
    {"house.rank",
     2,
     {Arg::House, Arg::Number},
     [](Args a) { return a[1] >= 0 && House(a).SetRank(uint32_t(a[1])); }},
    {"house.control",
     2,
     {Arg::House, Arg::Number},
     [](Args a) {
         // Tested before the cast, as -1 would turn into 4294967295.
         if (a[1] < 0) return false;
         House(a).SetControl(uint32_t(a[1]));
         return true;
     }},
    {"house.city", 2, {Arg::House, Arg::City}, SetHouseField<&PlayerRecord::SetCurrentCity>},
    {"panel.left",
     1,
     {Arg::Flag},
     [](Args a) {
         SettingsBlock.PanelOnLeft = uint8_t(a[0]);
         ScreenNeedsInit = 1;
         return true;
     }},
    {"tooltips",
     1,
     {Arg::Flag},
     [](Args a) {
         SettingsBlock.TooltipsOn = uint8_t(a[0]);
         return true;
     }},
    {"message",
     6,
     {Arg::House, Arg::Number, Arg::Number, Arg::Number, Arg::Number, Arg::Number},
     PostMessage},
    {"contract", 4, {Arg::House, Arg::ContractKind, Arg::Number, Arg::Number}, TakeContract},
    {"booking.mark", 1, {Arg::House}, MarkBooking},
    {"encounter.chance",
     2,
     {Arg::House, Arg::Number},
     [](Args a) {
         // Stored as given and not held to 0 to 100, because -1 is used for a chance that never
         // comes true.
         EncounterChance[a[0]] = a[1];
         return true;
     }},
    {"tavern.offers.cleared", 0, {}, [](Args) { return ClearMissionOffers(); }},
    {"tavern.tip",
     2,
     {Arg::City, Arg::Flag},
     [](Args a) {
         Cities[a[0]].SetTradeTipFlag(uint8_t(a[1]));
         return true;
     }},
    {"tavern.offers",
     3,
     {Arg::City, Arg::Flag, Arg::Flag},
     [](Args a) {
         Cities[a[0]].SetCityMissionFlag(uint8_t(a[1]));
         Cities[a[0]].SetFleetMissionFlag(uint8_t(a[2]));
         return true;
     }},
    {"encounter.due", 1, {Arg::House}, EncounterDue},
    {"contract.offer", 2, {Arg::House, Arg::ContractKind}, OpenFirstOffer},
    {"investments.due", 1, {Arg::House}, InvestmentsDue},
    {"vote.today",
     1,
     {Arg::City},
     [](Args a) {
         Cities[a[0]].SetVoteDate(DateBlock.CurrentYear, DateBlock.CurrentWeek);
         return true;
     }},
    {"enterprise.found", 3, {Arg::House, Arg::City, Arg::Number}, FoundFirstType},
    {"fleet.damage",
     3,
     {Arg::House, Arg::Fleet, Arg::Percent},
     [](Args a) { return House(a).DamageFleet(uint32_t(a[1]), a[2]); }},
    {"warehouse.damage",
     3,
     {Arg::House, Arg::City, Arg::Number},
     [](Args a) { return a[2] >= 0 && City(a).DamageWarehouse(HouseByte(a[0]), a[2]); }},
    {"enterprise.damage",
     4,
     {Arg::House, Arg::City, Arg::Enterprise, Arg::Number},
     [](Args a) { return a[3] >= 0 && City(a).DamageEnterpriseSlot(HouseByte(a[0]), a[2], a[3]); }},
};

// Taking the array by reference keeps its length, so one template searches both tables. Names must
// match exactly, and the first match wins.
template <typename Row, size_t N>
const Row* Find(const Row (&rows)[N], std::string_view name) {
    for (const Row& row : rows)
        if (name == row.name) return &row;
    return nullptr;
}

// Checks the numbers against the row's index kinds; false with the problem named.
template <typename Row>
bool CheckArgs(const Row* row, std::string_view name, std::span<const int32_t> args, std::string& problem) {
    // Accepts the null that Find gives for an unknown name, so callers pass its result on without
    // a test of their own.
    if (row == nullptr) return problem = "unknown value " + std::string(name), false;
    if (int(args.size()) != row->count)
        return problem = std::string(name) + " takes " + std::to_string(row->count) + " numbers", false;
    // Going from left to right matters: message.kind has its house checked before the message
    // limit uses it to index MessageCounts.
    for (int i = 0; i < row->count; ++i) {
        const Arg arg = row->args[i];
        // Number has no entry in kArgKinds, so looking it up would read past the table.
        if (arg == Arg::Number) continue;
        const ArgKind& kind = kArgKinds[size_t(arg)];
        const int64_t limit = kind.limit(args);
        if (args[size_t(i)] < 0 || args[size_t(i)] >= limit) {
            // With four fleet slots, slot 9 gives "fleet.load: fleet slot 9 out of range (0 to
            // 3)". A limit of 0, as for a house without messages, ends in "there is none" instead
            // of a range.
            problem = std::string(name) + ": " + kind.name + " " + std::to_string(args[size_t(i)]) +
                      " out of range (" +
                      (limit > 0 ? "0 to " + std::to_string(limit - 1) : "there is none") + ")";
            return false;
        }
    }
    return true;
}

}  // namespace

// -1 stands for an unknown name, as 0 is a real count: date.week takes no numbers.
int ReadableValueArguments(std::string_view name) {
    const ReadRow* row = Find(kReads, name);
    return row != nullptr ? row->count : -1;
}

int SettableValueArguments(std::string_view name) {
    const SetRow* row = Find(kSets, name);
    return row != nullptr ? row->count : -1;
}

bool ReadWorldValue(std::string_view name, std::span<const int32_t> args, int64_t& value,
                    std::string& problem) {
    const ReadRow* row = Find(kReads, name);
    if (!CheckArgs(row, name, args, problem)) return false;
    value = row->read(args.data());
    return true;
}

// The two kinds of failure differ in effect: bad numbers are caught before the world is touched,
// while a refusal comes from the row's own function, which may have changed something by then, as
// contract.offer does.
bool SetWorldValue(std::string_view name, std::span<const int32_t> args, std::string& problem) {
    const SetRow* row = Find(kSets, name);
    if (!CheckArgs(row, name, args, problem)) return false;
    if (!row->set(args.data())) return problem = "set " + std::string(name) + " was refused", false;
    return true;
}
