/*
 * Drives the display through opening, setting modes, flipping, losing surfaces, gamma, frame rate
 * and image copying. Results are read back from surfaces and from the platform layer, which
 * records the last frame shown and the message boxes raised. A mode needs an open display, and
 * flipping and gamma need a mode. Pixels are compared as 32-bit values in row order, whichever of
 * the helpers read them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Qav2D.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Video.h"
#include "support/QavDisplayFixture.h"
#include "support/QavTestImages.h"

namespace {

constexpr int W = QavDisplayTest::kWindowWidth;
constexpr int H = QavDisplayTest::kWindowHeight;

// Searches every recorded message, so the record must be cleared first if the answer is to speak
// for one particular call.
bool ShowedModeError() {
    for (const platform::ShownMessage& message : platform::ShownMessages())
        if (message.caption == "Error" && message.text == "QAV_2D::SetMode(..) failed !") return true;
    return false;
}

// Widens the 16-bit pixels so that the frame can be compared directly with vectors read from
// images and surfaces.
std::vector<uint32_t> LastFrame() {
    const std::vector<uint16_t>& frame = platform::video::LastFrame();
    return {frame.begin(), frame.end()};
}

// Goes row by row, so pixel (x, y) ends up at index y * width + x.
std::vector<uint32_t> SurfacePixels(const QavSurface& surface) {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < surface.Height(); ++y)
        for (int32_t x = 0; x < surface.Width(); ++x) pixels.push_back(surface.PixelAt(x, y));
    return pixels;
}

// A failed ASSERT in here leaves only this helper; the calling test carries on with the picture
// unfilled.
void Fill(cQavImage& image, QavRect rect, uint8_t red, uint8_t green, uint8_t blue) {
    QavFillRecord fill;
    fill.rect = rect;
    fill.red = red, fill.green = green, fill.blue = blue;
    ASSERT_EQ(image.FillRect(image, fill), QAV_OK);
}

TEST(QavDisplayClosed, EverythingNeedsAnOpenDisplay) {
    // Set first because the refused SetMode below raises a message box besides returning its
    // error, and nobody is there to close it.
    platform::SetMessageBoxesHeadless(true);
    platform::ClearShownMessages();
    ASSERT_FALSE(platform::video::IsOpen());
    QAV_2D display;
    EXPECT_EQ(display.Open(0), QAV_ERR_ARGUMENT) << "no window to show the display in";
    EXPECT_EQ(display.CheckOpen(), QAV_ERR_NOT_OPEN);
    uint32_t total = 1, free = 1;
    EXPECT_EQ(display.GetMemoryState(total, free, QAV_IMG_VIDEOMEM), QAV_ERR_NOT_OPEN);
    EXPECT_EQ(display.Flip(0), QAV_ERR_NOT_OPEN);
    EXPECT_EQ(display.SetMode(W, H, 16, 0, QAV_IMG_FLIP), QAV_ERR_NOT_OPEN);
    EXPECT_TRUE(ShowedModeError());
}

// Adds nothing to the fixture; the separate name gives these cases a suite of their own.
class QavDisplayModeTest : public QavDisplayTest {};

TEST_F(QavDisplayModeTest, FullScreenModeHasAFlipChainAndAClearBackBuffer) {
    uint32_t total = 0, free = 0;
    EXPECT_EQ(display_.GetMemoryState(total, free, QAV_IMG_VIDEOMEM), QAV_OK);
    EXPECT_GE(total, 30'000'000u) << "enough for the largest tier of resident pictures";
    EXPECT_EQ(free, total);
    EXPECT_EQ(display_.Flip(0), QAV_ERR_NOT_OPEN) << "no mode set yet";

    ASSERT_EQ(display_.SetMode(W, H, 16, 0, QAV_IMG_FLIP), QAV_OK);
    EXPECT_TRUE(display_.HasCaps(QAV_2D_FULLSCREEN | QAV_2D_GAMMA | QAV_2D_WIDESURFACES));
    EXPECT_EQ(display_.Width(), uint32_t(W));
    cQavImage& primary = display_.PrimaryImage();
    cQavImage& back = display_.BackBufferImage();
    EXPECT_TRUE(primary.HasFlags(QAV_IMG_PRIMARY | QAV_IMG_VIDEOMEM));
    EXPECT_TRUE(back.HasFlags(QAV_IMG_BACKBUFFER | QAV_IMG_VIDEOMEM));
    // The back buffer is the first surface attached to the primary. With a single back buffer the
    // second place stays null; QAV_IMG_TWOBACK fills it further down.
    EXPECT_EQ(back.surface, primary.surface->Attached(0));
    EXPECT_EQ(primary.surface->Attached(1), nullptr);
    EXPECT_EQ(back.sourceRect, (QavRect{0, 0, W, H}));
    EXPECT_EQ(back.destRect, (QavRect{0, 0, W, H}));
    EXPECT_EQ(QavReadPixels(back), std::vector<uint32_t>(W * H, 0));
    // The mask covers bits 5 to 10, the six green bits of a 5-6-5 pixel.
    EXPECT_EQ(back.pixelFormat.greenMask, 0x07E0u);

    // Close drops the surfaces and flags but keeps the device, so a new mode can be set without
    // calling Open again.
    display_.Close();
    EXPECT_EQ(display_.PrimaryImage().surface, nullptr);
    EXPECT_EQ(display_.BackBufferImage().surface, nullptr);
    EXPECT_EQ(display_.Flags(), 0u);
    EXPECT_EQ(display_.CheckOpen(), QAV_OK) << "the device stays until destruction";
    ASSERT_EQ(display_.SetMode(W, H, 16, 0, QAV_IMG_FLIP | QAV_IMG_TWOBACK), QAV_OK);
    EXPECT_NE(display_.PrimaryImage().surface->Attached(1), nullptr);
    EXPECT_FALSE(ShowedModeError());
}

TEST_F(QavDisplayModeTest, RefusedModesShowAnErrorBox) {
    // Rows with QAV_IMG_FLIP ask for full screen and those with 0 for a window. An unsuitable
    // depth gives a different error in each: a mode error full screen, a desktop depth error in a
    // window.
    const struct {
        const char* name;
        uint32_t width, height, bitsPerPixel, flags;
        QavErrorCode expected;
    } cases[] = {
        {"full screen, 15 bits", W, H, 15, QAV_IMG_FLIP, QAV_ERR_MODE},
        {"full screen, not the window's size", W * 2, H, 16, QAV_IMG_FLIP, QAV_ERR_MODE},
        {"windowed, 24 bits", W, H, 24, 0, QAV_ERR_DESKTOP_DEPTH},
        {"windowed, not the window's size", W, H - 1, 16, 0, QAV_ERR_MODE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, or the box from the row before would satisfy the check.
        platform::ClearShownMessages();
        EXPECT_EQ(display_.SetMode(c.width, c.height, c.bitsPerPixel, 0, c.flags), c.expected);
        EXPECT_TRUE(ShowedModeError());
        // A refused mode leaves nothing half set: no primary surface and a mode width of 0.
        EXPECT_EQ(display_.PrimaryImage().surface, nullptr);
        EXPECT_EQ(display_.ModeWidth(), 0);
    }
}

TEST_F(QavDisplayModeTest, FlipShowsTheBackBuffer) {
    // The cast gives both list entries the same type, which the braced list needs.
    for (uint32_t modeFlags : {uint32_t(QAV_IMG_FLIP), 0u}) {
        SCOPED_TRACE(modeFlags ? "full screen" : "windowed");
        display_.Close();
        ASSERT_EQ(display_.SetMode(W, H, 16, 0, modeFlags), QAV_OK);
        // The copy refers to the same surface as the display's own image, so what is drawn through
        // it is what Flip shows.
        cQavImage back = display_.BackBufferImage();  // a copy, as the game's BackBuffer is
        // Full screen, the back buffer is attached to the primary; in a window it is a separate
        // surface.
        EXPECT_EQ(back.surface == display_.PrimaryImage().surface->Attached(0), modeFlags != 0);
        Fill(back, QavRect{2, 1, 5, 3}, 255, 255, 255);
        ASSERT_EQ(display_.Flip(0), QAV_OK);
        // Read after the flip, so this also checks that the back buffer keeps its picture. Pixel
        // (2, 1), the first one filled, is at index W + 2.
        const std::vector<uint32_t> drawn = QavReadPixels(back);
        EXPECT_EQ(drawn[1 * W + 2], 0xFFFFu);
        EXPECT_EQ(LastFrame(), drawn);
        EXPECT_EQ(SurfacePixels(*display_.PrimaryImage().surface), drawn) << "the primary holds the frame shown";
    }
}

TEST_F(QavDisplayModeTest, LostSurfacesAreRestoredAndThatFrameIsNotShown) {
    ASSERT_EQ(display_.SetMode(W, H, 16, 0, QAV_IMG_FLIP), QAV_OK);
    cQavImage back = display_.BackBufferImage();
    Fill(back, QavRect{0, 0, W, H}, 255, 0, 0);
    ASSERT_EQ(display_.Flip(0), QAV_OK);
    // The red frame is the reference: while surfaces are being restored, this is what must stay on
    // show.
    const std::vector<uint32_t> red = LastFrame();
    Fill(back, QavRect{0, 0, W, H}, 0, 0, 255);
    back.surface->MarkLost();
    // This flip reports success although it only restores the surfaces. The blue fill is not drawn
    // again before the next flip, which shows it, so the pixels outlast the restore.
    EXPECT_EQ(display_.Flip(0), QAV_OK);
    EXPECT_FALSE(back.surface->IsLost());
    EXPECT_EQ(LastFrame(), red);
    EXPECT_EQ(display_.Flip(0), QAV_OK);
    EXPECT_EQ(LastFrame(), std::vector<uint32_t>(W * H, 0x001F));
}

TEST_F(QavDisplayModeTest, GammaScalesTheSavedRamp) {
    EXPECT_EQ(display_.SetGamma(1.0f, 1.0f, 1.0f), QAV_ERR_NO_GAMMA) << "no gamma control before a mode";
    ASSERT_EQ(display_.SetMode(W, H, 16, 0, QAV_IMG_FLIP), QAV_OK);
    // The saved ramp is a straight line of index x 257: entry 100 is 25,700 and entry 255 is
    // 65,535.
    const platform::video::GammaRamp& saved = display_.SavedRamp();
    EXPECT_EQ(saved.red[0], 0);
    EXPECT_EQ(saved.green[255], 65535);
    EXPECT_EQ(saved.blue[100], 25700);

    ASSERT_EQ(display_.SetGamma(2.0f, 0.25f, 1.0f), QAV_OK);
    // Held by reference, so the checks after the second SetGamma see the new values without
    // fetching the ramp again.
    const platform::video::GammaRamp& ramp = display_.CurrentRamp();
    EXPECT_EQ(ramp.red[100], 51400);
    EXPECT_EQ(ramp.red[156], 65535) << "40,092 x 2 is capped";
    EXPECT_EQ(ramp.green[255], 16383) << "65,535 x 0.25 truncated";
    EXPECT_EQ(ramp.blue[77], saved.blue[77]);
    float r = 0, g = 0, b = 0;
    EXPECT_EQ(display_.GetGamma(r, g, b), QAV_OK);
    EXPECT_EQ(r, 2.0f);
    EXPECT_EQ(g, 0.25f);

    // At entry 10 a factor of 1 would give 2,570. A negative factor and one that is not a number
    // both end at the cap instead.
    ASSERT_EQ(display_.SetGamma(-1.0f, std::nanf(""), 1.0f), QAV_OK);
    EXPECT_EQ(ramp.red[10], 65535);
    EXPECT_EQ(ramp.green[10], 65535);
    EXPECT_EQ(display_.Flip(0), QAV_OK);
}

TEST_F(QavDisplayModeTest, FrameRateIsMeasuredOverTheInterval) {
    // Time moves only through AdvanceFake, which makes the measured rate exact.
    platform::clock::UseFake(1'000'000);
    ASSERT_EQ(display_.SetMode(W, H, 16, 0, QAV_IMG_FLIP), QAV_OK);
    ASSERT_EQ(display_.Flip(0), QAV_OK);  // starts a measurement
    for (int i = 1; i <= 10; ++i) {
        // The rate is renewed only when the interval of 500 ms is full. Flips 1 to 9 must leave
        // the old value; the tenth completes 10 x 50 ms and gives 10 / 0.5 s = 20.
        const float before = display_.GetFps();
        platform::clock::AdvanceFake(50);
        ASSERT_EQ(display_.Flip(0), QAV_OK);
        if (i < 10) {
            EXPECT_EQ(display_.GetFps(), before);
        }
    }
    EXPECT_EQ(display_.GetFps(), 20.0f) << "10 frames in 500 ms";

    // An interval of 5 is refused and the old one stays, while 10 is accepted below.
    EXPECT_EQ(display_.SetFpsInterval(1, 5), QAV_ERR_ARGUMENT);
    EXPECT_EQ(display_.FpsInterval(), 500u);
    // A first argument of 0 switches measuring off, so the 100 is not kept and later flips leave
    // the last rate standing.
    EXPECT_EQ(display_.SetFpsInterval(0, 100), QAV_OK);
    EXPECT_EQ(display_.FpsInterval(), QAV_2D::kFpsOff);
    platform::clock::AdvanceFake(1000);
    ASSERT_EQ(display_.Flip(0), QAV_OK);
    EXPECT_EQ(display_.GetFps(), 20.0f) << "measurement switched off";
    EXPECT_EQ(display_.SetFpsInterval(1, 10), QAV_OK);
    EXPECT_EQ(display_.FpsInterval(), 10u);
    // Hands the real clock back so that later tests don't run on frozen time.
    platform::clock::UseReal();
}

TEST_F(QavDisplayModeTest, CopyImageCopiesPixelsAndKeys) {
    cQavImage& source = NewImage();
    ASSERT_EQ(QavMakeImage(display_, source, 2, 2, {1, 2, 3, 4}), QAV_OK);
    source.SetColorKey(3, QAV_IMG_SRCKEY);
    cQavImage& copy = NewImage();
    // The copy gets its own surface, and only the key that was set on the source comes along: the
    // source key, not a destination key.
    EXPECT_EQ(display_.CopyImage(source, copy, QAV_IMG_VIDEOMEM), QAV_OK);
    EXPECT_TRUE(copy.HasFlags(QAV_IMG_VIDEOMEM | QAV_IMG_SRCKEY));
    EXPECT_FALSE(copy.HasFlags(QAV_IMG_DESTKEY));
    EXPECT_EQ(QavReadPixels(copy), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_NE(copy.surface, source.surface);
    // An image without a surface can't be a source.
    cQavImage empty;
    EXPECT_EQ(display_.CopyImage(empty, copy, 0), QAV_ERR_NOT_OPEN);
    EXPECT_EQ(display_.CopyImage(source, copy, 0), QAV_ERR_SURFACE) << "the target still has a surface";
}

}  // namespace
