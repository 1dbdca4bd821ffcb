#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "world/records/ContractRecord.h"
#include "world/records/FleetRecord.h"
#include "world/records/InvestmentRecord.h"
#include "world/records/LoanRecord.h"

inline constexpr int HOUSE_COUNT = 4;

// Who plays a house. A house takes part (is active) while its control is human or computer.
enum HouseControl : uint32_t { kControlHuman = 0, kControlComputer = 1, kControlNone = 2 };

// One trading house: name, money, points, rank, attributes, home and current city, its contracts, loans,
// investments and fleets, and its debt. Money and points change only through the clamping setters, which
// the changes of world/houses/HouseMoney.h use.
class PlayerRecord {
public:
    static constexpr int kNameGlyphs = 12;
    static constexpr int kAttributes = 6;
    static constexpr int kContractSlots = 3;
    static constexpr int kLoanSlots = 3;
    static constexpr int kInvestmentSlots = 3;
    static constexpr int kFleetSlots = 4;
    static constexpr int kTopCargoEntries = 4;
    static constexpr uint32_t kMaxRank = 6;
    static constexpr int32_t kMaxMoney = 9999999;
    static constexpr int32_t kMaxPoints = 999999;
    static constexpr size_t kPackedSize = 8216;
    static constexpr size_t kReservedTail = 2044;

    uint8_t name[kNameGlyphs];
    uint8_t active;
    uint8_t index;
    uint8_t picture;
    int32_t money;
    int32_t points;
    int32_t selectedFleet;
    int32_t newCities;  // cities first reached this week; the weekly run turns them into points
    uint32_t colour;
    uint32_t control;
    uint32_t attributes[kAttributes];
    uint32_t rank;
    uint8_t inDebt;       // a payment fell short this week
    int32_t debtPeriods;  // 3 or more: bankrupt
    int32_t homeCity;     // -1 none
    int32_t currentCity;  // -1 none
    // topCargo[n][slot]: category of the fleet's n-th largest good for n 0..3, its good for n 4..7; -1 none.
    int32_t topCargo[2 * kTopCargoEntries][kFleetSlots];
    uint32_t reserved;
    uint32_t rankThresholds[kMaxRank];
    ContractRecord contracts[kContractSlots];
    LoanRecord loans[kLoanSlots];
    InvestmentRecord investments[kInvestmentSlots];
    FleetRecord fleets[kFleetSlots];
    int32_t debt;  // money owed from payments that fell short
    uint8_t reservedTail[kReservedTail];

    PlayerRecord();

    // Back to the constructor's state, the rank thresholds kept; the debt becomes 0.
    void Reset();

    // Save-game form: the fields back to back, little-endian, 8216 bytes.
    static constexpr size_t GetPackedSize() { return kPackedSize; }
    bool Pack(std::span<uint8_t> out) const;
    // Reads a packed record and checks every field used as an index; a short buffer or a field out of
    // range refuses the record and leaves this one unchanged.
    bool Unpack(std::span<const uint8_t> in);
    // True when every field that a rule uses as an index is in range.
    bool IsValid() const;

    // Simple fields.
    void SetIndex(uint32_t houseIndex);
    void SetPicture(uint8_t frame);
    void SetHomeCity(int32_t city);
    void SetCurrentCity(int32_t city);
    void SetControl(uint32_t newControl);
    uint32_t GetControl() const { return control; }
    uint32_t GetRank() const { return rank; }
    int32_t GetDebt() const { return debt; }
    void SetMoney(int32_t amount);
    void SetPoints(int32_t amount);
    bool SetRank(uint32_t newRank);
    // Name from an 8-bit text: digits, letters and '&'; other characters stay blank. At most 12 are read.
    void SetName(const char* text);
    void SetNameGlyphs(const uint8_t* glyphs);
    const uint8_t* GetName() const { return name; }
    void SetAttributes(const uint32_t* values);
    uint32_t* GetAttributes() { return attributes; }
    const uint32_t* GetAttributes() const { return attributes; }

