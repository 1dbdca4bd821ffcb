#include "shell/SaveSlots.h"

#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "engine/QavGlyphCodes.h"
#include "engine/QavLittleEndian.h"
#include "platform/File.h"
#include "platform/SafeWrite.h"
#include "shell/GameImages.h"
#include "shell/SyncedFile.h"
#include "world/cities/CityKnowledge.h"
#include "world/records/PackedBytes.h"
#include "worldview/MapDrawing.h"

uint8_t SaveSlotExists[SAVE_SLOT_COUNT];
SaveSlotHeader SaveSlotTable[SAVE_SLOT_COUNT];
cQavImage SaveThumbImages[SAVE_SLOT_COUNT];
uint8_t OpenedFromOptions = 0;
uint8_t SaveLabelBuffer[SAVE_SPARE_LABEL_SIZE];

namespace {

std::string SlotFileName(uint32_t slot, const char* ending) {
    char name[32];
    std::snprintf(name, sizeof name, "%s/save%02u%s", SAVE_FOLDER, slot + 1, ending);
    return name;
}

// The thumbnail's name while it is written: it must end in "tga" for the picture writer.
std::string TemporaryThumbName(uint32_t slot) { return SlotFileName(slot, ".tmp.tga"); }

// FNV-1a's offset basis: the fingerprint of no bytes, which a save without a thumbnail carries.
constexpr uint32_t kPrintOfNoBytes = 2166136261u;

SaveSlotHeader EmptySlotHeader() {
    SaveSlotHeader header;
    std::fill_n(header.bytes + SLOT_HEADER_LABEL_AT, SAVE_LABEL_GLYPHS, QAV_GLYPH_BLANK);
    return header;
}

// The fingerprint of a thumbnail file's bytes (FNV-1a), never 0; none when the file cannot be read.
std::optional<uint32_t> ThumbPrint(const std::string& path) {
    constexpr uint64_t kMaxThumbBytes = 1 << 20;
    platform::File file;
    if (!file.Open(path.c_str(), platform::File::Mode::Read) || file.Size() > kMaxThumbBytes) return std::nullopt;
    std::vector<uint8_t> bytes(size_t(file.Size()));
    if (!file.ReadAt(0, uint32_t(bytes.size()), bytes.data())) return std::nullopt;
    uint32_t print = kPrintOfNoBytes;
    for (uint8_t byte : bytes) print = (print ^ byte) * 16777619u;
    return print != 0 ? print : 1;
}

// The fingerprint a save file carries of its thumbnail; 0 (none known) for a file written without one.
uint32_t SavedThumbPrint(const platform::File& file) {
    uint8_t bytes[4];
    return file.ReadAt(int64_t(SAVE_BLOCK_AT + SAVE_THUMB_PRINT_AT), sizeof bytes, bytes) ? QavReadU32(bytes) : 0;
}

// The slot's header and its thumbnail's fingerprint; false when the file does not open or holds no whole
// header.
bool ReadSlotHeader(uint32_t slot, SaveSlotHeader& header, uint32_t& thumbPrint) {
    platform::File file;
    if (!file.Open(SaveFileName(slot).c_str(), platform::File::Mode::Read)) return false;
    SaveSlotHeader read;
    if (!file.ReadAt(0, SAVE_HEADER_SIZE, read.bytes)) return false;
    header = read;
    thumbPrint = SavedThumbPrint(file);
    return true;
}

// The temporary files of a save into the slot that the program was ended during.
void RemoveSlotLeftovers(uint32_t slot) {
    const std::string thumbTemporary = TemporaryThumbName(slot);
    RemoveLeftoverTemporary(SaveFileName(slot).c_str());
    RemoveLeftoverTemporary(thumbTemporary.c_str());  // the picture writer's own
    platform::RemoveFile(thumbTemporary.c_str());
}

void Fill(cQavImage& image, const QavRect& rect, uint8_t r, uint8_t g, uint8_t b) {
    QavFillRecord fill;
    fill.rect = rect;
    fill.red = r;
    fill.green = g;
    fill.blue = b;
    image.FillRect(image, fill);
}

// A thumbnail that could not be read: a dark picture in a lighter frame.
void DrawMissingThumb(cQavImage& thumb) {
    constexpr int32_t kBorder = 3;
    Fill(thumb, QavRect{0, 0, SAVE_THUMB_WIDTH, SAVE_THUMB_HEIGHT}, 96, 84, 68);
    Fill(thumb, QavRect{kBorder, kBorder, SAVE_THUMB_WIDTH - kBorder, SAVE_THUMB_HEIGHT - kBorder}, 28, 24,
         20);
}

// The slot's thumbnail; one whose fingerprint differs from the one its save carries shows another game and
// is drawn as missing.
void LoadThumb(uint32_t slot, uint32_t savedPrint) {
    cQavImage& thumb = SaveThumbImages[slot];
    thumb.Release();
    if (thumb.Create(Display, SAVE_THUMB_WIDTH, SAVE_THUMB_HEIGHT, QAV_IMG_SYSMEM) != QAV_OK) return;
    const std::string name = ThumbFileName(slot);
    const bool paired = savedPrint == 0 || ThumbPrint(name) == savedPrint;
    cQavImage picture;
    if (paired && Display.LoadImageFile(picture, name.c_str(), nullptr) == QAV_OK) {
        picture.SetDestRect(0, 0, SAVE_THUMB_WIDTH, SAVE_THUMB_HEIGHT);
        picture.Blit(thumb, -1, -1);
    } else {
        DrawMissingThumb(thumb);
    }
    picture.Release();
}

}  // namespace

