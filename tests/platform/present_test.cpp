// Presenting only what changed, and the 5-6-5 conversion table.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/PixelConvert.h"
#include "platform/Video.h"

namespace {
using namespace platform::video;

using Rects = std::vector<Rect>;

// The conversion written out: 5 or 6 bits widened to 8 by repeating the top bits, then the ramp's high byte.
uint32_t Expected(uint32_t pixel, const GammaRamp* ramp) {
    // Red sits in bits 11 to 15, green in bits 5 to 10, blue in bits 0 to 4.
    const uint32_t r = pixel >> 11, g = (pixel >> 5) & 0x3F, b = pixel & 0x1F;
    // Repeating the top bits maps both ends exactly: red 31 gives 248 | 7 = 255 and red 0 gives 0,
    // while a bare shift would stop at 248.
    uint32_t r8 = (r << 3) | (r >> 2), g8 = (g << 2) | (g >> 4), b8 = (b << 3) | (b >> 2);
    // The comma operators keep all three channel lookups under the one if. The ramp is indexed
    // with the widened 8-bit value, not with the 5 or 6 bits of the pixel.
    if (ramp != nullptr) r8 = ramp->red[r8] >> 8, g8 = ramp->green[g8] >> 8, b8 = ramp->blue[b8] >> 8;
    return r8 << 16 | g8 << 8 | b8;
}

TEST(PixelConversionTable, MatchesTheFormulaForEveryColour) {
    GammaRamp ramp;
    for (int i = 0; i < 256; ++i) {
        // The three curves differ, so swapped channels would show. All stay within 16 bits: red
        // falls from 65535 to 14535, green rises to 65025, blue to 33405.
        ramp.red[i] = uint16_t(65535 - i * 200);
        ramp.green[i] = uint16_t(i * i);
        ramp.blue[i] = uint16_t(i * 131);
    }
    PixelConverter converter;
    // The null ramp comes again after the real one to prove that the table goes back to identity
    // and keeps nothing of the ramp.
    const GammaRamp* const ramps[] = {nullptr, &ramp, nullptr};
    for (const GammaRamp* gamma : ramps) {
        SCOPED_TRACE(gamma ? "ramp" : "identity");
        converter.SetGamma(gamma);
        // Mismatches are counted, so a broken table gives one failure for each ramp and not up to
        // 65536.
        int wrong = 0;
        for (uint32_t pixel = 0; pixel < 65536; ++pixel)
            wrong += converter.ToXrgb(uint16_t(pixel)) != Expected(pixel, gamma);
        EXPECT_EQ(wrong, 0);
    }
    // The loop ended with the null ramp, so null is no change here and the real ramp in the next
    // check is one.
    EXPECT_FALSE(converter.SetGamma(nullptr)) << "the same ramp again keeps the table";
    EXPECT_TRUE(converter.SetGamma(&ramp));
}

class PresentTest : public ::testing::Test {
protected:
    static constexpr int W = 16, H = 8;
    void SetUp() override { ASSERT_TRUE(Open(Backend::Headless, "test", W, H)); }
    void TearDown() override { Close(); }
    std::vector<uint16_t> frame_ = std::vector<uint16_t>(W * H, 0x1234);
};

TEST_F(PresentTest, OnlyTheChangedRectanglesAreShownAndNothingWhenNoneChanged) {
    // No rectangle is given, yet nothing has been shown since Open, so the whole picture has to be
    // taken.
    ASSERT_TRUE(PresentChanged(frame_.data(), W, H, W, nullptr, nullptr, 0));
    EXPECT_EQ(LastShownRects(), (Rects{{0, 0, W, H}})) << "the first present shows the whole picture";
    EXPECT_EQ(LastFrame(), frame_);

    frame_[2 * W + 3] = 0xFFFF;
    frame_[7 * W + 15] = 0x0001;
    // The second rectangle would end at 23, 15 and is cut at 16, 8, which leaves 2 x 2. The third
    // spans x from -5 to -3, wholly outside, and is dropped. The two pixels changed above lie in
    // the first two, so the kept frame can match.
    const Rect changed[] = {{3, 2, 1, 1}, {14, 6, 9, 9}, {-5, 0, 2, 2}};
    ASSERT_TRUE(PresentChanged(frame_.data(), W, H, W, nullptr, changed, 3));
    EXPECT_EQ(LastShownRects(), (Rects{{3, 2, 1, 1}, {14, 6, 2, 2}})) << "cut to the picture";
    EXPECT_EQ(LastFrame(), frame_);

    const uint64_t count = PresentCount();
    // This picture differs everywhere, but the caller's list decides what is taken: with no
    // rectangles the old frame stays, although the call still counts as a present.
    std::vector<uint16_t> other(W * H, 0);
    ASSERT_TRUE(PresentChanged(other.data(), W, H, W, nullptr, nullptr, 0));
    EXPECT_TRUE(LastShownRects().empty());
    EXPECT_EQ(LastFrame(), frame_) << "nothing changed, nothing taken";
    EXPECT_EQ(PresentCount(), count + 1);

    ASSERT_TRUE(Present(other.data(), W, H, W, nullptr));
    EXPECT_EQ(LastShownRects(), (Rects{{0, 0, W, H}}));
    EXPECT_EQ(LastFrame(), other);
}

// The window of the window backend on SDL's dummy driver (its surface is the dummy desktop).
SDL_Window* OpenWindow(int width, int height) {
    if (!Open(Backend::Window, "KARVEL", width, height)) return nullptr;
    SDL_Window* window = nullptr;
    // Open hands out no window pointer, so the window is looked up by its id. SDL counts ids up
    // from 1; the bound only ends the search when there is no window.
    for (Uint32 id = 1; id < 1000 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    return window;
}

uint32_t SurfacePixel(SDL_Surface* surface, int x, int y) {
    uint32_t value;
    // The pitch is in bytes and may exceed the row's pixels. The copy avoids reading the bytes
    // through a pointer of another type, and the mask drops the unused top byte.
    std::memcpy(&value, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    return value & 0xFFFFFF;
}

TEST(WindowPresentTest, TheWindowShowsThePictureScaledWithTheRampApplied) {
    constexpr int W = 512, H = 384;
    SDL_Window* window = OpenWindow(W, H);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::vector<uint16_t> picture(W * H, 0x001F);
    picture[10 * W + 20] = 0xF800;
    ASSERT_TRUE(Present(picture.data(), W, H, W, nullptr));
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    // SurfacePixel relies on this format: four bytes for each pixel, with red in bits 16 to 23.
    ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_RGB888);
    // A whole scale turns each picture pixel into a square block. At scale 2, pixel 20, 10 covers
    // 40 to 41 and 20 to 21, so the checks below read its first and last corner and then the block
    // to its right.
    const int scale = surface->w / W;
    ASSERT_GE(scale, 1);
    ASSERT_EQ(surface->h / H, scale) << "the dummy desktop has the picture's aspect";
    auto at = [&](int x, int y) { return SurfacePixel(surface, x, y); };
    EXPECT_EQ(at(20 * scale, 10 * scale), 0xFF0000u);
    EXPECT_EQ(at(20 * scale + scale - 1, 10 * scale + scale - 1), 0xFF0000u);
    EXPECT_EQ(at(21 * scale, 10 * scale), 0x0000FFu);

    // An all-zero ramp turns every colour black. Only one pixel is named as changed, so black in
    // the far corners proves that the new ramp overrides the list.
    GammaRamp dark = {};
    picture[10 * W + 20] = 0x001F;
    const Rect changed{20, 10, 1, 1};
    ASSERT_TRUE(PresentChanged(picture.data(), W, H, W, &dark, &changed, 1));
    EXPECT_EQ(LastShownRects(), (Rects{{0, 0, W, H}})) << "a new ramp redraws the whole picture";
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_EQ(at(surface->w - 1, surface->h - 1), 0u);
    Close();
}

// 640 x 480 on the 1024 x 768 desktop: 1.6 times, filtered between the picture pixels' centres.
TEST(WindowPresentTest, AnUnevenScaleBlendsNeighboursAndAChangeRedrawsItsBlend) {
    constexpr int W = 640, H = 480;
    SDL_Window* window = OpenWindow(W, H);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::vector<uint16_t> picture(W * H, 0x001F);
    for (int y : {100, 101})
        for (int x : {100, 101}) picture[size_t(y * W + x)] = 0xF800;
    ASSERT_TRUE(Present(picture.data(), W, H, W, nullptr));
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_EQ(surface->w, 1024);
    // Surface pixel 161 has its centre at 161.5 / 1.6 = 100.94 in the picture, between the centres
    // 100.5 and 101.5 of the two red pixels.
    EXPECT_EQ(SurfacePixel(surface, 161, 161), 0xFF0000u) << "between the centres of two red pixels";
    EXPECT_EQ(SurfacePixel(surface, 0, 0), 0x0000FFu);
    // Here 159.5 / 1.6 = 99.69, which is 0.19 of the way from the blue centre at 99.5 to the red
    // one at 100.5, so red is about 48 of 255.
    const uint32_t edge = SurfacePixel(surface, 159, 161);  // a fifth of the way from blue to red
    EXPECT_GT(edge >> 16, 0u);
    EXPECT_LT(edge >> 16, 0x80u);
    EXPECT_GT(edge & 0xFF, 0x80u);

    for (int y : {100, 101})
        for (int x : {100, 101}) picture[size_t(y * W + x)] = 0x001F;
    // Scaled, this rectangle begins at 100 * 1.6 = 160, so pixel 159 lies just outside it. The
    // redraw must reach past the scaled edge or a red tint would stay there.
    const Rect changed{100, 100, 2, 2};
    ASSERT_TRUE(PresentChanged(picture.data(), W, H, W, nullptr, &changed, 1));
    EXPECT_EQ(SurfacePixel(surface, 159, 161), 0x0000FFu) << "the blend beside the change is drawn again";
    EXPECT_EQ(SurfacePixel(surface, 161, 161), 0x0000FFu);
    Close();
}

}  // namespace
