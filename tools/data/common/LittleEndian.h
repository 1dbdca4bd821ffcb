#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Little-endian words of the data files, appended to a byte buffer or written into it at an offset.
namespace datafile {

inline void AppendU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void PutU16At(std::vector<uint8_t>& out, size_t at, uint16_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void PutU32At(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

inline void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    out.resize(out.size() + 4);
    PutU32At(out, out.size() - 4, v);
}

}  // namespace datafile
