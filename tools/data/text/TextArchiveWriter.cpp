/*
 * Builds the archive in one growing buffer: fixed header, entries, then the offset table.
 */
#include "TextArchiveWriter.h"

#include <cstring>

#include "engine/QavLittleEndian.h"

namespace textdata {


// An empty text still gets an entry header, so the table's element n remains text n.
std::vector<uint8_t> LayOutTextArchive(const std::vector<std::vector<uint8_t>>& texts) {
    const uint32_t count = uint32_t(texts.size());
    std::vector<uint8_t> out(kArchiveHeaderSize, 0);
    std::memcpy(out.data(), "UR_RES_!", 8);
    QavWriteU32(&out[8], kArchiveVersion);
    QavWriteU32(&out[28], count);
    QavWriteU32(&out[32], kArchiveHeaderSize);

    std::vector<uint32_t> entryOffsets;
    entryOffsets.reserve(count);
    for (uint32_t number = 0; number < count; ++number) {
        // Offsets count from the end of the file header. If text 0 has 3 codes, its entry is at 0,
        // its codes at 20 and entry 1 at 23.
        const uint32_t entryOffset = uint32_t(out.size()) - kArchiveHeaderSize;
        entryOffsets.push_back(entryOffset);
        QavAppendU32(out, number);
        QavAppendU32(out, uint32_t(texts[number].size()));
        QavAppendU32(out, entryOffset + kEntryHeaderSize);
        QavAppendU32(out, 0);
        QavAppendU32(out, 0);
        out.insert(out.end(), texts[number].begin(), texts[number].end());
    }
    for (uint32_t offset : entryOffsets) QavAppendU32(out, offset);
    return out;
}

}  // namespace textdata
