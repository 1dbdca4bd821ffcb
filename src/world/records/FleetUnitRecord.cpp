/*
 * Moves a fleet unit through its 32 packed bytes, with Pack and Unpack sharing one field order;
 * FleetRecord calls them for each of its 24 slots, used or not.
 */
#include "world/records/FleetUnitRecord.h"

#include "world/records/PackedBytes.h"

void FleetUnitRecord::Pack(ByteWriter& out) const {
    out.I32(kind);
    out.U8(used);
    out.Bytes(align, 3);
    out.I32(price);
    out.I32(strength);
    out.I32(furtherValue1);
    out.I32(fightValue);
    out.I32(furtherValue2);
    out.I32(furtherValue3);
}

void FleetUnitRecord::Unpack(ByteReader& in) {
    kind = in.I32();
    used = in.U8();
    in.Bytes(align, 3);
    price = in.I32();
    strength = in.I32();
    furtherValue1 = in.I32();
    fightValue = in.I32();
    furtherValue2 = in.I32();
    furtherValue3 = in.I32();
}
