#pragma once
// Writes text archives for tests: the 324-byte header ("UR_RES_!", version at 8, count at 28, data offset
// at 32), each text as a 20-byte entry header (number at +0, length at +4, marks at +12 and +16) and its
// glyph codes, then the table of entry offsets.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

inline void PutTextU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    if (bytes.size() < at + 4) bytes.resize(at + 4);
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

inline std::vector<uint8_t> BuildTextArchive(const std::vector<std::vector<uint8_t>>& texts) {
    std::vector<uint8_t> bytes(324, 0);
    std::memcpy(bytes.data(), "UR_RES_!", 8);
    PutTextU32(bytes, 8, 2);
    PutTextU32(bytes, 28, uint32_t(texts.size()));
    PutTextU32(bytes, 32, 324);
    std::vector<uint32_t> offsets;
    for (size_t n = 0; n < texts.size(); ++n) {
        const size_t at = bytes.size();
        offsets.push_back(uint32_t(at - 324));
        PutTextU32(bytes, at, uint32_t(n));
        PutTextU32(bytes, at + 4, uint32_t(texts[n].size()));
        PutTextU32(bytes, at + 8, 0xDEADBEEF);  // replaced by the loader
        PutTextU32(bytes, at + 12, 0x11111111u * uint32_t(n + 1));
        PutTextU32(bytes, at + 16, 0xA5A5A5A5);
        bytes.insert(bytes.end(), texts[n].begin(), texts[n].end());
    }
    for (uint32_t offset : offsets) PutTextU32(bytes, bytes.size(), offset);
    return bytes;
}

inline bool WriteTextArchive(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}
