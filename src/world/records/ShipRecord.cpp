/*
 * Writes and reads a ship record field by field in declaration order, so both directions must
 * change together: 1 + 3 + 7 * 4 = 32 bytes, the packed size.
 */
#include "world/records/ShipRecord.h"

#include "world/records/PackedBytes.h"

void ShipRecord::Pack(ByteWriter& out) const {
    out.U8(used);
    out.Bytes(align, 3);
    out.I32(type);
    out.I32(capacity);
    out.U32(extraValue1);
    out.I32(maxHull);
    out.I32(hull);
    out.U32(extraValue2);
    out.I32(price);
}

void ShipRecord::Unpack(ByteReader& in) {
    used = in.U8();
    in.Bytes(align, 3);
    type = in.I32();
    capacity = in.I32();
    extraValue1 = in.U32();
    maxHull = in.I32();
    hull = in.I32();
    extraValue2 = in.U32();
    price = in.I32();
}