std::string SaveFileName(uint32_t slot) { return SlotFileName(slot, ".sav"); }
std::string ThumbFileName(uint32_t slot) { return SlotFileName(slot, ".tga"); }

void ScanSaveSlots() {
    for (uint32_t slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
        RemoveSlotLeftovers(slot);
        uint32_t thumbPrint = 0;
        SaveSlotExists[slot] = ReadSlotHeader(slot, SaveSlotTable[slot], thumbPrint) ? 1 : 0;
        if (SaveSlotExists[slot])
            LoadThumb(slot, thumbPrint);
        else
            SaveSlotTable[slot] = EmptySlotHeader();
    }
}

bool SaveGameToSlot(uint32_t slot, std::span<const ScreenVarBinding> screens) {
    if (slot >= SAVE_SLOT_COUNT || !platform::CreateFolder(SAVE_FOLDER)) return false;
    std::unique_ptr<uint8_t[]> image(new (std::nothrow) uint8_t[SAVE_FILE_SIZE]);
    if (image == nullptr) return false;
    const SaveSlotHeader former = SaveSlotTable[slot];
    const std::span<uint8_t> bytes(image.get(), SAVE_FILE_SIZE);
    const std::string save = SaveFileName(slot), thumb = ThumbFileName(slot);
    const std::string saveTemporary = save + TEMPORARY_SUFFIX, thumbTemporary = TemporaryThumbName(slot);
    // The thumbnail first, so that the save carries its fingerprint: the slot list then knows a thumbnail of
    // another game (a kill between the two renames below) from the save's own.
    std::optional<uint32_t> thumbPrint;
    if (Display.SaveImageFile(SnapshotImage, thumbTemporary.c_str(), 0) == QAV_OK &&
        platform::FlushFile(thumbTemporary.c_str()) == 0)
        thumbPrint = ThumbPrint(thumbTemporary);
    bool saved = BuildSaveImage(slot, screens, bytes);
    if (saved) {
        ByteWriter print(bytes.subspan(SAVE_BLOCK_AT + SAVE_THUMB_PRINT_AT, 4));
        print.U32(thumbPrint.value_or(kPrintOfNoBytes));
        saved = platform::WriteFileFlushed(saveTemporary.c_str(), bytes) == 0 &&
                platform::MoveFileOver(saveTemporary.c_str(), save.c_str()) == 0;
    }
    if (!saved) {
        platform::RemoveFile(saveTemporary.c_str());
        platform::RemoveFile(thumbTemporary.c_str());
        SaveSlotTable[slot] = former;
        return false;
    }
    // A thumbnail of an earlier save would show a game that is no longer in the slot.
    if (!thumbPrint || platform::MoveFileOver(thumbTemporary.c_str(), thumb.c_str()) != 0) {
        platform::RemoveFile(thumbTemporary.c_str());
        platform::RemoveFile(thumb.c_str());
    }
    return true;
}

LoadResult LoadGameFromSlot(uint32_t slot, std::span<const ScreenVarBinding> screens) {
    if (slot >= SAVE_SLOT_COUNT) return LoadResult::Missing;
    platform::File file;
    if (!file.Open(SaveFileName(slot).c_str(), platform::File::Mode::Read)) return LoadResult::Missing;
    if (file.Size() != SAVE_FILE_SIZE) return LoadResult::Refused;
    std::unique_ptr<uint8_t[]> image(new (std::nothrow) uint8_t[SAVE_FILE_SIZE]);
    std::unique_ptr<StagedSave> staged(new (std::nothrow) StagedSave);
    if (image == nullptr || staged == nullptr || !file.ReadAt(0, SAVE_FILE_SIZE, image.get()))
        return LoadResult::Refused;
    file.Close();
    if (!ParseSaveImage({image.get(), SAVE_FILE_SIZE}, *staged)) return LoadResult::Refused;
    ApplySave(*staged, screens);
    return LoadResult::Loaded;
}

void RebuildCityData() {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h)
        if (Houses[h].active == 1) SortCitiesByDistance(h);
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) RevealCitiesByRank(h);
    DrawCityMarkers(CurrentPlayer);
}
