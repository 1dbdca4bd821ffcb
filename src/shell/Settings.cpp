/*
 * Turns the player's settings into a 116-byte image and back, and applies the scroll and gamma
 * choices. Saving packs the shared block under a fresh header, computes the check value over the
 * image and stores it last. Loading tests size and check value first and unpacks afterwards. Pack
 * and Unpack use the same offsets, so a change to one needs the matching change to the other.
 */
#include "shell/Settings.h"

#include <cstring>

#include <algorithm>

#include "engine/QavFile.h"
#include "engine/QavLittleEndian.h"
#include "shell/SyncedFile.h"
#include "worldview/GamePictures.h"

SettingsHeaderRecord SettingsHeader;
SettingsBlockRecord SettingsBlock;
uint32_t MapScrollMaxSpeed = 0;
uint32_t MapScrollStepFrames = 0;

namespace {

constexpr size_t kCheckOffset = 24;

// Field offsets in the file.
enum : size_t {
    kVersionAt = 16,
    kReservedAt = 20,
    kSizeAt = 28,
    kBlockAt = SETTINGS_HEADER_SIZE,
    // The five flags fill bytes 64 to 68 and the first volume starts at 64 + 8 = 72, so bytes 69
    // to 71 belong to no field.
    kSoundVolumeAt = kBlockAt + 8,
    kMusicVolumeAt = kBlockAt + 12,
    kGammaAt = kBlockAt + 16,
};

// Writes the lowest byte first whatever the machine's own byte order: 116 becomes 74 00 00 00 in
// hexadecimal.
void PutU32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}

void Pack(const SettingsHeaderRecord& header, const SettingsBlockRecord& block,
          uint8_t (&image)[SETTINGS_FILE_SIZE]) {
    // Bytes 32 to 63, 69 to 71 and 84 to 115 belong to no field, yet they are summed and written;
    // without the zeroes, equal settings could give different files.
    std::memset(image, 0, sizeof image);
    std::memcpy(image, header.tag, sizeof header.tag);
    PutU32(image + kVersionAt, header.version);
    PutU32(image + kReservedAt, header.reserved);
    PutU32(image + kCheckOffset, header.check);
    PutU32(image + kSizeAt, header.fileSize);
    image[kBlockAt + 0] = block.PanelOnLeft;
    image[kBlockAt + 1] = block.TooltipsOn;
    image[kBlockAt + 2] = block.FastScroll;
    image[kBlockAt + 3] = block.SoundOn;
    image[kBlockAt + 4] = block.MusicOn;
    PutU32(image + kSoundVolumeAt, block.SoundVolume);
    PutU32(image + kMusicVolumeAt, block.MusicVolume);
    PutU32(image + kGammaAt, block.Gamma);
}

void Unpack(const uint8_t (&image)[SETTINGS_FILE_SIZE], SettingsHeaderRecord& header,
            SettingsBlockRecord& block) {
    std::memcpy(header.tag, image, sizeof header.tag);
    header.version = QavReadU32(image + kVersionAt);
    header.reserved = QavReadU32(image + kReservedAt);
    header.check = QavReadU32(image + kCheckOffset);
    header.fileSize = QavReadU32(image + kSizeAt);
    block.PanelOnLeft = image[kBlockAt + 0];
    block.TooltipsOn = image[kBlockAt + 1];
    block.FastScroll = image[kBlockAt + 2];
    block.SoundOn = image[kBlockAt + 3];
    block.MusicOn = image[kBlockAt + 4];
    block.SoundVolume = QavReadU32(image + kSoundVolumeAt);
    block.MusicVolume = QavReadU32(image + kMusicVolumeAt);
    block.Gamma = QavReadU32(image + kGammaAt);
}

// A matching check value says nothing about ranges, so each value is forced into its own: a flag
// of 7 becomes 1, a gamma of 0 becomes 4 and one of 40 becomes 32.
void ClampSettings(SettingsBlockRecord& block) {
    for (uint8_t* flag :
         {&block.PanelOnLeft, &block.TooltipsOn, &block.FastScroll, &block.SoundOn, &block.MusicOn})
        *flag = *flag != 0 ? 1 : 0;
    block.SoundVolume = std::min(block.SoundVolume, SETTINGS_MAX_VOLUME);
    block.MusicVolume = std::min(block.MusicVolume, SETTINGS_MAX_VOLUME);
    block.Gamma = std::clamp(block.Gamma, SETTINGS_MIN_GAMMA, SETTINGS_MAX_GAMMA);
}

}  // namespace

