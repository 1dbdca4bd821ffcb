#pragma once
#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

// Contract kinds; the same numbers index a house's contract offers and a fleet's contract marks.
enum ContractKind : int32_t { kContractCouncil = 0, kContractTavern = 1, kContractChurch = 2, kContractNone = 3 };

// One running contract of a house, or one contract offer; stored as it lies (96 bytes).
struct ContractRecord {
    uint8_t used = 0;
    uint8_t done = 0;
    uint8_t open = 0;        // offers: 1 while it can still be taken
    uint8_t direction = 0;   // 1 origin -> home city, 0 home city -> destination
    int32_t spareCity = 0;   // -1 in an empty slot
    int32_t origin = 0;
    int32_t destination = 0;
    uint8_t pickedUp = 0;
    uint8_t delivered = 0;
    uint8_t align18[2] = {0, 0};
    int32_t week = 0;
    int32_t year = 0;
    uint8_t reserved28[24] = {};
    int32_t weeksLeft = 0;
    int32_t window = 0;
    int32_t text = 0;
    int32_t serial = 0;
    int32_t kind = 0;        // ContractKind
    int32_t amount = 0;
    int32_t rewardMoney = 0;
    int32_t rewardPoints = 0;
    uint8_t reserved84[12] = {};

    static constexpr size_t kPackedSize = 96;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    bool operator==(const ContractRecord&) const = default;
};
static_assert(sizeof(ContractRecord) == ContractRecord::kPackedSize);
static_assert(offsetof(ContractRecord, pickedUp) == 16 && offsetof(ContractRecord, week) == 20);
static_assert(offsetof(ContractRecord, weeksLeft) == 52 && offsetof(ContractRecord, reserved84) == 84);
