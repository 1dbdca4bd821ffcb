#include "TextArchiveWriter.h"

#include <cstring>

#include "LittleEndian.h"

namespace textdata {

using datafile::AppendU32;
using datafile::PutU32At;

std::vector<uint8_t> LayOutTextArchive(const std::vector<std::vector<uint8_t>>& texts) {
    const uint32_t count = uint32_t(texts.size());
    std::vector<uint8_t> out(kArchiveHeaderSize, 0);
    std::memcpy(out.data(), "UR_RES_!", 8);
    PutU32At(out, 8, kArchiveVersion);
    PutU32At(out, 28, count);
    PutU32At(out, 32, kArchiveHeaderSize);

    std::vector<uint32_t> entryOffsets;
    entryOffsets.reserve(count);
    for (uint32_t number = 0; number < count; ++number) {
        const uint32_t entryOffset = uint32_t(out.size()) - kArchiveHeaderSize;
        entryOffsets.push_back(entryOffset);
        AppendU32(out, number);
        AppendU32(out, uint32_t(texts[number].size()));
        AppendU32(out, entryOffset + kEntryHeaderSize);
        AppendU32(out, 0);
        AppendU32(out, 0);
        out.insert(out.end(), texts[number].begin(), texts[number].end());
    }
    for (uint32_t offset : entryOffsets) AppendU32(out, offset);
    return out;
}

}  // namespace textdata
