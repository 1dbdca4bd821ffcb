/*
 * Paints the closing pass of the week, one step for each due DrawTimer. Draw asks StepSummaryPass
 * which house to show and how full the bar is, paints that house, and then acts on the kind of
 * frame: a house frame may lead to a sea encounter, a closing frame may enable OK. Update only
 * serves the OK button, whose handler ConfirmWeek either leaves for an end state or lets the
 * screen run on. From then on SummaryBoxShown and SummaryBoxFrames steer both Update and Draw
 * until NextHouseTurn is called. Init must have run first, since it starts the pass and prepares
 * the button and the flag animations.
 */
#include "screens/summary/WeekSummaryScreen.h"

#include "engine/QavButton.h"
#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/summary/WeekSummaryRules.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/CountedTexts.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/GameMusic.h"
#include "shell/ImageGroups.h"
#include "shell/InfoBoxes.h"
#include "shell/LoaderThread.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "shell/TurnFlow.h"
#include "world/Calendar.h"
#include "world/records/CityRecord.h"
#include "worldview/GameFonts.h"
#include "worldview/GamePictures.h"

// One animation for each colour, not for each fleet: DrawFlag moves it to a position and draws it
// there, then moves it on to the next fleet of that colour. The position left in it therefore
// means nothing between two calls.
QAV_ANIM HouseFlagAnims[HOUSE_COLOURS];

