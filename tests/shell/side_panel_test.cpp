#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/QavFont.h"
#include "engine/QavMouse.h"
#include "shell/ButtonTable.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/ScreenProtocol.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "shell/Tooltips.h"
#include "shell/TurnFlow.h"
#include "world/houses/HouseMoney.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"
#include "worldview/PanelPosition.h"
#include "worldview/WorldSetup.h"

namespace {

// An in-game screen that is nothing but the frame: the panel set up for its state, the panel's buttons
// answering, the panel drawn.
struct PanelProbe {
    static inline bool turnButtonsEnabled = true;
    static inline int inits = 0;
    static inline uint32_t fleetPickedAtInit = 0;
    static inline uint32_t returnStateAtInit = 0;

    static void Init() {
        ++inits;
        fleetPickedAtInit = FleetPicked;
        returnStateAtInit = ReturnState;
        BeginScreenInit();
        ApplyPanelLayout();
        SetupSidePanel(CurrentState);
    }
    static void Update() {
        if (!UpdateTurnButtons(turnButtonsEnabled) && !UpdateMenuButtons()) SidePanel_FleetButtons();
    }
    static void Draw() {
        if (!DrawTimer.Due()) return;
        DrawSidePanel();
        EndFrame();
    }
    static uint32_t Run() { return RunStandardScreen({Init, Update, Draw}); }
};

uint32_t Pixel(const cQavImage& image, int32_t x, int32_t y) {
    uint32_t value = 0;
    image.GetPixel(x, y, value);
    return value;
}

// Every pixel of the strip's cell that is not its colour key shows in the back buffer at (x, y).
::testing::AssertionResult CellDrawnAt(uint32_t image, int32_t column, int32_t row, int32_t x, int32_t y) {
    const cQavImage& strip = ImageTable[image];
    const int32_t w = strip.frameWidth, h = strip.frameHeight;
    int opaque = 0;
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) {
            const uint32_t p = Pixel(strip, column * w + i, row * h + j);
            if (p == strip.sourceKey) continue;
            ++opaque;
            if (Pixel(BackBuffer, x + i, y + j) != p)
                return ::testing::AssertionFailure() << "picture " << image << " cell " << column << ","
                                                     << row << " not at " << x << "," << y;
        }
    if (opaque == 0) return ::testing::AssertionFailure() << "picture " << image << " has an empty cell";
    return ::testing::AssertionSuccess();
}

std::vector<uint32_t> PixelsOf(const cQavImage& image, int32_t x0, int32_t y0, int32_t w, int32_t h) {
    std::vector<uint32_t> pixels;
    for (int32_t y = y0; y < y0 + h; ++y)
        for (int32_t x = x0; x < x0 + w; ++x) pixels.push_back(Pixel(image, x, y));
    return pixels;
}

void FillGreen(cQavImage& image) {
    QavFillRecord fill;
    fill.rect = QavRect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    fill.green = 200;
    image.FillRect(image, fill);
}

