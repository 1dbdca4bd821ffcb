// The display hands the platform only the parts of a frame that changed; the keyed blit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/Qav2D.h"
#include "engine/QavBlit.h"
#include "platform/MessageBox.h"
#include "platform/Video.h"
#include "support/QavTestImages.h"

namespace {

using platform::video::LastShownRects;
using Rects = std::vector<platform::video::Rect>;

constexpr int W = 200, H = 100;
constexpr uint32_t kKey = 0xF81F;

// A small generator so every run draws the same frames.
struct Lcg {
    uint32_t state = 12345;
    uint32_t Next(uint32_t below) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    }
};

class QavPresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageBoxesHeadless(true);
        ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "test", W, H));
        ASSERT_EQ(display_.Open(0), QAV_OK);
        ASSERT_EQ(display_.SetMode(W, H, 16, 0, QAV_IMG_FLIP), QAV_OK);
        back_ = display_.BackBufferImage();
        ASSERT_EQ(background_.Create(display_, W, H, 0), QAV_OK);
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x) background_.PutPixel(x, y, uint32_t(x * 7 + y * 13) & 0xFFFF);
        // A 10 x 10 sprite whose outer two rows and columns are the key: 6 x 6 pixels show.
        ASSERT_EQ(sprite_.Create(display_, 10, 10, 0), QAV_OK);
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 10; ++x)
                sprite_.PutPixel(x, y, x < 2 || y < 2 || x > 7 || y > 7 ? kKey : 0xFFFF);
        sprite_.SetColorKey(kKey, QAV_IMG_SRCKEY);
    }
    void TearDown() override {
        background_.Release();
        sprite_.Release();
        display_.Close();
        platform::video::Close();
    }
    void Frame(std::initializer_list<std::pair<int32_t, int32_t>> sprites) {
        background_.Blit(back_, 0, 0);
        for (auto [x, y] : sprites) sprite_.Blit(back_, x, y);
        ASSERT_EQ(display_.Flip(0), QAV_OK);
    }
    static void ExpectShownEqualsBackBuffer(cQavImage& back, QAV_2D& display) {
        const std::vector<uint32_t> drawn = QavReadPixels(back);
        const std::vector<uint16_t>& frame = platform::video::LastFrame();
        ASSERT_EQ(std::vector<uint32_t>(frame.begin(), frame.end()), drawn);
        const QavSurface& primary = *display.PrimaryImage().surface;
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x) ASSERT_EQ(primary.PixelAt(x, y), drawn[size_t(y * W + x)]);
    }

    QAV_2D display_;
    cQavImage back_, background_, sprite_;
};

TEST_F(QavPresentTest, AFrameShowsOnlyWhatChanged) {
    Frame({});
    EXPECT_EQ(LastShownRects(), (Rects{{0, 0, W, H}})) << "the first frame is shown whole";
    Frame({});
    EXPECT_TRUE(LastShownRects().empty()) << "the same picture drawn again shows nothing";
    Frame({{50, 20}});
    EXPECT_EQ(LastShownRects(), (Rects{{52, 22, 6, 6}})) << "the sprite's visible pixels, not its key border";
    Frame({{50, 20}});
    EXPECT_TRUE(LastShownRects().empty());
    Frame({{50, 20}, {150, 70}});
    EXPECT_EQ(LastShownRects(), (Rects{{152, 72, 6, 6}})) << "only the new sprite";
    Frame({{50, 21}, {150, 70}});
    EXPECT_EQ(LastShownRects(), (Rects{{52, 22, 6, 7}})) << "a move shows where it was and where it is";
    ExpectShownEqualsBackBuffer(back_, display_);
}

TEST_F(QavPresentTest, AFrameAfterAnotherPresentIsShownWhole) {
    Frame({});
    std::vector<uint16_t> video(W * H, 0);
    ASSERT_TRUE(platform::video::Present(video.data(), W, H, W, nullptr));
    Frame({});
    EXPECT_EQ(LastShownRects(), (Rects{{0, 0, W, H}})) << "the window showed another picture meanwhile";
    ExpectShownEqualsBackBuffer(back_, display_);
}

