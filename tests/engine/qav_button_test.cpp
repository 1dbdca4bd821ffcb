/*
 * Binds buttons to image strips and checks which cell is drawn in a given state, which points
 * count as hits, and how disabling and a timer change the state. The fixture paints the cells in
 * different greys, so a drawn button can be read back from target_ as a short string of digits.
 * Most tests go through Place, which binds, positions and resets a button; the binding test calls
 * Init itself to see what an unbound or already bound button does. Timers and the fake clock are
 * global, so they have to be put back after use.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/QavButton.h"
#include "platform/Clock.h"
#include "platform/Timers.h"
#include "support/QavDisplayFixture.h"
#include "support/QavPictureText.h"
#include "support/QavTestImages.h"

namespace {

// Buttons over strips of 40 x 20 cells whose greys read '1' (normal), '2' (pressed), '3' (hover) and '4'
// (disabled), placed at (100, 200) as the screens place them.
class QavButtonTest : public QavDisplayTest {
protected:
    // The base class sets up display_, which QavMakeImage needs. A target of 160 x 240 holds the
    // whole button, 100..139 by 200..219, and leaves a margin to catch pixels drawn outside it.
    void SetUp() override {
        QavDisplayTest::SetUp();
        ASSERT_EQ(QavMakeImage(display_, target_, 160, 240, {}), QAV_OK);
    }
    // Pending timers are killed first so that none can fire in a later test, and the target goes
    // before the base class takes down what it was made on.
    void TearDown() override {
        platform::timers::KillAll();
        target_.Release();
        QavDisplayTest::TearDown();
    }
    // Column x belongs to cell x / 40, so x = 85 falls in cell 2 and is painted '3'. SetFrameWidth
    // then tells the strip where its cells end; without it the 160 pixels of four cells would not
    // be split.
    cQavImage& Strip(int cells) {
        cQavImage& strip = NewImage();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40 * cells; ++x) pixels.push_back(PicturePixel(char('1' + x / 40)));
        EXPECT_EQ(QavMakeImage(display_, strip, 40 * cells, 20, pixels), QAV_OK);
        strip.SetFrameWidth(40);
        return strip;
    }
    // Release comes first because Init on a bound button keeps the old strip. A failed ASSERT here
    // leaves only this helper, and the calling test runs on.
    void Place(QAV_BUTTON& button, cQavImage& strip) {
        button.Release();
        ASSERT_TRUE(button.Init(&strip));
        ASSERT_TRUE(button.SetPos(100, 200));
        ASSERT_TRUE(button.SetState(QAV_BUTTON::kNormal));
    }
    // The cell the button draws, read at its centre and its corners ('.' nothing drawn).
    std::string Drawn(QAV_BUTTON& button) {
        // Wipes the button's area and a margin around it, since an earlier drawing would otherwise
        // be read as this one.
        for (int y = 190; y < 240; ++y)
            for (int x = 90; x < 160; ++x) target_.PutPixel(x, y, 0);
        EXPECT_TRUE(button.Draw(target_, -1, -1));
        std::string seen;
        // Centre, first pixel, last pixel, then one pixel beyond the lower right and upper left
        // corners. "111.." therefore means a full cell with nothing outside it.
        for (auto [x, y] : {std::pair{120, 210}, {100, 200}, {139, 219}, {140, 220}, {99, 199}}) {
            uint32_t pixel = 0;
            target_.GetPixel(x, y, pixel);
            seen += PictureChar(pixel);
        }
        return seen;
    }

    cQavImage target_;
};

}  // namespace

TEST_F(QavButtonTest, HitAreaIncludesAllFourBoundsAndAMissResetsTheState) {
    QAV_BUTTON button;
    Place(button, Strip(4));
    // The bounds are 100 + 40 = 140 and 200 + 20 = 220, both inclusive, so the hit area reaches
    // one pixel further than the drawn cell, whose last pixel is (139, 219).
    const struct {
        int32_t x, y;
        bool hit;
    } cases[] = {{140, 220, true}, {141, 220, false}, {140, 221, false}, {100, 200, true},
                 {99, 200, false}, {100, 199, false}, {120, 210, true}};
    for (const auto& c : cases) {
        // Starts from hover every time; after a miss the state would already be normal and the
        // next reset could not be seen.
        button.SetState(QAV_BUTTON::kHover);
        EXPECT_EQ(button.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(button.State(), c.hit ? QAV_BUTTON::kHover : QAV_BUTTON::kNormal) << c.x << "," << c.y;
    }
}

TEST_F(QavButtonTest, EachStateDrawsItsCell) {
    QAV_BUTTON four, three;
    Place(four, Strip(4));
    Place(three, Strip(3));
    EXPECT_TRUE(four.HasFourCells());
    EXPECT_FALSE(three.HasFourCells());
    const struct {
        uint32_t state;
        const char* four;
        const char* three;
    } cases[] = {{QAV_BUTTON::kNormal, "111..", "111.."},
                 {QAV_BUTTON::kPressed, "222..", "222.."},
                 {QAV_BUTTON::kHover, "333..", "333.."}};
    for (const auto& c : cases) {
        four.SetState(c.state);
        three.SetState(c.state);
        EXPECT_EQ(Drawn(four), c.four) << c.state;
        EXPECT_EQ(Drawn(three), c.three) << c.state;
    }
    four.Disable();
    three.Disable();
    // The fourth cell serves the disabled state, so a strip of three has nothing to show for it.
    EXPECT_EQ(Drawn(four), "444..");
    EXPECT_EQ(Drawn(three), ".....") << "three cells: invisible while disabled";
}

TEST_F(QavButtonTest, DisableEnableAndSetState) {
    cQavImage& strip = Strip(4);
    QAV_BUTTON once;
    Place(once, strip);
    // Hover is set so that the checks below can tell that enabling does not bring the earlier
    // state back.
    once.SetState(QAV_BUTTON::kHover);
    once.Disable();
    EXPECT_FALSE(once.HitTest(120, 210)) << "disabled: never hit";
    EXPECT_EQ(once.State(), QAV_BUTTON::kDisabled);
    EXPECT_FALSE(once.SetState(QAV_BUTTON::kNormal));
    once.Enable();
    EXPECT_EQ(once.State(), QAV_BUTTON::kDisabled) << "disabled once: state 3 until the next hit test";
    EXPECT_TRUE(once.HitTest(120, 210));
    EXPECT_EQ(once.State(), QAV_BUTTON::kDisabled) << "a hit leaves the state to the screen";
    // A miss is what finally turns the leftover disabled state into normal.
    EXPECT_FALSE(once.HitTest(0, 0));
    EXPECT_EQ(once.State(), QAV_BUTTON::kNormal);

    QAV_BUTTON twice;
    Place(twice, strip);
    twice.Disable();
    // The second Disable changes what Enable leaves behind: normal at once, with no hit test
    // needed.
    twice.Disable();
    twice.Enable();
    EXPECT_EQ(twice.State(), QAV_BUTTON::kNormal);
    EXPECT_TRUE(twice.IsEnabled());

    QAV_BUTTON bySetState;
    Place(bySetState, strip);
    // Setting the disabled state works like Disable: further states are refused until Enable is
    // called.
    EXPECT_TRUE(bySetState.SetState(QAV_BUTTON::kDisabled));
    EXPECT_FALSE(bySetState.IsEnabled());
    EXPECT_FALSE(bySetState.SetState(QAV_BUTTON::kHover));
    bySetState.Enable();
    EXPECT_TRUE(bySetState.SetState(QAV_BUTTON::kHover));
    EXPECT_EQ(bySetState.PreviousState(), QAV_BUTTON::kDisabled);
}

TEST_F(QavButtonTest, BindingRules) {
    QAV_BUTTON button;
    EXPECT_FALSE(button.SetPos(1, 1));
    EXPECT_FALSE(button.SetState(QAV_BUTTON::kHover));
    EXPECT_FALSE(button.HitTest(0, 0));
    EXPECT_EQ(Drawn(button), ".....") << "unbound: draws nothing, true";
    cQavImage empty;
    EXPECT_FALSE(button.Init(&empty));
    EXPECT_FALSE(button.Init(nullptr));

    cQavImage& first = Strip(4);
    // Init copies this position into the button, so it has to be set before the call.
    first.SetPosition(30, 40);
    ASSERT_TRUE(button.Init(&first));
    EXPECT_EQ(button.X(), 30) << "the strip's position";
    EXPECT_EQ(button.Y(), 40);
    cQavImage& second = Strip(3);
    // Init reports success here although it binds nothing new; the count of four cells proves that
    // the first strip is still in use. Only Release makes room for another.
    EXPECT_TRUE(button.Init(&second));
    EXPECT_TRUE(button.HasFourCells()) << "already bound: the old strip stays";
    button.Release();
    EXPECT_FALSE(button.IsInitialised());
    ASSERT_TRUE(button.Init(&second));
    EXPECT_FALSE(button.HasFourCells());
}

TEST_F(QavButtonTest, CircleModeTestsTheTruncatedDistance) {
    QAV_BUTTON button;
    Place(button, Strip(3));
    // The circle replaces the rectangle, so (120, 210), the centre of the cell, now misses. For
    // (58, 57) the distance is the root of 64 + 49 = 113, about 10.6, cut to 10 and still a hit;
    // (58, 58) gives the root of 128, about 11.3, cut to 11 and a miss.
    button.SetCircle(50, 50, 10);
    const struct {
        int32_t x, y;
        bool hit;
    } cases[] = {{60, 50, true}, {57, 57, true}, {58, 57, true}, {58, 58, false}, {50, 61, false}, {120, 210, false}};
    for (const auto& c : cases) EXPECT_EQ(button.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(QavButtonTest, ResetTimerSetsNormalOnTheMainThreadTimers) {
    platform::clock::UseFake(0);
    QAV_BUTTON button;
    Place(button, Strip(4));
    button.SetState(QAV_BUTTON::kPressed);
    EXPECT_TRUE(button.StartResetTimer());
    // The timer was started at 0 and falls due at 1200, so one millisecond earlier RunDue must
    // leave the button pressed.
    platform::clock::UseFake(1199);
    platform::timers::RunDue();
    EXPECT_EQ(button.State(), QAV_BUTTON::kPressed);
    platform::clock::UseFake(1200);
    platform::timers::RunDue();
    EXPECT_EQ(button.State(), QAV_BUTTON::kNormal);

    {
        // Started at 1200, this timer would be due at 2400, well before the 5000 set after the
        // button has gone out of scope.
        QAV_BUTTON gone;
        Place(gone, Strip(4));
        gone.StartResetTimer();
    }
    platform::clock::UseFake(5000);
    platform::timers::RunDue();  // the destroyed button's timer was killed with it
    // UINT32_MAX means that no timer is waiting at all.
    EXPECT_EQ(platform::timers::MsUntilNextDue(), UINT32_MAX);
    platform::clock::UseReal();
}
