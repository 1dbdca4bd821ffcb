/*
 * Holds the four houses and carries out their basic rules: the starting state, the packed save
 * form, range checks, clamped money and points, ranks and debt weeks. Pack and Unpack walk the
 * fields in one shared order and pass the nested records the same writer or reader. Unpack fills a
 * temporary and lets IsValid judge it before replacing the house. ActiveHouse relies on the active
 * flag, which SetControl sets together with control. MarkInDebt and UpdateDebtWeeks share inDebt,
 * so a shortfall must be marked before the weekly update runs.
 */
#include "world/records/PlayerRecord.h"

#include <algorithm>
#include <cstring>

#include "world/GlyphText.h"
#include "world/records/CityRecord.h"
#include "world/records/PackedBytes.h"

PlayerRecord Houses[HOUSE_COUNT];

PlayerRecord* ActiveHouse(uint32_t house) {
    return house < HOUSE_COUNT && Houses[house].active ? &Houses[house] : nullptr;
}
uint8_t CurrentPlayer = 0;

namespace {

// Points needed to leave ranks 0 to 5. Being constexpr, the table is ready before the constructors
// of Houses, defined above it, copy from it.
constexpr uint32_t kDefaultRankThresholds[PlayerRecord::kMaxRank] = {170, 380, 510, 860, 1250, 1820};

// Highest enterprise level per rank (rows) and category (columns); -1 closed.
constexpr int32_t kBuildAccess[PlayerRecord::kMaxRank + 1][6] = {
    {0, 0, -1, -1, -1, -1}, {1, 1, 0, 0, -1, -1}, {1, 1, 1, 1, 0, -1}, {2, 2, 1, 1, 0, 0},
    {2, 2, 2, 1, 1, 0},     {2, 2, 2, 2, 1, 1},   {2, 2, 2, 2, 2, 2},
};
constexpr int32_t kRankTier[PlayerRecord::kMaxRank + 1] = {0, 0, 1, 1, 2, 2, 2};
constexpr int32_t kRankGroup[PlayerRecord::kMaxRank + 1] = {1, 2, 3, 3, 4, 4, 4};

// Maps digits to 0..9, capitals to 10..35 and small letters to 36..61; 'C' gives 10 + 2 = 12.
uint8_t NameGlyph(char c) {
    if (c >= '0' && c <= '9') return uint8_t(c - '0');
    if (c >= 'A' && c <= 'Z') return uint8_t(10 + c - 'A');
    if (c >= 'a' && c <= 'z') return uint8_t(36 + c - 'a');
    if (c == '&') return 92;
    return QAV_GLYPH_BLANK;
}

// Slot and owner stay 0 and the cities become -1, so an empty fleet still passes IsFleetValid.
FleetRecord EmptyFleet() {
    FleetRecord fleet{};
    fleet.city = -1;
    fleet.origin = -1;
    fleet.destination = -1;
    return fleet;
}

bool IsCityOrNone(int32_t city) { return city >= -1 && city < kCitySlots; }

bool IsFleetValid(const FleetRecord& fleet) {
    if (fleet.slot < 0 || fleet.slot >= PlayerRecord::kFleetSlots) return false;
    if (fleet.owner >= HOUSE_COUNT || fleet.status > 1) return false;
    if (!IsCityOrNone(fleet.city) || !IsCityOrNone(fleet.origin) || !IsCityOrNone(fleet.destination))
        return false;
    // Unused ship and unit slots are skipped, so leftover values in them cannot refuse a record.
    for (const ShipRecord& ship : fleet.ships)
        if (ship.used && (ship.type < 0 || ship.type > 5)) return false;
    for (const FleetUnitRecord& unit : fleet.units)
        if (unit.used && (unit.kind < 0 || unit.kind >= FleetRecord::kUnitKinds)) return false;
    return true;
}

}  // namespace

// Leaves open, direction, week, year and serial as they are, so a full wipe needs a fresh record
// assigned first, as in the constructor.
void EmptyContract(ContractRecord& contract) {
    contract.used = 0;
    contract.done = 0;
    contract.pickedUp = 0;
    contract.delivered = 0;
    contract.spareCity = -1;
    contract.origin = -1;
    contract.destination = -1;
    contract.weeksLeft = 0;
    contract.window = 0;
    contract.text = 0;
    contract.kind = kContractNone;
    contract.amount = 0;
    contract.rewardMoney = 0;
    contract.rewardPoints = 0;
    std::memset(contract.reserved84, 0, sizeof contract.reserved84);
}

