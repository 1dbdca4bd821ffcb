#include <gtest/gtest.h>

#include <vector>

#include "TownFixture.h"
#include "screens/town/PanelSlideInScreen.h"
#include "shell/QuitDialog.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"

namespace {

// Stands in the slide-in's slot: notes, before each of its steps, what its last drawn frame left.
struct SlideProbe {
    static inline std::vector<int32_t> positions;  // the slide's position at each drawn frame
    static inline QavRect lastSource, lastDest;    // the panel picture's rectangles at the last one

    static uint32_t Run() {
        if (PanelSlide.frames > positions.size()) {
            positions.push_back(PanelSlide.position);
            lastSource = ImageTable[PANEL_PICTURE].sourceRect;
            lastDest = ImageTable[PANEL_PICTURE].destRect;
        }
        return PanelSlideInScreen_Run();
    }
};

// The pixels of two pictures differ somewhere in the rectangle.
bool Differ(const cQavImage& a, const cQavImage& b, int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t j = y; j < y + h; ++j)
        for (int32_t i = x; i < x + w; ++i) {
            uint32_t pa = 0, pb = 0;
            a.GetPixel(i, j, pa);
            b.GetPixel(i, j, pb);
            if (pa != pb) return true;
        }
    return false;
}

// Every pixel of the digit's cell of the panel digits that is not transparent stands at (x, y) of the panel.
bool DigitAt(const cQavImage& panel, int digit, int32_t x, int32_t y) {
    const cQavImage& digits = ImageTable[70];
    for (int32_t j = 0; j < digits.frameHeight; ++j)
        for (int32_t i = 0; i < digits.frameWidth; ++i) {
            uint32_t cell = 0, drawn = 0;
            digits.GetPixel(digit * digits.frameWidth + i, j, cell);
            if (cell == digits.sourceKey) continue;
            panel.GetPixel(x + i, y + j, drawn);
            if (drawn != cell) return false;
        }
    return true;
}

}  // namespace

class SlideInTest : public TownGameTest {
protected:
    void SetUp() override {
        TownGameTest::SetUp();
        StateTable[STATE_PANEL_SLIDE_IN] = SlideProbe::Run;
        ASSERT_EQ(ResourceArchive.LoadImage(Display, archived_, int32_t(PANEL_PICTURE)), QAV_OK);
    }
    void TearDown() override {
        archived_.Release();
        TownGameTest::TearDown();
    }
    void Start(uint8_t panelOnLeft) {
        SettingsBlock.PanelOnLeft = panelOnLeft;
        SlideProbe::positions.clear();
        PanelSlide = {};
        ASSERT_TRUE(GoToState(STATE_PANEL_SLIDE_IN));
        runner_.RunFor(0);
    }

    cQavImage archived_;  // the panel picture as the archive holds it
};

TEST_F(SlideInTest, ThePanelSlidesInFromEitherSideThenTheTownOpens) {
    const struct {
        uint8_t left;
        int32_t first, last;  // slide positions of the first and last drawn frame
        QavRect source, dest;
    } cases[] = {
        {0, 1023, 772, {0, 0, 252, 731}, {732, 37, 984, 768}},
        {1, 1, 252, {12, 0, 264, 731}, {39, 37, 291, 768}},
    };
    for (const auto& c : cases) {
        Houses[0].SetPoints(250);
        Start(c.left);
        ASSERT_EQ(CurrentState, STATE_PANEL_SLIDE_IN);
        cQavImage& panel = ImageTable[PANEL_PICTURE];
        EXPECT_TRUE(Differ(panel, archived_, 87, 11, 100, 22)) << "the date is composed in";
        EXPECT_TRUE(DigitAt(panel, 2, 38, 493) && DigitAt(panel, 5, 38 + 12, 493) &&
                    DigitAt(panel, 0, 38 + 24, 493))
            << "points 250 drawn from x 38 as on the panel";

        ASSERT_TRUE(runner_.RunUntilState(STATE_TOWN, 5000));
        const std::vector<int32_t>& at = SlideProbe::positions;
        ASSERT_EQ(at.size(), 42u) << int(c.left);
        EXPECT_EQ(at.front(), c.first);
        EXPECT_EQ(at.back(), c.last);
        EXPECT_EQ(PanelSlide.speed, 11);
        EXPECT_EQ(SlideProbe::lastSource, c.source) << int(c.left);
        EXPECT_EQ(SlideProbe::lastDest, c.dest) << int(c.left);
        EXPECT_FALSE(Differ(panel, archived_, 0, 0, panel.width, panel.height))
            << "the picture is loaded afresh";
        runner_.RunFor(100);
        EXPECT_EQ(CurrentState, STATE_TOWN);
    }
}

TEST_F(SlideInTest, TheSlideTakesNoInput) {
    StateTable[STATE_MARKET] = StayingScreen;
    Start(0);
    KeyDown(kEscape);
    runner_.RunFor(200);
    KeyUp(kEscape);
    ClickAt(RingButtons[7].X() + 10, RingButtons[7].Y() + 10);
    Key(Digit(1));
    EXPECT_EQ(QuitDialogOpen, 0);
    ASSERT_TRUE(runner_.RunUntilState(STATE_TOWN, 5000));
    EXPECT_EQ(SlideProbe::positions.size(), 42u);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, STATE_TOWN);
}
