#include <gtest/gtest.h>

#include <vector>

#include "world/WorldHash.h"

namespace {

// FNV-1a a byte at a time, as the hash is defined.
uint64_t ByteByByte(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

// Runs of zero bytes are taken eight at a time: the hash stays the byte-at-a-time hash for runs that start
// and end anywhere, for lengths that are no multiple of eight, and for a lone non-zero byte in any place.
TEST(WorldHash, ZeroRunsHashAsTheirBytes) {
    const std::vector<std::vector<uint8_t>> buffers = [] {
        std::vector<std::vector<uint8_t>> b;
        b.push_back({});
        b.push_back(std::vector<uint8_t>(7, 0));
        b.push_back(std::vector<uint8_t>(64, 0));
        b.push_back(std::vector<uint8_t>(67, 0));
        for (size_t at = 0; at < 19; ++at) {
            std::vector<uint8_t> lone(19, 0);
            lone[at] = uint8_t(at + 1);
            b.push_back(lone);
        }
        std::vector<uint8_t> mixed(203);
        for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = (i / 13) % 3 == 0 ? uint8_t(i * 7 + 1) : 0;
        b.push_back(mixed);
        return b;
    }();
    for (const std::vector<uint8_t>& bytes : buffers) {
        uint64_t hash = 14695981039346656037ull;
        HashBytes(hash, bytes.data(), bytes.size());
        EXPECT_EQ(hash, ByteByByte(bytes)) << bytes.size() << " bytes";
    }
}

}  // namespace
