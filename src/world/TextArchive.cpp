/*
 * Loads a text archive from a path or from memory into one of two sets of globals. Both routes
 * open a QAV_FILE and meet in LoadInto, which empties the set, has ReadArchive check the header
 * and read the data block, and IndexEntries build the string table from it. A set travels as a
 * TextArchive, so the same code serves game texts and tooltips. A failure at any step ends in
 * Free, which leaves no half-built table behind.
 */
#include "world/TextArchive.h"

#include <cstring>
#include <new>

#include "engine/QavFile.h"
#include "engine/QavLittleEndian.h"

StringRecord* TextTable = nullptr;
uint32_t TextCount = 0;
uint8_t* TextData = nullptr;
size_t TextDataSize = 0;
StringRecord* TooltipTable = nullptr;
uint32_t TooltipCount = 0;
uint8_t* TooltipData = nullptr;
size_t TooltipDataSize = 0;

namespace {

constexpr char kMagic[8] = {'U', 'R', '_', 'R', 'E', 'S', '_', '!'};
constexpr uint32_t kEntryHeaderSize = sizeof(StringRecord);
constexpr uint32_t kLengthField = 4;
constexpr uint32_t kOffsetField = 8;

// The four globals of one archive.
struct TextArchive {
    // References, so a TextArchive passed by value still changes the globals behind it.
    StringRecord*& table;
    uint32_t& count;
    uint8_t*& data;
    size_t& dataSize;

    // Deleting null does nothing, so this also works on an empty archive or one with only one
    // buffer allocated.
    void Free() {
        delete[] table;
        delete[] data;
        table = nullptr;
        data = nullptr;
        count = 0;
        dataSize = 0;
    }
};

// Stores the lowest byte first on any machine: 324 (0x144) becomes 44 01 00 00.
void PutU32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}

// Builds the string table from the data block; false when an entry header or a text runs past the block.
bool IndexEntries(TextArchive& archive) {
    uint64_t p = 0;
    for (uint32_t i = 0; i < archive.count; ++i) {
        // p never passes dataSize, so the subtraction cannot wrap below zero.
        if (archive.dataSize - p < kEntryHeaderSize) return false;
        StringRecord& record = archive.table[i];
        std::memcpy(record.bytes, archive.data + p, kEntryHeaderSize);
        p += kEntryHeaderSize;
        // Taken after p has moved past the entry header: if the first text has 5 codes, its offset
        // is 20 and the second text's is 20 + 5 + 20 = 45.
        PutU32(record.bytes + kOffsetField, uint32_t(p));
        const uint32_t length = QavReadU32(record.bytes + kLengthField);
        if (archive.dataSize - p < length) return false;
        p += length;
    }
    return true;
}

// Reads the open file into the archive; false when it is refused.
bool ReadArchive(const QAV_FILE& file, TextArchive& archive) {
    uint8_t header[TEXT_ARCHIVE_HEADER_SIZE];
    if (!file.ReadAt(0, sizeof header, header)) return false;
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) return false;
    if (QavReadU32(header + 8) != TEXT_ARCHIVE_VERSION) return false;

    const uint64_t fileSize = file.GetSize();
    // Held in 64 bits so that the products and sums below cannot wrap for any 32-bit count.
    const uint64_t count = QavReadU32(header + 28);
    const uint64_t dataOffset = QavReadU32(header + 32);
    // The data block lies after the header and before the trailing table, and holds at least an entry
    // header for every entry.
    if (dataOffset < TEXT_ARCHIVE_HEADER_SIZE || dataOffset > INT32_MAX) return false;
    if (dataOffset + 4 * count > fileSize) return false;
    const uint64_t dataSize = fileSize - dataOffset - 4 * count;
    // This also ties the count to the real size of the file before any memory is requested for it.
    if (count * kEntryHeaderSize > dataSize || dataSize > UINT32_MAX) return false;

    archive.count = uint32_t(count);
    archive.dataSize = size_t(dataSize);
    // A failed allocation gives null and is refused like a bad file. An archive without entries
    // asks for 0 elements, which still gives a non-null pointer.
    archive.table = new (std::nothrow) StringRecord[count];
    archive.data = new (std::nothrow) uint8_t[dataSize];
    if (archive.table == nullptr || archive.data == nullptr) return false;
    if (!file.ReadAt(int64_t(dataOffset), uint32_t(dataSize), archive.data)) return false;
    return IndexEntries(archive);
}

bool LoadInto(const QAV_FILE& file, TextArchive archive) {
    // The old texts go first, so pointers into them are dead even when the new file is refused.
    archive.Free();
    if (file.IsOpen() && ReadArchive(file, archive)) return true;
    archive.Free();
    return false;
}

bool LoadFile(const char* path, TextArchive archive) {
    QAV_FILE file;
    if (path != nullptr) file.Open(path, 1);
    return LoadInto(file, archive);
}

bool LoadBytes(const uint8_t* bytes, size_t size, TextArchive archive) {
    QAV_FILE file;
    file.OpenMemory(bytes, size);
    return LoadInto(file, archive);
}

TextArchive GameTexts() { return TextArchive{TextTable, TextCount, TextData, TextDataSize}; }
TextArchive Tooltips() { return TextArchive{TooltipTable, TooltipCount, TooltipData, TooltipDataSize}; }

}  // namespace

bool LoadStringTable(const char* path) { return LoadFile(path, GameTexts()); }
bool LoadTooltipTable(const char* path) { return LoadFile(path, Tooltips()); }
bool LoadStringTable(const uint8_t* bytes, size_t size) { return LoadBytes(bytes, size, GameTexts()); }
bool LoadTooltipTable(const uint8_t* bytes, size_t size) { return LoadBytes(bytes, size, Tooltips()); }
void FreeStringTable() { GameTexts().Free(); }
void FreeTooltipTable() { Tooltips().Free(); }
