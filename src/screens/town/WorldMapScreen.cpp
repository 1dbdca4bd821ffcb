#include "screens/town/WorldMapScreen.h"

#include <algorithm>
#include <iterator>

#include "engine/QavAnim.h"
#include "engine/QavButton.h"
#include "engine/QavCursor.h"
#include "engine/QavMouse.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/town/WorldMapRules.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/CountedTexts.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/ProgramState.h"
#include "shell/QuitDialog.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Tooltips.h"
#include "shell/Transitions.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"
#include "worldview/GameFonts.h"
#include "worldview/MapDrawing.h"

namespace {

// Pictures.
constexpr uint32_t kFramePictures[] = {188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198};
constexpr uint32_t kRegionSigns = 44;   // cell = region
constexpr uint32_t kFleetIcons = 45;    // cell = colour x 6 + slot
constexpr uint32_t kFleetPlate = 46;
constexpr uint32_t kWeatherSigns = 55;  // cell = weather
constexpr uint32_t kEventSigns = 56;    // cell = event
constexpr uint32_t kOkPicture = 139;
constexpr uint32_t kFlagPictures[] = {202, 201, 199, 200, 203};  // by house colour
constexpr int32_t kFleetIconsPerColour = 6;
constexpr int32_t kPortraitColumns = 14;
constexpr int32_t kPortraitSize = 41;
constexpr uint32_t kFlagFps = 15;

// Texts.
constexpr int32_t kDestinationText = 152;
constexpr int32_t kWeeksText = 113;
constexpr int32_t kPopulationText = 151;

// The bottom strip.
constexpr int32_t kOriginPortraitX = 10, kPortraitY = 712, kDestinationPortraitX = 249;
constexpr int32_t kDestinationTextX[] = {157, 147};  // by text language
constexpr int32_t kVoyageTextY = 722, kVoyageWeeksX = 160, kVoyageWeeksTextX = 171, kVoyageWeeksY = 739;
constexpr int32_t kRegionX = 572, kRegionY = 662;
constexpr int32_t kPopulationTextX = 795, kPopulationX = 922, kPopulationY = 722;
constexpr int32_t kWeatherX = 692, kWeatherY = 686, kEventY = 722;
constexpr int32_t kPlateX = 320, kPlateY = 668, kIconX = 328, kIconY = 672;
// The hovered town's label, from its screen position.
constexpr int32_t kNameDx = 4, kNameDy = 60, kTownWeeksDx = 6, kTownWeeksTextDx = 16, kTownWeeksDy = 76;
// The selected fleet's city is marked only above this screen row.
constexpr int32_t kMarkedRowsAbove = 660;
// The OK button's tooltip stands here.
constexpr int32_t kOkTooltipX = 950, kOkTooltipY = 730;
// The town under the pointer is looked up at every fourth update that reaches the lookup.
constexpr uint32_t kLookupEvery = 4;

// The pointer's shapes at the borders (the cursor's shape strip) and the rows and columns they start at.
constexpr int32_t kShapeLeft = 0, kShapeRight = 1, kShapeUp = 2, kShapeDown = 3;
constexpr int32_t kShapeLeftX = 20, kShapeRightX = 970, kShapeUpY = 20, kShapeDownY = 722;

QAV_BUTTON OkButton;
QAV_BUTTON PrevFleetButton;
QAV_BUTTON NextFleetButton;
QAV_ANIM FlagAnim;

uint32_t hoverTick = 0;   // updates that reached the town lookup
int32_t hoveredTown = -1;  // the town under the pointer, -1 for none

PlayerRecord& House() { return Houses[CurrentPlayer]; }
FleetRecord* Selected() { return SelectedFleet < 0 ? nullptr : House().GetFleet(uint32_t(SelectedFleet)); }

void ReturnToTown(int32_t) {
    const LoadingTransition back{STATE_WORLD_MAP, STATE_TOWN, &GameImageList, nullptr, &WorldMapImageList,
                                  QAV_FREE_NONE};
    if (!StartLoadingTransition(back)) return;
    StopSound(SOUND_MAP_LOOP);
    // A fleet in port opens its town, and the town keeps it as the selected fleet.
    const FleetRecord* fleet = Selected();
    if (fleet != nullptr && fleet->LiesIn(fleet->city)) {
        House().SetCurrentCity(fleet->city);
        FleetPicked = 1;
    }
}

void SelectFleet(const FleetRecord* fleet) {
    if (fleet == nullptr) return;
    SelectedFleet = fleet->slot;
    WorldMap_CenterOnCity(fleet->city);
}
void PreviousFleet(int32_t) {
    if (SelectedFleet >= 0) SelectFleet(House().PrevFleet(uint32_t(SelectedFleet)));
}
void NextFleet(int32_t) {
    if (SelectedFleet >= 0) SelectFleet(House().NextFleet(uint32_t(SelectedFleet)));
}

// OK first; the fleet buttons only while the house has more than one fleet.
const ButtonRow kButtons[] = {
    {&OkButton, ReturnToTown},
    {&PrevFleetButton, PreviousFleet},
    {&NextFleetButton, NextFleet},
};
std::span<const ButtonRow> ShownButtons() {
    return std::span(kButtons).first(House().CountFleets() > 1 ? std::size(kButtons) : 1);
}

bool IsCity(int32_t city) { return city >= 0 && city < kCitySlots; }

void ScreenPosition(int32_t city, int32_t& x, int32_t& y) {
    Cities[city].GetPosition(x, y);
    x -= MapViewLeft;
    y -= MapViewTop;
}

// Whatever of each map quarter lies inside the view, at its place on the screen.
void DrawQuarters() {
    constexpr int32_t kQuarterWidth = MAP_WIDTH / 2, kQuarterHeight = MAP_HEIGHT / 2;
    for (int q = 0; q < 4; ++q) {
        const int32_t qx = (q % 2) * kQuarterWidth, qy = (q / 2) * kQuarterHeight;
        const int32_t left = std::max(MapViewLeft, qx), right = std::min(MapViewRight, qx + kQuarterWidth);
        const int32_t top = std::max(MapViewTop, qy), bottom = std::min(MapViewBottom, qy + kQuarterHeight);
        if (left >= right || top >= bottom) continue;
        cQavImage& quarter = ImageTable[MAP_QUARTER_IMAGE + q];
        quarter.SetSourceRect(left - qx, top - qy, right - left, bottom - top);
        quarter.SetDestRect(left - MapViewLeft, top - MapViewTop, right - left, bottom - top);
        quarter.Blit(BackBuffer, -1, -1);
    }
}

void DrawPortrait(int32_t city, int32_t x) {
    if (!IsCity(city)) return;
    cQavImage& portraits = ImageTable[PICTURE_CITY_PORTRAITS];
    portraits.SetFrame(city % kPortraitColumns, city / kPortraitColumns);
    portraits.SetDestRect(x, kPortraitY, kPortraitSize, kPortraitSize);
    portraits.Blit(BackBuffer, -1, -1);
}

int32_t FleetIconCell(int32_t slot) { return int32_t(House().colour) * kFleetIconsPerColour + slot; }

void DrawVoyage(const FleetRecord& fleet) {
    DrawPortrait(fleet.origin, kOriginPortraitX);
    if (!IsCity(fleet.destination)) return;
    DrawPortrait(fleet.destination, kDestinationPortraitX);
    MainFont.DrawString(kDestinationTextX[TextLanguage == 0 ? 0 : 1], kVoyageTextY, kDestinationText);
    const int32_t weeks = WorldMap_VoyageWeeks(House(), fleet.city, fleet.destination);
    MainFont.DrawNumberRight(kVoyageWeeksX, kVoyageWeeksY, weeks);
    MainFont.DrawString(kVoyageWeeksTextX, kVoyageWeeksY, TextForCount(kWeeksText, weeks));
}

// The town under the pointer: its name and the weeks the selected fleet would take beside it on the map,
// its region, population, weather and event in the bottom strip.
void DrawHoveredTown(const FleetRecord* fleet) {
    const CityRecord& town = Cities[hoveredTown];
    DrawPictureCell(kRegionSigns, town.GetRegion(), 0, kRegionX, kRegionY);
    int32_t x = 0, y = 0;
    ScreenPosition(hoveredTown, x, y);
    TextFont10.DrawString(x + kNameDx, y + kNameDy, TEXT_FIRST_CITY_NAME + hoveredTown);
    const int32_t from = fleet != nullptr ? fleet->city : House().currentCity;
    const int32_t weeks = WorldMap_VoyageWeeks(House(), from, hoveredTown);
    TextFont10.DrawNumberRight(x + kTownWeeksDx, y + kTownWeeksDy, weeks);
    TextFont10.DrawString(x + kTownWeeksTextDx, y + kTownWeeksDy, TextForCount(kWeeksText, weeks));
    MainFont.DrawString(kPopulationTextX, kPopulationY, kPopulationText);
    MainFont.DrawNumberRight(kPopulationX, kPopulationY, town.GetPopulation());
    DrawPictureCell(kWeatherSigns, town.GetWeather(), 0, kWeatherX, kWeatherY);
    if (town.GetEvent() != CityRecord::kEventNone) DrawPictureCell(kEventSigns, town.GetEvent(), 0, kWeatherX, kEventY);
}

// The house's flag over the selected fleet's city and its fleets in port beside their cities, while that
// city lies in the view above the bottom strip.
void DrawFleetsInView(const FleetRecord& fleet) {
    if (!IsCity(fleet.city)) return;
    int32_t x = 0, y = 0;
    Cities[fleet.city].GetPosition(x, y);
    if (x <= MapViewLeft || x >= MapViewRight || y <= MapViewTop || y >= MapViewBottom) return;
    if (y - MapViewTop >= kMarkedRowsAbove) return;
    if (FlagAnim.Image() != nullptr) {
        FlagAnim.SetPos(x - MapViewLeft, y - MapViewTop);
        FlagAnim.UpdateAndDraw(BackBuffer);
    }
    for (const FleetMark& mark : WorldMap_FleetMarks(House()))
        DrawPictureCell(kFleetIcons, FleetIconCell(mark.slot), 0, mark.x - MapViewLeft, mark.y - MapViewTop);
}

int32_t PointerShape() {
    if (OkButton.State() == QAV_BUTTON::kHover) return QAV_CURSOR_ARROW_SHAPE;
    const int32_t x = MouseState.MouseX, y = MouseState.MouseY;
    if (x < kShapeLeftX) return kShapeLeft;
    if (x > kShapeRightX) return kShapeRight;
    if (y < kShapeUpY) return kShapeUp;
    if (y > kShapeDownY) return kShapeDown;
    return QAV_CURSOR_ARROW_SHAPE;
}

void BindFlag() {
    FlagAnim.Reset();
    const uint32_t colour = House().colour;
    if (colour >= std::size(kFlagPictures) || !FlagAnim.SetImage(&ImageTable[kFlagPictures[colour]])) return;
    FlagAnim.SetFps(kFlagFps);
    FlagAnim.Play(0, 0);
}

}  // namespace

