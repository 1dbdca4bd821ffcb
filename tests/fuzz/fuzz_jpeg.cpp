// JPEG pictures decoded from the bytes into 24-bit pixels.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/JpegFile.h"
#include "engine/QavPictureLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint32_t width = 1, height = 1;
    uint8_t* pixels = JpegLoadMemory(data, size, &width, &height);
    FUZZ_CHECK((pixels != nullptr) == QavPictureSizeAccepted(width, height));
    delete[] pixels;
    return 0;
}