class SidePanelTest : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        TooltipVisible = 0;  // a tooltip left showing by the previous test's game has no timer any more
        GameImageList.LoadAll(Display, &LoadProgress);
        ASSERT_TRUE(InitTradingHouses());
        PanelProbe::turnButtonsEnabled = true;
        PanelProbe::inits = 0;
        Enter(STATE_TOWN);
    }

    // The probe becomes the screen of the state and is entered.
    void Enter(uint32_t state) {
        StateTable[state] = PanelProbe::Run;
        CurrentState = state;
        ScreenNeedsInit = 1;
        runner_.RunFor(50);
        ASSERT_EQ(ScreenNeedsInit, 0);
    }
    // Pressed and released over the point; the sounds played meanwhile.
    std::vector<uint32_t> Click(int32_t x, int32_t y) {
        TakeSoundTrace();
        MoveTo(x, y);
        runner_.RunFor(20);
        Press(x, y);
        runner_.RunFor(100);
        Release(x, y);
        runner_.RunFor(50);
        return TakeSoundTrace();
    }
    // Hovers the point and gives the tooltip that shows, or NO_TOOLTIP.
    uint32_t HoverTooltip(int32_t x, int32_t y) {
        MoveTo(900, 100);
        runner_.RunFor(300);  // any earlier tooltip times out
        MoveTo(x, y);
        runner_.RunFor(50);
        return TooltipVisible ? TooltipId : NO_TOOLTIP;
    }
    static int32_t CentreX(const QAV_BUTTON& b) { return b.X() + 10; }
    static int32_t CentreY(const QAV_BUTTON& b) { return b.Y() + 10; }
    static int32_t FleetSlotX(uint32_t slot) { return PanelXAt(69 + 34 * int32_t(slot)); }
    static constexpr int32_t kFleetSlotY = 749;

    static PlayerRecord& House() { return Houses[CurrentPlayer]; }
    static FleetRecord Fleet(int32_t city, uint8_t status, int32_t weeksTotal, int32_t weeksLeft) {
        FleetRecord f;
        f.city = city;
        f.status = status;
        f.weeksTotal = weeksTotal;
        f.weeksLeft = weeksLeft;
        return f;
    }
    // Fills the house's fleet slots in order; a fleet that does not exist leaves its slot empty.
    static void SetFleets(std::initializer_list<FleetRecord> fleets) {
        House().ClearAllFleets();
        uint32_t slot = 0;
        for (FleetRecord f : fleets) {
            if (f.exists) House().SetFleet(f, slot);
            ++slot;
        }
    }
    static FleetRecord Existing(FleetRecord f) {
        f.exists = 1;
        return f;
    }
};

TEST_F(SidePanelTest, BothSidesPlaceThePanelAndTheView) {
    struct Side {
        uint8_t onLeft;
        int32_t panelX, contentX, ringX, panelDestX, panelSourceX;
    };
    for (const Side& side : {Side{1, 39, 291, 99, 39, 12}, Side{0, 743, 39, 803, 731, 0}}) {
        SCOPED_TRACE(int(side.onLeft));
        SettingsBlock.PanelOnLeft = side.onLeft;
        Enter(STATE_TOWN);
        runner_.RunFor(50);
        EXPECT_EQ(PanelX, side.panelX);
        EXPECT_EQ(ContentX, side.contentX);
        EXPECT_EQ(RingButtons[0].X(), side.ringX);
        EXPECT_EQ(RingButtons[0].Y(), 276);
        EXPECT_EQ(EndTurnButton.X(), side.panelX + 92);
        EXPECT_EQ(PanelOptionsButton.X(), 480);  // the menu buttons stand in the bottom strip on both sides
        EXPECT_EQ(ImageTable[PANEL_PICTURE].destRect,
                  (QavRect{side.panelDestX, 37, side.panelDestX + 252, 768}));
        EXPECT_EQ(ImageTable[PANEL_PICTURE].sourceRect.left, side.panelSourceX);

        // The town's view picture fills the main view.
        EXPECT_EQ(PanelHelpId, 174u);
        const cQavImage& view = ImageTable[174];
        EXPECT_EQ(PixelsOf(BackBuffer, side.contentX + 1, 300, 690, 1), PixelsOf(view, 1, 263, 690, 1));
        EXPECT_EQ(PixelsOf(BackBuffer, side.contentX + 1, 700, 690, 1), PixelsOf(view, 1, 663, 690, 1));

        CenterImageInView(217);  // 600 x 500
        EXPECT_EQ(ImageTable[217].GetX(), side.contentX + 46);
        EXPECT_EQ(ImageTable[217].GetY(), 134);
    }
}

// The world set-up placed the city picture and emblem, with the default panel on the left, before any
// screen set the panel up.
using SidePanelBoot = TitleMenuTest;

TEST_F(SidePanelBoot, TheWorldSetUpPlacedTheCityPictures) {
    EXPECT_EQ(PanelX, 39);
    EXPECT_EQ(ImageTable[41].GetX(), 39 + 91);
    EXPECT_EQ(ImageTable[41].GetY(), 111);
    EXPECT_EQ(ImageTable[40].GetX(), 39 + 57);
    EXPECT_EQ(ImageTable[40].GetY(), 194);
}

