#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/FactorMath.h"
#include "world/Calendar.h"
#include "world/records/EnterpriseRecord.h"
#include "world/records/GoodsTable.h"
#include "world/records/WarehouseRecord.h"

class ByteReader;
class ByteWriter;

// One city slot: name, what each house knows of it, population and rates, weather and town event, the
// market's goods tables, each house's warehouse and 24 enterprise slots, and its places on the two maps.
// A house is passed as a byte and must be 0..3; operations given another house do nothing and give the
// neutral result (0, false, -1 or null).
class CityRecord {
public:
    static constexpr int kHouses = 4;
    static constexpr int kNameGlyphs = 18;
    static constexpr int kWarPeriods = 4;
    static constexpr int kRandomEvents = 4;  // counted in the order 4, 2, 1, 0
    static constexpr int kEnterpriseSlots = 24;
    static constexpr int kTopGoods = 4;
    static constexpr int kReservedBlock = 2048;
    static constexpr size_t kPackedSize = 18360;

    static constexpr int32_t kEventWar = 3;
    static constexpr int32_t kEventNone = 5;
    static constexpr int32_t kRegions = 13;

    CityRecord();
    ~CityRecord();
    CityRecord(const CityRecord&) = default;
    CityRecord& operator=(const CityRecord&) = default;

    // --- Names, knowledge, rates, places -------------------------------------------------------------
    void SetName(const char* text);
    const uint8_t* GetName() const { return name; }
    void SetIndex(uint32_t cityIndex);
    void MarkVisited(uint8_t house);
    uint8_t IsVisited(uint8_t house) const;
    uint8_t IsKnown(uint8_t house) const;
    void SetKnown(uint8_t house);
    void ClearKnown(uint8_t house);
    float GetRate1() const { return loanRate; }
    float GetRate2() const { return investmentRate; }
    void SetRate1(float rate);
    void SetRate2(float rate);
    void SetRate3(float rate);
    void SetWeather(int32_t value);
    int32_t GetWeather() const { return weather; }
    void SetEvent(int32_t value);
    int32_t GetEvent() const { return event; }
    void SetPosition(int32_t x, int32_t y);
    void SetMapPosition(int32_t x, int32_t y);
    void GetPosition(int32_t& x, int32_t& y) const;
    void GetMapPosition(int32_t& x, int32_t& y) const;
    void SetRegion(int32_t value);
    int32_t GetRegion() const { return region; }
    void SetPopulation(int32_t people, float growthPercent, float spreadPercent);
    int32_t GetPopulation() const { return population; }
    void SetPopulationOnly(int32_t people);
    void SetVoteDate(uint32_t year, uint32_t week);
    void GetVoteDate(DateRecord& out) const;

    // --- Save-game form ---------------------------------------------------------------------------------
    static constexpr size_t GetPackedSize() { return kPackedSize; }
    bool Pack(std::span<uint8_t> out) const;
    // Refuses (false, record unchanged) a buffer shorter than the packed size or a record whose index
    // fields are out of range.
    bool Unpack(std::span<const uint8_t> in);
    bool HasValidIndices() const;

    // --- Market (inline: the weekly trade calls them per draw) ---------------------------------------
    bool SetMarketStock(int32_t category, int32_t good, int32_t amount);
    int32_t GetMarketStock(int32_t category, int32_t good) const {
        return IsGoodsIndex(category, good) ? stock[category][good] : 0;
    }
    bool SetBasePrice(int32_t category, int32_t good, int32_t amount);
    int32_t GetBasePrice(int32_t category, int32_t good) const {
        return IsGoodsIndex(category, good) ? price[category][good] : 0;
    }
    // The sale price: the price times the stored single-precision factor, truncated.
    int32_t GetPrice(int32_t category, int32_t good) const {
        if (!IsGoodsIndex(category, good)) return 0;
        return MulTrunc(price[category][good], double(saleFactor[category][good]));
    }
    bool AddMarketStock(int32_t category, int32_t good, int32_t amount) {
        if (!IsGoodsIndex(category, good)) return false;
        if (amount >= 1) stock[category][good] = ClampToI32(int64_t(stock[category][good]) + amount);
        return true;
    }
    // No lower limit: purchases may drive the stock below 0.
    bool RemoveMarketStock(int32_t category, int32_t good, int32_t amount) {
        if (!IsGoodsIndex(category, good)) return false;
        if (amount >= 1) stock[category][good] = ClampToI32(int64_t(stock[category][good]) - amount);
        return true;
    }
    bool SetProduction(int32_t category, int32_t good, int32_t productionPercent, int32_t consumptionValue);
    void UpdateMarket();
    void UpdatePrices();

