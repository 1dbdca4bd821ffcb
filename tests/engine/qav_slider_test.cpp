/*
 * Checks how QAV_SLIDER turns values into knob positions and pointer drags into values. SetValue
 * goes from value to whole percent to pixel, and Drag from pointer to whole percent to value, so
 * both lose fractions. A slider needs Init before the rest, and SetTrack puts the knob at the
 * start of its track. The sliders share one piece of state, the press taken by a drag, which shuts
 * other sliders out until the button is seen up. The drawing tests read pixels back from a target
 * image.
 */
#include <gtest/gtest.h>

#include "engine/QavSlider.h"
#include "support/QavDisplayFixture.h"
#include "support/QavPictureText.h"
#include "support/QavTestImages.h"

namespace {

// A knob 10 pixels wide and 8 high, all white.
class QavSliderTest : public QavDisplayTest {
protected:
    void SetUp() override {
        QavDisplayTest::SetUp();
        ASSERT_EQ(QavMakeImage(display_, knob_, 10, 8, std::vector<uint32_t>(80, 0xFFFF)), QAV_OK);
    }
    void TearDown() override {
        // The knob's image goes before the base class takes down the display it was made on.
        knob_.Release();
        QavDisplayTest::TearDown();
    }
    // Both button images are null, which Init accepts. An ASSERT in a helper leaves just the
    // helper, so after a failed Init the calling test would still go on.
    void Make(QAV_SLIDER& slider, int32_t min, int32_t max, int32_t xMin, int32_t xMax) {
        ASSERT_TRUE(slider.Init(&display_, nullptr, nullptr, &knob_));
        slider.SetRange(min, max);
        slider.SetScale(1);
        slider.SetTrack(xMin, xMax, kY);
    }

    static constexpr int32_t kY = 300;
    cQavImage knob_;
};

}  // namespace

TEST_F(QavSliderTest, SetValuePlacesTheKnobInWholePercentSteps) {
    // Knob x is xMin plus a whole percent of the track: 999 of 0..1000 is 99 percent, and 99
    // percent of 160 is 158.4, cut to 158. SetValue does not clamp, so -13 in -10..10 is -15
    // percent and lands at -15, left of the track. The range 5..5 has no width to divide by and
    // counts as 0 percent.
    const struct {
        int32_t min, max, xMin, xMax, value, knobX;
    } cases[] = {
        {0, 16, 100, 260, 8, 180},  {0, 3, 100, 200, 1, 133},  {0, 3, 100, 200, 2, 166},
        {0, 3, 100, 200, 3, 200},   {0, 16, 100, 260, 0, 100}, {-10, 10, 0, 100, -5, 25},
        {-10, 10, 0, 100, -13, -15}, {5, 5, 40, 90, 5, 40},    {0, 1000, 0, 160, 999, 158},
    };
    for (const auto& c : cases) {
        QAV_SLIDER slider;
        Make(slider, c.min, c.max, c.xMin, c.xMax);
        EXPECT_EQ(slider.KnobX(), c.xMin) << "the track puts the knob at its start";
        slider.SetValue(c.value);
        EXPECT_EQ(slider.KnobX(), c.knobX) << c.min << ".." << c.max << " value " << c.value;
        EXPECT_EQ(slider.Value(), c.value);
        EXPECT_EQ(slider.Knob().GetX(), c.knobX);
        EXPECT_EQ(slider.Knob().GetY(), kY);
    }
}

TEST_F(QavSliderTest, DragFollowsThePointerWithinTheKnobsBand) {
    QAV_SLIDER slider;
    Make(slider, 0, 16, 100, 260);
    slider.SetScale(25);
    slider.SetValue(8);
    EXPECT_EQ(slider.ScaledValue(), 200);
    // The rows depend on their order, since a refused drag must leave the knob and value of the
    // row before. The knob takes the pointer's own x, clamped to the track, while the value goes
    // through whole percent: 190 is 90 of 160, 56 percent, and 16 * 56 / 100 = 8.96 gives 8. The
    // band runs from y + 5 to y + 13 and from x 86 to 284, ends included.
    const struct {
        int32_t x, y;
        bool moved;
        int32_t knobX, value;
    } cases[] = {
        {190, kY + 5, true, 190, 8},             // percent 56
        {95, kY + 5, true, 100, 0},              // clamped to x min
        {280, kY + 5, true, 260, 16},            // clamped to x max
        {200, kY + 2, false, 260, 16},           // above the band, which is moved 5 pixels down
        {200, kY + 4, false, 260, 16},           // the band starts at y + 5
        {200, kY + 8 + 4, true, 200, 9},         // inside, near its bottom: percent 62
        {200, kY + 8 + 5, true, 200, 9},         // its bottom edge
        {200, kY + 8 + 6, false, 200, 9},        // below
        {86, kY + 6, true, 100, 0},              // x min - 14
        {85, kY + 6, false, 100, 0},             // one further left
        {284, kY + 6, true, 260, 16},            // x max + knob width + 14
        {285, kY + 6, false, 260, 16},           // one further right
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slider.Drag(c.x, c.y, 1), c.moved) << c.x << "," << c.y;
        EXPECT_EQ(slider.KnobX(), c.knobX) << c.x << "," << c.y;
        EXPECT_EQ(slider.Value(), c.value) << c.x << "," << c.y;
        EXPECT_EQ(slider.ScaledValue(), c.value * 25) << c.x << "," << c.y;
    }
    EXPECT_FALSE(slider.Drag(150, kY + 6, 0)) << "the button is up";
    EXPECT_EQ(slider.KnobX(), 260);
}