namespace {

// Pictures.
constexpr uint32_t kMapPicture = 227;
constexpr uint32_t kBarPicture = 228;
constexpr uint32_t kHouseBanners = 229;  // cell = house index
constexpr uint32_t kFleetIcons = 45;     // cell = colour x 6 + slot; row 0 a fleet, row 1 an empty slot
constexpr uint32_t kWarningMark = 49;
constexpr uint32_t kRouteMarks = 230;    // cell = colour x 2, + 1 at the start
constexpr uint32_t kRouteDots = 231;     // cell = colour
constexpr uint32_t kBoxPicture = 215;
constexpr uint32_t kOkPicture = 153;
// Indexed by house colour and not in picture order: colour 0 waves picture 202, colour 2 picture
// 199.
constexpr uint32_t kFlagPictures[HOUSE_COLOURS] = {202, 201, 199, 200, 203};
constexpr uint32_t kFlagFps = 14;
constexpr int32_t kFleetIconsPerColour = 6;

// Texts.
constexpr int32_t kOkText = 98;
constexpr int32_t kBoxText = 99;
constexpr int32_t kInPortText = 148;
constexpr int32_t kAtSeaText = 149;
constexpr int32_t kNoFleetText = 150;
constexpr int32_t kWeeksText = 113;

// The house panel.
constexpr int32_t kArmsX = 870, kArmsY = 78;
constexpr int32_t kNameX = 918, kNameY = 187;
constexpr int32_t kBannerX = 942, kBannerY = 38;
constexpr int32_t kPointsX = 862, kMoneyX = 976, kScoreY = 311;
constexpr int32_t kYearX = 720, kYearY = 654, kWeekX = 748, kWeekY = 685;
constexpr int32_t kBarX = 829, kBarY = 662;
constexpr int32_t kOkX = 856, kOkY = 689;
constexpr int32_t kOkTextX = 890, kOkTextY = 670;
constexpr int32_t kFlagStartX = 280, kFlagStartY = 500;

// The running contract shown: the first kind of these the house holds.
struct ContractLine {
    int32_t kind;
    int32_t text;
    int32_t textX;
    uint32_t picture;
};
// The order is the priority, because DrawContract stops at the first kind it finds. A house with
// both a church and a tavern contract shows only the church one.
constexpr ContractLine kContractLines[] = {
    {kContractChurch, 29, 866, 31},
    {kContractCouncil, 30, 870, 33},
    {kContractTavern, 31, 866, 34},
};
constexpr int32_t kContractTextY = 340, kContractPictureX = 870, kContractPictureY = 360;
constexpr int32_t kTermX = 880, kTermTextX = 899, kTermY = 464;

// The fleet rows, one per slot, and the flags and route marks on the map.
constexpr int32_t kRowsY = 640, kRowStep = 28;
constexpr int32_t kIconX = 227, kRowTextX = 270, kRowTextDy = 5, kWarningX = 189, kWarningDy = -2;
constexpr int32_t kFlagDx = 2, kFlagDy = -12;

// The box naming the house whose turn follows.
constexpr int32_t kBoxX = 184, kBoxY = 230, kBoxTextX = 248, kBoxNameX = 474, kBoxTextY = 300;

QAV_BUTTON OkButton;

// NO_STATE means that no end of the game is due and the screen stays. For an end state the
// pictures are loaded before the state changes, so that the next screen finds them ready. The
// music fades back on both paths, as the counterpart of the crossfade in WeekSummaryScreen_Init.
void ConfirmWeek(int32_t) {
    const uint32_t end = ConfirmWeekSummary();
    if (end != NO_STATE) {
        GameEndImageList.LoadAll(Display, &LoadProgress);
        GoToState(end);
    }
    MusicCrossfade(MUSIC_WEEK_SUMMARY, CurrentTrack);
}

const ButtonRow kButtons[] = {{&OkButton, ConfirmWeek}};

// Fleets can carry a city or destination outside the table, so MapPosition and CityName both ask
// here before they use the index.
bool IsCity(int32_t city) { return city >= 0 && city < kCitySlots; }

// The city's place on the small sea map; false for no city.
bool MapPosition(int32_t city, int32_t& x, int32_t& y) {
    // x and y stay untouched in this case, which is why the callers start them at 0 and go by the
    // result.
    if (!IsCity(city)) return false;
    Cities[city].GetMapPosition(x, y);
    return true;
}

// City names are consecutive texts, so city 3 has the first name's number plus 3. Without a city
// the result is -1, which is no text number of a city.
int32_t CityName(int32_t city) { return IsCity(city) ? TEXT_FIRST_CITY_NAME + city : -1; }

// The flag of the house's colour waving over a map position.
void DrawFlag(const PlayerRecord& house, int32_t x, int32_t y) {
    // A colour of 5 or more has no animation; such a house goes without a flag instead of reading
    // past the array.
    if (house.colour >= uint32_t(HOUSE_COLOURS)) return;
    QAV_ANIM& flag = HouseFlagAnims[house.colour];
    // The flag stands 2 to the right of the town and 12 above it. A town at y 26 gets its flag at
    // y 14, which is inside the frame that DrawFrameAboveMap repairs.
    flag.SetPos(x + kFlagDx, y + kFlagDy);
    flag.UpdateAndDraw(BackBuffer);
}

// Shows at most one contract. If the house holds none of the listed kinds, nothing is drawn and
// the background stays visible there.
void DrawContract(PlayerRecord& house) {
    for (const ContractLine& line : kContractLines) {
        const ContractRecord* contract = house.FindContractOfKind(line.kind);
        if (contract == nullptr) continue;
        MainFont.DrawString(line.textX, kContractTextY, line.text);
        DrawPictureCell(line.picture, 0, 0, kContractPictureX, kContractPictureY);
        MainFont.DrawNumberRight(kTermX, kTermY, contract->weeksLeft);
        MainFont.DrawString(kTermTextX, kTermY, TextForCount(kWeeksText, contract->weeksLeft));
        return;
    }
}

// The arms come from the picture the house has chosen, the banner from its index h, so the two
// need not agree. The OK button is painted here too, and thus before the bar, the OK text and the
// box.
void DrawHousePanel(uint8_t h) {
    PlayerRecord& house = Houses[h];
    DrawPictureCell(PICTURE_HOUSE_ARMS, house.picture, 0, kArmsX, kArmsY);
    MainFont.DrawGlyphsCentred(kNameX, kNameY, house.GetName(), PlayerRecord::kNameGlyphs);
    DrawPictureCell(kHouseBanners, h, 0, kBannerX, kBannerY);
    MainFont.DrawNumberCentred(kPointsX, kScoreY, house.points);
    MainFont.DrawNumberCentred(kMoneyX, kScoreY, house.money);
    SmallFont4.DrawNumber(kYearX, kYearY, int32_t(DateBlock.CurrentYear));
    SmallFont4.DrawNumber(kWeekX, kWeekY, int32_t(DateBlock.CurrentWeek));
    DrawContract(house);
    DrawButtons(kButtons);
}

// x0 and y0 are the map position of the fleet's city, already checked by the caller. Only the
// destination can still fail here, and then no route is drawn.
void DrawRoute(int32_t colour, int32_t x0, int32_t y0, const FleetRecord& fleet) {
    int32_t x1 = 0, y1 = 0;
    if (!MapPosition(fleet.destination, x1, y1)) return;
    for (const RouteMark& mark : VoyageRouteMarks(x0, y0, x1, y1, fleet.weeksTotal)) {
        // Dots take one cell for each colour, the other marks two. For colour 3 the start mark is
        // cell 7 and any other mark cell 6.
        if (mark.kind == RouteMark::Dot)
            DrawPictureCell(kRouteDots, colour, 0, mark.x, mark.y);
        else
            DrawPictureCell(kRouteMarks, colour * 2 + (mark.kind == RouteMark::Start ? 1 : 0), 0, mark.x, mark.y);
    }
}

void DrawFleetRow(PlayerRecord& house, int32_t slot) {
    const int32_t y = kRowsY + kRowStep * slot;
    // Each colour owns six cells in a row, so colour 2 with slot 3 gives cell 15. A slot of 6 or
    // more would show the icon of the next colour.
    const int32_t icon = int32_t(house.colour) * kFleetIconsPerColour + slot;
    const FleetRecord* fleet = house.GetFleet(uint32_t(slot));
    if (fleet == nullptr) {
        DrawPictureCell(kFleetIcons, icon, 1, kIconX, y);
        MainFont.DrawString(kRowTextX, y + kRowTextDy, kNoFleetText);
    } else {
        DrawPictureCell(kFleetIcons, icon, 0, kIconX, y);
        int32_t x0 = 0, y0 = 0;
        const bool onMap = MapPosition(fleet->city, x0, y0);
        // Status 1 is a fleet under way: the row names its destination, while its flag stays at
        // fleet->city, where the route begins. Any other status is shown as in port at that city.
        if (fleet->status == 1) {
            MainFont.DrawStringFormatted(kRowTextX, y + kRowTextDy, kAtSeaText, CityName(fleet->destination), 0);
            if (onMap) DrawRoute(int32_t(house.colour), x0, y0, *fleet);
        } else {
            MainFont.DrawStringFormatted(kRowTextX, y + kRowTextDy, kInPortText, CityName(fleet->city), 0);
        }
        // Drawn after the route so that the flag lies over the start mark.
        if (onMap) DrawFlag(house, x0, y0);
    }
    // Outside the branches above, so an empty slot can carry the warning mark as well.
    if (house.GetFleetMark(uint32_t(slot)) == 1) DrawPictureCell(kWarningMark, 0, 0, kWarningX, y + kWarningDy);
}

// The map's frame above it, drawn again over the flags: the flag over a town at the map's top edge
// (Nowgorod at y 26) would otherwise stand out of the frame.
void DrawFrameAboveMap() {
    constexpr int32_t kFrameRight = 826, kMapTop = 26;
    // The map picture itself serves as the source: only its top strip, 826 wide and 26 high, is
    // copied to the same place again.
    cQavImage& background = ImageTable[kMapPicture];
    background.SetSourceRect(0, 0, kFrameRight, kMapTop);
    background.SetDestRect(0, 0, kFrameRight, kMapTop);
    background.Blit(BackBuffer, -1, -1);
    // The rectangles belong to the shared image. Without this reset the next frame's full blit
    // would copy just the strip.
    background.SetSourceRect(0, 0, background.width, background.height);
    background.SetDestRect(0, 0, background.width, background.height);
}

// The shown house's fleet rows and routes, then the flags of the other houses' fleets, under the map's frame.
void DrawFleets(uint8_t h) {
    for (int32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) DrawFleetRow(Houses[h], slot);
    // Other active houses show flags only, without rows or routes. The shown house is left out
    // because DrawFleetRow has already drawn its flags.
    for (uint8_t other = 0; other < HOUSE_COUNT; ++other) {
        PlayerRecord& house = Houses[other];
        if (other == h || !house.active) continue;
        for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) {
            const FleetRecord* fleet = house.GetFleet(slot);
            int32_t x = 0, y = 0;
            if (fleet != nullptr && MapPosition(fleet->city, x, y)) DrawFlag(house, x, y);
        }
    }
    // Must come last, as flags from both loops can reach into the frame.
    DrawFrameAboveMap();
}

