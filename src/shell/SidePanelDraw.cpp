/*
 * Paints the side panel into the back buffer from back to front, so the order of the calls in
 * DrawSidePanel decides what covers what. The images in ImageTable keep their cell and place
 * between calls: PlacePanelPictures sets those of the house and its city and must run before they
 * are blitted. The two counters share one digit strip, which they move and switch to another cell
 * before each blit; the fleet icons treat their own image the same way.
 */
#include <algorithm>

#include "shell/GameImages.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/SidePanelParts.h"
#include "worldview/GameFonts.h"
#include "worldview/MapDrawing.h"

namespace {

constexpr uint32_t kFramesUnder[] = {61, 62, 63, 64};
constexpr uint32_t kFramesOver[] = {65, 66, 67, 68};
constexpr int32_t kViewTop = 37;

// The view picture of each screen group; the states between the groups keep the last one chosen.
struct ViewPicture {
    uint32_t first, last, image;
};
constexpr ViewPicture kViewPictures[] = {
    {51, 51, 174}, {25, 29, 176}, {5, 9, 177},   {10, 14, 178}, {0, 4, 179},
    {15, 19, 180}, {20, 24, 181}, {30, 36, 182}, {38, 41, 183},
};

constexpr uint32_t kCounterDigits = 70;
constexpr int32_t kCounterY = 530;
constexpr int32_t kPointsFirstX = 38;
constexpr int32_t kMoneyFirstX = 189;
constexpr int32_t kCounterShiftPerDigit = 6;

constexpr PanelPoint kNamePlace = {123, 689};

constexpr uint32_t kFleetIcons = 45;
constexpr int32_t kIconsPerColour = 6;

QAV_BUTTON* const kOtherButtons[] = {&EndTurnButton,      &PanelStatisticsButton, &PanelChronicleButton,
                                     &PanelOptionsButton, &PanelLoadButton,       &PanelSaveButton};

// The pair -1, -1 draws the image at the place it already holds, so that place must be set
// beforehand.
void Blit(uint32_t image) { ImageTable[image].Blit(BackBuffer, -1, -1); }

// The value's decimal digits without leading zeros, the first at panel x firstX less 6 per further digit,
// each next one a cell further right.
void DrawCounter(int32_t value, int32_t maxValue, int32_t firstX) {
    // A negative value shows as 0 and one above the maximum as the maximum. An int32_t has at most
    // ten digits, the length of the array.
    value = std::clamp(value, 0, maxValue);
    uint8_t digits[10];
    int32_t count = 0;
    // The test stands at the end so that 0 still yields one digit. The units come first, which is
    // why the drawing loop counts down.
    do {
        digits[count++] = uint8_t(value % 10);
        value /= 10;
    } while (value > 0);
    cQavImage& strip = ImageTable[kCounterDigits];
    // A four-digit sum in the money counter starts at panel x 189 - 6 x 3 = 171.
    strip.SetPosition(PanelXAt(firstX - kCounterShiftPerDigit * (count - 1)), kCounterY);
    while (count > 0) {
        strip.SetFrame(digits[--count], 0);
        strip.Blit(BackBuffer, -1, -1);
        strip.MoveBy(strip.frameWidth, 0);
    }
}

// Town: a hub's update that switched to the town is drawn in the same pass, already with the town's ring.
void RebindTownRing() {
    // BindRingPlace puts a button back in its normal state, so only the places that differ are
    // bound and the others keep their present state.
    for (int32_t i = 0; i < RING_PLACES; ++i)
        if (RingPlaceImage(i) != TOWN_RING_IMAGES[i]) BindRingPlace(i, TOWN_RING_IMAGES[i]);
}

// Each fleet's icon over its own slot: row 1 while it is at sea.
void DrawFleetIcons() {
    PlayerRecord& house = PanelHouse();
    cQavImage& icons = ImageTable[kFleetIcons];
    for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) {
        const FleetRecord* fleet = house.GetFleet(slot);
        if (fleet == nullptr) continue;
        // Status 1 alone is not enough: with weeksTotal 0 the icon stays in row 0.
        const bool atSea = fleet->status == 1 && fleet->weeksTotal >= 1;
        // Six columns per colour: colour 2, slot 3 takes column 2 x 6 + 3 = 15.
        icons.SetFrame(int32_t(house.colour) * kIconsPerColour + int32_t(slot), atSea ? 1 : 0);
        icons.SetPosition(PanelXAt(FLEET_SLOT_X + FLEET_SLOT_STEP * int32_t(slot)), FLEET_SLOT_Y);
        icons.Blit(BackBuffer, -1, -1);
    }
}

}  // namespace

void DrawSidePanel() {
    for (uint32_t frame : kFramesUnder) Blit(frame);
    Blit(PANEL_PICTURE);
    // The ranges do not overlap, so at most one row matches; state 37 matches none and leaves
    // PanelHelpId as it was.
    for (const ViewPicture& view : kViewPictures)
        if (CurrentState >= view.first && CurrentState <= view.last) PanelHelpId = view.image;
    if (PanelHelpId != 0) ImageTable[PanelHelpId].Blit(BackBuffer, ContentX, kViewTop);

    if (CurrentState == STATE_TOWN) RebindTownRing();
    for (QAV_BUTTON& ring : RingButtons) ring.Draw(BackBuffer);
    for (QAV_BUTTON* button : kOtherButtons) button->Draw(BackBuffer);

    DrawGameDate();
    const ShownCityPictures shown = PlacePanelPictures();
    if (shown.city) {
        Blit(PANEL_CITY_PICTURES);
        Blit(PANEL_CITY_EMBLEMS);
        Blit(PANEL_WEATHER);
    }
    if (shown.event) Blit(PANEL_EVENTS);
    DrawPointsCounter();
    DrawMoneyCounter();
    Blit(PANEL_HOUSE_ARMS);
    MainFont.DrawGlyphsCentred(PanelXAt(kNamePlace.x), kNamePlace.y, PanelHouse().GetName(),
                               PlayerRecord::kNameGlyphs);
    for (uint32_t frame : kFramesOver) Blit(frame);

    MoneyAnim.UpdateAndDraw(BackBuffer);
    PointsAnim.UpdateAndDraw(BackBuffer);
    NewsAnim.UpdateAndDraw(BackBuffer);
    DrawFleetIcons();
}

void DrawPointsCounter() { DrawCounter(PanelHouse().points, PlayerRecord::kMaxPoints, kPointsFirstX); }

void DrawMoneyCounter() { DrawCounter(PanelHouse().money, PlayerRecord::kMaxMoney, kMoneyFirstX); }