TEST_F(QavSliderTest, DraggedValuesTruncateTowardZero) {
    QAV_SLIDER slider;
    Make(slider, -10, 10, 0, 100);
    // The minimum is added before the fraction is cut: x 33 gives 20 * 33 / 100 - 10 = -3.4, so
    // -3. Cutting 6.6 to 6 first would give -4.
    const struct {
        int32_t x, value;
    } cases[] = {{33, -3}, {50, 0}, {67, 3}, {0, -10}, {100, 10}, {99, 9}};
    for (const auto& c : cases) {
        slider.Drag(c.x, kY + 6, 1);
        EXPECT_EQ(slider.Value(), c.value) << c.x;
    }
}

TEST_F(QavSliderTest, SwitchSnapsToTheNearerEnd) {
    QAV_SLIDER slider;
    Make(slider, 0, 1, 100, 140);
    slider.SetSwitchMode(1);
    // On is the left end of the track and off the right.
    slider.SetSwitch(1);
    EXPECT_EQ(slider.KnobX(), 100);
    slider.SetSwitch(0);
    EXPECT_EQ(slider.KnobX(), 140);
    // 120 is the exact middle of 100..140 and still goes to the left end; one pixel further goes
    // right. Read the state from SwitchOn, since Value stays 0 on both sides here.
    ASSERT_TRUE(slider.Drag(120, kY + 6, 1));
    EXPECT_EQ(slider.KnobX(), 100);
    EXPECT_TRUE(slider.SwitchOn());
    ASSERT_TRUE(slider.Drag(121, kY + 6, 1));
    EXPECT_EQ(slider.KnobX(), 140);
    EXPECT_FALSE(slider.SwitchOn());
    EXPECT_EQ(slider.Value(), 0) << "the value is the pointer's, 52 percent of 0..1";
}

TEST_F(QavSliderTest, TrackOfNoLengthGivesTheMinimum) {
    QAV_SLIDER slider;
    Make(slider, 3, 9, 50, 50);
    // The band reaches 50 + 10 + 14 = 74, so a pointer at 70 counts. With equal track ends there
    // is no length to divide by, and the value is the minimum.
    EXPECT_TRUE(slider.Drag(70, kY + 6, 1));
    EXPECT_EQ(slider.KnobX(), 50);
    EXPECT_EQ(slider.Value(), 3);
}

