/*
 * Reads a whole archive into memory and unpacks it into entries of plain 16-bit pixels.
 * Archive::Load takes the tag and the entry count from an 80-byte header, then the entry offsets
 * from a table of 4-byte words at the end of the file. An entry runs from its own offset to the
 * next one's, the last one up to the table. Its first 180 bytes hold the fields; the pixels after
 * them are raw or go through DecodePackets. When Load returns false, error says why.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A small independent reader of the resource archive, for checking what the builder wrote.
namespace readback {

struct Entry {
    uint32_t width = 0, height = 0, frameWidth = 0, frameHeight = 0, key = 0, flags = 0;
    int32_t x = 0, y = 0;
    uint32_t bits = 0, red = 0, green = 0, blue = 0;
    std::vector<uint16_t> pixels;

    // A frame width of 0 stands for an undivided picture and counts as one cell, which also avoids
    // dividing by zero; width 12 with frameWidth 3 gives 4.
    uint32_t Across() const { return frameWidth ? width / frameWidth : 1; }
    uint32_t Down() const { return frameHeight ? height / frameHeight : 1; }
    bool Keyed() const { return (flags & 4) != 0; }
    // Pixels are stored row by row: with width 12, (5, 1) is index 17. px must be below width and
    // py below height.
    uint16_t At(uint32_t px, uint32_t py) const { return pixels[static_cast<size_t>(py) * width + px]; }
};

// The top byte is widened before its shift, as 0x80 or more would otherwise reach an int's sign
// bit. Callers check first that at + 3 lies inside the data.
inline uint32_t U32(const std::vector<uint8_t>& d, size_t at) {
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}
inline uint16_t U16(const std::vector<uint8_t>& d, size_t at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }

// Decodes row packets of one entry; false when they do not give exactly width x height pixels inside the data.
inline bool DecodePackets(const std::vector<uint8_t>& d, size_t at, size_t end, Entry& e) {
    for (uint32_t row = 0; row < e.height; ++row) {
        if (at + 2 > end) return false;
        uint16_t count = U16(d, at);
        at += 2;
        size_t rowStart = e.pixels.size();
        for (uint16_t p = 0; p < count; ++p) {
            if (at + 4 > end) return false;
            uint16_t type = U16(d, at), n = U16(d, at + 2);
            at += 4;
            if (type == 0) {
                if (at + 2 > end) return false;
                e.pixels.insert(e.pixels.end(), n, U16(d, at));
                at += 2;
            } else if (type == 1) {
                if (at + 2u * n > end) return false;
                for (uint16_t i = 0; i < n; ++i) e.pixels.push_back(U16(d, at + 2u * i));
                at += 2u * n;
            } else {
                return false;  // the builder writes runs and literals only
            }
        }
        // A packet cannot carry over into the next row: with width 12, runs of 4, 2 and 6 pass,
        // but 4, 2 and 7 fail.
        if (e.pixels.size() - rowStart != e.width) return false;
    }
    return at == end;
}

struct Archive {
    std::string tag;
    std::vector<Entry> entries;
    std::string error;

    bool Load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) { error = "cannot open " + path; return false; }
        std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (d.size() < 80) { error = "short header"; return false; }
        tag.assign(reinterpret_cast<const char*>(d.data()), strnlen(reinterpret_cast<const char*>(d.data()), 28));
        uint32_t count = U32(d, 28);
        if (count == 0 || static_cast<uint64_t>(count) * 4 > d.size() - 80) { error = "bad count"; return false; }
        size_t dir = d.size() - 4u * count;
        std::vector<size_t> offsets;
        for (uint32_t i = 0; i < count; ++i) offsets.push_back(U32(d, dir + 4u * i));
        for (uint32_t i = 0; i < count; ++i) {
            size_t at = offsets[i], end = i + 1 < count ? offsets[i + 1] : dir;
            // This also refuses offsets that run backwards, so end - data below cannot wrap
            // around.
            if (at + 180 > end || end > dir) { error = "entry " + std::to_string(i) + " out of place"; return false; }
            Entry e;
            e.width = U32(d, at); e.height = U32(d, at + 4);
            e.x = static_cast<int32_t>(U32(d, at + 8)); e.y = static_cast<int32_t>(U32(d, at + 12));
            e.frameWidth = U32(d, at + 16); e.frameHeight = U32(d, at + 20);
            e.key = U32(d, at + 32); e.flags = U32(d, at + 40);
            e.bits = U32(d, at + 76); e.red = U32(d, at + 80); e.green = U32(d, at + 84); e.blue = U32(d, at + 88);
            size_t data = at + 180;
            uint64_t raw = static_cast<uint64_t>(e.width) * e.height * 2;
            if (e.flags & 2) {
                if (!DecodePackets(d, data, end, e)) { error = "entry " + std::to_string(i) + " has bad packets"; return false; }
            } else {
                if (end - data != raw) { error = "entry " + std::to_string(i) + " has a wrong raw size"; return false; }
                for (size_t p = data; p < end; p += 2) e.pixels.push_back(U16(d, p));
            }
            entries.push_back(std::move(e));
        }
        return true;
    }
};

}  // namespace readback
