/*
 * Keeps a set of images as three parallel arrays filled by Add, in which one position names an
 * image, its archive and its index there. LoadAll walks them in order to give the images their
 * surfaces, and SwitchSet releases from this list before the next one loads. Images and archives
 * are held by plain pointer, so both must stay valid while the list still uses them.
 */
#include "engine/QavImageList.h"

#include <new>

#include "engine/Qav2D.h"
#include "engine/QavImage.h"
#include "engine/QavResource.h"

QAV_IMAGELIST::~QAV_IMAGELIST() { count_ = 0; }

bool QAV_IMAGELIST::Add(cQavImage& image, uint32_t, QAV_RESOURCE& archive, uint32_t index) {
    if (images_ == nullptr) {
        // The arrays are built in locals and moved in only once all three exist, so a failed
        // allocation leaves images_ null and a later Add tries again.
        std::unique_ptr<uint32_t[]> indices(new (std::nothrow) uint32_t[kMaxEntries]);
        std::unique_ptr<cQavImage*[]> images(new (std::nothrow) cQavImage*[kMaxEntries]);
        std::unique_ptr<QAV_RESOURCE*[]> archives(new (std::nothrow) QAV_RESOURCE*[kMaxEntries]);
        if (indices == nullptr || images == nullptr || archives == nullptr) return false;
        indices_ = std::move(indices);
        images_ = std::move(images);
        archives_ = std::move(archives);
    }
    if (count_ >= kMaxEntries) return false;
    indices_[count_] = index;
    images_[count_] = &image;
    archives_[count_] = &archive;
    ++count_;
    return true;
}

bool QAV_IMAGELIST::Contains(const cQavImage& image) const {
    for (uint32_t i = 0; i < count_; ++i)
        if (images_[i] == &image) return image.surface != nullptr;
    return false;
}

bool QAV_IMAGELIST::LoadAll(QAV_2D& display, std::atomic<uint32_t>* progress) {
    if (display.CheckOpen() != QAV_OK) return false;
    for (uint32_t i = 0; i < count_; ++i) {
        cQavImage& image = *images_[i];
        if (image.surface == nullptr) {
            if (archives_[i]->LoadImage(display, image, int32_t(indices_[i])) != QAV_OK) return false;
        } else if (image.surface->IsLost()) {
            if (image.Restore(display) != QAV_OK) return false;
        }
        // Entries that already had a good surface count too, so a full run adds exactly Count().
        if (progress != nullptr) progress->fetch_add(1);
    }
    return true;
}

bool QAV_IMAGELIST::FreeImages(QAV_2D&, uint32_t mode) {
    switch (mode) {
        case QAV_FREE_ALL:
        case QAV_FREE_VIDEOMEM:
        case QAV_FREE_SYSMEM: break;
        case QAV_FREE_UNSHARED:
        case QAV_FREE_NONE: return true;
        default: return false;
    }
    for (uint32_t i = 0; i < count_; ++i) {
        cQavImage& image = *images_[i];
        const bool inVideoMemory = (image.flags & QAV_IMG_VIDEOMEM) != 0;
        // For mode 2 the left side is true and matches images with the video memory flag; for mode
        // 4 it is false and matches those without it.
        if (mode == QAV_FREE_ALL || (mode == QAV_FREE_VIDEOMEM) == inVideoMemory) image.Release();
    }
    return true;
}

bool QAV_IMAGELIST::SwitchSet(QAV_2D& display, QAV_IMAGELIST& next, uint32_t mode,
                              std::atomic<uint32_t>* progress) {
    if (mode == QAV_FREE_UNSHARED) {
        // Shared images keep their surfaces, so LoadAll passes over them unless they are lost.
        for (uint32_t i = 0; i < count_; ++i)
            if (!next.Contains(*images_[i])) images_[i]->Release();
    } else {
        FreeImages(display, mode);
    }
    return next.LoadAll(display, progress);
}

void QAV_IMAGELIST::Clear() {
    for (uint32_t i = 0; i < count_; ++i) images_[i]->Release();
    count_ = 0;
    indices_.reset();
    images_.reset();
    archives_.reset();
}