    // --- Population, rates, weather, town events --------------------------------------------------------
    void GrowPopulation();
    void UpdateRates(const DateRecord& today);
    void RollWeather();
    void UpdateEvent(const DateRecord& today);
    void SetTradeTipFlag(int32_t flag);
    void SetCityMissionFlag(int32_t flag);
    void SetFleetMissionFlag(int32_t flag);

    // --- Warehouses -------------------------------------------------------------------------------------
    uint8_t HasWarehouse(uint8_t house) const;
    uint32_t FoundWarehouse(uint8_t house);
    bool UpgradeWarehouse(uint8_t house, int32_t newLevel);
    WarehouseRecord* GetWarehouse(uint8_t house);
    int32_t GetWarehouseLevel(uint8_t house) const;
    int32_t GetWarehouseCapacity(uint8_t house) const;
    int32_t GetWarehouseFree(uint8_t house) const;
    int32_t GetWarehouseCondition(uint8_t house) const;
    int32_t GetWarehouseMaxCondition(uint8_t house) const;
    int32_t GetWarehouseLoad2(uint8_t house) const;
    bool DamageWarehouse(uint8_t house, int32_t points);
    bool RepairWarehouse(uint8_t house, int32_t points);
    bool AddWarehouseGoods(uint8_t house, int32_t category, int32_t good, int32_t amount, int32_t paid);
    bool RemoveWarehouseGoods(uint8_t house, int32_t category, int32_t good, int32_t amount, int32_t value);
    int32_t GetWarehouseStock(uint8_t house, int32_t category, int32_t good) const;
    int32_t GetWarehouseValue(uint8_t house) const;
    int32_t GetWarehouseLoad(uint8_t house) const;
    bool RankWarehouseGoods(uint8_t house);
    int32_t GetTopWarehouseGoods(uint8_t house, int32_t n, int32_t& category, int32_t& good) const;

    // --- Enterprises ------------------------------------------------------------------------------------
    bool FoundEnterprise(uint8_t house, const EnterpriseRecord& source);
    void CloseEnterprise(uint8_t house, const EnterpriseRecord& enterprise);
    bool SetEnterpriseLevel(uint8_t house, int32_t newLevel, int32_t slot);
    bool AddEnterpriseWorkers(uint8_t house, const EnterpriseRecord* enterprise, int32_t count);
    bool RemoveEnterpriseWorkers(uint8_t house, const EnterpriseRecord* enterprise, int32_t count);
    bool RepairEnterpriseSlot(uint8_t house, int32_t slot, int32_t points);
    bool RepairEnterprise(uint8_t house, int32_t kind, int32_t n, int32_t points);
    bool DamageEnterprise(uint8_t house, int32_t kind, int32_t n, int32_t points);
    bool DamageEnterpriseSlot(uint8_t house, int32_t slot, int32_t points);
    bool TakeEnterpriseOutput(uint8_t house, int32_t slot, int32_t amount);
    bool SetEnterpriseSellLimits(uint8_t house, int32_t minSellPrice, int32_t thresholdPercent, int32_t slot);
    EnterpriseRecord* GetEnterprise(uint8_t house, int32_t kind, int32_t n);
    EnterpriseRecord* GetEnterpriseSlot(uint8_t house, int32_t slot);
    uint8_t IsEnterpriseUsed(uint8_t house, int32_t kind, int32_t n) const;
    int32_t CountEnterprisesOfKind(uint8_t house, int32_t kind) const;
    int32_t CountEnterprises(uint8_t house) const;
    // The house's used slots here, bit s for slot s; 0 for another house. Read from marks that founding,
    // closing, PutEnterprise and unpacking keep, so a visit of the house's enterprises touches only their
    // records; the score, CountEnterprises and First/Last/Next/PrevEnterprise read them too. The records are
    // private, so no slot is filled behind the marks' back; a slot emptied through GetEnterpriseSlot's
    // pointer is left out by its used byte. Inline: the week asks it of every city for every house.
    uint32_t UsedEnterpriseSlots(uint8_t house) const {
        if (house >= kHouses) return 0;
        uint32_t used = 0;
        for (uint32_t marks = enterpriseSlotMarks_[house]; marks != 0; marks &= marks - 1) {
            const int slot = std::countr_zero(marks);
            used |= uint32_t(enterprises_[house][slot].used != 0) << slot;
        }
        return used;
    }
    // The record in a house's slot, used or not; an empty record for a house or slot out of range.
    const EnterpriseRecord& EnterpriseAt(uint8_t house, int32_t slot) const;
    // Writes a slot's whole record as given and marks the slot by its used byte: besides founding, closing
    // and unpacking, the one way to fill or empty a slot. False, nothing written, for a house or slot out
    // of range.
    bool PutEnterprise(uint8_t house, int32_t slot, const EnterpriseRecord& record);
    int32_t GetEnterpriseUpkeep(uint8_t house, int32_t kind, int32_t n) const;
    int32_t GetEnterpriseWages(uint8_t house, int32_t kind, int32_t n) const;
    int32_t GetEnterpriseStockValue(uint8_t house, int32_t kind, int32_t n) const;
    int32_t GetEnterpriseSaleValue(uint8_t house, int32_t kind, int32_t n) const;
    int32_t GetEnterpriseValue(uint8_t house, int32_t kind, int32_t n) const;
    int32_t GetEnterprisesWorth(uint8_t house) const;
    bool ValidateEnterprises(uint8_t house);
    void ProduceEnterprises(uint8_t house);
    int32_t FirstEnterprise(uint8_t house) const;
    int32_t LastEnterprise(uint8_t house) const;
    int32_t NextEnterprise(uint8_t house, int32_t slot) const;
    int32_t PrevEnterprise(uint8_t house, int32_t slot) const;
    int32_t FirstEnterpriseOfKind(uint8_t house, int32_t kind) const;
    int32_t LastEnterpriseOfKind(uint8_t house, int32_t kind) const;
    int32_t NextEnterpriseOfKind(uint8_t house, int32_t kind, int32_t slot) const;
    int32_t PrevEnterpriseOfKind(uint8_t house, int32_t kind, int32_t slot) const;

