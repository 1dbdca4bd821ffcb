#include "ArchiveWriter.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace art {

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32At(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    size_t at = out.size();
    out.resize(at + 4);
    PutU32At(out, at, v);
}

}  // namespace

std::vector<uint8_t> EncodeRowPackets(const std::vector<uint16_t>& pixels, uint32_t width, uint32_t height) {
    std::vector<uint8_t> out;
    constexpr uint32_t kMinRun = 3;
    for (uint32_t y = 0; y < height; ++y) {
        const uint16_t* row = pixels.data() + static_cast<size_t>(y) * width;
        size_t countAt = out.size();
        PutU16(out, 0);
        uint16_t packets = 0;
        uint32_t x = 0;
        while (x < width) {
            uint32_t run = 1;
            while (x + run < width && row[x + run] == row[x] && run < 0xFFFF) ++run;
            if (run >= kMinRun) {
                PutU16(out, 0);
                PutU16(out, static_cast<uint16_t>(run));
                PutU16(out, row[x]);
                x += run;
            } else {
                uint32_t end = x;
                while (end < width && end - x < 0xFFFF) {
                    uint32_t r = 1;
                    while (end + r < width && row[end + r] == row[end] && r < kMinRun) ++r;
                    if (r >= kMinRun) break;
                    end += r;
                }
                if (end - x > 0xFFFF) end = x + 0xFFFF;
                PutU16(out, 1);
                PutU16(out, static_cast<uint16_t>(end - x));
                for (uint32_t i = x; i < end; ++i) PutU16(out, row[i]);
                x = end;
            }
            ++packets;
        }
        out[countAt] = static_cast<uint8_t>(packets);
        out[countAt + 1] = static_cast<uint8_t>(packets >> 8);
    }
    return out;
}

std::vector<uint8_t> EncodeArchive(const std::vector<ArchiveEntry>& entries) {
    std::vector<uint8_t> out(kArchiveHeaderSize, 0);
    std::memcpy(out.data(), kArchiveTag, sizeof(kArchiveTag));
    PutU32At(out, 28, static_cast<uint32_t>(entries.size()));
    std::vector<uint32_t> directory;
    for (const ArchiveEntry& e : entries) {
        directory.push_back(static_cast<uint32_t>(out.size()));
        std::vector<uint8_t> packed = EncodeRowPackets(e.pixels, e.width, e.height);
        bool usePackets = packed.size() < e.pixels.size() * 2;
        size_t at = out.size();
        out.resize(at + kEntryHeaderSize, 0);
        PutU32At(out, at + 0, e.width);
        PutU32At(out, at + 4, e.height);
        PutU32At(out, at + 8, static_cast<uint32_t>(e.x));
        PutU32At(out, at + 12, static_cast<uint32_t>(e.y));
        PutU32At(out, at + 16, e.frameWidth);
        PutU32At(out, at + 20, e.frameHeight);
        PutU32At(out, at + 32, e.keyed ? kColourKey : 0);
        uint32_t flags = (e.videoMemory ? 1u : 0u) | (usePackets ? 2u : 0u) | (e.keyed ? 4u : 0u);
        PutU32At(out, at + 40, flags);
        PutU32At(out, at + 76, 16);
        PutU32At(out, at + 80, 0xF800);
        PutU32At(out, at + 84, 0x07E0);
        PutU32At(out, at + 88, 0x001F);
        PutU32At(out, at + 92, 0);
        PutU32At(out, at + 96, 5);
        PutU32At(out, at + 100, 6);
        PutU32At(out, at + 104, 5);
        if (usePackets) {
            out.insert(out.end(), packed.begin(), packed.end());
        } else {
            for (uint16_t p : e.pixels) PutU16(out, p);
        }
    }
    for (uint32_t offset : directory) PutU32(out, offset);
    return out;
}

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) { error = "cannot write " + temp; return false; }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) { std::remove(temp.c_str()); error = "cannot write " + temp; return false; }
    std::filesystem::rename(temp, target, ec);
    if (ec) { std::remove(temp.c_str()); error = "cannot rename " + temp + ": " + ec.message(); return false; }
    return true;
}

}  // namespace art
