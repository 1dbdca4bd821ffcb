// The picture archive: opened from the bytes, every entry's header read and every entry loaded into an
// image of the display.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzWorld.h"
#include "engine/QavImage.h"
#include "engine/QavResource.h"
#include "worldview/GamePictures.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    OpenFuzzDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QAV_RESOURCE archive;
    const QavErrorCode opened = archive.OpenMemory(data, size);
    FUZZ_CHECK(QavIsKnownCode(opened));
    uint32_t count = 0;
    if (opened != QAV_OK || archive.GetCount(count) != QAV_OK) return 0;
    FUZZ_CHECK(count >= 1 && count <= MAX_QAV_IMAGES);
    for (uint32_t i = 0; i < count; ++i) {
        QavEntryInfo info;
        FUZZ_CHECK(QavIsKnownCode(archive.ReadEntryInfo(info, int32_t(i))));
        cQavImage image;
        const QavErrorCode loaded = archive.LoadImage(Display, image, int32_t(i));
        FUZZ_CHECK(QavIsKnownCode(loaded));
        FUZZ_CHECK((loaded == QAV_OK) == (image.surface != nullptr));
        image.Release();
    }
    return 0;
}
