// The save-game file. The input is either a whole file image, or edits to the image of the booted game's
// save: repeated (u32 offset, u8 length, length bytes), each written over the image at the offset (modulo
// its size). An accepted image is loaded into the running game; a refused one leaves the staged copy's
// reader with nothing else read or written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "FuzzWorld.h"
#include "screens/system/ScreenSaveVars.h"
#include "shell/SaveGame.h"

namespace {

std::vector<uint8_t> BaseImage;

void ApplyEdits(const uint8_t* data, size_t size, std::vector<uint8_t>& image) {
    size_t at = 0;
    while (size - at >= 5) {
        const uint32_t offset = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
                                uint32_t(data[at + 3]) << 24;
        const size_t length = std::min<size_t>(data[at + 4], size - at - 5);
        at += 5;
        for (size_t i = 0; i < length; ++i) image[(size_t(offset) + i) % image.size()] = data[at + i];
        at += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BootFuzzGame();
    BaseImage.resize(SAVE_FILE_SIZE);
    if (!BuildSaveImage(0, GameScreenSaveVars(), BaseImage)) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> image;
    if (size == SAVE_FILE_SIZE) {
        image.assign(data, data + size);
    } else {
        image = BaseImage;
        ApplyEdits(data, size, image);
    }
    auto staged = std::make_unique<StagedSave>();
    if (ParseSaveImage(image, *staged)) ApplySave(*staged, GameScreenSaveVars());
    return 0;
}
