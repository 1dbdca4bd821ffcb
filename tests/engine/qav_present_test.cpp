// The display hands the platform only the parts of a frame that changed and draws only what differs from the
// frame before; the keyed blit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/Qav2D.h"
#include "engine/QavBlit.h"
#include "engine/QavFrameRecord.h"
#include "platform/MessageBox.h"
#include "platform/Video.h"
#include "support/QavTestImages.h"
#include "support/QavTestRandom.h"

namespace {

using platform::video::LastShownRects;
using Rects = std::vector<platform::video::Rect>;

constexpr int W = 200, H = 100;
// The 5-6-5 colour that keyed sources treat as transparent. The background formulas stay far below
// it: x * 7 + y * 13 reaches at most 199 * 7 + 99 * 13 = 2680, so no background pixel equals the
// key by accident.
constexpr uint32_t kKey = 0xF81F;

// Sets up a headless window, a 16-bit display of W x H, a full-size background and one keyed
// sprite. A test draws through back_, flips, and then asks the platform which rectangles and which
// frame it was handed.
class QavPresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageBoxesHeadless(true);
        // The platform's video opens before the display and closes after it in TearDown, so the
        // display has its window the whole time. A failed ASSERT leaves SetUp, and gtest then
        // skips the test body.
        ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "test", W, H));
        ASSERT_EQ(display_.Open(0), QAV_OK);
        ASSERT_EQ(display_.SetMode(W, H, 16, 0, QAV_IMG_FLIP), QAV_OK);
        back_ = display_.BackBufferImage();
        ASSERT_EQ(background_.Create(display_, W, H, 0), QAV_OK);
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x) background_.PutPixel(x, y, uint32_t(x * 7 + y * 13) & 0xFFFF);
        // A 10 x 10 sprite whose outer two rows and columns are the key: 6 x 6 pixels show.
        ASSERT_EQ(sprite_.Create(display_, 10, 10, 0), QAV_OK);
        // A pixel shows when both x and y lie in 2..7, so a sprite blitted at (50, 20) touches
        // just the rectangle (52, 22, 6, 6).
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 10; ++x)
                sprite_.PutPixel(x, y, x < 2 || y < 2 || x > 7 || y > 7 ? kKey : 0xFFFF);
        sprite_.SetColorKey(kKey, QAV_IMG_SRCKEY);
    }
    void TearDown() override {
        // The images go before the display they were created on. back_ is not released here
        // because it comes from the display.
        background_.Release();
        sprite_.Release();
        display_.Close();
        platform::video::Close();
    }
    // The background covers the whole picture, so a sprite of the previous frame disappears unless
    // the list names it again. A failed ASSERT in here ends this helper, not the calling test.
    void Frame(std::initializer_list<std::pair<int32_t, int32_t>> sprites) {
        background_.Blit(back_, 0, 0);
        for (auto [x, y] : sprites) sprite_.Blit(back_, x, y);
        ASSERT_EQ(display_.Flip(0), QAV_OK);
    }
    // Call it after a flip. The pixels read from the back buffer must equal both the frame the
    // platform holds, widened from 16 to 32 bits, and the display's primary surface, so a changed
    // part missing from either copy is found.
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
    // The visible part moves from rows 22..27 to rows 23..28, so the shown rectangle spans rows
    // 22..28, a height of 7. The sprite at (150, 70) stays put and adds no rectangle.
    Frame({{50, 21}, {150, 70}});
    EXPECT_EQ(LastShownRects(), (Rects{{52, 22, 6, 7}})) << "a move shows where it was and where it is";
    ExpectShownEqualsBackBuffer(back_, display_);
}

TEST_F(QavPresentTest, AFrameAfterAnotherPresentIsShownWhole) {
    Frame({});
    std::vector<uint16_t> video(W * H, 0);
    // Puts a black picture in the window without going through the display. The next frame draws
    // the same as the one before, so comparing those two frames alone would show nothing and leave
    // the black picture standing.
    ASSERT_TRUE(platform::video::Present(video.data(), W, H, W, nullptr));
    Frame({});
    EXPECT_EQ(LastShownRects(), (Rects{{0, 0, W, H}})) << "the window showed another picture meanwhile";
    ExpectShownEqualsBackBuffer(back_, display_);
}