uint32_t WorldMapScreen_Run() {
    if (ScreenNeedsInit) WorldMapScreen_Init();
    if (UpdateTimer.Due()) {
        if (HandleHotkeys() == HOTKEY_ESCAPE) OpenQuitDialog();
        if (QuitDialogOpen)
            QuitDialog_Update();
        else
            WorldMapScreen_Update();
        // The map scrolls also while the quit dialog is open.
        WorldMap_EdgeScrollFlags(MouseState.MouseX, MouseState.MouseY);
        WorldMap_UpdateScrollSpeed();
    }
    WorldMapScreen_Draw();
    return CurrentState;
}

void WorldMapScreen_Init() {
    BeginScreenInit();
    DrawTimer.SetRate(MapDrawRate);
    ReturnState = STATE_WORLD_MAP;
    SelectedFleet = WorldMap_FirstFleet(House());
    if (const FleetRecord* fleet = Selected()) WorldMap_CenterOnCity(fleet->city);
    InitButton(OkButton, 963, 698, kOkPicture);
    InitButton(PrevFleetButton, 302, 701, PICTURE_MINUS);
    InitButton(NextFleetButton, 448, 701, PICTURE_PLUS);
    BindFlag();
    hoveredTown = -1;
    PlaySound(SOUND_MAP_LOOP, 1);
    SetCursorImage(ImageTable[PICTURE_ARROW_CURSOR], 1);
    DrawCursor();
}