    // --- Fields (the screens and the weekly run read and write several of them directly) ---------------
    uint8_t exists = 0;
    uint8_t name[kNameGlyphs] = {};
    uint32_t index = 0;
    uint8_t known[kHouses] = {};
    uint8_t visited[kHouses] = {};
    uint8_t upkeepNotice[kHouses] = {};  // this week's unpaid-upkeep notice has been posted
    uint8_t voted = 0;  // the council voted the tax rate since the last reckoning
    int32_t population = 0;
    float growth = 0;  // weekly growth, percent
    float spread = 0;  // spread of the weekly growth, percent
    float loanRate = 0;
    float investmentRate = 0;
    float taxRate = 0;
    DateRecord voteDate;
    DateRecord referenceDate;
    DateRecord warStarts[kWarPeriods] = {};
    DateRecord warEnds[kWarPeriods] = {};
    int32_t turnover = 0;  // money value of the market's deals since the last tax reckoning
    int32_t taxIncome = 0;
    int32_t weather = 0;  // 0..2
    int32_t event = 0;  // 0, 1, 2, 4 random events, 3 war, 5 none
    int32_t eventCounts[kRandomEvents] = {};
    uint32_t eventLastStarts[kRandomEvents] = {};
    int32_t eventWeeksLeft = 0;
    int32_t stock[kGoodsCategories][kGoodsPerCategory] = {};
    int32_t baseStock[kGoodsCategories][kGoodsPerCategory] = {};
    int32_t production[kGoodsCategories][kGoodsPerCategory] = {};
    int32_t price[kGoodsCategories][kGoodsPerCategory] = {};
    int32_t referencePrice[kGoodsCategories][kGoodsPerCategory] = {};
    int32_t consumption[kGoodsCategories][kGoodsPerCategory] = {};
    float saleFactor[kGoodsCategories][kGoodsPerCategory] = {};
    WarehouseRecord warehouses[kHouses] = {};
    int32_t topCategory[kTopGoods][kHouses] = {};  // by rank, then house; -1 none
    int32_t topGood[kTopGoods][kHouses] = {};
    uint8_t reservedByte = 0;
    uint8_t tradeTip = 0;
    uint8_t cityMission = 0;
    uint8_t fleetMission = 0;
    int32_t bigMapX = 0, bigMapY = 0;
    int32_t smallMapX = 0, smallMapY = 0;
    int32_t region = 0;
    uint8_t reservedBlock[kReservedBlock] = {};

private:
    void MarkEnterpriseSlots();
    void PackFields(ByteWriter& out) const;
    void UnpackFields(ByteReader& in);
    EnterpriseRecord* UsedSlot(uint8_t house, int32_t slot);
    const EnterpriseRecord* UsedSlot(uint8_t house, int32_t slot) const;
    void ReckonWarehouseCapacity(WarehouseRecord& store) const;

    // Read through EnterpriseAt and the used-slot accessors, written through the operations above.
    EnterpriseRecord enterprises_[kHouses][kEnterpriseSlots] = {};
    // Per house, bit s set for every slot FoundEnterprise or PutEnterprise filled or Unpack found used,
    // cleared by CloseEnterprise and PutEnterprise.
    uint32_t enterpriseSlotMarks_[kHouses] = {};
};

constexpr int kCitySlots = 100;

// The hundred city slots, indexed by city number, and how many of them the weekly rules visit.
extern CityRecord Cities[kCitySlots];
extern int32_t CityCount;