TEST_F(QavPresentTest, RandomDrawingKeepsTheShownFrameEqualToTheBackBuffer) {
    QavTestRandom random;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        // Zero to five operations per frame, with no background copy to wipe the picture, so
        // drawing piles up from frame to frame. A frame without operations is flipped and checked
        // as well.
        for (int i = int(random.Next(6)); i > 0; --i) {
            if (random.Next(2) == 0) {
                QavFillRecord fill;
                // Corners start between -10 and 9 past the far edge, and a width or height can be
                // 0. Rectangles therefore overlap the borders, lie wholly outside or are empty,
                // and clipping has to agree with what is reported as changed.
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
    // Writes three pixels through the row pointer, so neither PutPixel nor a blit gets a chance to
    // note the change.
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
        // The sprite gives the second frame something to erase, and the change falls between two
        // identical whole-background copies. If the second copy were skipped merely because it
        // repeats the first, the sprite or the change would remain in the back buffer.
        Frame({{50, 20}});
        change();
        Frame({});
        // The background is read after the change, so pixels altered in it belong to the expected
        // picture. They also stay altered for the cases that follow.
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
            // Clipping is done pixel by pixel: with dx = -3, source column 2 maps to -1 and is
            // dropped, while column 3 lands in target column 0.
            const int tx = dx + x, ty = dy + y;
            const uint32_t pixel = source[size_t(y * sw + x)];
            if (tx >= 0 && tx < tw && ty >= 0 && ty < th && pixel != kKey) out[size_t(ty * tw + tx)] = pixel;
        }
    return out;
}

TEST_F(QavPresentTest, TheKeyedBlitDrawsWhatAPerPixelCopyDraws) {
    QavTestRandom random;
    // The widths include 8 and its neighbours 7 and 9, multiples of 8, and 23 just below one, so a
    // copy that works in groups of pixels must also get its leftover pixels right.
    for (int width : {1, 7, 8, 9, 16, 23, 40}) {
        SCOPED_TRACE(width);
        cQavImage source, target;
        ASSERT_EQ(source.Create(display_, width, 3, 0), QAV_OK);
        // The three source rows go to target rows 1..3, so rows 0 and 4 must come out untouched.
        ASSERT_EQ(target.Create(display_, 45, 5, 0), QAV_OK);
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < width; ++x) source.PutPixel(x, y, random.Next(3) == 0 ? kKey : random.Next(65536));
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 45; ++x) target.PutPixel(x, y, random.Next(65536));
        source.SetColorKey(kKey, QAV_IMG_SRCKEY);
        // At -3 the left side is cut off, and the picture of width 1 lies wholly outside, yet the
        // blit must still return QAV_OK. The last position cuts the right side of wider pictures:
        // width 40 starts at 24 and would reach column 63 of a target that ends at 44.
        for (int dx : {-3, 0, 5, 44 - width / 2}) {
            // The expected picture is computed before the blit, from the target as earlier
            // positions left it, because the target is not refilled between positions.
            const std::vector<uint32_t> expected =
                KeyedReference(QavReadPixels(target), 45, QavReadPixels(source), width, 3, dx, 1, 5);
            ASSERT_EQ(source.Blit(target, dx, 1), QAV_OK);
            EXPECT_EQ(QavReadPixels(target), expected) << "at " << dx;
        }
        source.Release();
        target.Release();
    }
}

// One step of a frame, drawn the same way into either target.
struct Step {
    enum Kind { Background, Sprite, Stretch, Fill, KeyedFill, Pixel, SaveUnder, PutBack, SelfCopy };
    Kind kind;
    // What value means depends on the kind: its parity picks the background, and for the fills and
    // Pixel it is the colour. The other kinds ignore it.
    int32_t x, y, value;
    // Compares the ignored fields too, so two lists count as the same frame only when they match
    // in every field.
    bool operator==(const Step&) const = default;
};

