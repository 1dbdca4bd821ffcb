/*
 * Packs and unpacks a warehouse in one shared field order: 24 bytes up to the load, 36 stocks of 4
 * bytes and 36 values of 8, together 456.
 */
#include "world/records/WarehouseRecord.h"

#include "world/records/PackedBytes.h"

void WarehouseRecord::Pack(ByteWriter& whole) const {
    // Taken as one block, so without it no part of the record is written.
    uint8_t* bytes = whole.Take(kPackedSize);
    if (bytes == nullptr) return;
    ByteWriter out({bytes, kPackedSize});
    out.U8(exists);
    out.Bytes(align, 3);
    out.I32(level);
    out.I32(maxCondition);
    out.I32(condition);
    out.I32(capacity);
    out.I32(load);
    out.I32s(stock);
    out.F64s(unitValue);
}

void WarehouseRecord::Unpack(ByteReader& in) {
    exists = in.U8();
    in.Bytes(align, 3);
    level = in.I32();
    maxCondition = in.I32();
    condition = in.I32();
    capacity = in.I32();
    load = in.I32();
    in.I32s(stock);
    in.F64s(unitValue);
}
