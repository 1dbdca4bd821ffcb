/*
 * Converts a fleet to and from 1360 packed bytes, handing ships and units to their own records'
 * Pack and Unpack. Both directions share one field order and move the caller's position along; a
 * short buffer shows only in ok().
 */
#include "world/records/FleetRecord.h"

#include "world/records/PackedBytes.h"

void FleetRecord::Pack(ByteWriter& out) const {
    out.U8(exists);
    out.U8(unitsMark);
    out.Bytes(contractMarks, kContractKinds);
    out.U8(status);
    out.U8(owner);
    out.U8(align7);
    out.I32(city);
    out.I32(origin);
    out.I32(destination);
    out.I32(slot);
    out.I32(weeksTotal);
    out.I32(weeksLeft);
    out.I32(shipCount);
    out.I32(hullPercent);
    out.I32(loadPercent);
    out.I32(load);
    out.I32(capacity);
    out.I32(hull);
    out.I32(maxHull);
    // All six ship slots are written, used or not, so cargo sits at byte 60 + 6 x 32 = 252
    // whatever shipCount says.
    for (const ShipRecord& ship : ships) ship.Pack(out);
    out.I32s(cargo);
    out.U32(reserved);
    out.I32s(unitCounts);
    // The same holds for the 24 unit slots: 412 + 24 x 32 = 1180, where sellLimits starts.
    for (const FleetUnitRecord& unit : units) unit.Pack(out);
    out.I32s(sellLimits);
    out.U8s(sellFlags);
}

void FleetRecord::Unpack(ByteReader& in) {
    exists = in.U8();
    unitsMark = in.U8();
    in.Bytes(contractMarks, kContractKinds);
    status = in.U8();
    owner = in.U8();
    align7 = in.U8();
    city = in.I32();
    origin = in.I32();
    destination = in.I32();
    slot = in.I32();
    weeksTotal = in.I32();
    weeksLeft = in.I32();
    shipCount = in.I32();
    hullPercent = in.I32();
    loadPercent = in.I32();
    load = in.I32();
    capacity = in.I32();
    hull = in.I32();
    maxHull = in.I32();
    for (ShipRecord& ship : ships) ship.Unpack(in);
    in.I32s(cargo);
    reserved = in.U32();
    in.I32s(unitCounts);
    for (FleetUnitRecord& unit : units) unit.Unpack(in);
    in.I32s(sellLimits);
    in.U8s(sellFlags);
}