TEST_F(SidePanelTest, RingPicturesFollowTheScreenGroup) {
    constexpr uint32_t E = 80, B = 108;
    struct Case {
        uint32_t state;
        bool atHome;
        uint32_t images[RING_PLACES];
    };
    const Case cases[] = {
        {51, true, {79, 78, 77, 76, 75, 74, 72, 73}},      {4, true, {92, 93, 91, E, E, E, E, B}},
        {9, true, {83, 95, 97, 100, E, E, E, B}},          {10, true, {82, 90, 88, E, E, E, E, B}},
        {14, false, {82, 90, E, E, E, E, E, B}},           {15, true, {98, 89, 90, 88, E, E, E, B}},
        {19, false, {98, 89, 90, E, E, E, E, B}},          {20, true, {99, 96, 85, E, E, E, E, B}},
        {25, false, {86, 87, 101, E, E, E, E, B}},         {29, true, {86, 87, 101, 88, E, E, E, B}},
        {37, true, {103, 102, 104, 105, 106, 107, 97, B}}, {42, true, {84, 94, E, E, E, E, E, E}},
    };
    PlayerRecord& house = House();
    for (const Case& c : cases) {
        house.SetCurrentCity(c.atHome ? house.homeCity : house.homeCity + 1);
        SetupSidePanel(c.state);
        EXPECT_EQ(ReturnState, c.state);
        for (int32_t i = 0; i < RING_PLACES; ++i)
            EXPECT_EQ(RingPlaceImage(i), c.images[i]) << "state " << c.state << " place " << i + 1;
    }
    // A state outside the groups leaves the ring as it is.
    SetupSidePanel(STATE_STATISTICS);
    EXPECT_EQ(RingPlaceImage(0), 84u);

    // Drawn in the town, a hub's ring is bound back to the town's pictures at their places.
    SetupSidePanel(STATE_COUNCIL);
    CurrentState = STATE_COUNCIL;
    DrawSidePanel();
    EXPECT_EQ(RingPlaceImage(0), 98u);
    CurrentState = STATE_TOWN;
    DrawSidePanel();
    const uint32_t town[RING_PLACES] = {79, 78, 77, 76, 75, 74, 72, 73};
    for (int32_t i = 0; i < RING_PLACES; ++i) {
        EXPECT_EQ(RingPlaceImage(i), town[i]);
        EXPECT_EQ(RingButtons[i].X(), PanelXAt(RING_PLACE_POSITIONS[i].x));
        EXPECT_EQ(RingButtons[i].Y(), RING_PLACE_POSITIONS[i].y);
    }
}

TEST_F(SidePanelTest, ViewPictureFollowsTheStateAndStaysBetweenGroups) {
    const std::pair<uint32_t, uint32_t> steps[] = {
        {30, 182},
        {36, 182},
        {37, 182},
        {0, 179},
        {5, 177},
        {38, 183},
        {41, 183},
        {42, 183},
        {10, 178},
        {15, 180},
        {20, 181},
        {25, 176},
        {STATE_CHRONICLE, 176},
        {51, 174},
    };
    for (const auto& [state, picture] : steps) {
        CurrentState = state;
        DrawSidePanel();
        EXPECT_EQ(PanelHelpId, picture) << "state " << state;
    }
    CurrentState = STATE_TOWN;
}

