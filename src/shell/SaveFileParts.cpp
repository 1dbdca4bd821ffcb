/*
 * Converts between the game's variables and the save file's bytes. VariableOf finds the variable
 * behind a row; LoadValue, StoreValue and ReadElement pass its elements as int64_t, which holds
 * signed and unsigned 32-bit values alike. EncodeRef and DecodeRef translate between a slot and a
 * number that also names its owner.
 */
#include "shell/SaveFileParts.h"

#include <atomic>

#include "world/records/PackedBytes.h"

namespace save_file {

using M = SaveMem;

uint32_t U32At(std::span<const uint8_t> bytes, size_t at) {
    // Lowest byte first, whatever the machine's own order: bytes 1, 2, 0, 0 give 513. The caller
    // makes sure that four bytes exist from this offset.
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}
void PutU32At(std::span<uint8_t> bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

const SaveVarRef* VariableOf(const SaveRow& row, std::span<const ScreenVarBinding> screens) {
    if (row.screen == ScreenVar::None) return row.var.address != nullptr ? &row.var : nullptr;
    // A binding of another type or count is passed over, because callers step through the address
    // by the row's type and count. The first match wins.
    for (const ScreenVarBinding& binding : screens)
        if (binding.var == row.screen && binding.ref.address != nullptr && binding.ref.type == row.var.type &&
            binding.ref.count == row.var.count)
            return &binding.ref;
    return nullptr;
}

int64_t LoadValue(const SaveVarRef& v, uint32_t i) {
    switch (v.type) {
        case M::U8: return static_cast<const uint8_t*>(v.address)[i];
        case M::U32: return static_cast<const uint32_t*>(v.address)[i];
        case M::I32: return static_cast<const int32_t*>(v.address)[i];
        case M::AtomicU32: return static_cast<const std::atomic<uint32_t>*>(v.address)[i].load();
        // Types that are not numbers read as 0, and StoreValue ignores them; callers handle those
        // types themselves.
        default: return 0;
    }
}

// Narrows without a range check: 300 stored in a U8 becomes 44, and -1 in a U32 becomes
// 4294967295.
void StoreValue(const SaveVarRef& v, uint32_t i, int64_t value) {
    switch (v.type) {
        case M::U8: static_cast<uint8_t*>(v.address)[i] = uint8_t(value); break;
        case M::U32: static_cast<uint32_t*>(v.address)[i] = uint32_t(value); break;
        case M::I32: static_cast<int32_t*>(v.address)[i] = int32_t(value); break;
        case M::AtomicU32: static_cast<std::atomic<uint32_t>*>(v.address)[i].store(uint32_t(value)); break;
        default: break;
    }
}

bool IsNumber(SaveMem type) {
    return type == M::U8 || type == M::U32 || type == M::I32 || type == M::AtomicU32;
}

int64_t ReadElement(std::span<const uint8_t> bytes, SaveMem type) {
    // The width tells a byte from a word. Only I32 is sign-extended, so four bytes of 255 give -1
    // there and 4294967295 for the other types.
    if (bytes.size() == 1) return bytes[0];
    const uint32_t word = U32At(bytes, 0);
    return type == M::I32 ? int64_t(int32_t(word)) : int64_t(word);
}

int64_t EncodeRef(SaveRef ref, int64_t slot, const RefContext& at) {
    switch (ref) {
        // Fleets are numbered through all houses: if a house had 10 slots, slot 3 of house 2 would
        // be stored as 23.
        case SaveRef::Fleet:
            return slot >= 0 && slot < PlayerRecord::kFleetSlots
                       ? at.player * PlayerRecord::kFleetSlots + slot
                       : -1;
        // Enterprises are numbered by city, then house, then slot. With 4 houses and 10 slots,
        // city 1, house 2, slot 3 would give (1 x 4 + 2) x 10 + 3 = 63. Without a valid shown city
        // the result is -1.
        case SaveRef::Enterprise:
            return slot >= 0 && slot < CityRecord::kEnterpriseSlots && at.shownCity >= 0 &&
                           at.shownCity < kCitySlots
                       ? (at.shownCity * HOUSE_COUNT + at.player) * CityRecord::kEnterpriseSlots + slot
                       : -1;
        default: return slot;
    }
}

// Reverses EncodeRef for the same context: division recovers the owner and the remainder is the
// slot. With 10 fleet slots a house, 23 would read as slot 3 for house 2 and as -1 for any other.
int64_t DecodeRef(SaveRef ref, int64_t stored, const RefContext& at) {
    switch (ref) {
        case SaveRef::Fleet:
            return stored >= 0 && stored < HOUSE_COUNT * PlayerRecord::kFleetSlots &&
                           stored / PlayerRecord::kFleetSlots == at.player
                       ? stored % PlayerRecord::kFleetSlots
                       : -1;
        case SaveRef::Enterprise: {
            const int64_t perCity = int64_t(HOUSE_COUNT) * CityRecord::kEnterpriseSlots;
            return stored >= 0 && stored < kCitySlots * perCity && stored / perCity == at.shownCity &&
                           stored % perCity / CityRecord::kEnterpriseSlots == at.player
                       ? stored % CityRecord::kEnterpriseSlots
                       : -1;
        }
        default: return stored;
    }
}

// The order and widths of these writes are the file's layout, and UnpackMessage must match them.
// The align and spare fields are written too, so they survive a save and a load.
void PackMessage(const MessageRecord& m, ByteWriter& w) {
    w.U8(m.used);
    w.Bytes(m.align, sizeof m.align);
    w.U32(m.spare);
    w.U32(m.kind);
    for (int32_t p : m.params) w.I32(p);
}

void UnpackMessage(MessageRecord& m, ByteReader& r) {
    m.used = r.U8();
    r.Bytes(m.align, sizeof m.align);
    m.spare = r.U32();
    m.kind = r.U32();
    for (int32_t& p : m.params) p = r.I32();
}

}  // namespace save_file
