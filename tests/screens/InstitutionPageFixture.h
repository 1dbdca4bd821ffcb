#pragma once
#include <algorithm>
#include <vector>

#include "InGameFixture.h"
#include "engine/QavButton.h"
#include "engine/QavSlider.h"
#include "screens/summary/WeekSummaryRules.h"
#include "shell/FrameTrace.h"
#include "shell/InfoBoxes.h"
#include "shell/News.h"
#include "shell/SidePanel.h"
#include "world/houses/HouseMessages.h"

// The church's and the council's pages, and the tavern's contract page, for house 0 of a started game:
// the game enters the town, the test sets the world up, then enters the page.
class InstitutionPageTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;
    static PlayerRecord& House() { return Houses[kHouse]; }

    // The game in house 0's home city, its first fleet lying where the setup says.
    void StartInTown(const InGameSetup& setup = {}) { ASSERT_TRUE(StartGame(STATE_TOWN, setup)); }

    void ClickOn(const QAV_BUTTON& button) {
        InGameTest::ClickOn(button);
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

    // Scripted play: every step a click.
    // A ring place of the side panel (index 0 to 7), as the town or a hub shows it, and where it leads.
    void ClickRing(int32_t index, uint32_t leadsTo) {
        Click(RingButtons[index].X() + 28, RingButtons[index].Y() + 28);
        ASSERT_TRUE(
            runner_.RunUntil([leadsTo] { return CurrentState == leadsTo && ScreenNeedsInit == 0; }, 20000))
            << "ring place " << index + 1 << " to " << leadsTo;
        runner_.RunFor(100);
    }
    // The end-of-turn button in the town, the week summary's OK once it is offered, and the town again.
    void EndWeekInTown() {
        Click(EndTurnButton.X() + 20, EndTurnButton.Y() + 20);
        ASSERT_TRUE(runner_.RunUntil([] { return CurrentState == STATE_WEEK_SUMMARY; }, 5000));
        ASSERT_TRUE(runner_.RunUntil([] { return ScreenNeedsInit == 0 && SummaryOkTextShown == 1; }, 600000));
        runner_.RunFor(50);
        Click(kSummaryOkX, kSummaryOkY);
        ASSERT_TRUE(
            runner_.RunUntil([] { return CurrentState == STATE_TOWN && ScreenNeedsInit == 0; }, 20000));
        runner_.RunFor(200);
    }
    // Opens the town's news and answers the messages one by one, oldest first; their kinds in order.
    std::vector<int32_t> AnswerNews() {
        std::vector<int32_t> kinds;
        for (int n = 0; n < 20 && MessageCounts[kHouse] > 0; ++n) {
            const int32_t x = ContentXAt(652), y = 658;  // the news icon
            MoveTo(x, y);
            Press(x, y);
            runner_.RunFor(200);
            Release(x, y);
            runner_.RunFor(100);
            if (NewsFlags.dialogOpen != 1) break;
            kinds.push_back(int32_t(MessageQueues[kHouse][0].kind));
            Click(NewsOkButton.X() + 12, NewsOkButton.Y() + 12);
            runner_.RunFor(200);
        }
        return kinds;
    }

    static constexpr int32_t kSummaryOkX = 900, kSummaryOkY = 705;
};
