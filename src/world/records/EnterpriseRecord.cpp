/*
 * Converts an enterprise record to and from 136 packed bytes in one fixed field order that both
 * directions share. Packing reserves the whole block first, while unpacking reads field by field
 * from the caller's reader.
 */
#include "world/records/EnterpriseRecord.h"

#include "world/records/PackedBytes.h"

void EnterpriseRecord::Pack(ByteWriter& whole) const {
    // All or nothing: if fewer than 136 bytes are left, Take clears ok() on the caller's writer
    // and no byte is written.
    uint8_t* bytes = whole.Take(kPackedSize);
    if (bytes == nullptr) return;
    ByteWriter out({bytes, kPackedSize});
    out.U8(used);
    out.Bytes(align, 3);
    out.I32(kind);
    out.I32(level);
    out.I32(typeRow);
    out.I32(good);
    out.I32(category);
    out.I32s(maxCondition);
    out.I32(condition);
    out.I32s(storeCapacity);
    out.I32(storedWeight);
    out.I32(storedAmount);
    out.I32s(output);
    out.I32s(value);
    out.I32s(maxWorkers);
    out.I32(workers);
    out.I32(sellThresholdPercent);
    out.I32(minSellPrice);
    out.I32(slot);
    out.Bytes(reserved112, sizeof reserved112);
}

// A short buffer sets the remaining fields to 0, so the caller must check in.ok() before using the
// record.
void EnterpriseRecord::Unpack(ByteReader& in) {
    used = in.U8();
    in.Bytes(align, 3);
    kind = in.I32();
    level = in.I32();
    typeRow = in.I32();
    good = in.I32();
    category = in.I32();
    in.I32s(maxCondition);
    condition = in.I32();
    in.I32s(storeCapacity);
    storedWeight = in.I32();
    storedAmount = in.I32();
    in.I32s(output);
    in.I32s(value);
    in.I32s(maxWorkers);
    workers = in.I32();
    sellThresholdPercent = in.I32();
    minSellPrice = in.I32();
    slot = in.I32();
    in.Bytes(reserved112, sizeof reserved112);
}
