#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

class QAV_2D;
class QAV_RESOURCE;
class cQavImage;

// Free modes of FreeImages and SwitchSet.
enum : uint32_t {
    QAV_FREE_ALL = 1,       // every image of the list
    QAV_FREE_VIDEOMEM = 2,  // the images whose surface lies in video memory
    QAV_FREE_SYSMEM = 4,    // the images whose surface does not
    QAV_FREE_UNSHARED = 8,  // none; in SwitchSet those the next list does not hold with a surface
    QAV_FREE_NONE = 16,     // none
};

// A set of images loaded and released together: each entry ties an image to the archive entry it is loaded
// from. The list does not own its images (they live in the image table), only its three parallel arrays,
// which the first Add allocates. Entries stay when their images are released, so LoadAll loads them again.
//
// A loader thread runs LoadAll and SwitchSet while the main thread draws the progress count, which is
// therefore atomic; the archive serialises its own reads.
class QAV_IMAGELIST {
public:
    static constexpr uint32_t kMaxEntries = 512;

    QAV_IMAGELIST() = default;
    ~QAV_IMAGELIST();
    QAV_IMAGELIST(const QAV_IMAGELIST&) = delete;
    QAV_IMAGELIST& operator=(const QAV_IMAGELIST&) = delete;

    // Appends an entry; false when the list is full or its arrays cannot be allocated. The second argument
    // is not read.
    bool Add(cQavImage& image, uint32_t reserved, QAV_RESOURCE& archive, uint32_t index);
    // True when this very image is an entry and has a surface.
    bool Contains(const cQavImage& image) const;
    // Loads every entry without a surface from its archive and restores every lost one; the progress count
    // (when given) grows by one for each entry handled. False without an open display, or at the first
    // entry that fails (the entries after it are left as they are).
    bool LoadAll(QAV_2D& display, std::atomic<uint32_t>* progress);
    // Releases the images the mode selects; false for a mode not listed above.
    bool FreeImages(QAV_2D& display, uint32_t mode);
    // Called on the list being left: releases its images by the mode, then loads the next list. The result
    // is the next list's LoadAll.
    bool SwitchSet(QAV_2D& display, QAV_IMAGELIST& next, uint32_t mode, std::atomic<uint32_t>* progress);
    // Releases every image and empties the list; the next Add allocates the arrays anew.
    void Clear();

    uint32_t Count() const { return count_; }

private:
    uint32_t count_ = 0;
    std::unique_ptr<uint32_t[]> indices_;
    std::unique_ptr<cQavImage*[]> images_;
    std::unique_ptr<QAV_RESOURCE*[]> archives_;
};
