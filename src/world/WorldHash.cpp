#include "world/WorldHash.h"

#include <algorithm>
#include <cstring>

#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

namespace {

constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;
// A zero byte only multiplies the hash by the prime, so eight of them multiply it by the prime's eighth
// power: the packed world is mostly empty slots and reserved blocks, which this skips eight bytes at a time.
constexpr uint64_t kPrimeToTheEighth = kPrime * kPrime * kPrime * kPrime * kPrime * kPrime * kPrime * kPrime;

}  // namespace

void HashBytes(uint64_t& hash, const uint8_t* data, size_t n) {
    uint64_t h = hash;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (word == 0) {
            h *= kPrimeToTheEighth;
            continue;
        }
        for (size_t k = i; k < i + 8; ++k) h = (h ^ data[k]) * kPrime;
    }
    for (; i < n; ++i) h = (h ^ data[i]) * kPrime;
    hash = h;
}

uint64_t HashWorld() {
    uint64_t hash = kOffsetBasis;
    uint8_t buffer[std::max(PlayerRecord::kPackedSize, CityRecord::kPackedSize)];
    for (const PlayerRecord& h : Houses) {
        h.Pack({buffer, PlayerRecord::kPackedSize});
        HashBytes(hash, buffer, PlayerRecord::kPackedSize);
    }
    for (const CityRecord& c : Cities) {
        c.Pack({buffer, CityRecord::kPackedSize});
        HashBytes(hash, buffer, CityRecord::kPackedSize);
    }
    return hash;
}
