// The back buffer's frame record: frames that mostly repeat the one before, drawn into the back buffer and,
// beside it, into a plain surface that draws everything as it comes, must give the same pixels at every
// read, in every shown frame; and a repeated frame draws nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Qav2D.h"
#include "engine/QavBlit.h"
#include "engine/QavFrameRecord.h"
#include "platform/MessageBox.h"
#include "platform/Video.h"

namespace {

constexpr int W = 120, H = 80;
constexpr uint32_t kKey = 0xF81F;

// The fixed seed makes each run draw the same numbers, so a frame named in a failure can be
// reached again. The state wraps at 32 bits, and the low 8 bits are dropped because they repeat
// after short periods. Results run from 0 to below - 1; below must be positive, as zero would
// divide by zero.
struct Lcg {
    uint32_t state = 777;
    int32_t Next(int32_t below) {
        state = state * 1103515245u + 12345u;
        return int32_t((state >> 8) % uint32_t(below));
    }
};

// One step of a frame, drawn the same way into either target.
struct Step {
    enum Kind { Background, Sprite, Stretch, Fill, KeyedFill, Pixel, SaveUnder, PutBack, SelfCopy };
    Kind kind;
    // The use of value depends on the kind: the parity picks a background, fills and pixels take
    // it as colour, and the other kinds ignore it.
    int32_t x, y, value;
    // Compares all fields, which lets the test find repeated frames by comparing whole step lists.
    bool operator==(const Step&) const = default;
};

class QavFrameRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageBoxesHeadless(true);
        ASSERT_TRUE(platform::video::Open(platform::video::Backend::Headless, "test", W, H));
        ASSERT_EQ(display_.Open(0), QAV_OK);
        ASSERT_EQ(display_.SetMode(W, H, 16, 0, QAV_IMG_FLIP), QAV_OK);
        // Can be fetched only now, after the mode has been set with a flip chain.
        back_ = display_.BackBufferImage().surface;
        plain_ = QavSurface::Create(W, H, kQavFormat565, false);
        // Both targets need the same destination key, or keyed fills would differ between them for
        // a reason unrelated to the record.
        for (QavSurface* target : {back_, plain_}) target->SetDestKey(0);
        // The two pictures differ by 5 at every pixel, so drawing the wrong one cannot go
        // unnoticed.
        for (int i = 0; i < 2; ++i) {
            backgrounds_[i] = QavSurface::Create(W, H, kQavFormat565, false);
            for (int32_t y = 0; y < H; ++y)
                for (int32_t x = 0; x < W; ++x) backgrounds_[i]->SetPixelAt(x, y, uint32_t(x * 7 + y * 13 + i * 5));
        }
        // Every third diagonal is key colour. The other pixels lie between 400 and 448 and so
        // cannot equal the key by chance.
        sprite_ = QavSurface::Create(9, 7, kQavFormat565, false);
        for (int32_t y = 0; y < 7; ++y)
            for (int32_t x = 0; x < 9; ++x) sprite_->SetPixelAt(x, y, (x + y) % 3 == 0 ? kKey : uint32_t(400 + x * y));
        sprite_->SetSourceKey(kKey);
        // One save surface for each target, so that what was read from the back buffer can be
        // compared with what was read from the plain surface.
        for (QavSurface*& save : saves_) save = QavSurface::Create(12, 12, kQavFormat565, false);
    }
    void TearDown() override {
        // back_ is missing from this list because it was taken from the display, not created here.
        for (QavSurface* s : {plain_, backgrounds_[0], backgrounds_[1], sprite_, saves_[0], saves_[1]}) s->Release();
        display_.Close();
        platform::video::Close();
    }

    // Draws the step into target `t` (0: the back buffer, 1: the plain surface).
    void Draw(const Step& s, int t) {
        QavSurface& target = t == 0 ? *back_ : *plain_;
        const QavRect at{s.x, s.y, s.x + 9, s.y + 7};
        switch (s.kind) {
            case Step::Background:
                QavBlitSurface(*backgrounds_[s.value % 2], QavRect{0, 0, W, H}, target, QavRect{0, 0, W, H}, 0);
                break;
            case Step::Sprite: QavBlitSurface(*sprite_, QavRect{0, 0, 9, 7}, target, at, QAV_BLT_KEYSRC); break;
            case Step::Stretch:
                // No key flag is given, so the key pixels inside the 7 x 5 source area are
                // stretched onto the target like other colours.
                QavBlitSurface(*sprite_, QavRect{1, 1, 8, 6}, target, QavRect{s.x, s.y, s.x + 20, s.y + 11}, 0);
                break;
            case Step::Fill: QavFillSurface(target, QavRect{s.x, s.y, s.x + 15, s.y + 6}, uint32_t(s.value), 0); break;
            case Step::KeyedFill:
                QavFillSurface(target, QavRect{s.x, s.y, s.x + 30, s.y + 20}, uint32_t(s.value), QAV_BLT_KEYDEST);
                break;
            case Step::Pixel: target.SetPixelAt(s.x, s.y, uint32_t(s.value)); break;
            case Step::SaveUnder:
                QavBlitSurface(target, QavRect{s.x, s.y, s.x + 12, s.y + 12}, *saves_[t], QavRect{0, 0, 12, 12}, 0);
                break;
            case Step::PutBack:
                QavBlitSurface(*saves_[t], QavRect{0, 0, 12, 12}, target, QavRect{s.x, s.y, s.x + 12, s.y + 12}, 0);
                break;
            case Step::SelfCopy:
                // Source and destination overlap, shifted by (3, 2), so the result depends on the
                // copy reading its source before overwriting it.
                QavBlitSurface(target, QavRect{s.x, s.y, s.x + 20, s.y + 10}, target,
                               QavRect{s.x + 3, s.y + 2, s.x + 23, s.y + 12}, 0);
                break;
        }
    }

    Step RandomStep() {
        const int roll = random_.Next(100);
        // x stays below 108 and y below 68, so the 12 x 12 save areas lie inside the target. Wider
        // steps can pass the edge: a keyed fill at x 107 would end at 137 and has to be clipped.
        const int32_t x = random_.Next(W - 12), y = random_.Next(H - 12);
        // The thresholds are running totals, so each kind's share is the difference to the one
        // before: a roll of 57 is a Stretch, which has 8 in 100.
        const auto kind = roll < 40   ? Step::Sprite
                          : roll < 50 ? Step::Fill
                          : roll < 58 ? Step::Stretch
                          : roll < 66 ? Step::SaveUnder
                          : roll < 74 ? Step::PutBack
                          : roll < 82 ? Step::Pixel
                          : roll < 87 ? Step::KeyedFill
                          : roll < 91 ? Step::SelfCopy
                                      : Step::Background;
        // Colour 0 comes up in about a third of the steps on purpose of the keyed fills, which
        // write only where the target holds its destination key 0.
        return Step{kind, x, y, random_.Next(3) == 0 ? 0 : random_.Next(65536)};
    }

    // The next frame's steps: mostly the last frame's, sometimes with one step changed, added or removed (the
    // background too: then what earlier frames left shows through).
    void Vary(std::vector<Step>& steps) {
        const int roll = random_.Next(10);
        // Half of the rolls leave the frame as it was. The empty check protects the next line,
        // since Next(0) would divide by zero; a list that has run empty stays empty.
        if (roll < 5 || steps.empty()) return;
        const size_t at = size_t(random_.Next(int32_t(steps.size())));
        if (roll < 7)
            steps[at] = RandomStep();
        else if (roll < 8)
            steps.insert(steps.begin() + long(at), RandomStep());
        else if (roll < 9)
            steps.erase(steps.begin() + long(at));
        else
            steps[at].x = std::min(steps[at].x + 1, W - 12);
    }

    static std::vector<uint32_t> Pixels(const QavSurface& s) {
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < s.Height(); ++y)
            for (int32_t x = 0; x < s.Width(); ++x) pixels.push_back(s.PixelAt(x, y));
        return pixels;
    }

    QAV_2D display_;
    QavSurface* back_ = nullptr;
    QavSurface* plain_ = nullptr;
    QavSurface* backgrounds_[2] = {};
    QavSurface* sprite_ = nullptr;
    QavSurface* saves_[2] = {};
    Lcg random_;
};