TEST_F(SidePanelTest, CountersStandWhereTheirDigitCountPutsThem) {
    struct Case {
        bool money;
        int32_t value;
        std::vector<int32_t> digits;
        int32_t firstX;  // relative to the panel's origin
    };
    const Case cases[] = {
        {false, 7, {7}, 38},
        {false, 123456, {1, 2, 3, 4, 5, 6}, 8},
        {true, 0, {0}, 189},
        {true, 9999999, {9, 9, 9, 9, 9, 9, 9}, 153},
    };
    cQavImage expected;
    ASSERT_EQ(expected.Create(Display, SCREEN_WIDTH, SCREEN_HEIGHT, QAV_IMG_SYSMEM, &Display.Format()),
              QAV_OK);
    cQavImage& strip = ImageTable[70];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.money)
            House().SetMoney(c.value);
        else
            House().SetPoints(c.value);
        FillGreen(BackBuffer);
        FillGreen(expected);
        c.money ? DrawMoneyCounter() : DrawPointsCounter();
        for (size_t i = 0; i < c.digits.size(); ++i) {
            strip.SetFrame(c.digits[i], 0);
            strip.SetPosition(PanelXAt(c.firstX) + int32_t(i) * strip.frameWidth, 530);
            strip.Blit(expected, -1, -1);
        }
        EXPECT_EQ(PixelsOf(BackBuffer, PanelX, 530, 252, strip.frameHeight),
                  PixelsOf(expected, PanelX, 530, 252, strip.frameHeight));
    }
    expected.Release();
}

TEST_F(SidePanelTest, EachFleetIconStandsOverItsOwnSlot) {
    SetFleets({});
    DrawSidePanel();
    const std::vector<uint32_t> emptySlot1 = PixelsOf(BackBuffer, PanelXAt(60 + 34), 740, 24, 15);

    // Slot 1 empty, slot 2 at sea.
    const FleetRecord none;
    SetFleets(
        {Existing(Fleet(48, 0, 0, 0)), none, Existing(Fleet(48, 1, 3, 2)), Existing(Fleet(51, 0, 0, 0))});
    DrawSidePanel();
    const int32_t colour = int32_t(House().colour);
    EXPECT_TRUE(CellDrawnAt(45, colour * 6 + 0, 0, PanelXAt(60), 740));
    EXPECT_EQ(PixelsOf(BackBuffer, PanelXAt(60 + 34), 740, 24, 15), emptySlot1);
    EXPECT_TRUE(CellDrawnAt(45, colour * 6 + 2, 1, PanelXAt(60 + 68), 740));
    EXPECT_TRUE(CellDrawnAt(45, colour * 6 + 3, 0, PanelXAt(60 + 102), 740));
}

TEST_F(SidePanelTest, APickActsOncePerPressAndAFleetAtSeaIsNotPicked) {
    SetFleets({Existing(Fleet(48, 0, 0, 0)), Existing(Fleet(2, 1, 3, 2)), Existing(Fleet(51, 1, 2, 2))});
    House().SetCurrentCity(48);
    SelectedFleet = 0;
    const int initsBefore = PanelProbe::inits;

    // Slot 2: a voyage ordered but not begun still lies in port. Held for a while, it acts once.
    TakeSoundTrace();
    MoveTo(FleetSlotX(2), kFleetSlotY);
    runner_.RunFor(20);
    Press(FleetSlotX(2), kFleetSlotY);
    runner_.RunFor(400);
    EXPECT_EQ(House().currentCity, 51);
    EXPECT_EQ(SelectedFleet, 2);
    EXPECT_EQ(PanelProbe::inits, initsBefore + 1);
    EXPECT_EQ(PanelProbe::fleetPickedAtInit, 1u);
    EXPECT_EQ(TakeSoundTrace(), std::vector<uint32_t>{SOUND_BUTTON_PRESS});
    Release(FleetSlotX(2), kFleetSlotY);
    runner_.RunFor(50);
    EXPECT_EQ(PanelProbe::inits, initsBefore + 1);

    // Slot 1 lies at sea: pressing it changes nothing, and its tooltip says so.
    static std::set<int32_t> drawn;
    drawn.clear();
    QAV_FONT::StringDrawnHook = [](int32_t id) { drawn.insert(id); };
    MoveTo(FleetSlotX(1), kFleetSlotY);
    Press(FleetSlotX(1), kFleetSlotY);
    runner_.RunFor(400);  // slot 2's tooltip times out first
    QAV_FONT::StringDrawnHook = TraceText;
    EXPECT_EQ(House().currentCity, 51);
    EXPECT_EQ(SelectedFleet, 2);
    EXPECT_EQ(PanelProbe::inits, initsBefore + 1);
    EXPECT_TRUE(TakeSoundTrace().empty());
    EXPECT_EQ(TooltipVisible, 1);
    EXPECT_EQ(TooltipId, TOOLTIP_FIRST_FLEET_SLOT + 1);
    EXPECT_EQ(TooltipX, FleetSlotX(1) - 22 + 12);
    EXPECT_TRUE(drawn.count(int32_t(TOOLTIP_AT_SEA)));
    Release(FleetSlotX(1), kFleetSlotY);
    runner_.RunFor(50);

    // Slot 0 in port picks back; an empty slot shows its tooltip and picks nothing.
    Click(FleetSlotX(0), kFleetSlotY);
    EXPECT_EQ(House().currentCity, 48);
    EXPECT_EQ(SelectedFleet, 0);
    EXPECT_EQ(HoverTooltip(FleetSlotX(3), kFleetSlotY), TOOLTIP_FIRST_FLEET_SLOT + 3);
    EXPECT_TRUE(Click(FleetSlotX(3), kFleetSlotY).empty());
    EXPECT_EQ(SelectedFleet, 0);
}

