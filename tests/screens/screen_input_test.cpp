#include <gtest/gtest.h>

#include "InGameFixture.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/TavernWorkersScreen.h"
#include "screens/system/SaveSlotScreens.h"
#include "shell/QuitDialog.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "world/WorldTables.h"
#include "world/actions/WorkerHiring.h"
#include "world/records/CityRecord.h"

namespace {

// A started game of house 0 (human) and house 1 (computer), the panel on the left; house 0 in its home town
// with its first fleet there.
class ScreenInputTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;
    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& Town() { return Cities[House().currentCity]; }

    void SetUp() override {
        InGameTest::SetUp();
        ASSERT_TRUE(StartGame(STATE_TOWN));
        House().SetMoney(100000);
    }
    bool Open(uint32_t state) {
        if (!Enter(state)) return false;
        runner_.RunFor(100);
        return true;
    }
    // Takes the slider's knob, drags it along its track to x `along`, then on to the point and lets go there.
    void DragKnob(const QAV_SLIDER& slider, int32_t along, int32_t x, int32_t y) {
        const int32_t fromX = slider.KnobX() + 8, trackY = slider.KnobY() + 15;
        MoveTo(fromX, trackY);
        Press(fromX, trackY);
        runner_.RunFor(100);
        MoveTo(along, trackY);
        runner_.RunFor(100);
        MoveTo(x, y);
        runner_.RunFor(100);
        Release(x, y);
        runner_.RunFor(100);
    }
    // The pages' tracks are 142 pixels long; the knob follows up to 14 pixels beyond them (and its width).
    // From the track's start past its end, then on to the point, and let go there.
    void DragKnobPastTheEnd(const QAV_SLIDER& slider, int32_t x, int32_t y) {
        DragKnob(slider, slider.KnobX() + 160, x, y);
    }
    // From the track's end back to its start.
    void DragKnobToTheStart(const QAV_SLIDER& slider) {
        const int32_t start = slider.KnobX() - 150;
        DragKnob(slider, start, start, slider.KnobY() + 15);
    }
    static int32_t CentreX(const QAV_BUTTON& button) { return button.X() + 12; }
    static int32_t CentreY(const QAV_BUTTON& button) { return button.Y() + 12; }
};

// The market trade screen in buy mode, 40 units of the first category's fourth good on offer.
class MarketPressTest : public ScreenInputTest {
protected:
    static constexpr int32_t kGood = 3;  // its knob's row is level with the mode switch and the action button
    void SetUp() override {
        ScreenInputTest::SetUp();
        Town().SetMarketStock(0, kGood, 40);
        ASSERT_TRUE(Open(STATE_MARKET_TRADE));
        ASSERT_EQ(Trade.buyMode, 1);
        ASSERT_EQ(Trade.category, 0u);
    }
};

// A press that took a slider's knob stays the slider's wherever it is let go: over the mode switch, the
// action button or a fleet slot of the side panel nothing acts, and the amount picked stays.
TEST_F(MarketPressTest, ReleasingADraggedKnobOverAControlLeavesTheControlAlone) {
    const QAV_SLIDER& slider = GoodsSliders[kGood];
    const struct {
        const char* where;
        int32_t x, y;
    } drops[] = {
        {"mode switch", CentreX(BuySellButton), CentreY(BuySellButton)},
        {"action button", CentreX(ActionButton), CentreY(ActionButton)},
        {"fleet slot", PanelXAt(60) + 8, 748},
    };
    for (const auto& drop : drops) {
        const int32_t money = House().money;
        DragKnobPastTheEnd(slider, drop.x, drop.y);
        EXPECT_EQ(Trade.buyMode, 1) << drop.where;
        EXPECT_EQ(House().money, money) << drop.where << ": nothing bought";
        EXPECT_EQ(slider.Value(), 40) << drop.where << ": the whole stock picked, and kept";
        EXPECT_EQ(CurrentState, STATE_MARKET_TRADE) << drop.where;
        runner_.RunFor(100);
        EXPECT_EQ(slider.Value(), 40) << drop.where << ": the screen was not set up again";
        DragKnobToTheStart(slider);
        ASSERT_EQ(slider.Value(), 0);
    }
    // A click of its own still buys.
    DragKnob(slider, slider.KnobX() + 60, slider.KnobX() + 60, slider.KnobY() + 15);
    ASSERT_GT(slider.Value(), 0);
    Click(CentreX(ActionButton), CentreY(ActionButton));
    runner_.RunFor(100);
    EXPECT_LT(House().money, 100000);
}

// The same on the tavern's workers page: letting go of the knob over the hire button hires nobody.
TEST_F(ScreenInputTest, ReleasingTheWorkersKnobOverTheHireButtonHiresNobody) {
    ASSERT_TRUE(Town().FoundEnterprise(kHouse, EnterpriseTypeTables[0][0]));
    const int32_t slot = Town().LastEnterpriseOfKind(kHouse, 0);
    const EnterpriseRecord& farm = Town().EnterpriseAt(kHouse, slot);
    ASSERT_GT(FreeWorkerPlaces(farm), 1);
    const int32_t workers = farm.workers;
    ASSERT_TRUE(Open(STATE_TAVERN_WORKERS));
    DragKnobPastTheEnd(WorkersSlider, CentreX(ActionButton), CentreY(ActionButton));
    EXPECT_GT(WorkersSlider.Value(), 0);
    EXPECT_EQ(farm.workers, workers);
    EXPECT_EQ(House().money, 100000);
}

// While the quit dialog is open the page under it takes no input: a click on the dialog's no button over
// the save list selects no slot, and the options' sliders do not follow the pointer.
TEST_F(ScreenInputTest, TheQuitDialogKeepsThePageUnderItStill) {
    ASSERT_EQ(SettingsBlock.PanelOnLeft, 1);
    Click(567, 749);  // the panel's save button
    ASSERT_TRUE(runner_.RunUntil([] { return CurrentState == STATE_SAVE && ScreenNeedsInit == 0; }, 5000));
    runner_.RunFor(100);
    Key(kEscape);
    runner_.RunFor(100);
    ASSERT_EQ(QuitDialogOpen, 1);
    Click(CentreX(QuitNoButton), CentreY(QuitNoButton));  // over the sixth slot's row
    runner_.RunFor(200);
    EXPECT_EQ(QuitDialogOpen, 0);
    EXPECT_EQ(SelectedSaveSlot(), 0u);

    ASSERT_TRUE(Open(STATE_TOWN));
    Key(kF1);
    ASSERT_TRUE(runner_.RunUntil([] { return CurrentState == STATE_OPTIONS && ScreenNeedsInit == 0; }, 5000));
    runner_.RunFor(100);
    Key(kEscape);
    runner_.RunFor(100);
    ASSERT_EQ(QuitDialogOpen, 1);
    const int32_t musicKnobY = 188 + 15, musicKnobX = 419 + 8 * 100 / 16 * 157 / 100 + 12;
    Drag(musicKnobX, musicKnobY, 419, musicKnobY);
    runner_.RunFor(100);
    Click(CentreX(QuitNoButton), CentreY(QuitNoButton));
    runner_.RunFor(100);
    Click(878, 644);  // OK stores what the sliders show
    ASSERT_TRUE(runner_.RunUntil([] { return CurrentState == STATE_TOWN && ScreenNeedsInit == 0; }, 5000));
    EXPECT_EQ(SettingsBlock.MusicVolume, 8u);
}

}  // namespace