    // Ranks.
    uint32_t GetRankThreshold(uint32_t ofRank) const;
    bool CanRaiseRank() const;
    bool RaiseRank();
    // Highest enterprise level (0..2) the rank allows in a category, -1 when the category is closed.
    int32_t GetBuildAccess(int32_t category) const;
    bool MayBuild(int32_t category) const;
    // Highest warehouse level the rank allows.
    int32_t GetRankTier() const;
    // Number of fleets the rank allows.
    int32_t GetRankGroup() const;

    // Debt.
    void AddDebt(int32_t amount);
    void MarkInDebt();
    void UpdateDebtWeeks();
    void PayDebt();
    // Pays an amount due from the money; what the money does not cover is added to the debt and marks the
    // house in debt. Money equal to the amount pays it in full.
    void PayOrOwe(int32_t amount);

    // Fleets (a slot is 0..3).
    bool AddFleet(const FleetRecord& fleet);
    FleetRecord* GetFleet(uint32_t slot);
    FleetRecord* GetFirstFleet();
    FleetRecord* GetSelectedFleet();
    bool SetFleet(const FleetRecord& fleet, uint32_t slot);
    void ClearAllFleets();
    bool ClearFleet(const FleetRecord& fleet);
    int32_t CountFleets() const;
    int32_t CountFleetsInCity(int32_t city) const;
    FleetRecord* FindFleetInCity(int32_t city);
    FleetRecord* FindLastFleetInPort(int32_t city);
    FleetRecord* NextFleetInPort(int32_t city, uint32_t slot);
    FleetRecord* PrevFleetInPort(int32_t city, uint32_t slot);
    FleetRecord* NextFleet(uint32_t slot);
    FleetRecord* PrevFleet(uint32_t slot);
    uint8_t GetFleetMark(uint32_t slot) const;
    bool AddFleetCargo(uint32_t slot, int32_t category, int32_t good, int32_t amount);
    bool RemoveFleetCargo(uint32_t slot, int32_t category, int32_t good, int32_t amount);
    bool RefreshFleet(uint32_t slot);
    bool RankFleetCargo(uint32_t slot);
    int32_t GetTopCargo(uint32_t slot, uint32_t n, int32_t& category, int32_t& good) const;
    bool DamageFleet(uint32_t slot, int32_t percent);
    bool RepairFleet(uint32_t slot, int32_t hullPoints);
    bool UpdateFleetVoyage(uint32_t slot);
    void PayFleetUpkeep();

    // Loans (a slot is 0..2).
    bool AddLoan(const LoanRecord& loan);
    LoanRecord* FindLoan(int32_t city);
    bool HasLoan(int32_t city) const;
    LoanRecord* GetLoan(uint32_t slot);
    int32_t GetLoanCity(uint32_t slot) const;
    bool RepayLoan(int32_t city, int32_t amount);
    int32_t CountLoans() const;
    void ProcessLoans();

    // Investments (a slot is 0..2).
    bool AddInvestment(const InvestmentRecord& investment);
    InvestmentRecord* FindInvestment(int32_t city);
    bool HasInvestment(int32_t city) const;
    InvestmentRecord* GetInvestment(uint32_t slot);
    int32_t GetInvestmentCity(uint32_t slot) const;
    int32_t CountInvestments() const;
    void ProcessInvestments();

    // Contracts (a slot is 0..2).
    bool AddContract(const ContractRecord& offer, const FleetRecord& fleet);
    bool HasContractOfKind(int32_t kind) const;
    ContractRecord* FindContractOfKind(int32_t kind);
    void RemoveContractOfKind(int32_t kind);
    bool HasAnyContract() const;
    bool IsContractUsed(uint32_t slot) const;

    // Money, loans, investments, ships, cargo, warehouses and enterprises, weighed by rank.
    int32_t GetNetWorth() const;
};
static_assert(offsetof(PlayerRecord, money) % 4 == 0);

// The four trading houses, and the house whose turn it is.
extern PlayerRecord Houses[HOUSE_COUNT];
extern uint8_t CurrentPlayer;
// The house with that number while it takes part in the game, else null (also for a number out of range).
PlayerRecord* ActiveHouse(uint32_t house);

// Empties one contract slot the way every rule does: kind none, cities -1, numbers and flags 0.
void EmptyContract(ContractRecord& contract);