void DrawHouse(uint8_t h, int32_t barWidth) {
    DrawHousePanel(h);
    DrawClippedImage(kBarX, kBarY, barWidth);
    DrawFleets(h);
}

// WaitingHumanHouse has to be a valid house index by the time SummaryBoxShown is set, since it is
// used here directly.
void DrawNextHouseBox() {
    DrawPictureCell(kBoxPicture, 0, 0, kBoxX, kBoxY);
    TextFont7.DrawString(kBoxTextX, kBoxTextY, kBoxText);
    TextFont7.DrawGlyphs(kBoxNameX, kBoxTextY, Houses[WaitingHumanHouse].GetName(), PlayerRecord::kNameGlyphs);
}

}  // namespace

uint32_t WeekSummaryScreen_Run() {
    return RunStandardScreen({WeekSummaryScreen_Init, WeekSummaryScreen_Update, WeekSummaryScreen_Draw});
}

void WeekSummaryScreen_Init() {
    BeginScreenInit();
    // Screens opened from here that leave by ReturnState come back to the summary.
    ReturnState = STATE_WEEK_SUMMARY;
    ApplyPanelLayout();
    // A turn ended on a screen of the town's group leaves the town's loop playing.
    StopSound(SOUND_CITY_LOOP);
    StartWeekSummary();
    InitButton(OkButton, kOkX, kOkY, kOkPicture);
    // OK stays disabled until FinishSummaryPass reports in Draw that the week can be confirmed.
    OkButton.Disable();
    CreateFontFromImage4();
    MusicCrossfade(CurrentTrack, MUSIC_WEEK_SUMMARY);
    for (int colour = 0; colour < HOUSE_COLOURS; ++colour) {
        QAV_ANIM& flag = HouseFlagAnims[colour];
        flag.SetImage(&ImageTable[kFlagPictures[colour]]);
        flag.SetPos(kFlagStartX, kFlagStartY);
        flag.SetFps(kFlagFps);
        flag.Play(0, 0);
    }
    if (!QuitDialogOpen) RestartTrack03();
    DrawCursor();
}