TEST_F(SidePanelTest, GainsSoundAndAnimateAsTheHouseIsPlayed) {
    struct Case {
        uint8_t house;
        bool money;
        uint32_t state;
        std::vector<uint32_t> sounds;
        bool animated;
    };
    const Case cases[] = {
        {0, true, STATE_TOWN, {SOUND_MONEY_GAIN}, true},   {1, true, STATE_TOWN, {SOUND_MONEY_GAIN}, false},
        {0, false, STATE_TOWN, {SOUND_POINTS_GAIN}, true}, {1, false, STATE_TOWN, {SOUND_POINTS_GAIN}, false},
        {0, true, STATE_WEEK_SUMMARY, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "house " << int(c.house) << (c.money ? " money" : " points"));
        MoneyAnim.Stop();
        PointsAnim.Stop();
        TakeSoundTrace();
        CurrentState = c.state;
        c.money ? AddMoney(c.house, 100) : AddPoints(c.house, 10);
        CurrentState = STATE_TOWN;
        EXPECT_EQ(TakeSoundTrace(), c.sounds);
        EXPECT_EQ((c.money ? MoneyAnim : PointsAnim).IsPlaying(), c.animated);
        EXPECT_FALSE((c.money ? PointsAnim : MoneyAnim).IsPlaying());
    }

    // The coin animation plays once, from the panel's place, and then is gone.
    MoneyAnim.Reset();  // not bound yet: the gain binds it
    AddMoney(0, 100);
    ASSERT_TRUE(MoneyAnim.IsPlaying());
    EXPECT_EQ(MoneyAnim.Image(), &ImageTable[204]);
    int32_t x = 0, y = 0;
    MoneyAnim.GetPos(x, y);
    EXPECT_EQ(x, PanelXAt(163));
    EXPECT_EQ(y, 451);
    runner_.RunFor(200);
    EXPECT_TRUE(MoneyAnim.IsPlaying());
    runner_.RunFor(800);  // 8 frames at 16 a second
    EXPECT_FALSE(MoneyAnim.IsPlaying());
}