PlayerRecord::PlayerRecord()
    : name{},
      active(0),
      index(0),
      picture(0),
      money(0),
      points(0),
      selectedFleet(0),
      newCities(0),
      colour(0),
      control(kControlNone),
      attributes{},
      rank(0),
      inDebt(0),
      debtPeriods(0),
      homeCity(-1),
      currentCity(-1),
      reserved(0),
      debt(0),
      reservedTail{} {
    // -1 means no ranked cargo; 0 would name a real category or good.
    for (auto& row : topCargo) std::fill(std::begin(row), std::end(row), -1);
    std::copy(std::begin(kDefaultRankThresholds), std::end(kDefaultRankThresholds), rankThresholds);
    for (ContractRecord& contract : contracts) {
        contract = ContractRecord{};
        EmptyContract(contract);
    }
    for (LoanRecord& loan : loans) {
        loan = LoanRecord{};
        loan.city = -1;
    }
    for (InvestmentRecord& investment : investments) {
        investment = InvestmentRecord{};
        investment.city = -1;
    }
    for (FleetRecord& fleet : fleets) fleet = EmptyFleet();
}

void PlayerRecord::Reset() {
    // The assignment below overwrites every field, so the thresholds wait in a local copy. The
    // index also returns to 0 and control to none, so a caller that keeps the house in play must
    // set both again.
    uint32_t thresholds[kMaxRank];
    std::copy(std::begin(rankThresholds), std::end(rankThresholds), thresholds);
    *this = PlayerRecord();
    std::copy(std::begin(thresholds), std::end(thresholds), rankThresholds);
}

bool PlayerRecord::Pack(std::span<uint8_t> out) const {
    if (out.size() < kPackedSize) return false;
    // A longer buffer is cut to 8216 bytes, and the position test at the end catches a field list
    // that no longer adds up to that size.
    ByteWriter w(out.first(kPackedSize));
    w.Bytes(name, kNameGlyphs);
    w.U8(active);
    w.U8(index);
    w.U8(picture);
    // No padding is written: money starts at packed byte 15 although it is aligned in memory, so
    // the object cannot be copied as one block.
    w.I32(money);
    w.I32(points);
    w.I32(selectedFleet);
    w.I32(newCities);
    w.U32(colour);
    w.U32(control);
    w.U32s(attributes);
    w.U32(rank);
    w.U8(inDebt);
    w.I32(debtPeriods);
    w.I32(homeCity);
    w.I32(currentCity);
    w.I32s(topCargo);
    w.U32(reserved);
    w.U32s(rankThresholds);
    for (const ContractRecord& contract : contracts) contract.Pack(w);
    for (const LoanRecord& loan : loans) loan.Pack(w);
    for (const InvestmentRecord& investment : investments) investment.Pack(w);
    for (const FleetRecord& fleet : fleets) fleet.Pack(w);
    w.I32(debt);
    w.Bytes(reservedTail, kReservedTail);
    return w.ok() && w.Position() == kPackedSize;
}

bool PlayerRecord::Unpack(std::span<const uint8_t> in) {
    if (in.size() < kPackedSize) return false;
    ByteReader r(in.first(kPackedSize));
    PlayerRecord read;
    r.Bytes(read.name, kNameGlyphs);
    read.active = r.U8();
    read.index = r.U8();
    read.picture = r.U8();
    read.money = r.I32();
    read.points = r.I32();
    read.selectedFleet = r.I32();
    read.newCities = r.I32();
    read.colour = r.U32();
    read.control = r.U32();
    r.U32s(read.attributes);
    read.rank = r.U32();
    read.inDebt = r.U8();
    read.debtPeriods = r.I32();
    read.homeCity = r.I32();
    read.currentCity = r.I32();
    r.I32s(read.topCargo);
    read.reserved = r.U32();
    r.U32s(read.rankThresholds);
    for (ContractRecord& contract : read.contracts) contract.Unpack(r);
    for (LoanRecord& loan : read.loans) loan.Unpack(r);
    for (InvestmentRecord& investment : read.investments) investment.Unpack(r);
    for (FleetRecord& fleet : read.fleets) fleet.Unpack(r);
    read.debt = r.I32();
    r.Bytes(read.reservedTail, kReservedTail);
    if (!r.ok() || r.Position() != kPackedSize || !read.IsValid()) return false;
    *this = read;
    return true;
}

