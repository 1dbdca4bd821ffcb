#pragma once
#include <cstdint>

// Little-endian fields of file records, read byte by byte.
inline uint16_t QavReadU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t QavReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline int32_t QavReadI32(const uint8_t* p) { return int32_t(QavReadU32(p)); }
