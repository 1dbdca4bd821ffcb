// cQavImage::Restore: a lost video-memory image reloaded from the source it was loaded from.
#include <cstring>

#include "engine/Qav2D.h"
#include "engine/QavImage.h"
#include "engine/QavResource.h"

QavErrorCode cQavImage::Restore(QAV_2D& display) {
    if (display.CheckOpen() != QAV_OK || surface == nullptr) return QAV_ERR_NOT_OPEN;
    if (flags & QAV_IMG_SYSMEM) return QAV_OK;
    // Only a lost surface has lost its pixels: reloading any other would wipe what was drawn into it.
    if (!surface->IsLost()) return QAV_OK;

    const QavRect keptSource = sourceRect;
    const QavRect keptDest = destRect;
    const int32_t keptColumn = frameColumn;
    const int32_t keptRow = frameRow;
    const uint32_t source = flags & (QAV_IMG_FILE | QAV_IMG_ARCHIVE);
    QAV_RESOURCE* const archive = sourceArchive;
    const uint32_t index = archiveIndex;
    char fileName[kMaxSourceName];
    std::memcpy(fileName, sourceFileName, sizeof fileName);
    fileName[kMaxSourceName - 1] = '\0';

    QavErrorCode reloaded = QAV_OK;
    if (source & QAV_IMG_FILE) {
        reloaded = display.LoadImageFile(*this, fileName, nullptr);
    } else if ((source & QAV_IMG_ARCHIVE) && archive != nullptr) {
        reloaded = archive->LoadImage(display, *this, int32_t(index));
    } else {
        surface->Release();
        surface = nullptr;
        return QAV_ERR_NO_RELOAD;
    }
    if (reloaded != QAV_OK) return QAV_ERR_FILE;
    sourceRect = keptSource;
    destRect = keptDest;
    frameColumn = keptColumn;
    frameRow = keptRow;
    return QAV_OK;
}