TEST_F(QavFrameRecordTest, FramesThatMostlyRepeatDrawWhatDrawingEverythingDraws) {
    std::vector<Step> steps{{Step::Background, 0, 0, 0}};
    for (int i = 0; i < 12; ++i) steps.push_back(RandomStep());
    int repeatedFrames = 0;
    std::vector<Step> before;
    for (int frame = 0; frame < 1500; ++frame) {
        SCOPED_TRACE(frame);
        Vary(steps);
        // In about three of four frames the inner loop only draws. In the others, each step may be
        // followed by a change to the sprite or by a read.
        const bool repeated = random_.Next(4) != 0;  // nothing but the drawing itself
        if (steps == before) ++repeatedFrames;
        before = steps;
        for (size_t i = 0; i < steps.size(); ++i) {
            Draw(steps[i], 0);
            Draw(steps[i], 1);
            if (repeated) continue;
            const int roll = random_.Next(40);
            if (roll == 0) {
                // A source changes after the frame drew from it.
                const uint32_t value = uint32_t(random_.Next(65536));
                // A random value equal to the key is replaced by 1, so these writes add no
                // transparent pixels. The change comes after both targets have drawn the step, so
                // both go on with the same sprite.
                sprite_->SetPixelAt(random_.Next(9), random_.Next(7), value == kKey ? 1 : value);
            } else if (roll == 1) {
                const int32_t x = random_.Next(W), y = random_.Next(H);
                ASSERT_EQ(back_->PixelAt(x, y), plain_->PixelAt(x, y)) << "a read in the middle of the frame";
            }
        }
        ASSERT_EQ(display_.Flip(0), QAV_OK);
        // Compared after the flip, so the back buffer must still hold the full picture for a next
        // frame that may lack a background.
        ASSERT_EQ(Pixels(*back_), Pixels(*plain_));
        const std::vector<uint16_t>& shown = platform::video::LastFrame();
        // The shown frame holds 16-bit values and is widened to match what Pixels returns.
        ASSERT_EQ(std::vector<uint32_t>(shown.begin(), shown.end()), Pixels(*plain_));
        ASSERT_EQ(Pixels(*saves_[0]), Pixels(*saves_[1])) << "what was copied out";
    }
    // Vary leaves about 750 of the 1500 frames unchanged. The bound makes sure the comparisons
    // above really covered repeated frames.
    EXPECT_GT(repeatedFrames, 500);
}