// The check field is left out of the sum, so the result is the same before and after the value is
// stored in the image. The other 112 bytes add up to at most 28560; the multiplication may wrap,
// which is well defined for unsigned values.
uint32_t SettingsCheckValue(const uint8_t (&image)[SETTINGS_FILE_SIZE]) {
    uint32_t sum = 0;
    for (size_t i = 0; i < SETTINGS_FILE_SIZE; ++i)
        if (i < kCheckOffset || i >= kCheckOffset + 4) sum += image[i];
    // Mixes the byte sum so that neighbouring sums give far apart values.
    return (sum * 2654435761u) ^ 0x4B415256u;
}

void SetDefaultSettings() {
    SettingsBlock.PanelOnLeft = 1;
    SettingsBlock.TooltipsOn = 1;
    SettingsBlock.FastScroll = 1;
    SettingsBlock.SoundOn = 1;
    SettingsBlock.MusicOn = 1;
    SettingsBlock.SoundVolume = 8;
    SettingsBlock.MusicVolume = 8;
    SettingsBlock.Gamma = 16;
}

bool ParseSettings(std::span<const uint8_t> bytes, SettingsHeaderRecord& header, SettingsBlockRecord& block) {
    // Longer input is accepted and its extra bytes ignored; shorter input must be refused before
    // the copy reads past its end.
    if (bytes.size() < SETTINGS_FILE_SIZE) return false;
    uint8_t image[SETTINGS_FILE_SIZE];
    std::memcpy(image, bytes.data(), SETTINGS_FILE_SIZE);
    if (QavReadU32(image + kSizeAt) != SETTINGS_FILE_SIZE) return false;
    // Both tests come before Unpack because LoadSettings passes the shared records themselves,
    // which a refused file must not alter.
    if (QavReadU32(image + kCheckOffset) != SettingsCheckValue(image)) return false;
    Unpack(image, header, block);
    ClampSettings(block);
    return true;
}

bool LoadSettings() {
    RemoveLeftoverTemporary(SETTINGS_FILE_NAME);
    QAV_FILE file;
    if (!file.Open(SETTINGS_FILE_NAME, 1)) return false;
    uint8_t image[SETTINGS_FILE_SIZE];
    const bool read = file.ReadAt(0, SETTINGS_FILE_SIZE, image);
    // Closed before KeepRefusedFile handles the same file by name. A short read ends there too,
    // whereas a file that could not be opened has already returned.
    file.Close();
    if (read && ParseSettings(image, SettingsHeader, SettingsBlock)) return true;
    KeepRefusedFile(SETTINGS_FILE_NAME);
    return false;
}

bool SaveSettings() {
    // Starts from zeroes, so nothing of a loaded header survives and the unused end of the tag is
    // zero. The new header stays in memory even when the write fails.
    SettingsHeader = SettingsHeaderRecord{};
    std::memcpy(SettingsHeader.tag, SETTINGS_TAG, std::strlen(SETTINGS_TAG));
    SettingsHeader.version = SETTINGS_VERSION;
    SettingsHeader.fileSize = SETTINGS_FILE_SIZE;
    uint8_t image[SETTINGS_FILE_SIZE];
    Pack(SettingsHeader, SettingsBlock, image);
    SettingsHeader.check = SettingsCheckValue(image);
    PutU32(image + kCheckOffset, SettingsHeader.check);
    return ReplaceFileTold(SETTINGS_FILE_NAME, image);
}

void ApplyScrollLimits(uint8_t fastScroll) {
    MapScrollMaxSpeed = fastScroll ? 12 : 4;
    MapScrollStepFrames = fastScroll ? 4 : 10;
}

// A Gamma of 16 gives 1.0, the lower limit 4 gives 0.25 and the upper limit 32 gives 2.0.
void ApplyDisplayGamma() {
    const float gamma = float(SettingsBlock.Gamma) / 16.0f;
    Display.SetGamma(gamma, gamma, gamma);
}
