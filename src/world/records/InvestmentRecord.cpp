/*
 * Converts an investment to and from 32 packed bytes. Both methods keep the same field order, and
 * rate travels as its raw float bits, so it is not rounded.
 */
#include "world/records/InvestmentRecord.h"

#include "world/records/PackedBytes.h"

void InvestmentRecord::Pack(ByteWriter& out) const {
    out.U8(used);
    out.Bytes(align, 3);
    out.I32(city);
    out.I32(payout);
    out.I32(sumAtStart);
    out.I32(sum);
    out.I32(termLimit);
    out.I32(weeksLeft);
    out.F32(rate);
}

void InvestmentRecord::Unpack(ByteReader& in) {
    used = in.U8();
    in.Bytes(align, 3);
    city = in.I32();
    payout = in.I32();
    sumAtStart = in.I32();
    sum = in.I32();
    termLimit = in.I32();
    weeksLeft = in.I32();
    rate = in.F32();
}
