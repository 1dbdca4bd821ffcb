/*
 * Plays animations against a fake clock and writes down, one character per draw, which cell of the
 * strip was shown. An animation is bound to a strip, given a rate and started, in that order,
 * because binding clears the rate. Each draw shows the current cell first and only then steps on
 * if the frame time has passed, so a step becomes visible one draw later. The expected strings
 * follow from that order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/QavAnim.h"
#include "platform/Clock.h"
#include "support/QavDisplayFixture.h"
#include "support/QavPictureText.h"
#include "support/QavTestImages.h"

namespace {

// Strips of one-pixel cells whose greys read '1', '2', ... and a one-pixel target that shows which cell an
// animation drew ('.' when it drew nothing).
class QavAnimTest : public QavDisplayTest {
protected:
    void SetUp() override {
        // The base fixture comes first because making the target needs its display.
        QavDisplayTest::SetUp();
        platform::clock::UseFake(0);
        ASSERT_EQ(QavMakeImage(display_, target_, 1, 1, {0}), QAV_OK);
    }
    void TearDown() override {
        // Released before the base fixture is torn down, while the display the image was made with
        // is still there.
        target_.Release();
        platform::clock::UseReal();
        QavDisplayTest::TearDown();
    }
    // One character makes one pixel, and a frame width of 1 makes each pixel a cell, so "345" is a
    // strip of three cells.
    cQavImage& Strip(const std::string& cells) {
        cQavImage& strip = NewImage();
        EXPECT_EQ(QavMakeImage(display_, strip, int32_t(cells.size()), 1, PicturePixels({cells})), QAV_OK);
        strip.SetFrameWidth(1);
        return strip;
    }
    char Shown(QAV_ANIM& anim) {
        // Wipes what the last draw left. Without this, a draw that does nothing would appear to
        // repeat the previous cell.
        target_.PutPixel(0, 0, 0);
        anim.UpdateAndDraw(target_);
        uint32_t pixel = 0;
        target_.GetPixel(0, 0, pixel);
        return PictureChar(pixel);
    }
    // Draws at 0, step, 2 x step, ... and returns what each draw showed.
    std::string Run(QAV_ANIM& anim, int draws, uint32_t step = 50) {
        std::string shown;
        for (int i = 0; i < draws; ++i) {
            // Sets an absolute time rather than moving on from the present one, so a test that
            // continues an animation must set start_ itself.
            platform::clock::UseFake(start_ + uint32_t(i) * step);
            shown += Shown(anim);
        }
        return shown;
    }

    cQavImage target_;
    // Clock time in milliseconds of the first draw made by Run.
    uint32_t start_ = 0;
};

}  // namespace

TEST_F(QavAnimTest, EightCellsAtTwentyFramesASecond) {
    // In the endless row the draw at 0 ms shows cell 1 and is not due; the one at 50 ms shows it
    // again and steps on, hence "11". Played once, the animation reaches its last cell in the draw
    // at 350 ms, which ends the loop: without stopOnLast it returns to frame 0 and stops, so 8 is
    // never seen. Backwards, the first step wraps from cell 1 to cell 8.
    const struct {
        const char* what;
        int32_t loops;
        uint8_t stopOnLast;
        bool reverse;
        const char* shown;  // a draw every 50 ms from the start; each draw shows, then advances when due
    } cases[] = {
        {"endless", 0, 0, false, "112345678123"},
        {"once, then gone at frame 0", 1, 0, false, "11234567...."},
        {"once, holding the last frame", 1, 1, false, "112345678888"},
        {"twice: the last cell shows in the first loop only", 2, 0, false, "1123456781234567....."},
        {"backwards", 0, 0, true, "118765432187"},
    };
    for (const auto& c : cases) {
        platform::clock::UseFake(0);
        QAV_ANIM anim;
        ASSERT_TRUE(anim.SetImage(&Strip("12345678")));
        EXPECT_EQ(anim.LastFrame(), 7);
        anim.SetFps(20);
        EXPECT_EQ(anim.MsPerFrame(), 50u);
        if (c.reverse) anim.ToggleReverse();
        anim.Play(c.loops, c.stopOnLast);
        const std::string expected = c.shown;
        EXPECT_EQ(Run(anim, int(expected.size())), expected) << c.what;
        // Only limited rows end by themselves; the frame they rest on depends on stopOnLast.
        if (c.loops > 0) {
            EXPECT_FALSE(anim.IsPlaying()) << c.what;
            EXPECT_EQ(anim.GetFrame(), c.stopOnLast ? 7 : 0) << c.what;
            EXPECT_EQ(anim.LoopCount(), c.loops) << c.what;
        }
    }
}

TEST_F(QavAnimTest, ALateDrawAdvancesOneCellAndRestartsTheTiming) {
    QAV_ANIM anim;
    ASSERT_TRUE(anim.SetImage(&Strip("12345678")));
    anim.SetFps(20);
    anim.Play(0, 0);
    EXPECT_EQ(Shown(anim), '1');
    platform::clock::UseFake(150);  // 100 ms late
    EXPECT_EQ(Shown(anim), '1');
    EXPECT_EQ(anim.GetFrame(), 1);
    // Only 40 ms have passed since the step at 150, so the cell is drawn but not advanced. At 200
    // the full 50 ms are over.
    platform::clock::UseFake(190);
    EXPECT_EQ(Shown(anim), '2');
    EXPECT_EQ(anim.GetFrame(), 1) << "timing counts from 150 now";
    platform::clock::UseFake(200);
    Shown(anim);
    EXPECT_EQ(anim.GetFrame(), 2);
}

TEST_F(QavAnimTest, UntimedOrSingleCellAnimationsNeverEnd) {
    QAV_ANIM untimed;
    ASSERT_TRUE(untimed.SetImage(&Strip("12345678")));
    untimed.SetFps(20);
    ASSERT_TRUE(untimed.SetImage(&Strip("345")));  // rebinding clears the timing
    EXPECT_FALSE(untimed.IsTimed());
    // One loop is asked for, but without a rate no step is taken, so the loop never completes.
    untimed.Play(1, 0);
    EXPECT_EQ(Run(untimed, 6), "333333");

    QAV_ANIM single;
    ASSERT_TRUE(single.SetImage(&Strip("9")));
    EXPECT_EQ(single.LastFrame(), 0);
    single.SetFps(20);
    single.Play(1, 0);
    EXPECT_EQ(Run(single, 6), "999999");
    EXPECT_TRUE(single.IsPlaying()) << "a single cell never counts a loop";
    EXPECT_EQ(single.LoopCount(), 0);
    single.Stop();
    EXPECT_EQ(Shown(single), '.');

    // A frame wider than the picture counts as one cell and never divides by zero.
    cQavImage& odd = Strip("12");
    // A width of 5 goes into 2 pixels zero times, the case in which the cell count would be 0.
    odd.SetFrameWidth(5);
    QAV_ANIM wide;
    ASSERT_TRUE(wide.SetImage(&odd));
    EXPECT_EQ(wide.LastFrame(), 0);
    wide.SetFps(20);
    wide.Play(0, 0);
    Run(wide, 3);
    EXPECT_EQ(wide.GetFrame(), 0);
}

TEST_F(QavAnimTest, BindingPausingAndStopping) {
    QAV_ANIM anim;
    cQavImage empty;
    EXPECT_FALSE(anim.SetImage(&empty));
    EXPECT_FALSE(anim.SetImage(nullptr));
    EXPECT_EQ(Shown(anim), '.') << "unbound";
    anim.Play(0, 0);
    EXPECT_EQ(Shown(anim), '.') << "unbound and playing draws nothing";

    ASSERT_TRUE(anim.SetImage(&Strip("1234")));
    anim.SetFps(20);
    anim.Play(0, 0);
    // The draw at 100 ms shows 2 and steps on, which is why the paused animation rests on 3.
    EXPECT_EQ(Run(anim, 3), "112");
    anim.Pause();
    start_ = 500;
    EXPECT_EQ(Run(anim, 3), "333") << "paused: drawn, not advanced";
    anim.Resume();
    // start_ is still 500. The first draw shows 3 and is already due, so the one 60 ms later shows
    // 4.
    EXPECT_EQ(Run(anim, 2, 60), "34");
    anim.Stop();
    EXPECT_EQ(anim.GetFrame(), 0);
    EXPECT_EQ(Shown(anim), '.');
    anim.Play(0, 0);
    // Clear ends both play and timing; after Reset there is no bound image and no cell range
    // either.
    anim.Clear();
    EXPECT_FALSE(anim.IsTimed());
    EXPECT_EQ(Shown(anim), '.');
    anim.Reset();
    EXPECT_EQ(anim.Image(), nullptr);
    EXPECT_EQ(anim.LastFrame(), 0);
}

TEST_F(QavAnimTest, CrossSwitchPlaysAnotherStripThenReturns) {
    QAV_ANIM anim;
    cQavImage& home = Strip("1234");
    ASSERT_TRUE(anim.SetImage(&home));
    anim.SetFps(20);
    anim.Play(0, 0);
    EXPECT_EQ(Run(anim, 2), "11");
    EXPECT_FALSE(anim.CrossSwitch(nullptr, 10, QAV_ANIM::kRestartFrame | QAV_ANIM::kBackRestart, 0));
    // The clock stands at 50 ms here, and the 250 ms count from that moment.
    ASSERT_TRUE(anim.CrossSwitch(&Strip("789"), 10, QAV_ANIM::kRestartFrame | QAV_ANIM::kBackRestart, 250));
    EXPECT_EQ(anim.GetFrame(), 0);
    EXPECT_EQ(anim.Fps(), 10u);
    // From 50 ms on, every 100 ms: the new strip to its last cell, a wait there until 250 ms have passed
    // since the switch, then the home strip at its own rate, restarted at its first cell and stepped on in
    // the same draw.
    start_ = 100;
    // Draws fall at 100, 200 and so on to 600 ms. At 100 the 7 is not yet due; at 200 and 300 the
    // strip steps to 8 and then 9. At 400 the 9 is shown, the 250 ms are over, and the home strip
    // takes over, already on its second cell. Its 1 is therefore never seen, and 2 and 3 follow.
    EXPECT_EQ(Run(anim, 6, 100), "778923");
    EXPECT_EQ(anim.Image(), &home);
    EXPECT_EQ(anim.Fps(), 20u);
}
