#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// The player's settings and the file "karvel.cfg" that keeps them: a 64-byte header and the 52-byte
// block, little-endian, 116 bytes in all. A file is accepted when its size field is 116 and its check
// value matches; tag and version are written but not examined. The values read are brought into their
// ranges: flags 0 or 1, volumes 0..16, gamma 4..32.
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
inline constexpr uint32_t SETTINGS_MAX_VOLUME = 16;
inline constexpr uint32_t SETTINGS_MIN_GAMMA = 4;
inline constexpr uint32_t SETTINGS_MAX_GAMMA = 32;

extern SettingsHeaderRecord SettingsHeader;
extern SettingsBlockRecord SettingsBlock;

// The defaults of a first start: panel on the left, tooltips, fast scrolling, sound and music on, both
// volumes 8, gamma 16.
void SetDefaultSettings();
// True when the file was read whole and accepted; header and block then hold its contents. Otherwise
// both stay as they were, and a file that was there but refused is kept aside (KeepRefusedFile). A
// temporary file left by a write that was cut off is removed first.
bool LoadSettings();
// Checks a file image as LoadSettings does; true with header and block filled when it is accepted (both
// untouched otherwise). Reads nothing but its arguments.
bool ParseSettings(std::span<const uint8_t> image, SettingsHeaderRecord& header, SettingsBlockRecord& block);
// Writes the file from the current block, under a temporary name that then replaces the file; false when
// it cannot be written, which leaves a former file whole and is told once (ReplaceFileTold).
bool SaveSettings();

// The check value of a 116-byte file image, computed with its check field taken as zero.
uint32_t SettingsCheckValue(const uint8_t (&image)[SETTINGS_FILE_SIZE]);

// The world map's largest scroll speed in pixels per drawn frame and the update ticks between two steps of
// the speed, which the fast-scroll switch sets: 12 and 4 with fast scrolling, else 4 and 10.
extern uint32_t MapScrollMaxSpeed;
extern uint32_t MapScrollStepFrames;
void ApplyScrollLimits(uint8_t fastScroll);
// The display's gamma := Gamma / 16 for red, green and blue.
void ApplyDisplayGamma();
