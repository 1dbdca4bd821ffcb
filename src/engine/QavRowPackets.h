#pragma once
#include <cstdint>

// Row packets of a 15- or 16-bit archive picture. Each of the height rows is a u16 packet count and that many
// packets, each a u16 type and its fields: 0 = a count and one pixel repeated, 1 = a count and that many
// pixels, 2 = a row number r: width x 2 bytes copied from byte offset r x width of the picture decoded so far.
// Other types have no fields and yield nothing.
//
// Decodes into out (width x height u16 pixels). False, with out partly written, when a packet reads past the
// data, a row does not yield exactly width pixels, or a copy reaches outside the part already decoded.
bool QavDecodeRowPackets(const uint8_t* data, uint64_t size, uint32_t width, uint32_t height, uint16_t* out);
