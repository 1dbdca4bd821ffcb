/*
 * Lets the player set, for each enterprise in the house's city, a lowest selling price and a stock
 * threshold by two sliders. Init picks the first enterprise and loads its limits into the sliders;
 * from then on the sliders hold the working values. They go back into the world when an arrow
 * steps on or OK leaves the page. With no enterprise in the city the page shows a notice and just
 * the OK button, and the sliders are left untouched.
 */
#include "screens/enterprises/EnterpriseSettingsScreen.h"

#include <array>
#include <span>

#include "engine/QavCursor.h"
#include "engine/QavSlider.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "world/actions/SaleSettingsRules.h"
#include "worldview/GameFonts.h"

// The enterprise shown is the trade state's enterprise slot, in the house's current city.

namespace {

// Pictures.
constexpr uint32_t kEmptyPagePicture = 216;
constexpr uint32_t kPagePicture = 217;

// Texts.
constexpr int32_t kNoEnterpriseText = 38;
constexpr int32_t kMinPriceText = 39, kThresholdText = 40, kNoSaleText = 41;
constexpr uint8_t kPercentGlyph = 91;

// Places: x from the main view's left edge, y absolute.
constexpr int32_t kOkX = 500, kOkY = 560, kOkAloneY = 480;
constexpr int32_t kPrevX = 484, kNextX = 549, kArrowY = 293;
constexpr int32_t kNoEnterpriseX = 166, kNoEnterpriseY = 252;
constexpr int32_t kEmptyBoxX = 220, kEmptyBoxY = 300;
constexpr int32_t kBoxX = 144, kBoxY = 160;
constexpr int32_t kLineX = 396, kLineY = 200;
constexpr int32_t kTrackX = 170;
constexpr int32_t kKnobFromX = 198, kKnobToX = 339;

// One slider's row: its track, the text of its value (or "no sale" for 0) and the ends of its range.
struct SliderPlace {
    int32_t trackY, knobY;
    int32_t valueText, valueX, valueY;
    int32_t noSaleX, noSaleY;
    // The low end of the range is drawn as 0; the high end is right-aligned to end at highEndX,
    // ahead of its sign or unit.
    int32_t lowX, lowUnitX, highEndX, highUnitX, endsY;
    bool percent;  // the ends carry the percent sign, else the money unit
};
constexpr SliderPlace kMinPricePlace{420, 425, kMinPriceText, 150, 370, 180,  376,
                                     130, 140, 410,           420, 430, false};
constexpr SliderPlace kThresholdPlace{530, 535, kThresholdText, 150, 480, 180, 486, 132, 142, 412, 422,
                                      540, true};

// Between loading and storing, these two hold the player's changes; the record still has the old
// limits.
QAV_SLIDER MinPriceSlider;
QAV_SLIDER SellThresholdSlider;

// Takes the house's city directly and does not read Trade.shownCity, which may still hold another
// screen's city.
CityRecord& City() { return Cities[HouseCityShown(CurrentHouse())]; }
EnterpriseRecord* Shown() { return City().GetEnterpriseSlot(CurrentHouse(), Trade.enterprise); }

// The sliders take the enterprise's range and limits; a limit is kept as stored even beyond the range.
void ShowEnterprise(const EnterpriseRecord& e) {
    // The highest price depends on the enterprise, so the range has to be set again for each one
    // shown.
    MinPriceSlider.SetRange(0, MinPriceLimit(City(), e));
    MinPriceSlider.SetScale(1);
    MinPriceSlider.SetValue(e.minSellPrice);
    SellThresholdSlider.SetRange(0, kMaxSellThreshold);
    SellThresholdSlider.SetScale(1);
    SellThresholdSlider.SetValue(e.sellThresholdPercent);
}

void SetUpSlider(QAV_SLIDER& slider, const SliderPlace& place) {
    slider.Init(&Display, nullptr, nullptr, &ImageTable[PICTURE_SLIDER_KNOB]);
    // Both sliders run over the same 141 pixels, from 198 to 339, and differ only in height. Their
    // value ranges are set separately in ShowEnterprise.
    slider.SetTrack(ContentXAt(kKnobFromX), ContentXAt(kKnobToX), place.knobY);
}

// --- Actions -------------------------------------------------------------------------------------------

void Confirm(int32_t) {
    // Without an enterprise the sliders were never loaded for this visit, so their values must not
    // be stored. OK leaves for the hub either way.
    if (Shown() != nullptr)
        StoreSaleLimits(CurrentHouse(), City(), Trade.enterprise, MinPriceSlider.Value(),
                        SellThresholdSlider.Value());
    GoToState(STATE_ENTERPRISES);
}

void Step(int32_t direction) {
    // The slider values are handed over together with the slot being left, so its changes are kept
    // before the sliders are loaded for the next enterprise.
    const int32_t slot = StoreAndStep(CurrentHouse(), City(), Trade.enterprise, direction, MinPriceSlider.Value(),
                                      SellThresholdSlider.Value());
    // No other enterprise was reached, so the sliders keep what the player has set.
    if (slot < 0 || slot == Trade.enterprise) return;
    Trade.enterprise = slot;
    ShowEnterprise(*Shown());
}

// OK, and the arrows while an enterprise is shown.
std::span<const ButtonRow> Buttons(std::array<ButtonRow, 3>& rows) {
    // OK has to come first: the span below is cut to one row when no enterprise is shown, and that
    // row must be OK.
    rows = {{{&OkButton, Confirm, 0, TOOLTIP_OK}, {&PrevButton, Step, -1}, {&NextButton, Step, 1}}};
    return std::span<const ButtonRow>(rows.data(), Shown() != nullptr ? 3 : 1);
}

// --- Drawing -------------------------------------------------------------------------------------------

// The slider follows the pointer while the button is held on it (not while the quit dialog takes the
// mouse); its value, or "no sale" for 0, and the ends of its range.
void DrawSlider(QAV_SLIDER& slider, const SliderPlace& place, int32_t high) {
    DrawPictureCell(PICTURE_SLIDER_TRACK, 0, 0, ContentXAt(kTrackX), place.trackY);
    // The slider has to follow the pointer before its value is read, so that the number and the
    // knob agree in the same frame. Dragging is thus handled while drawing, not in the update.
    FollowSlider(slider);
    const int32_t value = slider.Value();
    // A value of 0 stands for not selling and gets its own text at its own place; from 1 upwards
    // the number is shown.
    if (value >= 1)
        MainFont.DrawStringNumber(ContentXAt(place.valueX), place.valueY, value, place.valueText);
    else
        TextFont9.DrawString(ContentXAt(place.noSaleX), place.noSaleY, kNoSaleText);
    MainFont.DrawNumber(ContentXAt(place.lowX), place.endsY, 0);
    MainFont.DrawNumberRight(ContentXAt(place.highEndX), place.endsY, high);
    if (place.percent) {
        MainFont.DrawGlyph(ContentXAt(place.lowUnitX), place.endsY, kPercentGlyph);
        MainFont.DrawGlyph(ContentXAt(place.highUnitX), place.endsY, kPercentGlyph);
    } else {
        MainFont.DrawString(ContentXAt(place.lowUnitX), place.endsY, TEXT_MONEY_UNIT);
        MainFont.DrawString(ContentXAt(place.highUnitX), place.endsY, TEXT_MONEY_UNIT);
    }
}

}  // namespace