// The frame record: frames that mostly repeat the one before, drawn into the back buffer and, beside it, into
// a plain surface that draws everything as it comes, must give the same pixels at every read, in every shown
// frame; and a repeated frame draws nothing.
class QavFrameRecordTest : public QavPresentTest {
protected:
    // The steps draw into the top left part of the frame, where they often overlap.
    static constexpr int32_t kStepsWidth = 120, kStepsHeight = 80;

    void SetUp() override {
        // The base must run first: it opens the display whose back buffer becomes recorded_.
        QavPresentTest::SetUp();
        recorded_ = display_.BackBufferImage().surface;
        plain_ = QavSurface::Create(W, H, kQavFormat565, false);
        // KeyedFill passes QAV_BLT_KEYDEST, so both targets need the same destination key.
        // RandomStep makes about a third of its values 0, which keeps pixels of this key in the
        // picture.
        for (QavSurface* target : {recorded_, plain_}) target->SetDestKey(0);
        for (int i = 0; i < 2; ++i) {
            backgrounds_[i] = QavSurface::Create(W, H, kQavFormat565, false);
            // The two backgrounds differ by 5 at every pixel, so a copy taken from the wrong one
            // cannot go unnoticed.
            for (int32_t y = 0; y < H; ++y)
                for (int32_t x = 0; x < W; ++x) backgrounds_[i]->SetPixelAt(x, y, uint32_t(x * 7 + y * 13 + i * 5));
        }
        keyed_ = QavSurface::Create(9, 7, kQavFormat565, false);
        for (int32_t y = 0; y < 7; ++y)
            for (int32_t x = 0; x < 9; ++x) keyed_->SetPixelAt(x, y, (x + y) % 3 == 0 ? kKey : uint32_t(400 + x * y));
        keyed_->SetSourceKey(kKey);
        // One save surface per target. A PutBack may come before the first SaveUnder, so the
        // comparison relies on both starting with equal content.
        for (QavSurface*& save : saves_) save = QavSurface::Create(12, 12, kQavFormat565, false);
    }
    void TearDown() override {
        // recorded_ is missing from this list because it belongs to the display, which the base
        // class closes afterwards.
        for (QavSurface* s : {plain_, backgrounds_[0], backgrounds_[1], keyed_, saves_[0], saves_[1]}) s->Release();
        QavPresentTest::TearDown();
    }

    // Draws the step into target `t` (0: the back buffer, 1: the plain surface).
    void Draw(const Step& s, int t) {
        QavSurface& target = t == 0 ? *recorded_ : *plain_;
        // 9 x 7 is the size of keyed_, so Sprite copies without scaling.
        const QavRect at{s.x, s.y, s.x + 9, s.y + 7};
        switch (s.kind) {
            case Step::Background:
                QavBlitSurface(*backgrounds_[s.value % 2], QavRect{0, 0, W, H}, target, QavRect{0, 0, W, H}, 0);
                break;
            case Step::Sprite: QavBlitSurface(*keyed_, QavRect{0, 0, 9, 7}, target, at, QAV_BLT_KEYSRC); break;
            case Step::Stretch:
                // Scales a 7 x 5 part of keyed_ up to 20 x 11. No key flag is passed here, unlike
                // in Sprite.
                QavBlitSurface(*keyed_, QavRect{1, 1, 8, 6}, target, QavRect{s.x, s.y, s.x + 20, s.y + 11}, 0);
                break;
            case Step::Fill: QavFillSurface(target, QavRect{s.x, s.y, s.x + 15, s.y + 6}, uint32_t(s.value), 0); break;
            case Step::KeyedFill:
                QavFillSurface(target, QavRect{s.x, s.y, s.x + 30, s.y + 20}, uint32_t(s.value), QAV_BLT_KEYDEST);
                break;
            case Step::Pixel: target.SetPixelAt(s.x, s.y, uint32_t(s.value)); break;
            case Step::SaveUnder:
                // Reads the target in the middle of a frame. What earlier steps drew there must
                // already be in the pixels copied out, even if a later step covers them.
                QavBlitSurface(target, QavRect{s.x, s.y, s.x + 12, s.y + 12}, *saves_[t], QavRect{0, 0, 12, 12}, 0);
                break;
            case Step::PutBack:
                QavBlitSurface(*saves_[t], QavRect{0, 0, 12, 12}, target, QavRect{s.x, s.y, s.x + 12, s.y + 12}, 0);
                break;
            case Step::SelfCopy:
                // Source and destination overlap: moved by (3, 2), a 20 x 10 block shares 17 x 8
                // pixels with itself. Both targets must settle the overlap the same way.
                QavBlitSurface(target, QavRect{s.x, s.y, s.x + 20, s.y + 10}, target,
                               QavRect{s.x + 3, s.y + 2, s.x + 23, s.y + 12}, 0);
                break;
        }
    }