void WeekSummaryScreen_Update() {
    // OK has been answered: the box counts its frames.
    if (SummaryBoxShown) return;
    UpdateButtons(kButtons);
}

void WeekSummaryScreen_Draw() {
    // The bar and the box both advance once for each due frame, so their speed hangs on DrawTimer
    // and not on how often the screen runs.
    if (!DrawTimer.Due()) return;
    // The box's last frame hands the turn on instead of being drawn.
    if (SummaryBoxShown && ++SummaryBoxFrames >= SUMMARY_BOX_FRAMES) {
        SummaryBoxShown = 0;
        NextHouseTurn();
        return;
    }
    ImageTable[kMapPicture].Blit(BackBuffer, -1, -1);
    // The full width of the bar picture is passed in, so frame.barWidth comes back in pixels ready
    // for clipping.
    const SummaryFrame frame = StepSummaryPass(ImageTable[kBarPicture].width);
    if (frame.kind == SummaryFrameKind::Skipped) return;
    DrawHouse(frame.house, frame.barWidth);
    // The tests below run from left to right: CheckSeaEncounter is asked only when an encounter is
    // due, and the state changes only if it agrees. The frame already painted is still ended
    // before leaving.
    if (frame.kind == SummaryFrameKind::House) {
        // While the sea encounter has no screen the summary goes on.
        if (SummaryEncounterDue() && CheckSeaEncounter(SummaryShownHouse) && GoToState(STATE_SEA_ENCOUNTER)) {
            EndFrame();
            return;
        }
    } else if (FinishSummaryPass()) {
        OkButton.Enable();
    }
    if (SummaryOkTextShown) MainFont.DrawString(kOkTextX, kOkTextY, kOkText);
    if (SummaryBoxShown) {
        DrawNextHouseBox();
        // Cleared after the text was drawn above, so the first frame with the box still has the OK
        // text and the following ones do not.
        SummaryOkTextShown = 0;
    }
    EndFrame();
}