TEST_F(QavSliderTest, InitRangeAndTwoSlidersSharingOneKnob) {
    QAV_SLIDER slider;
    EXPECT_FALSE(slider.Init(nullptr, nullptr, nullptr, &knob_));
    EXPECT_FALSE(slider.Init(&display_, nullptr, nullptr, nullptr));
    EXPECT_FALSE(slider.IsInitialised());
    cQavImage& ends = NewImage();
    ASSERT_EQ(QavMakeImage(display_, ends, 12, 4, {}), QAV_OK);
    // An image that was never made is accepted as a button: Init succeeds and the button is just
    // not ready.
    cQavImage empty;
    ASSERT_TRUE(slider.Init(&display_, &ends, &empty, &knob_));
    EXPECT_TRUE(slider.Button1Ready());
    EXPECT_FALSE(slider.Button2Ready());

    slider.SetRange(0, 10);
    slider.SetScale(7);
    slider.SetTrack(0, 100, 2);
    slider.SetValue(4);
    EXPECT_EQ(slider.ScaledValue(), 28);
    // The old value 4 would fit in 2..8, yet SetRange resets it to the new minimum. A caller must
    // set the value again to bring knob and scaled value into line.
    slider.SetRange(2, 8);
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_EQ(slider.ScaledValue(), 28) << "SetRange leaves the scaled value";
    EXPECT_EQ(slider.KnobX(), 40) << "and the knob";

    QAV_SLIDER other;
    ASSERT_TRUE(other.Init(&display_, nullptr, nullptr, &knob_));
    other.SetTrack(60, 100, 10);
    cQavImage& target = NewImage();
    ASSERT_EQ(QavMakeImage(display_, target, 120, 20, {}), QAV_OK);
    EXPECT_TRUE(slider.Draw(target));
    EXPECT_TRUE(other.Draw(target));
    // The third variable starts at 1 so that its expected 0 has to come from GetPixel. The knobs
    // cover x 40..49, y 2..9 and x 60..69, y 10..17, so (55, 5) lies in neither.
    uint32_t first = 0, second = 0, between = 1;
    target.GetPixel(45, 5, first);
    target.GetPixel(65, 15, second);
    target.GetPixel(55, 5, between);
    EXPECT_EQ(first, 0xFFFFu);
    EXPECT_EQ(second, 0xFFFFu);
    EXPECT_EQ(between, 0u);
    EXPECT_EQ(knob_.GetX(), 0) << "the shared picture keeps its own position";
}

TEST_F(QavSliderTest, TheKnobKeepsItsSurfaceWhenThePictureIsReleased) {
    QAV_SLIDER slider;
    Make(slider, 0, 10, 0, 100);
    // Init gave the slider its own hold on the surface, so drawing no longer needs knob_.
    knob_.Release();
    cQavImage& target = NewImage();
    ASSERT_EQ(QavMakeImage(display_, target, 120, 20, {}), QAV_OK);
    slider.SetTrack(20, 100, 4);
    EXPECT_TRUE(slider.Draw(target));
    uint32_t pixel = 0;
    target.GetPixel(25, 8, pixel);
    EXPECT_EQ(pixel, 0xFFFFu);
    ASSERT_EQ(QavMakeImage(display_, knob_, 10, 8, std::vector<uint32_t>(80, 0x1234)), QAV_OK);
    ASSERT_TRUE(slider.Init(&display_, nullptr, nullptr, &knob_));
    slider.SetTrack(20, 100, 4);
    EXPECT_TRUE(slider.Draw(target));
    target.GetPixel(25, 8, pixel);
    EXPECT_EQ(pixel, 0x1234u) << "a new Init lets the old knob go and copies the new one";
}

TEST_F(QavSliderTest, APressTheKnobFollowedStaysTheSlidersUntilTheButtonIsUp) {
    QAV_SLIDER first, second;
    Make(first, 0, 10, 100, 200);
    Make(second, 0, 10, 100, 200);
    // The first band covers y 305..313 and this one 315..323, so kY + 12 hits just the first and
    // kY + 18 just the second.
    second.SetTrack(100, 200, kY + 10);  // its band just below the first's
    EXPECT_FALSE(QAV_SLIDER::PressTaken(1)) << "no press taken yet";
    ASSERT_TRUE(first.Drag(150, kY + 12, 1));
    EXPECT_TRUE(QAV_SLIDER::PressTaken(1));
    EXPECT_FALSE(second.Drag(160, kY + 18, 1)) << "the press is the first slider's";
    EXPECT_EQ(second.KnobX(), 100);
    EXPECT_FALSE(first.Drag(150, kY + 200, 1)) << "out of its band the knob stays";
    EXPECT_TRUE(QAV_SLIDER::PressTaken(1)) << "and the press still is its";
    EXPECT_TRUE(first.Drag(170, kY + 12, 1));
    EXPECT_EQ(first.KnobX(), 170);

    // PressTaken(0) does more than answer: it clears the hold, which is why asking with 1 on the
    // next line gives false. Without a call that reports the button up, other sliders stay shut
    // out.
    EXPECT_FALSE(QAV_SLIDER::PressTaken(0)) << "the button let go ends the hold";
    EXPECT_FALSE(QAV_SLIDER::PressTaken(1));
    EXPECT_TRUE(second.Drag(160, kY + 18, 1)) << "a new press is anyone's";
    EXPECT_TRUE(QAV_SLIDER::PressTaken(1));
    // The pointer is inside the first slider's band, so the refusal comes from the second's hold
    // alone.
    EXPECT_FALSE(first.Drag(150, kY + 12, 1));
    EXPECT_FALSE(second.Drag(160, kY + 18, 0));
    EXPECT_FALSE(QAV_SLIDER::PressTaken(1));
}