TEST_F(SidePanelTest, StatisticsAndChronicleAnswerOnlyWhereEnabled) {
    StateTable[STATE_STATISTICS] = PanelProbe::Run;
    runner_.RunFor(50);
    EXPECT_EQ(HoverTooltip(CentreX(PanelStatisticsButton), CentreY(PanelStatisticsButton)), 21u);
    EXPECT_EQ(Click(CentreX(PanelStatisticsButton), CentreY(PanelStatisticsButton)),
              std::vector<uint32_t>{SOUND_BUTTON_PRESS});
    EXPECT_EQ(CurrentState, uint32_t(STATE_STATISTICS));

    // A chronicle without a screen: its button presses, clicks and shows its tooltip only.
    StateTable[STATE_CHRONICLE] = nullptr;
    Enter(STATE_TOWN);
    EXPECT_EQ(HoverTooltip(CentreX(PanelChronicleButton), CentreY(PanelChronicleButton)), 22u);
    EXPECT_EQ(Click(CentreX(PanelChronicleButton), CentreY(PanelChronicleButton)),
              std::vector<uint32_t>{SOUND_BUTTON_PRESS});
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));

    // On a sub-screen both are drawn but do not react.
    PanelProbe::turnButtonsEnabled = false;
    Enter(STATE_MARKET_TRADE);
    EXPECT_EQ(HoverTooltip(CentreX(PanelStatisticsButton), CentreY(PanelStatisticsButton)), NO_TOOLTIP);
    EXPECT_EQ(PanelStatisticsButton.State(), QAV_BUTTON::kNormal);
    EXPECT_TRUE(Click(CentreX(PanelStatisticsButton), CentreY(PanelStatisticsButton)).empty());
    EXPECT_TRUE(Click(CentreX(PanelChronicleButton), CentreY(PanelChronicleButton)).empty());
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET_TRADE));
    EXPECT_TRUE(PanelStatisticsButton.IsInitialised());
}

TEST_F(SidePanelTest, EndOfTurnAnswersOnEveryScreen) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        PanelProbe::turnButtonsEnabled = enabled;
        Enter(enabled ? STATE_TOWN : STATE_MARKET_TRADE);
        const uint32_t state = CurrentState;
        EXPECT_EQ(HoverTooltip(CentreX(EndTurnButton), CentreY(EndTurnButton)), 23u);
        EXPECT_EQ(EndTurnButton.State(), QAV_BUTTON::kHover);
        const uint32_t computerTurns = HouseTurnCounts[1];
        const std::vector<uint32_t> sounds = Click(CentreX(EndTurnButton), CentreY(EndTurnButton));
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), SOUND_BUTTON_PRESS);
        // The turn ends: the computer house after the human one plays, and the week summary follows.
        EXPECT_EQ(HouseTurnCounts[1], computerTurns + 1);
        EXPECT_EQ(CurrentState, StateHasScreen(STATE_WEEK_SUMMARY) ? uint32_t(STATE_WEEK_SUMMARY) : state);
    }
}

TEST_F(SidePanelTest, MenuButtonsLeaveForTheSystemScreens) {
    struct Case {
        QAV_BUTTON* button;
        uint32_t state;
        uint32_t tooltip;
        uint32_t picture;  // one of the screen's pictures, loaded on the way
    };
    const Case cases[] = {
        {&PanelLoadButton, STATE_LOAD, 120, 140},
        {&PanelSaveButton, STATE_SAVE, 121, 140},
        {&PanelOptionsButton, STATE_OPTIONS, 122, 222},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooltip);
        // Without its screen the button presses, clicks and shows its tooltip 46 pixels left of the pointer.
        StateTable[c.state] = nullptr;
        Enter(STATE_TOWN);
        const int32_t x = CentreX(*c.button), y = CentreY(*c.button);
        EXPECT_EQ(HoverTooltip(x, y), c.tooltip);
        EXPECT_EQ(TooltipX, x - 46 + 12);
        EXPECT_EQ(TooltipY, y - 10);
        EXPECT_EQ(Click(x, y), std::vector<uint32_t>{SOUND_BUTTON_PRESS});
        EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));

        // With a screen there, the button leaves for it and the screen comes back to the town.
        StateTable[c.state] = PanelProbe::Run;
        Click(x, y);
        EXPECT_EQ(CurrentState, c.state);
        EXPECT_EQ(PanelProbe::returnStateAtInit, uint32_t(STATE_TOWN));
        EXPECT_NE(ImageTable[c.picture].surface, nullptr);
        StateTable[c.state] = nullptr;
    }
}

}  // namespace
