/*
 * Converts a loan to and from 36 packed bytes in one order shared by both methods. A short buffer
 * leaves the unread fields at 0, which the caller learns only from ok().
 */
#include "world/records/LoanRecord.h"

#include "world/records/PackedBytes.h"

void LoanRecord::Pack(ByteWriter& out) const {
    out.U8(used);
    out.Bytes(align, 3);
    out.I32(city);
    out.I32(offeredTotal);
    out.I32(rest);
    out.I32(offeredInstalment);
    out.I32(instalment);
    out.I32(termLimit);
    out.I32(monthsLeft);
    out.F32(rate);
}

void LoanRecord::Unpack(ByteReader& in) {
    used = in.U8();
    in.Bytes(align, 3);
    city = in.I32();
    offeredTotal = in.I32();
    rest = in.I32();
    offeredInstalment = in.I32();
    instalment = in.I32();
    termLimit = in.I32();
    monthsLeft = in.I32();
    rate = in.F32();
}
