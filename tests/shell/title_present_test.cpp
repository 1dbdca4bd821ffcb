// The idle title menu hands the display only what moves: the two markers' cells, or nothing at all.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "engine/QavAnim.h"
#include "platform/Video.h"
#include "shell/MainMenuScreen.h"

namespace {

using TitlePresent = TitleMenuTest;

// The cell is one frame of the strip at the marker's position, and shared edges count as inside.
// In a cell 40 wide at x 100, a rectangle at x 110 may be 30 wide but not 31.
bool Inside(const platform::video::Rect& r, const QAV_ANIM& marker) {
    int32_t x = 0, y = 0;
    marker.GetPos(x, y);
    const cQavImage& strip = *marker.Image();
    return r.x >= x && r.y >= y && r.x + r.width <= x + strip.frameWidth && r.y + r.height <= y + strip.frameHeight;
}

TEST_F(TitlePresent, AFrameShowsOnlyTheMarkersThatChangedOrNothing) {
    int framesWithNothing = 0, framesWithMarkers = 0;
    uint64_t seen = platform::video::PresentCount();
    const uint32_t start = runner_.ElapsedMs();
    while (runner_.ElapsedMs() - start < 2000) {
        // LastShownRects() covers only the latest present, so steps are kept to 1 ms to avoid
        // running past one unchecked.
        runner_.RunFor(1);
        if (platform::video::PresentCount() == seen) continue;
        seen = platform::video::PresentCount();
        const std::vector<platform::video::Rect>& shown = platform::video::LastShownRects();
        (shown.empty() ? framesWithNothing : framesWithMarkers) += 1;
        for (const platform::video::Rect& r : shown)
            EXPECT_TRUE(Inside(r, MenuMarkerLeft) || Inside(r, MenuMarkerRight))
                << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    // Two seconds give about 60 frames and 50 marker changes, so both kinds of frame must occur.
    EXPECT_GT(framesWithMarkers, 20) << "the markers turn 25 times a second";
    EXPECT_GT(framesWithNothing, 0) << "the menu draws 30 frames a second, the markers change less often";
}

}  // namespace
