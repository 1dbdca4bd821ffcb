#pragma once
#include <cstddef>
#include <cstdint>

// The player's settings and the file "karvel.cfg" that keeps them: a 64-byte header and the 52-byte
// block, little-endian, 116 bytes in all. A file is accepted when its size field is 116 and its check
// value matches; tag and version are written but not examined.
struct SettingsBlockRecord {
    uint8_t PanelOnLeft = 0;  // 1 left, 0 right
    uint8_t TooltipsOn = 0;
    uint8_t FastScroll = 0;
    uint8_t SoundOn = 0;
    uint8_t MusicOn = 0;
    uint32_t SoundVolume = 0;  // sixteenths, 0..16
    uint32_t MusicVolume = 0;  // sixteenths, 0..16
    uint32_t Gamma = 0;        // sixteenths, 4..32
};

struct SettingsHeaderRecord {
    char tag[16] = {};
    uint32_t version = 0;
    uint32_t reserved = 0;
    uint32_t check = 0;
    uint32_t fileSize = 0;
};

inline constexpr const char* SETTINGS_FILE_NAME = "karvel.cfg";
inline constexpr size_t SETTINGS_HEADER_SIZE = 64;
inline constexpr size_t SETTINGS_BLOCK_SIZE = 52;
inline constexpr size_t SETTINGS_FILE_SIZE = SETTINGS_HEADER_SIZE + SETTINGS_BLOCK_SIZE;
inline constexpr const char* SETTINGS_TAG = "KARVEL.- ZELK";
inline constexpr uint32_t SETTINGS_VERSION = 9;

extern SettingsHeaderRecord SettingsHeader;
extern SettingsBlockRecord SettingsBlock;

// The defaults of a first start: panel on the left, tooltips, fast scrolling, sound and music on, both
// volumes 8, gamma 16.
void SetDefaultSettings();
// True when the file was read whole and accepted; header and block then hold its contents. Otherwise
// both stay as they were.
bool LoadSettings();
// Writes the file from the current block; a file that cannot be written is not reported.
bool SaveSettings();

// The check value of a 116-byte file image, computed with its check field taken as zero.
uint32_t SettingsCheckValue(const uint8_t (&image)[SETTINGS_FILE_SIZE]);