void WorldMapScreen_Update() {
    const int32_t hit = UpdateButtons(ShownButtons());
    if (hit == 0 && OkButton.State() == QAV_BUTTON::kHover) ShowTooltip(TOOLTIP_OK, kOkTooltipX, kOkTooltipY);
    if (hit >= 0) {
        hoveredTown = -1;  // the pointer has left the map for a button
        return;
    }

    if (hoverTick++ % kLookupEvery == 0) {
        hoveredTown = WorldMap_TownAt(MouseState.MouseX, MouseState.MouseY);
        if (hoveredTown < 0) return;
    }
    // A press on the town under the pointer, taken without a click sound.
    if (hoveredTown >= 0 && MouseState.LeftDown && MouseState.LeftReleased &&
        Cities[hoveredTown].IsKnown(CurrentPlayer)) {
        MouseState.LeftReleased = 0;
        WorldMap_ClickTown(CurrentPlayer, SelectedFleet, hoveredTown);
    }
}

void WorldMapScreen_Draw() {
    if (!DrawTimer.Due()) return;
    WorldMap_ScrollBy(MapScrollSpeedX, MapScrollSpeedY);
    SetCursorShape(PointerShape());
    DrawQuarters();
    for (uint32_t picture : kFramePictures) ImageTable[picture].Blit(BackBuffer, -1, -1);

    const FleetRecord* fleet = Selected();
    if (fleet != nullptr) DrawVoyage(*fleet);
    if (hoveredTown >= 0) DrawHoveredTown(fleet);
    if (fleet != nullptr) {
        ImageTable[kFleetPlate].SetPosition(kPlateX, kPlateY);
        ImageTable[kFleetPlate].Blit(BackBuffer, -1, -1);
        DrawPictureCell(kFleetIcons, FleetIconCell(fleet->slot), 0, kIconX, kIconY);
    }
    if (House().CountFleets() > 1) {
        PrevFleetButton.Draw(BackBuffer);
        NextFleetButton.Draw(BackBuffer);
    }
    if (fleet != nullptr) DrawFleetsInView(*fleet);
    OkButton.Draw(BackBuffer);
    EndFrame();
}
