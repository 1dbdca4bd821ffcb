/*
 * Folds the game's state into one running 64-bit value that starts from HashWorld. Each part
 * continues from the value before it, so the order of the parts belongs to the result: hashes
 * compare only between builds that feed the same parts in the same order.
 */
#include "shell/GameHash.h"

#include <memory>
#include <new>

#include "shell/SaveGame.h"
#include "world/records/PlayerRecord.h"

namespace {

// Splits each word into bytes, lowest first, so the result does not depend on the machine's byte
// order: 0x01020304 goes in as 04 03 02 01.
template <typename T>
void HashWords(uint64_t& hash, const T& values) {
    for (uint32_t value : values) {
        const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                                  uint8_t(value >> 24)};
        HashBytes(hash, bytes, 4);
    }
}

}  // namespace

uint64_t HashGameState() {
    uint64_t hash = HashWorld();
    HashBytes(hash, &CurrentPlayer, 1);
    for (const auto& house : HistoryPoints) HashWords(hash, house);
    for (const auto& house : HistoryMoney) HashWords(hash, house);
    for (const auto& queue : MessageQueues)
        for (const MessageRecord& m : queue) {
            // The fields are listed singly, which keeps padding bytes out of the hash.
            const uint32_t words[] = {m.used,
                                      m.spare,
                                      m.kind,
                                      uint32_t(m.params[0]),
                                      uint32_t(m.params[1]),
                                      uint32_t(m.params[2]),
                                      uint32_t(m.params[3])};
            HashWords(hash, words);
        }
    // The block starts zeroed, so bytes that no row writes hash the same in every run.
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[SAVE_BLOCK_SIZE]());
    if (block == nullptr) return hash;
    WriteBlockRows({block.get(), SAVE_BLOCK_SIZE}, {}, {SaveRowKind::Game, SaveRowKind::Extra});
    HashBytes(hash, block.get(), SAVE_BLOCK_SIZE);
    return hash;
}
