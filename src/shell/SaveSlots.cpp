#include "shell/SaveSlots.h"

#include <cstdio>
#include <memory>
#include <new>

#include "engine/QavGlyphCodes.h"
#include "platform/File.h"
#include "shell/GameImages.h"
#include "shell/SyncedFile.h"
#include "world/CityKnowledge.h"
#include "world/MapDrawing.h"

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

SaveSlotHeader EmptySlotHeader() {
    SaveSlotHeader header;
    std::fill_n(header.bytes + SLOT_HEADER_LABEL_AT, SAVE_LABEL_GLYPHS, QAV_GLYPH_BLANK);
    return header;
}

bool ReadSlotHeader(uint32_t slot, SaveSlotHeader& header) {
    platform::File file;
    if (!file.Open(SaveFileName(slot).c_str(), platform::File::Mode::Read)) return false;
    SaveSlotHeader read;
    if (!file.ReadAt(0, SAVE_HEADER_SIZE, read.bytes)) return false;
    header = read;
    return true;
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

void LoadThumb(uint32_t slot) {
    cQavImage& thumb = SaveThumbImages[slot];
    thumb.Release();
    if (thumb.Create(Display, SAVE_THUMB_WIDTH, SAVE_THUMB_HEIGHT, QAV_IMG_SYSMEM) != QAV_OK) return;
    cQavImage picture;
    if (Display.LoadImageFile(picture, ThumbFileName(slot).c_str(), nullptr) == QAV_OK) {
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
        SaveSlotExists[slot] = ReadSlotHeader(slot, SaveSlotTable[slot]) ? 1 : 0;
        if (SaveSlotExists[slot])
            LoadThumb(slot);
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
    if (!BuildSaveImage(slot, screens, bytes) || !WriteSyncedFile(saveTemporary.c_str(), bytes)) {
        SaveSlotTable[slot] = former;
        return false;
    }
    const bool thumbWritten = Display.SaveImageFile(SnapshotImage, thumbTemporary.c_str(), 0) == QAV_OK &&
                              SyncFile(thumbTemporary.c_str());
    if (!platform::RenameFile(saveTemporary.c_str(), save.c_str())) {
        platform::RemoveFile(saveTemporary.c_str());
        platform::RemoveFile(thumbTemporary.c_str());
        SaveSlotTable[slot] = former;
        return false;
    }
    // A thumbnail of an earlier save would show a game that is no longer in the slot.
    if (!thumbWritten || !platform::RenameFile(thumbTemporary.c_str(), thumb.c_str())) {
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
