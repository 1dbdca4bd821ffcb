/*
 * Converts a contract record to and from its 96 packed bytes, field by field. Pack and Unpack must
 * list the same fields in the same order, since no tags mark them. PlayerRecord calls both and
 * tests ok() on its writer or reader afterwards, as neither method reports failure itself.
 */
#include "world/records/ContractRecord.h"

#include "world/records/PackedBytes.h"

void ContractRecord::Pack(ByteWriter& out) const {
    out.U8(used);
    out.U8(done);
    out.U8(open);
    out.U8(direction);
    out.I32(spareCity);
    out.I32(origin);
    out.I32(destination);
    out.U8(pickedUp);
    out.U8(delivered);
    // Bytes 18 and 19 are written as stored, so week starts at offset 20 and a loaded record packs
    // back unchanged.
    out.Bytes(align18, 2);
    out.I32(week);
    out.I32(year);
    out.Bytes(reserved28, sizeof reserved28);
    out.I32(weeksLeft);
    out.I32(window);
    out.I32(text);
    out.I32(serial);
    out.I32(kind);
    out.I32(amount);
    out.I32(rewardMoney);
    out.I32(rewardPoints);
    out.Bytes(reserved84, sizeof reserved84);
}

void ContractRecord::Unpack(ByteReader& in) {
    used = in.U8();
    done = in.U8();
    open = in.U8();
    direction = in.U8();
    spareCity = in.I32();
    origin = in.I32();
    destination = in.I32();
    pickedUp = in.U8();
    delivered = in.U8();
    in.Bytes(align18, 2);
    week = in.I32();
    year = in.I32();
    in.Bytes(reserved28, sizeof reserved28);
    weeksLeft = in.I32();
    window = in.I32();
    text = in.I32();
    serial = in.I32();
    kind = in.I32();
    amount = in.I32();
    rewardMoney = in.I32();
    rewardPoints = in.I32();
    in.Bytes(reserved84, sizeof reserved84);
}