    int32_t Next(int32_t below) { return int32_t(random_.Next(uint32_t(below))); }

    Step RandomStep() {
        const int roll = Next(100);
        // x stays in 0..107 and y in 0..67. Even the largest step, KeyedFill with 30 x 20, ends by
        // column 137 and row 87, inside the 200 x 100 frame.
        const int32_t x = Next(kStepsWidth - 12), y = Next(kStepsHeight - 12);
        const auto kind = roll < 40   ? Step::Sprite
                          : roll < 50 ? Step::Fill
                          : roll < 58 ? Step::Stretch
                          : roll < 66 ? Step::SaveUnder
                          : roll < 74 ? Step::PutBack
                          : roll < 82 ? Step::Pixel
                          : roll < 87 ? Step::KeyedFill
                          : roll < 91 ? Step::SelfCopy
                                      : Step::Background;
        return Step{kind, x, y, Next(3) == 0 ? 0 : Next(65536)};
    }

    // The next frame's steps: mostly the last frame's, sometimes with one step changed, added or removed (the
    // background too: then what earlier frames left shows through).
    void Vary(std::vector<Step>& steps) {
        // Half of the rolls keep the list as it is, 5 and 6 replace a step, 7 inserts, 8 erases
        // and 9 shifts a step one pixel right. An empty list returns early because there is no
        // index to pick.
        const int roll = Next(10);
        if (roll < 5 || steps.empty()) return;
        const size_t at = size_t(Next(int32_t(steps.size())));
        if (roll < 7)
            steps[at] = RandomStep();
        else if (roll < 8)
            steps.insert(steps.begin() + long(at), RandomStep());
        else if (roll < 9)
            steps.erase(steps.begin() + long(at));
        else
            steps[at].x = std::min(steps[at].x + 1, kStepsWidth - 12);
    }

    static std::vector<uint32_t> Pixels(const QavSurface& s) {
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < s.Height(); ++y)
            for (int32_t x = 0; x < s.Width(); ++x) pixels.push_back(s.PixelAt(x, y));
        return pixels;
    }

    // Borrowed from the display; the other surfaces below are created in SetUp and released in
    // TearDown.
    QavSurface* recorded_ = nullptr;
    QavSurface* plain_ = nullptr;
    QavSurface* backgrounds_[2] = {};
    QavSurface* keyed_ = nullptr;
    QavSurface* saves_[2] = {};
    // The fixed seed makes every run draw the same sequence, so a failing frame number can be
    // reproduced.
    QavTestRandom random_{777};
};