TEST_F(QavFrameRecordTest, ARepeatedFrameDrawsAndShowsNothing) {
    // The save reads the back buffer in mid-frame, and the sprite after it covers the saved area,
    // so the frame must count as a repeat in spite of the read.
    const std::vector<Step> steps{{Step::Background, 0, 0, 1}, {Step::Sprite, 10, 10, 0},
                                  {Step::Fill, 40, 30, 99},    {Step::SaveUnder, 60, 20, 0},
                                  {Step::Sprite, 60, 20, 0},   {Step::Pixel, 5, 5, 7}};
    for (int frame = 0; frame < 4; ++frame) {
        for (const Step& s : steps) Draw(s, 0);
        ASSERT_EQ(display_.Flip(0), QAV_OK);
    }
    EXPECT_EQ(back_->Record()->DrawnLastFrame(), 0);
    EXPECT_TRUE(platform::video::LastShownRects().empty());

    // One sprite moved: only where it was and is is drawn and shown.
    std::vector<Step> moved = steps;
    // The sprite covered x 10 to 18 and now covers 12 to 20, on rows 10 to 16, which gives the
    // bounds checked below. The other steps are unchanged.
    moved[1].x = 12;
    for (const Step& s : moved) Draw(s, 0);
    ASSERT_EQ(display_.Flip(0), QAV_OK);
    for (const platform::video::Rect& r : platform::video::LastShownRects()) {
        EXPECT_GE(r.x, 10);
        EXPECT_LE(r.x + r.width, 12 + 9);
        EXPECT_GE(r.y, 10);
        EXPECT_LE(r.y + r.height, 10 + 7);
    }
    // Needed because the loop above would also pass with no rectangles at all.
    EXPECT_FALSE(platform::video::LastShownRects().empty());
}

}  // namespace
