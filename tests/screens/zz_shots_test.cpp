/*
 * Takes the town screen through the same steps twice, with the side panel on the left and then on
 * the right, and writes the back buffer to a PNG at fixed moments. The asserts cover only the two
 * state changes; the pictures themselves are compared with nothing. The order matters, because
 * each click acts on what the step before it left open.
 */
#include <gtest/gtest.h>
#include "TownFixture.h"
#include "PlaytestRunner.h"
#include "engine/QavSurface.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "shell/News.h"
#include "shell/InfoBoxes.h"
#include "screens/town/PanelSlideInScreen.h"

namespace {
void Shot(const std::string& name) {
    QavSurface* s = BackBuffer.surface;
    // Pitch counts bytes, but a 5-6-5 pixel takes two, so the row step is halved.
    WritePicture565("/tmp/d-shots/" + name, reinterpret_cast<const uint16_t*>(s->Row(0)), s->Width(), s->Height(), int(s->Pitch() / 2));
}
}
class ZzShots : public TownGameTest {};
TEST_F(ZzShots, Take) {
    for (uint8_t left : {1, 0}) {
        SettingsBlock.PanelOnLeft = left;
        // Emptied first, so that the second pass does not add to messages the first one left.
        ClearMessageQueues();
        PostHouseMessage(0, MakeMessage(kMsgLoanPaidOff, 0, 0, 392, -1));
        PostHouseMessage(0, MakeMessage(kMsgCouncilFailed, 1000, 25, -1, -1));
        Houses[0].SetPoints(250);
        PanelSlide = {};
        ASSERT_TRUE(GoToState(STATE_PANEL_SLIDE_IN));
        runner_.RunFor(700);
        Shot(std::string("slide_") + (left ? "left" : "right") + ".png");
        ASSERT_TRUE(runner_.RunUntilState(STATE_TOWN, 5000));
        runner_.RunFor(1500);
        Shot(std::string("town_icon_") + (left ? "left" : "right") + ".png");
        const int32_t x = ContentXAt(620);
        ClickAt(x, 680);
        runner_.RunFor(200);
        Shot(std::string("town_dialog_") + (left ? "left" : "right") + ".png");
        ClickAt(NewsOkButton.X() + 12, NewsOkButton.Y() + 12);
        runner_.RunFor(1500);
        ClickAt(x, 680);
        // The pointer rests on the OK button for this picture, unlike the first dialog's.
        MoveTo(NewsOkButton.X() + 12, NewsOkButton.Y() + 12);
        runner_.RunFor(200);
        Shot(std::string("town_dialog2_") + (left ? "left" : "right") + ".png");
        ClickAt(NewsOkButton.X() + 12, NewsOkButton.Y() + 12);
        MoveTo(RingButtons[4].X() + 28, RingButtons[4].Y() + 28);
        runner_.RunFor(200);
        Shot(std::string("town_ring_") + (left ? "left" : "right") + ".png");
    }
}