uint32_t EnterpriseSettingsScreen_Run() {
    return RunStandardScreen(
        {EnterpriseSettingsScreen_Init, EnterpriseSettingsScreen_Update, EnterpriseSettingsScreen_Draw});
}

void EnterpriseSettingsScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_ENTERPRISE_SETTINGS);
    CityRecord& city = City();
    const uint8_t house = CurrentHouse();
    // Each visit starts with the first enterprise, whatever slot another screen left in the trade
    // state.
    Trade.enterprise = city.FirstEnterprise(house);
    // On the empty page OK stands higher, at 480 instead of 560, and the arrows and sliders are
    // not set up. Buttons and Draw leave them out by the same test on the record.
    if (Trade.enterprise < 0) {
        CenterImageInView(kEmptyPagePicture);
        InitButton(OkButton, ContentXAt(kOkX), kOkAloneY, PICTURE_OK);
    } else {
        CenterImageInView(kPagePicture);
        InitButton(PrevButton, ContentXAt(kPrevX), kArrowY, PICTURE_ARROW_LEFT);
        InitButton(NextButton, ContentXAt(kNextX), kArrowY, PICTURE_ARROW_RIGHT);
        // A single enterprise leaves the arrows nowhere to go. They stay in the button list but
        // are disabled.
        if (city.CountEnterprises(house) == 1) {
            PrevButton.Disable();
            NextButton.Disable();
        }
        InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
        // The sliders get their knob picture and track first; the range and values follow once
        // both are set up.
        SetUpSlider(MinPriceSlider, kMinPricePlace);
        SetUpSlider(SellThresholdSlider, kThresholdPlace);
        // The slot was found just above, so there is a record to load.
        ShowEnterprise(*Shown());
    }
    DrawCursor();
}

void EnterpriseSettingsScreen_Update() {
    std::array<ButtonRow, 3> rows;
    UpdateSubScreenButtons(Buttons(rows));
}

void EnterpriseSettingsScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    const EnterpriseRecord* e = Shown();
    // Chooses the same layout as Init did, so the background fits where the OK button was placed.
    if (e == nullptr) {
        ImageTable[kEmptyPagePicture].Blit(BackBuffer, -1, -1);
        MainFont.DrawString(ContentXAt(kNoEnterpriseX), kNoEnterpriseY, kNoEnterpriseText);
        DrawEnterpriseBox(ContentXAt(kEmptyBoxX), kEmptyBoxY, 0, nullptr);
    } else {
        ImageTable[kPagePicture].Blit(BackBuffer, -1, -1);
        DrawEnterpriseBox(ContentXAt(kBoxX), kBoxY, e->kind, e);
        DrawEnterpriseLine(ContentXAt(kLineX), kLineY, 0, *e);
        // The limit is worked out again for the label at the right end; the slider's own range was
        // set when the enterprise was loaded.
        DrawSlider(MinPriceSlider, kMinPricePlace, MinPriceLimit(City(), *e));
        DrawSlider(SellThresholdSlider, kThresholdPlace, kMaxSellThreshold);
    }
    OkButton.Draw(BackBuffer);
    EndFrame();
}
