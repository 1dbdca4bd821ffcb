/*
 * Builds wave files as strings, from little-endian numbers through chunks to the whole form, which
 * WriteFile then stores. The parts don't check their values, so tests can combine them into
 * malformed files as well.
 */
#include "wave_writer.h"

#include <fstream>

namespace wave_writer {

std::string U16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }

std::string U32(uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

std::string Chunk(const char* id, const std::string& body) {
    std::string out = std::string(id, 4) + U32(static_cast<uint32_t>(body.size())) + body;
    // The pad byte is not counted in the size field: "abc" states 3 but takes 12 bytes with its
    // header.
    if (body.size() % 2 != 0) out += '\0';
    return out;
}

std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t bytesPerSecond,
                   uint16_t blockAlign, uint16_t bits) {
    return U16(tag) + U16(channels) + U32(rate) + U32(bytesPerSecond) + U16(blockAlign) + U16(bits);
}

std::string PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits) {
    // Bytes per frame: two 16-bit channels give 4, so a rate of 22050 means 88200 bytes per
    // second.
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return Format(1, channels, rate, rate * align, align, bits);
}

std::string Riff(const std::string& chunks) {
    // The extra 4 counts "WAVE", which the form size includes.
    return "RIFF" + U32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

std::string PcmWave(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data,
                    bool dataFirst) {
    const std::string fmt = Chunk("fmt ", PcmFormat(channels, rate, bits));
    const std::string body = Chunk("data", data);
    return Riff(dataFirst ? body + fmt : fmt + body);
}

std::string Ramp16(uint32_t frames, uint16_t channels) {
    std::string out;
    for (uint32_t f = 0; f < frames; ++f)
        for (uint16_t c = 0; c < channels; ++c) out += U16(static_cast<uint16_t>(f));
    return out;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the file is ready to open on
    // return.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace wave_writer
