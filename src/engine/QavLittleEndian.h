#pragma once
#include <cstdint>
#include <vector>

// Little-endian fields of file records, read and written byte by byte: the one home of the byte order for
// the game, its tools and its tests.
inline uint16_t QavReadU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t QavReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline int32_t QavReadI32(const uint8_t* p) { return int32_t(QavReadU32(p)); }

inline void QavWriteU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void QavWriteU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
inline void QavAppendU16(std::vector<uint8_t>& out, uint16_t v) {
    out.resize(out.size() + 2);
    QavWriteU16(out.data() + out.size() - 2, v);
}
inline void QavAppendU32(std::vector<uint8_t>& out, uint32_t v) {
    out.resize(out.size() + 4);
    QavWriteU32(out.data() + out.size() - 4, v);
}