TEST_F(QavPresentTest, RandomDrawingKeepsTheShownFrameEqualToTheBackBuffer) {
    Lcg random;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        for (int i = int(random.Next(6)); i > 0; --i) {
            if (random.Next(2) == 0) {
                QavFillRecord fill;
                const int32_t x = int32_t(random.Next(W + 20)) - 10, y = int32_t(random.Next(H + 20)) - 10;
                fill.rect = QavRect{x, y, x + int32_t(random.Next(80)), y + int32_t(random.Next(50))};
                fill.red = uint8_t(random.Next(256));
                back_.FillRect(back_, fill);
            } else {
                sprite_.Blit(back_, int32_t(random.Next(W + 10)) - 5, int32_t(random.Next(H + 10)) - 5);
            }
        }
        ASSERT_EQ(display_.Flip(0), QAV_OK);
        ExpectShownEqualsBackBuffer(back_, display_);
    }
}

TEST_F(QavPresentTest, ARepeatedBackgroundCopyRestoresEverythingChangedSince) {
    cQavImage other;
    ASSERT_EQ(other.Create(display_, W, H, 0), QAV_OK);
    const auto writeRow = [](QavSurface& surface, int32_t y) {
        const uint16_t pixels[3] = {0x1111, 0x2222, 0x3333};
        std::memcpy(surface.Row(y) + 40, pixels, sizeof pixels);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"nothing else", [] {}},
        {"a pixel of the background", [&] { background_.PutPixel(3, 4, 0x1234); }},
        {"the background's pixels written directly", [&] { writeRow(*background_.surface, 90); }},
        {"the back buffer's pixels written directly", [&] { writeRow(*back_.surface, 60); }},
        {"another picture copied whole", [&] { other.Blit(back_, 0, 0); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Frame({{50, 20}});
        change();
        Frame({});
        EXPECT_EQ(QavReadPixels(back_), QavReadPixels(background_));
        ExpectShownEqualsBackBuffer(back_, display_);
    }
    other.Release();
}

// A plain per-pixel copy with the source key: what the keyed blit must draw.
std::vector<uint32_t> KeyedReference(const std::vector<uint32_t>& target, int tw, const std::vector<uint32_t>& source,
                                     int sw, int sh, int dx, int dy, int th) {
    std::vector<uint32_t> out = target;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const int tx = dx + x, ty = dy + y;
            const uint32_t pixel = source[size_t(y * sw + x)];
            if (tx >= 0 && tx < tw && ty >= 0 && ty < th && pixel != kKey) out[size_t(ty * tw + tx)] = pixel;
        }
    return out;
}

TEST_F(QavPresentTest, TheKeyedBlitDrawsWhatAPerPixelCopyDraws) {
    Lcg random;
    for (int width : {1, 7, 8, 9, 16, 23, 40}) {
        SCOPED_TRACE(width);
        cQavImage source, target;
        ASSERT_EQ(source.Create(display_, width, 3, 0), QAV_OK);
        ASSERT_EQ(target.Create(display_, 45, 5, 0), QAV_OK);
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < width; ++x) source.PutPixel(x, y, random.Next(3) == 0 ? kKey : random.Next(65536));
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 45; ++x) target.PutPixel(x, y, random.Next(65536));
        source.SetColorKey(kKey, QAV_IMG_SRCKEY);
        for (int dx : {-3, 0, 5, 44 - width / 2}) {
            const std::vector<uint32_t> expected =
                KeyedReference(QavReadPixels(target), 45, QavReadPixels(source), width, 3, dx, 1, 5);
            ASSERT_EQ(source.Blit(target, dx, 1), QAV_OK);
            EXPECT_EQ(QavReadPixels(target), expected) << "at " << dx;
        }
        source.Release();
        target.Release();
    }
}

}  // namespace