TEST_F(QavFrameRecordTest, FramesThatMostlyRepeatDrawWhatDrawingEverythingDraws) {
    std::vector<Step> steps{{Step::Background, 0, 0, 0}};
    for (int i = 0; i < 12; ++i) steps.push_back(RandomStep());
    int repeatedFrames = 0;
    std::vector<Step> before;
    for (int frame = 0; frame < 1500; ++frame) {
        SCOPED_TRACE(frame);
        Vary(steps);
        // True for about three frames in four. Those frames have no source changes and no reads
        // between steps, which leaves them free to repeat the frame before undisturbed.
        const bool repeated = Next(4) != 0;  // nothing but the drawing itself
        if (steps == before) ++repeatedFrames;
        before = steps;
        for (size_t i = 0; i < steps.size(); ++i) {
            // Both targets get the step before a source may change below, so they draw from the
            // same source pixels.
            Draw(steps[i], 0);
            Draw(steps[i], 1);
            if (repeated) continue;
            const int roll = Next(40);
            if (roll == 0) {
                // A source changes after the frame drew from it.
                const uint32_t value = uint32_t(Next(65536));
                // The key is replaced by 1, so a change can make a transparent pixel visible but
                // cannot make a visible one transparent.
                keyed_->SetPixelAt(Next(9), Next(7), value == kKey ? 1 : value);
            } else if (roll == 1) {
                const int32_t x = Next(kStepsWidth), y = Next(kStepsHeight);
                ASSERT_EQ(recorded_->PixelAt(x, y), plain_->PixelAt(x, y)) << "a read in the middle of the frame";
            }
        }
        ASSERT_EQ(display_.Flip(0), QAV_OK);
        ASSERT_EQ(Pixels(*recorded_), Pixels(*plain_));
        const std::vector<uint16_t>& shown = platform::video::LastFrame();
        ASSERT_EQ(std::vector<uint32_t>(shown.begin(), shown.end()), Pixels(*plain_));
        ASSERT_EQ(Pixels(*saves_[0]), Pixels(*saves_[1])) << "what was copied out";
    }
    // Vary keeps the list in about half of 1500 frames, some 750, so 500 leaves room for chance
    // while proving that repetition was really exercised.
    EXPECT_GT(repeatedFrames, 500);
}

TEST_F(QavFrameRecordTest, ARepeatedFrameDrawsAndShowsNothing) {
    const std::vector<Step> steps{{Step::Background, 0, 0, 1}, {Step::Sprite, 10, 10, 0},
                                  {Step::Fill, 40, 30, 99},    {Step::SaveUnder, 60, 20, 0},
                                  {Step::Sprite, 60, 20, 0},   {Step::Pixel, 5, 5, 7}};
    // The first frame has no predecessor and must be drawn; the counters checked afterwards belong
    // to the fourth, which repeats the third.
    for (int frame = 0; frame < 4; ++frame) {
        for (const Step& s : steps) Draw(s, 0);
        ASSERT_EQ(display_.Flip(0), QAV_OK);
    }
    EXPECT_EQ(recorded_->Record()->DrawnLastFrame(), 0);
    EXPECT_TRUE(platform::video::LastShownRects().empty());

    // One sprite moved: only where it was and is is drawn and shown.
    std::vector<Step> moved = steps;
    // The 9 x 7 sprite covered columns 10..18 and now covers 12..20, so shown rectangles must stay
    // within columns 10..20 and rows 10..16.
    moved[1].x = 12;
    for (const Step& s : moved) Draw(s, 0);
    ASSERT_EQ(display_.Flip(0), QAV_OK);
    for (const platform::video::Rect& r : platform::video::LastShownRects()) {
        EXPECT_GE(r.x, 10);
        EXPECT_LE(r.x + r.width, 12 + 9);
        EXPECT_GE(r.y, 10);
        EXPECT_LE(r.y + r.height, 10 + 7);
    }
    // Without this check an empty list would pass the loop above without testing anything.
    EXPECT_FALSE(platform::video::LastShownRects().empty());
}

// Drawing that never reaches a flip (a tool or a test that only draws) holds no more than a frame's worth of
// operations, and what it drew is right and shown whole at the next flip.
TEST_F(QavFrameRecordTest, AFrameThatNeverEndsHoldsABoundedRecord) {
    const size_t limit = QavFrameRecord::kMaxFrameOperations;
    // Three times the limit without a flip, so the record must let go of operations along the way.
    // The check after each step catches even a brief excess.
    for (size_t i = 0; i < limit * 3; ++i) {
        const Step step{i % 2 ? Step::Sprite : Step::Fill, int32_t(i % 50), int32_t(i % 40), int32_t(i % 65536)};
        Draw(step, 0);
        Draw(step, 1);
        ASSERT_LT(recorded_->Record()->HeldOperations(), limit);
    }
    ASSERT_EQ(display_.Flip(0), QAV_OK);
    EXPECT_EQ(Pixels(*recorded_), Pixels(*plain_));
    const std::vector<uint16_t>& shown = platform::video::LastFrame();
    EXPECT_EQ(std::vector<uint32_t>(shown.begin(), shown.end()), Pixels(*plain_));
}

}  // namespace
