/*
 * Checks the image class by drawing tiny pictures written as rows of characters, one for each
 * pixel, and comparing the result as rows again. The tests cover blits and fills with their keys,
 * clipping and refusals, then creation, colour keys, frame rectangles, pixel access, reload
 * sources and moves between memory kinds. A refused call is checked twice, by its error code and
 * by what it left unchanged. Position and size for a blit come from the source image's own
 * destination rectangle together with the coordinates passed in.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Qav2D.h"
#include "engine/QavImage.h"
#include "support/QavDisplayFixture.h"
#include "support/QavPictureText.h"
#include "support/QavTestImages.h"

namespace {

using Rows = std::vector<std::string>;

class QavImageTest : public QavDisplayTest {
protected:
    // The width is taken from the first row, so the rows must not be empty and should all have the
    // same length.
    cQavImage& Picture(const Rows& rows, const QavPixelFormat* format = nullptr) {
        cQavImage& image = NewImage();
        EXPECT_EQ(QavMakeImage(display_, image, int32_t(rows[0].size()), int32_t(rows.size()), PicturePixels(rows),
                               format),
                  QAV_OK);
        return image;
    }
    static Rows Look(const cQavImage& image) { return PictureRows(QavReadPixels(image), size_t(image.width)); }
};

struct BlitCase {
    const char* name;
    bool sourceKey;
    int32_t x, y;
    // A size other than 3 x 2 makes the blit stretch: 6 x 4 doubles every pixel in both
    // directions.
    int32_t destWidth, destHeight;  // the source is 3 x 2
    Rows expected;
};

TEST_F(QavImageTest, BlitsWithKeysStretchingAndClipping) {
    // Clipping must cut the stretched picture, not stretch a cut one. Doubled, the second source
    // row reads 44KK66; placed at (-2, -2) the first two rows and columns fall away and KK66 is
    // left. A picture wholly outside still counts as success.
    const BlitCase cases[] = {
        {"plain", false, 1, 1, 3, 2, {".....", ".123.", ".4K6.", "....."}},
        {"source key", true, 1, 1, 3, 2, {".....", ".123.", ".4.6.", "....."}},
        {"clipped at left", false, -2, 0, 3, 2, {"3....", "6....", ".....", "....."}},
        {"clipped at right and bottom", true, 3, 3, 3, 2, {".....", ".....", ".....", "...12"}},
        {"wholly outside", false, 5, 0, 3, 2, {".....", ".....", ".....", "....."}},
        {"stretched and clipped", false, 0, 0, 6, 4, {"11223", "11223", "44KK6", "44KK6"}},
        {"stretched with key", true, 0, 0, 6, 4, {"11223", "11223", "44..6", "44..6"}},
        {"stretched, clipped at left and top", false, -2, -2, 6, 4, {"KK66.", "KK66.", ".....", "....."}},
    };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Source and target are made anew for each case, as keys, rectangles and drawn pixels
        // would carry over.
        cQavImage& source = Picture({"123", "4K6"});
        if (c.sourceKey) {
            ASSERT_EQ(source.SetColorKey(kPictureKey, QAV_IMG_SRCKEY), QAV_OK);
        }
        cQavImage& target = Picture({".....", ".....", ".....", "....."});
        // Sets the size only in effect, since the coordinates given to Blit replace the position
        // of this rectangle.
        source.SetDestRect(0, 0, c.destWidth, c.destHeight);
        EXPECT_EQ(source.Blit(target, c.x, c.y), QAV_OK);
        EXPECT_EQ(Look(target), c.expected);
    }
}

TEST_F(QavImageTest, MinusOneKeepsTheOwnDestinationOnThatAxis) {
    cQavImage& source = Picture({"123", "4K6"});
    cQavImage& target = Picture({".....", ".....", ".....", "....."});
    // The arguments are position and size, while the stored rectangle holds edges, so 2, 0, 3, 2
    // becomes {2, 0, 5, 2}.
    source.SetDestRect(2, 0, 3, 2);
    // x is -1 and so comes from the rectangle's left edge 2; y is given as 1. The blit does not
    // write the position back. It also means that -1 cannot be used as a real coordinate.
    EXPECT_EQ(source.Blit(target, -1, 1), QAV_OK);
    EXPECT_EQ(Look(target), (Rows{".....", "..123", "..4K6", "....."}));
    EXPECT_EQ(source.destRect, (QavRect{2, 0, 5, 2}));
}

TEST_F(QavImageTest, ShrinkingTakesEveryOtherPixel) {
    cQavImage& source = Picture({"1234", "5678", "9123", "4567"});
    cQavImage& target = Picture({"..", ".."});
    source.SetDestRect(0, 0, 2, 2);
    // Each target pixel takes one source pixel without blending: columns 0 and 2 of rows 0 and 2
    // give 13 and 92.
    EXPECT_EQ(source.Blit(target, -1, -1), QAV_OK);
    EXPECT_EQ(Look(target), (Rows{"13", "92"}));
}

TEST_F(QavImageTest, DestinationKeyWritesOnlyOntoTheTargetsKeyColour) {
    cQavImage& source = Picture({"123", "4K6"});
    cQavImage& target = Picture({"D.D.D", "D.D.D", "D.D.D"});
    // The key value set on the source does not decide the result; this call makes its blits ask
    // for a destination key, and the colour compared is the target's own.
    ASSERT_EQ(source.SetColorKey(0, QAV_IMG_DESTKEY), QAV_OK);
    EXPECT_EQ(source.Blit(target, 1, 1), QAV_ERR_BLIT) << "the target has no destination key yet";
    EXPECT_EQ(Look(target), (Rows{"D.D.D", "D.D.D", "D.D.D"}));
    ASSERT_EQ(target.SetColorKey(kPictureDestKey, QAV_IMG_DESTKEY), QAV_OK);
    EXPECT_EQ(source.Blit(target, 1, 1), QAV_OK);
    // Of the columns 1 to 3 that are covered, only column 2 holds D, so only the source's middle
    // column, 2 and K, gets through.
    EXPECT_EQ(Look(target), (Rows{"D.D.D", "D.2.D", "D.K.D"}));
}

TEST_F(QavImageTest, BlitOntoItselfReadsTheSourceBeforeOverwritingIt) {
    cQavImage& strip = Picture({"12345"});
    strip.SetSourceRect(0, 0, 3, 1);
    strip.SetDestRect(0, 0, 3, 1);
    // The areas share column 2. A copy from left to right in place would read that column after
    // writing 1 into it and end in 12121.
    EXPECT_EQ(strip.Blit(strip, 2, 0), QAV_OK);
    EXPECT_EQ(Look(strip), (Rows{"12123"}));
}

TEST_F(QavImageTest, RefusedBlitsDrawNothing) {
    cQavImage& source = Picture({"12", "34"});
    cQavImage& target = Picture({"...", "..."});
    cQavImage empty;
    EXPECT_EQ(source.Blit(empty, 0, 0), QAV_ERR_NO_TARGET);
    EXPECT_EQ(empty.Blit(target, 0, 0), QAV_ERR_NO_SOURCE);

    // Position 1 and width 2 give a right edge of 3 in a picture 2 wide. Source rectangles are
    // refused in this case, not clipped like destinations.
    source.SetSourceRect(1, 0, 2, 2);  // reaches past the source's right edge
    EXPECT_EQ(source.Blit(target, 0, 0), QAV_ERR_BLIT);
    source.SetSourceRect(0, 0, 0, 2);
    EXPECT_EQ(source.Blit(target, 0, 0), QAV_ERR_BLIT);

    cQavImage& other = Picture({"12", "34"}, &kQavFormat555);
    EXPECT_EQ(other.Blit(target, 0, 0), QAV_ERR_BLIT) << "pixel layouts differ";
    // One look at the end covers all the refusals, since nothing in between clears the target.
    EXPECT_EQ(Look(target), (Rows{"...", "..."}));
}

TEST_F(QavImageTest, LostSurfaceFailsOneBlitAndIsRestored) {
    cQavImage& source = NewImage();
    ASSERT_EQ(source.Create(display_, 2, 1, QAV_IMG_VIDEOMEM), QAV_OK);
    source.PutPixel(0, 0, PicturePixel('1'));
    source.PutPixel(1, 0, PicturePixel('2'));
    cQavImage& target = Picture({"...."});
    source.surface->MarkLost();
    // The failing blit restores the surface as it returns the error, so the caller loses one draw
    // and the same call works the next time.
    EXPECT_EQ(source.Blit(target, 0, 0), QAV_ERR_BLIT);
    EXPECT_FALSE(source.surface->IsLost());
    EXPECT_EQ(Look(target), (Rows{"...."}));
    EXPECT_EQ(source.Blit(target, 1, 0), QAV_OK);
    EXPECT_EQ(Look(target), (Rows{".12."}));

    // The mark has no effect on this surface, which was made without the video memory flag.
    target.surface->MarkLost();
    EXPECT_FALSE(target.surface->IsLost()) << "system-memory surfaces are never lost";
}

struct FillCase {
    const char* name;
    const QavPixelFormat* format;
    uint8_t red, green, blue;
    QavRect rect;
    std::vector<uint32_t> expected;  // 3 x 2 pixels
};

TEST_F(QavImageTest, FillBuildsTheColourFromTheTargetsChannelsAndClips) {
    // Each channel keeps only its top bits. On 5-6-5, red 15 becomes 1, green 7 becomes 1 and blue
    // 255 becomes 31, which gives 0x0800 + 0x0020 + 0x1F = 0x083F. The clipped rectangle ends at
    // (1, 1), so only the first pixel is filled, and a rectangle without width succeeds and fills
    // nothing.
    const FillCase cases[] = {
        {"white on 5-6-5", &kQavFormat565, 255, 255, 255, {0, 0, 3, 2}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
        {"green on 5-5-5", &kQavFormat555, 0, 255, 0, {0, 0, 3, 2}, {0x3E0, 0x3E0, 0x3E0, 0x3E0, 0x3E0, 0x3E0}},
        {"low bits dropped", &kQavFormat565, 15, 7, 255, {1, 0, 2, 2}, {0, 0x0821 | 0x1E, 0, 0, 0x0821 | 0x1E, 0}},
        {"clipped", &kQavFormat565, 255, 0, 0, {-5, -5, 1, 1}, {0xF800, 0, 0, 0, 0, 0}},
        {"empty", &kQavFormat565, 255, 0, 0, {2, 1, 2, 2}, {0, 0, 0, 0, 0, 0}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        cQavImage& target = Picture({"...", "..."}, c.format);
        QavFillRecord fill;
        fill.rect = c.rect;
        fill.red = c.red, fill.green = c.green, fill.blue = c.blue;
        EXPECT_EQ(target.FillRect(target, fill), QAV_OK);
        EXPECT_EQ(QavReadPixels(target), c.expected);
    }
}

TEST_F(QavImageTest, RefusedFillsFillNothing) {
    cQavImage& target = Picture({"..", ".."});
    cQavImage empty;
    QavFillRecord fill;
    fill.rect = QavRect{0, 0, 2, 2};
    fill.red = 255;
    // The surface to fill is the argument, not the object the method is called on, so the empty
    // image here means a missing target.
    EXPECT_EQ(target.FillRect(empty, fill), QAV_ERR_NO_TARGET);
    fill.mode = 1;
    EXPECT_EQ(target.FillRect(target, fill), QAV_ERR_BLIT);
    // Put back to 0 so that the next refusal can come only from the rectangle, whose left edge 2
    // lies right of its right edge 0.
    fill.mode = 0;
    fill.rect = QavRect{2, 0, 0, 2};
    EXPECT_EQ(target.FillRect(target, fill), QAV_ERR_BLIT);
    EXPECT_EQ(Look(target), (Rows{"..", ".."}));
}

TEST_F(QavImageTest, CreateResults) {
    cQavImage& image = NewImage();
    EXPECT_EQ(image.Create(display_, 0, 5, 0), QAV_ERR_ARGUMENT);
    EXPECT_EQ(image.Create(display_, 65536, 5, 0), QAV_ERR_ARGUMENT);
    const QavPixelFormat eightBit = QavMakePixelFormat(8, 0xE0, 0x1C, 0x03);
    EXPECT_EQ(image.Create(display_, 4, 4, 0, &eightBit), QAV_ERR_PIXEL_FORMAT);
    // The failed calls leave no surface behind, so the same image can be created below without a
    // Release.
    EXPECT_EQ(image.surface, nullptr);

    ASSERT_EQ(image.Create(display_, 7, 3, 0), QAV_OK);
    EXPECT_EQ(image.width, 7);
    EXPECT_EQ(image.frameWidth, 7);
    EXPECT_EQ(image.frameHeight, 3);
    EXPECT_EQ(image.sourceRect, (QavRect{0, 0, 7, 3}));
    EXPECT_EQ(image.destRect, (QavRect{0, 0, 7, 3}));
    // No memory kind was asked for, and the image records system memory as its choice.
    EXPECT_EQ(image.flags, uint32_t(QAV_IMG_SYSMEM));
    EXPECT_EQ(image.blitFlags, uint32_t(QAV_BLT_WAIT));
    EXPECT_EQ(image.pixelFormat.bitsPerPixel, 16u);

    EXPECT_EQ(image.Create(display_, 7, 3, 0), QAV_ERR_HAS_SURFACE);
    // After this error the image no longer has its old surface, so a caller cannot go on drawing
    // with it. Release resets the rest before the next Create.
    EXPECT_EQ(image.surface, nullptr);
    image.Release();
    ASSERT_EQ(image.Create(display_, 2, 2, QAV_IMG_VIDEOMEM, &kQavFormat555), QAV_OK);
    EXPECT_TRUE(image.HasFlags(QAV_IMG_VIDEOMEM));
    EXPECT_EQ(image.pixelFormat.greenMask, 0x3E0u);
    EXPECT_EQ(image.pixelFormat.greenBits, 5u);
    // On 5-5-5 red starts at bit 10, green at bit 5 and blue at bit 0.
    EXPECT_EQ(image.channelShifts[0], 10u);
    EXPECT_EQ(image.channelShifts[1], 5u);
    EXPECT_EQ(image.channelShifts[2], 0u);

    QAV_2D closed;
    cQavImage other;
    EXPECT_EQ(other.Create(closed, 2, 2, 0), QAV_ERR_NOT_OPEN);
}

TEST_F(QavImageTest, ColourKeyResults) {
    cQavImage empty;
    // An arbitrary start value that shows whether the call wrote to its output.
    uint32_t key = 77;
    EXPECT_EQ(empty.SetColorKey(1, QAV_IMG_SRCKEY), QAV_ERR_KEY_SURFACE);
    EXPECT_EQ(empty.GetColorKey(key, QAV_IMG_SRCKEY), QAV_ERR_KEY_SURFACE);
    EXPECT_EQ(key, 77u) << "untouched without a surface";

    cQavImage& image = Picture({".."});
    const struct {
        uint32_t kind;
        QavErrorCode before;
    } kinds[] = {{QAV_IMG_SRCKEY, QAV_ERR_NO_SRC_KEY}, {QAV_IMG_DESTKEY, QAV_ERR_NO_DEST_KEY}, {4, QAV_ERR_ARGUMENT}};
    for (const auto& k : kinds) {
        // Set again in each round, because with a surface a failing call writes 0 to its output,
        // unlike the call without one above.
        key = 77;
        EXPECT_EQ(image.GetColorKey(key, k.kind), k.before);
        EXPECT_EQ(key, 0u);
    }
    EXPECT_EQ(image.SetColorKey(0x1234, 4), QAV_ERR_ARGUMENT);
    EXPECT_EQ(image.SetColorKey(0x1234, QAV_IMG_SRCKEY), QAV_OK);
    EXPECT_EQ(image.SetColorKey(0x0042, QAV_IMG_DESTKEY), QAV_OK);
    EXPECT_EQ(image.GetColorKey(key, QAV_IMG_SRCKEY), QAV_OK);
    EXPECT_EQ(key, 0x1234u);
    EXPECT_EQ(image.GetColorKey(key, QAV_IMG_DESTKEY), QAV_OK);
    EXPECT_EQ(key, 0x42u);
    // The second key adds its flag to the first, and the wait flag from Create is kept.
    EXPECT_EQ(image.blitFlags, uint32_t(QAV_BLT_WAIT | QAV_BLT_KEYSRC | QAV_BLT_KEYDEST));
}

TEST_F(QavImageTest, RectanglesAndFrames) {
    cQavImage& strip = NewImage();
    ASSERT_EQ(strip.Create(display_, 300, 20, 0), QAV_OK);
    // Divides the strip into three columns, 0 to 2, with one row.
    ASSERT_EQ(strip.SetFrameWidth(100), QAV_OK);
    EXPECT_EQ(strip.SetFrameWidth(0), QAV_ERR_ARGUMENT);
    EXPECT_EQ(strip.SetFrameHeight(0), QAV_ERR_ARGUMENT);
    EXPECT_EQ(strip.sourceRect, (QavRect{0, 0, 100, 20}));

    EXPECT_EQ(strip.SetFrame(2, 0), QAV_OK);
    EXPECT_EQ(strip.sourceRect, (QavRect{200, 0, 300, 20}));
    // SetFrame stores a column past the end and still succeeds, so frameColumn and sourceRect can
    // disagree: the column is 3 while the rectangle shows column 2. Only a negative index is
    // refused.
    EXPECT_EQ(strip.SetFrame(3, 0), QAV_OK) << "beyond the strip: stored, edges kept";
    EXPECT_EQ(strip.frameColumn, 3);
    EXPECT_EQ(strip.sourceRect, (QavRect{200, 0, 300, 20}));
    EXPECT_EQ(strip.SetFrame(-1, 0), QAV_ERR_ARGUMENT);
    EXPECT_EQ(strip.frameColumn, 3);

    strip.SetFrame(0, 0);
    EXPECT_EQ(strip.StepFrame(1, 0), QAV_OK);
    EXPECT_EQ(strip.sourceRect, (QavRect{100, 0, 200, 20}));
    // Stepping differs from setting: 1 + 5 would be column 6 and is held at 2, so column and
    // rectangle stay in step.
    EXPECT_EQ(strip.StepFrame(5, 0), QAV_OK) << "clamped to the last whole column";
    EXPECT_EQ(strip.frameColumn, 2);
    EXPECT_EQ(strip.sourceRect, (QavRect{200, 0, 300, 20}));
    strip.SetFrame(0, 0);
    // Row 7 does not exist in this strip and is written directly. The step to column -1 must be
    // refused before the row is adjusted.
    strip.frameRow = 7;
    EXPECT_EQ(strip.StepFrame(-1, 0), QAV_ERR_ARGUMENT);
    EXPECT_EQ(strip.frameRow, 7) << "the row is left alone";
    EXPECT_EQ(strip.sourceRect, (QavRect{0, 0, 100, 20}));

    strip.SetPosition(5, 6);
    EXPECT_EQ(strip.destRect, (QavRect{5, 6, 105, 26}));
    strip.SetDestRect(0, 0, 200, 40);
    EXPECT_EQ(strip.destRect, (QavRect{0, 0, 200, 40}));
    strip.MoveBy(-3, 4);
    EXPECT_EQ(strip.GetX(), -3);
    EXPECT_EQ(strip.GetY(), 4);
    // SetPosition rebuilds the rectangle from the frame size, so the 200 x 40 stretch set above is
    // lost: -3 + 100 = 97 and 4 + 20 = 24. MoveBy is the call for shifting the rectangle.
    strip.SetPosition(-3, 4);
    EXPECT_EQ(strip.destRect, (QavRect{-3, 4, 97, 24})) << "back to the frame size";
    strip.SetSourceRect(10, 2, 5, 5);
    // Shifts both edges on each axis, so {10, 2, 15, 7} becomes {11, 1, 16, 6} and keeps its size.
    strip.ScrollSource(1, -1);
    EXPECT_EQ(strip.sourceRect, (QavRect{11, 1, 16, 6}));

    cQavImage empty;
    EXPECT_EQ(empty.StepFrame(1, 1), QAV_OK) << "no frame cell: nothing to step";
    EXPECT_EQ(empty.sourceRect, QavRect{});
}

TEST_F(QavImageTest, PixelAccessStaysInsideThePicture) {
    cQavImage& image = Picture({"123", "45#"});
    uint32_t value = 0;
    EXPECT_EQ(image.GetPixel(3, 0, value), QAV_ERR_ARGUMENT);
    EXPECT_EQ(image.GetPixel(0, -1, value), QAV_ERR_ARGUMENT);
    EXPECT_EQ(image.PutPixel(0, 2, 1), QAV_ERR_ARGUMENT);
    EXPECT_EQ(image.GetPixel(2, 1, value), QAV_OK);
    EXPECT_EQ(value, 0xFFFFu);
    // Only the low 16 bits fit a pixel, so the upper half is dropped without an error.
    EXPECT_EQ(image.PutPixel(0, 0, 0xABCD1234), QAV_OK);
    EXPECT_EQ(image.GetPixel(0, 0, value), QAV_OK);
    EXPECT_EQ(value, 0x1234u);
}

TEST_F(QavImageTest, ReleaseKeepsFormatAndReloadSource) {
    cQavImage& image = Picture({"12"});
    char name[] = "pictures/a.tga";
    EXPECT_EQ(image.SetSource(name, QAV_IMG_FILE | QAV_IMG_ARCHIVE, 0), QAV_OK);
    // Overwrites the caller's array, which would change the stored name if the image had kept only
    // the pointer.
    std::strcpy(name, "changed");
    image.SetColorKey(1, QAV_IMG_SRCKEY);
    image.Release();
    EXPECT_EQ(image.surface, nullptr);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.flags, 0u);
    EXPECT_EQ(image.blitFlags, 0u);
    EXPECT_EQ(image.sourceKey, 0u);
    EXPECT_EQ(image.destRect, QavRect{});
    EXPECT_EQ(image.pixelFormat.bitsPerPixel, 16u);
    EXPECT_STREQ(image.sourceFileName, "pictures/a.tga") << "the name is the image's own copy";
    // The pixel format field outlives Release, but asking for the format needs a surface and
    // fails.
    QavPixelFormat format;
    EXPECT_EQ(image.GetPixelFormat(format), QAV_ERR_SURFACE);
}

TEST_F(QavImageTest, SetSourceKinds) {
    cQavImage image;
    EXPECT_EQ(image.SetSource("a.tga", 0x100, 0), QAV_ERR_ARGUMENT);
    EXPECT_EQ(image.SetSource(std::string(300, 'a').c_str(), QAV_IMG_FILE, 0), QAV_ERR_ARGUMENT);
    // The cast picks the overload, since a bare nullptr would fit both pointer types. A null
    // resource is refused with the file kind and accepted with the archive kind.
    EXPECT_EQ(image.SetSource(static_cast<QAV_RESOURCE*>(nullptr), QAV_IMG_FILE, 3), QAV_ERR_ARGUMENT);
    EXPECT_EQ(image.flags, 0u);
    EXPECT_EQ(image.SetSource(static_cast<QAV_RESOURCE*>(nullptr), QAV_IMG_ARCHIVE, 3), QAV_OK);
    EXPECT_EQ(image.archiveIndex, 3u);
    EXPECT_EQ(image.SetSource("b.tga", QAV_IMG_FILE, 0), QAV_OK);
    // The flags add up over both calls, so a set flag does not tell which source was given last.
    EXPECT_EQ(image.flags, uint32_t(QAV_IMG_ARCHIVE | QAV_IMG_FILE)) << "neither kind clears the other";
}

TEST_F(QavImageTest, MoveToMemoryKeepsPixelsAndKeys) {
    cQavImage& image = Picture({"12", "3K"});
    image.SetColorKey(kPictureKey, QAV_IMG_SRCKEY);
    EXPECT_EQ(image.MoveToMemory(display_, QAV_IMG_VIDEOMEM), QAV_OK);
    EXPECT_TRUE(image.HasFlags(QAV_IMG_VIDEOMEM));
    EXPECT_FALSE(image.HasFlags(QAV_IMG_SYSMEM));
    EXPECT_TRUE(image.surface->InVideoMemory());
    EXPECT_EQ(Look(image), (Rows{"12", "3K"}));
    image.surface->MarkLost();
    // A lost surface cannot be moved; it has to be restored first.
    EXPECT_EQ(image.MoveToMemory(display_, 0), QAV_ERR_LOST);
    image.surface->Restore();
    EXPECT_EQ(image.MoveToMemory(display_, 0), QAV_OK);
    EXPECT_TRUE(image.HasFlags(QAV_IMG_SYSMEM));
    cQavImage& target = Picture({"..", ".."});
    EXPECT_EQ(image.Blit(target, 0, 0), QAV_OK);
    // The K pixel is left out, so the source key has survived both moves.
    EXPECT_EQ(Look(target), (Rows{"12", "3."})) << "the key still applies";
    cQavImage empty;
    EXPECT_EQ(empty.MoveToMemory(display_, 0), QAV_ERR_NO_SOURCE);
}

}  // namespace
