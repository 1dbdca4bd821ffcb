/*
 * Drives an image list through loading, freeing, switching and filling up, against a small archive
 * written anew for each test. The images live in the fixture and the lists only tie them to
 * archive entries, so several lists can share an image. Each test counts the images that hold a
 * surface and reads marker pixels to tell a kept surface from a reloaded one. The shared progress
 * counter is only added to by a load, so a test that wants a fresh count sets it to 0 first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/QavImageList.h"
#include "engine/QavResource.h"
#include "support/QavArchiveWriter.h"
#include "support/QavDisplayFixture.h"

namespace fs = std::filesystem;

namespace {

// Six archive entries of 1 x 1 pixel, entry i holding the value i + 1; entries 0 to 2 ask for video
// memory. Entry 6 does not exist.
class ImageListTest : public QavDisplayTest {
protected:
    static constexpr uint32_t kEntries = 6;

    void SetUp() override {
        QavDisplayTest::SetUp();
        // The process id keeps test processes that run at the same time from writing over each
        // other's archive.
        path_ = (fs::temp_directory_path() / ("karvel_imagelist_" + std::to_string(::getpid()) + ".urr"))
                    .string();
        QavArchiveWriter writer;
        for (uint32_t i = 0; i < kEntries; ++i) {
            QavArchiveEntry entry;
            entry.width = entry.height = 1;
            entry.flags = i < 3 ? kArchiveVideoMemory : 0;
            entry.pixels = {uint16_t(i + 1)};
            writer.Add(entry);
        }
        ASSERT_TRUE(writer.Write(path_));
        ASSERT_EQ(archive_.Open(path_.c_str()), QAV_OK);
    }
    void TearDown() override {
        // Surfaces go while the display is still up, and the file is removed only after the
        // archive that reads it is closed.
        for (cQavImage& image : pictures_) image.Release();
        archive_.Close();
        QavDisplayTest::TearDown();
        fs::remove(path_);
    }

    // A list of the images for the entries given, image i tied to entry i.
    void Fill(QAV_IMAGELIST& list, std::initializer_list<uint32_t> entries) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        for (uint32_t e : entries) ASSERT_TRUE(list.Add(pictures_[e], 0, archive_, e));
    }
    int Loaded() const {
        int n = 0;
        for (const cQavImage& image : pictures_) n += image.surface != nullptr;
        return n;
    }

    std::string path_;
    QAV_RESOURCE archive_;
    // One image more than there are entries, so that entry 6, which the archive lacks, has an
    // image to be tied to.
    cQavImage pictures_[kEntries + 1];
    std::atomic<uint32_t> progress_{0};
};

TEST_F(ImageListTest, LoadAndFreeByModeWithTheProgressCount) {
    QAV_IMAGELIST list;
    Fill(list, {0, 1, 2, 3, 4, 5});
    ASSERT_TRUE(list.LoadAll(display_, &progress_));
    EXPECT_EQ(progress_.load(), 6u);
    EXPECT_EQ(Loaded(), 6);
    EXPECT_TRUE(pictures_[0].HasFlags(QAV_IMG_VIDEOMEM));
    EXPECT_TRUE(pictures_[5].HasFlags(QAV_IMG_SYSMEM));

    // Loaded images are left alone, and still counted.
    pictures_[4].PutPixel(0, 0, 0xFFFF);
    ASSERT_TRUE(list.LoadAll(display_, &progress_));
    // The second load adds its six to the first six: 6 + 6 = 12.
    EXPECT_EQ(progress_.load(), 12u);
    uint32_t value = 0;
    pictures_[4].GetPixel(0, 0, value);
    EXPECT_EQ(value, 0xFFFFu);

    // The rows run in order, each on what the row before left. An unknown mode such as 3 is
    // refused and frees nothing; freeing video memory takes images 0 to 2 and leaves 3, then
    // system memory takes the rest.
    const struct {
        uint32_t mode;
        bool result;
        int left;
    } modes[] = {{3, false, 6},
                 {QAV_FREE_NONE, true, 6},
                 {QAV_FREE_UNSHARED, true, 6},
                 {QAV_FREE_VIDEOMEM, true, 3},
                 {QAV_FREE_SYSMEM, true, 0}};
    for (const auto& m : modes) {
        EXPECT_EQ(list.FreeImages(display_, m.mode), m.result) << m.mode;
        EXPECT_EQ(Loaded(), m.left) << m.mode;
    }
    EXPECT_EQ(list.Count(), 6u);

    // A lost surface is restored from its entry; the others are loaded anew.
    ASSERT_TRUE(list.LoadAll(display_, &progress_));
    // The 0 written here must give way to the entry's own value, 1 + 1 = 2, once the surface is
    // restored.
    pictures_[1].PutPixel(0, 0, 0);
    pictures_[1].surface->MarkLost();
    ASSERT_TRUE(list.LoadAll(display_, &progress_));
    pictures_[1].GetPixel(0, 0, value);
    EXPECT_EQ(value, 2u);

    EXPECT_TRUE(list.FreeImages(display_, QAV_FREE_ALL));
    EXPECT_EQ(Loaded(), 0);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    QAV_IMAGELIST never;
    never.Clear();
}

TEST_F(ImageListTest, LoadStopsAtTheFirstFailureAndNeedsAnOpenDisplay) {
    QAV_IMAGELIST list;
    Fill(list, {0, 1, 6, 3});
    progress_ = 0;
    EXPECT_FALSE(list.LoadAll(display_, &progress_));
    // Entries 0 and 1 are counted, entry 6 fails, and entry 3 behind it is not tried.
    EXPECT_EQ(progress_.load(), 2u);
    EXPECT_EQ(pictures_[3].surface, nullptr);

    QAV_2D closed;
    EXPECT_FALSE(list.LoadAll(closed, &progress_));
    EXPECT_EQ(progress_.load(), 2u);
}

TEST_F(ImageListTest, SwitchSetKeepsSharedImagesAndReportsTheLoad) {
    QAV_IMAGELIST first, second, broken;
    Fill(first, {0, 1, 2, 3});
    Fill(second, {2, 3, 4, 5});
    ASSERT_TRUE(first.LoadAll(display_, nullptr));
    pictures_[2].PutPixel(0, 0, 0xFFFF);  // a shared image keeps its surface, and its pixels

    progress_ = 0;
    ASSERT_TRUE(first.SwitchSet(display_, second, QAV_FREE_UNSHARED, &progress_));
    // All four images of the new set are counted: 2 and 3, which were already loaded, as well as 4
    // and 5.
    EXPECT_EQ(progress_.load(), 4u);
    EXPECT_EQ(pictures_[0].surface, nullptr);
    EXPECT_EQ(pictures_[1].surface, nullptr);
    uint32_t value = 0;
    pictures_[2].GetPixel(0, 0, value);
    EXPECT_EQ(value, 0xFFFFu);
    EXPECT_TRUE(first.Contains(pictures_[2]));
    // Image 0 was added to this list by Fill, yet it is no longer reported once the switch has
    // freed its surface.
    EXPECT_FALSE(first.Contains(pictures_[0]));
    EXPECT_EQ(Loaded(), 4);

    ASSERT_TRUE(second.SwitchSet(display_, first, QAV_FREE_ALL, &progress_));
    EXPECT_EQ(Loaded(), 4);
    EXPECT_EQ(pictures_[5].surface, nullptr);

    Fill(broken, {6});
    EXPECT_FALSE(first.SwitchSet(display_, broken, QAV_FREE_ALL, &progress_));
    // The old images are not brought back when the new set fails to load.
    EXPECT_EQ(Loaded(), 0);
}

TEST_F(ImageListTest, AddRefusesEntriesBeyondTheLast) {
    QAV_IMAGELIST list;
    // The index wraps round the six images: the limit counts entries added, and the same image may
    // be added again.
    for (uint32_t i = 0; i < QAV_IMAGELIST::kMaxEntries; ++i)
        ASSERT_TRUE(list.Add(pictures_[i % kEntries], 0, archive_, i % kEntries));
    EXPECT_FALSE(list.Add(pictures_[0], 0, archive_, 0));
    EXPECT_EQ(list.Count(), QAV_IMAGELIST::kMaxEntries);
    list.Clear();
    EXPECT_TRUE(list.Add(pictures_[0], 0, archive_, 0));
}

}  // namespace
