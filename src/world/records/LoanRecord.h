#pragma once
#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

// One running bank loan of a house; stored as it lies (36 bytes).
struct LoanRecord {
    uint8_t used = 0;
    uint8_t align[3] = {0, 0, 0};
    int32_t city = 0;               // the lending bank's city; -1 none
    int32_t offeredTotal = 0;       // written by the loan screen only
    int32_t rest = 0;               // still to repay, interest included
    int32_t offeredInstalment = 0;  // written by the loan screen only
    int32_t instalment = 0;         // due at each month end
    int32_t termLimit = 0;          // months once added
    int32_t monthsLeft = 0;
    float rate = 0.0f;              // percent

    static constexpr size_t kPackedSize = 36;
    void Pack(ByteWriter& out) const;
    void Unpack(ByteReader& in);

    bool operator==(const LoanRecord&) const = default;
};
static_assert(sizeof(LoanRecord) == LoanRecord::kPackedSize);
static_assert(offsetof(LoanRecord, rate) == 32);
