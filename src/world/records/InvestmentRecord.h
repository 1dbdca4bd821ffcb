#pragma once
#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

// One running investment of a house with a city's bank; stored as it lies (32 bytes).
struct InvestmentRecord {
    uint8_t used = 0;
    uint8_t align[3] = {0, 0, 0};
    int32_t city = 0;         // -1 none
    int32_t payout = 0;       // paid when the term has run
    int32_t sumAtStart = 0;
    int32_t sum = 0;          // counted in the net worth
    int32_t termLimit = 0;    // weeks once added
    int32_t weeksLeft = 0;
    float rate = 0.0f;        // percent

    static constexpr size_t kPackedSize = 32;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    bool operator==(const InvestmentRecord&) const = default;
};
static_assert(sizeof(InvestmentRecord) == InvestmentRecord::kPackedSize);
static_assert(offsetof(InvestmentRecord, rate) == 28);
