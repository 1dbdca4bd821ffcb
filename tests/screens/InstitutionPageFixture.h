#pragma once
#include <algorithm>
#include <vector>

#include "InGameFixture.h"
#include "engine/QavButton.h"
#include "engine/QavSlider.h"
#include "shell/FrameTrace.h"
#include "shell/SidePanel.h"

// The church's and the council's pages, and the tavern's contract page, for house 0 of a started game:
// the game enters the town, the test sets the world up, then enters the page.
class InstitutionPageTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;
    static PlayerRecord& House() { return Houses[kHouse]; }

    // The game in house 0's home city, its first fleet lying where the setup says.
    void StartInTown(const InGameSetup& setup = {}) { ASSERT_TRUE(StartGame(STATE_TOWN, setup)); }

    void ClickOn(const QAV_BUTTON& button) {
        Click(button.X() + 12, button.Y() + 12);
        runner_.RunFor(100);
    }
    // Pressed on the button, let go beside it.
    void PressAndSlideOff(const QAV_BUTTON& button) {
        const int32_t x = button.X() + 12, y = button.Y() + 12;
        MoveTo(x, y);
        Press(x, y);
        runner_.RunFor(100);
        MoveTo(x + 250, y + 150);
        Release(x + 250, y + 150);
        runner_.RunFor(100);
    }
    // Takes the knob, moves it to the x given and lets go there.
    void SlideTo(const QAV_SLIDER& slider, int32_t x) {
        const int32_t y = slider.KnobY() + 15;
        MoveTo(slider.KnobX() + 8, y);
        Press(slider.KnobX() + 8, y);
        runner_.RunFor(100);
        MoveTo(x, y);
        runner_.RunFor(100);
        Release(x, y);
        runner_.RunFor(100);
    }
    // The tooltips of the last frame drawn while the pointer rests at the point, after the previous one went.
    std::vector<uint32_t> TooltipsOver(int32_t x, int32_t y) {
        Hover(ContentXAt(20), 120, 300);
        Hover(x, y, 50);
        return LastFrameTrace().tooltips;
    }
    bool TooltipOver(const QAV_BUTTON& button, uint32_t tooltip) {
        const std::vector<uint32_t> tips = TooltipsOver(button.X() + 12, button.Y() + 12);
        return std::find(tips.begin(), tips.end(), tooltip) != tips.end();
    }
    static bool Shows(int32_t text) {
        const std::vector<int32_t>& texts = LastFrameTrace().texts;
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static bool Played(const std::vector<uint32_t>& sounds, uint32_t sound) {
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }
};
