// The settings file: an accepted image's values lie in their ranges, a refused one changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "FuzzCheck.h"
#include "shell/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SettingsHeaderRecord header;
    SettingsBlockRecord block;
    block.Gamma = 99;  // out of range: a refused image must leave it
    if (!ParseSettings(std::span<const uint8_t>(data, size), header, block)) {
        FUZZ_CHECK(block.Gamma == 99);
        return 0;
    }
    for (uint8_t flag : {block.PanelOnLeft, block.TooltipsOn, block.FastScroll, block.SoundOn, block.MusicOn})
        FUZZ_CHECK(flag <= 1);
    FUZZ_CHECK(block.SoundVolume <= SETTINGS_MAX_VOLUME && block.MusicVolume <= SETTINGS_MAX_VOLUME);
    FUZZ_CHECK(block.Gamma >= SETTINGS_MIN_GAMMA && block.Gamma <= SETTINGS_MAX_GAMMA);
    return 0;
}