bool PlayerRecord::IsValid() const {
    if (index >= HOUSE_COUNT || control > kControlNone || rank > kMaxRank) return false;
    if (selectedFleet < 0 || selectedFleet >= kFleetSlots) return false;
    if (!IsCityOrNone(homeCity) || !IsCityOrNone(currentCity)) return false;
    // Rows 0..3 hold categories and rows 4..7 goods; both run 0..5, so one range serves all eight.
    for (int n = 0; n < 2 * kTopCargoEntries; ++n)
        for (int32_t entry : topCargo[n])
            if (entry < -1 || entry > 5) return false;
    for (const ContractRecord& contract : contracts) {
        if (contract.kind < kContractCouncil || contract.kind > kContractNone) return false;
        if (!IsCityOrNone(contract.spareCity) || !IsCityOrNone(contract.origin) ||
            !IsCityOrNone(contract.destination))
            return false;
    }
    for (const LoanRecord& loan : loans)
        if (!IsCityOrNone(loan.city)) return false;
    for (const InvestmentRecord& investment : investments)
        if (!IsCityOrNone(investment.city)) return false;
    for (const FleetRecord& fleet : fleets)
        if (!IsFleetValid(fleet)) return false;
    return true;
}

void PlayerRecord::SetIndex(uint32_t houseIndex) {
    // Only the low byte counts: 258 sets house 2, while 4 to 255 change nothing.
    if (houseIndex % 256 < HOUSE_COUNT) index = uint8_t(houseIndex % 256);
}

void PlayerRecord::SetPicture(uint8_t frame) {
    picture = frame;
}

void PlayerRecord::SetHomeCity(int32_t city) {
    homeCity = city;
}

void PlayerRecord::SetCurrentCity(int32_t city) {
    currentCity = city;
}

void PlayerRecord::SetControl(uint32_t newControl) {
    if (newControl >= kControlNone) {
        control = kControlNone;
        active = 0;
    } else {
        control = newControl;
        active = 1;
    }
}

// A negative amount becomes 0, so a shortfall must be put into the debt separately or it is lost.
void PlayerRecord::SetMoney(int32_t amount) {
    money = std::clamp(amount, 0, kMaxMoney);
}

void PlayerRecord::SetPoints(int32_t amount) {
    points = std::clamp(amount, 0, kMaxPoints);
}

bool PlayerRecord::SetRank(uint32_t newRank) {
    if (newRank > kMaxRank) return false;
    rank = newRank;
    return true;
}

void PlayerRecord::SetName(const char* text) {
    std::fill(std::begin(name), std::end(name), QAV_GLYPH_BLANK);
    // Stops at the terminator or after 12 characters; "A&b" gives 10, 92, 37 and nine blanks.
    for (int i = 0; i < kNameGlyphs && text[i] != '\0'; ++i) name[i] = NameGlyph(text[i]);
}

void PlayerRecord::SetNameGlyphs(const uint8_t* glyphs) {
    std::copy(glyphs, glyphs + kNameGlyphs, name);
}

void PlayerRecord::SetAttributes(const uint32_t* values) {
    std::copy(values, values + kAttributes, attributes);
}

// The top rank has no threshold of its own: 6 or more returns the entry for rank 5.
uint32_t PlayerRecord::GetRankThreshold(uint32_t ofRank) const {
    return rankThresholds[std::min(ofRank, kMaxRank - 1)];
}

// The rank test guards the array index, and the sign test keeps negative points from turning into
// a huge unsigned number.
bool PlayerRecord::CanRaiseRank() const {
    return rank < kMaxRank && points >= 0 && uint32_t(points) >= rankThresholds[rank];
}

// Climbs one rank per call and spends no points. With 400 points and the default thresholds, two
// calls lift rank 0 to 2 and a third fails at 510.
bool PlayerRecord::RaiseRank() {
    if (!CanRaiseRank()) return false;
    ++rank;
    return true;
}

int32_t PlayerRecord::GetBuildAccess(int32_t category) const {
    if (category < 0 || category > 5 || rank > kMaxRank) return -1;
    return kBuildAccess[rank][category];
}

bool PlayerRecord::MayBuild(int32_t category) const { return GetBuildAccess(category) >= 0; }

int32_t PlayerRecord::GetRankTier() const { return rank <= kMaxRank ? kRankTier[rank] : 0; }

int32_t PlayerRecord::GetRankGroup() const { return rank <= kMaxRank ? kRankGroup[rank] : 0; }

// Leaves inDebt alone; the week is counted by MarkInDebt or by the next UpdateDebtWeeks.
void PlayerRecord::AddDebt(int32_t amount) {
    debt += amount;
}

void PlayerRecord::MarkInDebt() {
    if (!inDebt) {
        inDebt = 1;
        ++debtPeriods;
    }
}

// A week counts once: a shortfall this week (MarkInDebt) has counted it already.
void PlayerRecord::UpdateDebtWeeks() {
    // Starting from 0, a shortfall in one week gives 1; debt still open gives 2 and 3 in the next
    // two weeks, and a week with neither shortfall nor debt returns to 0.
    if (!inDebt && debt == 0) debtPeriods = 0;
    if (!inDebt && debt > 0) ++debtPeriods;
    inDebt = 0;
}
