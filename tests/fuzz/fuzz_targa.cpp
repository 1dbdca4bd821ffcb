// Targa pictures: the header checked by the open, the pixels read (raw or run-length) into a buffer of the
// picture's size.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzCheck.h"
#include "engine/QavPictureLimits.h"
#include "engine/QavTgaFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QAV_TGAFILE file;
    if (!file.OpenMemory(data, size)) return 0;
    uint32_t width = 0, height = 0;
    QavPixelFormat format;
    FUZZ_CHECK(file.GetSize(width, height) && file.GetPixelFormat(format));
    FUZZ_CHECK(QavPictureSizeAccepted(width, height));
    const uint64_t bytes = uint64_t(width) * height * 2;
    std::unique_ptr<uint8_t[]> pixels(new uint8_t[bytes]);
    file.ReadPixels(pixels.get(), bytes, nullptr);
    return 0;
}
