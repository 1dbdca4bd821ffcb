/*
 * Lays out the side panel and the main view for either side of the screen, binds the panel's
 * buttons, ring and animations, and selects the picture cells for the current house and city.
 * Places are relative to PanelX or ContentX, except for three buttons at fixed screen positions,
 * so ApplyPanelLayout has to run before SetupSidePanel. What a set-up binds is remembered, in
 * RingImages and in the buttons and animations themselves, and a change of side moves it without a
 * new set-up.
 */
#include "shell/SidePanel.h"

#include "shell/ButtonHandling.h"
#include "shell/GameImages.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "shell/SidePanelParts.h"
#include "world/records/CityRecord.h"

int32_t ContentX = 0;

QAV_BUTTON EndTurnButton;
QAV_BUTTON PanelStatisticsButton;
QAV_BUTTON PanelChronicleButton;
QAV_BUTTON PanelOptionsButton;
QAV_BUTTON PanelLoadButton;
QAV_BUTTON PanelSaveButton;
QAV_BUTTON RingButtons[RING_PLACES];

QAV_ANIM MoneyAnim;
QAV_ANIM PointsAnim;
QAV_ANIM NewsAnim;

int32_t SelectedFleet = 0;
uint32_t FleetPicked = 0;
uint32_t PanelHelpId = 0;

// The places run anticlockwise from the upper left, so index 7, which holds kBack in several
// groups, is the upper right one.
const PanelPoint RING_PLACE_POSITIONS[RING_PLACES] = {
    {60, 276}, {25, 311}, {25, 385}, {60, 419}, {136, 419}, {170, 385}, {170, 311}, {136, 276},
};

namespace {

constexpr int32_t kViewWidth = 692;
constexpr int32_t kPanelWidth = 252;
constexpr int32_t kPanelTop = 37;
constexpr PanelPoint kCityPicturePlace = {91, 111};
constexpr PanelPoint kCityEmblemPlace = {57, 194};
constexpr PanelPoint kArmsPlace = {73, 579};
constexpr PanelPoint kWeatherPlace = {26, 197};
constexpr PanelPoint kEventPlace = {185, 200};
// Events 0 to 4 have a picture cell; PlacePanelPictures shows nothing for a value outside them.
constexpr int32_t kNoEvent = 5;

// Each side: the panel's origin, the main view's left edge, and where the panel picture's 252 columns
// come from and go to (its column 12 lies at the origin).
struct PanelSide {
    int32_t panelX;
    int32_t contentX;
    int32_t sourceX;
    int32_t destX;
};
// The view ends at 39 + 692 = 731, where the picture begins, and the picture's column 12 falls on
// 731 + 12 = 743.
constexpr PanelSide kRightSide = {743, 39, 0, 731};
// Here the picture's first 12 columns are cut off, so column 12 falls on 39 itself and the view
// begins at 39 + 252 = 291.
constexpr PanelSide kLeftSide = {39, 291, 12, 39};

// The buttons the set-up binds besides the ring; x relative to the panel's origin unless absolute.
struct PanelButton {
    QAV_BUTTON* button;
    uint32_t image;
    int32_t x, y;
    bool absolute;
};
const PanelButton kPanelButtons[] = {
    {&EndTurnButton, 71, 92, 341, false},        {&PanelStatisticsButton, 112, 176, 630, false},
    {&PanelChronicleButton, 113, 9, 629, false}, {&PanelOptionsButton, 109, 480, 733, true},
    {&PanelLoadButton, 110, 412, 733, true},     {&PanelSaveButton, 111, 547, 733, true},
};

// The ring pictures of each screen group. The contract place shows its picture only in the house's home
// city and the empty place elsewhere.
constexpr uint32_t kEmpty = 80;
constexpr uint32_t kBack = 108;
constexpr uint32_t kContract = 88;
// A marker, not a picture to bind: SetupSidePanel replaces it with 88 or 80. In RingImages, 0
// means that nothing is bound.
constexpr uint32_t kContractAtHome = 0;
struct RingGroup {
    uint32_t first, last;
    uint32_t images[RING_PLACES];
};
// Both ends of a range belong to it. State 12 falls in 10 to 14, so its third place shows 88 in
// the home city and 80 elsewhere.
constexpr RingGroup kRingGroups[] = {
    {51, 51, {79, 78, 77, 76, 75, 74, 72, 73}},
    {0, 4, {92, 93, 91, kEmpty, kEmpty, kEmpty, kEmpty, kBack}},
    {5, 9, {83, 95, 97, 100, kEmpty, kEmpty, kEmpty, kBack}},
    {10, 14, {82, 90, kContractAtHome, kEmpty, kEmpty, kEmpty, kEmpty, kBack}},
    {15, 19, {98, 89, 90, kContractAtHome, kEmpty, kEmpty, kEmpty, kBack}},
    {20, 24, {99, 96, 85, kEmpty, kEmpty, kEmpty, kEmpty, kBack}},
    {25, 29, {86, 87, 101, kContractAtHome, kEmpty, kEmpty, kEmpty, kBack}},
    {30, 37, {103, 102, 104, 105, 106, 107, 97, kBack}},
    {38, 42, {84, 94, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},  // give way, fight
};
// Stops the build when the first row and the header's TOWN_RING_IMAGES differ, so the town's row
// has to stay first.
static_assert([] {
    for (int32_t i = 0; i < RING_PLACES; ++i)
        if (kRingGroups[0].images[i] != TOWN_RING_IMAGES[i]) return false;
    return true;
}());

// The picture each ring place holds, kept so that a change of side can bind the same ones again.
uint32_t RingImages[RING_PLACES] = {};

// The gain and news animations: picture, place (relative to the panel's origin, or to the main view's
// for the news) and frames per second.
struct AnimationPlace {
    QAV_ANIM* anim;
    uint32_t image;
    bool inView;
    int32_t x, y;
    uint32_t fps;
};
const AnimationPlace kMoneyAnimation = {&MoneyAnim, 204, false, 163, 451, 16};
const AnimationPlace kPointsAnimation = {&PointsAnim, 205, false, 10, 466, 16};
const AnimationPlace kNewsAnimation = {&NewsAnim, 206, true, 580, 650, 19};

constexpr const AnimationPlace* kAnimations[] = {&kMoneyAnimation, &kPointsAnimation, &kNewsAnimation};

// MovePanelToItsSide uses this alone, to move an animation without setting its image again.
void PlaceAnimation(const AnimationPlace& place) {
    place.anim->SetPos(place.inView ? ContentXAt(place.x) : PanelXAt(place.x), place.y);
}

void BindAnimation(const AnimationPlace& place) {
    if (!place.anim->SetImage(&ImageTable[place.image])) return;
    PlaceAnimation(place);
    place.anim->SetFps(place.fps);
}

// Plays the animation once; one that is not playing is bound afresh, so it starts at its first frame and
// at the panel's current place.
void StartOnce(const AnimationPlace& place) {
    if (!place.anim->IsPlaying()) BindAnimation(place);
    // An animation already playing keeps its binding and is only told to play once more; one
    // without an image is left alone.
    if (place.anim->Image() != nullptr) place.anim->Play(1, 0);
}

// Plain division rounds towards zero, which would put pictures larger than the view one pixel off:
// for -3 it gives -1, while this gives -((1 + 3) / 2) = -2.
int32_t FloorHalf(int32_t value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

bool HasPicture(uint32_t image) { return ImageTable[image].surface != nullptr; }

void PlaceAt(uint32_t image, PanelPoint at) { ImageTable[image].SetPosition(PanelXAt(at.x), at.y); }

void SetCellAt(uint32_t image, int32_t column, int32_t row, PanelPoint at) {
    ImageTable[image].SetFrame(column, row);
    PlaceAt(image, at);
}

// The end-of-turn button lands at 743 + 92 = 835 on the right and 39 + 92 = 131 on the left; an
// absolute one keeps its x on both sides.
void BindPanelButton(const PanelButton& b) {
    InitButton(*b.button, b.absolute ? b.x : PanelXAt(b.x), b.y, b.image);
}

// The side the panel was last laid out on.
const PanelSide* laidOutSide = nullptr;

// What the last set-up bound, moved to the panel's side: its buttons, ring places, animations and pictures.
void MovePanelToItsSide() {
    // Only what is already bound is moved, so buttons and ring places that no set-up has reached
    // stay unbound.
    for (const PanelButton& b : kPanelButtons)
        if (b.button->IsInitialised()) BindPanelButton(b);
    for (int32_t i = 0; i < RING_PLACES; ++i)
        if (RingImages[i] != 0) BindRingPlace(i, RingImages[i]);
    for (const AnimationPlace* place : kAnimations)
        if (place->anim->Image() != nullptr) PlaceAnimation(*place);
    PlacePanelPictures();
}

}  // namespace

int32_t ContentXAt(int32_t x) { return ContentX + x; }

// The remainder keeps the index inside the table: a CurrentPlayer equal to HOUSE_COUNT gives house
// 0.
PlayerRecord& PanelHouse() { return Houses[CurrentPlayer % HOUSE_COUNT]; }

void ApplyPanelLayout() {
    const PanelSide& side = SettingsBlock.PanelOnLeft ? kLeftSide : kRightSide;
    // Both origins must be set before MovePanelToItsSide, whose helpers add them to the stored
    // places.
    PanelX = side.panelX;
    ContentX = side.contentX;
    cQavImage& panel = ImageTable[PANEL_PICTURE];
    panel.SetSourceRect(side.sourceX, 0, kPanelWidth, panel.height);
    panel.SetDestRect(side.destX, kPanelTop, kPanelWidth, panel.height);
    // laidOutSide starts as null, so the first layout counts as a change of side as well.
    if (laidOutSide != &side) {
        laidOutSide = &side;
        MovePanelToItsSide();
    }
}

// Positions are set even for pictures that are not loaded; only the result reports them.
bool InitSidePanel() {
    ApplyPanelLayout();
    PlaceAt(PANEL_CITY_PICTURES, kCityPicturePlace);
    PlaceAt(PANEL_CITY_EMBLEMS, kCityEmblemPlace);
    return HasPicture(PANEL_PICTURE) && HasPicture(PANEL_CITY_PICTURES) && HasPicture(PANEL_CITY_EMBLEMS);
}

void CenterImageInView(uint32_t image) {
    if (image >= MAX_QAV_IMAGES) return;
    cQavImage& picture = ImageTable[image];
    picture.SetPosition(ContentXAt(FloorHalf(kViewWidth - picture.width)),
                        FloorHalf(SCREEN_HEIGHT - picture.height));
}

// The first flag of the result covers the city, emblem and weather pictures, the second the event
// picture. Where a flag is false, its pictures keep the cells and places of an earlier call.
ShownCityPictures PlacePanelPictures() {
    const PlayerRecord& house = PanelHouse();
    SetCellAt(PANEL_HOUSE_ARMS, house.picture, 0, kArmsPlace);
    const int32_t city = house.currentCity;
    // A house may have no valid current city; this must be ruled out before Cities is indexed
    // below.
    if (city < 0 || city >= kCitySlots) return {false, false};
    // The city pictures lie 14 to a row and the emblems 7: city 20 is column 6 of row 1 here and
    // column 6 of row 2 there.
    SetCellAt(PANEL_CITY_PICTURES, city % 14, city / 14, kCityPicturePlace);
    SetCellAt(PANEL_CITY_EMBLEMS, city % 7, city / 7, kCityEmblemPlace);
    SetCellAt(PANEL_WEATHER, Cities[city].GetWeather(), 0, kWeatherPlace);
    const int32_t event = Cities[city].GetEvent();
    if (event < 0 || event >= kNoEvent) return {true, false};
    SetCellAt(PANEL_EVENTS, event, 0, kEventPlace);
    return {true, true};
}

// The index is not checked, so callers must pass 0 to 7. A failed binding is recorded as 0, and a
// later change of side then skips the place.
void BindRingPlace(int32_t index, uint32_t image) {
    const PanelPoint& at = RING_PLACE_POSITIONS[index];
    RingImages[index] = InitButton(RingButtons[index], PanelXAt(at.x), at.y, image) ? image : 0;
}

uint32_t RingPlaceImage(int32_t index) { return index >= 0 && index < RING_PLACES ? RingImages[index] : 0; }

void SetupSidePanel(uint32_t state) {
    ReturnState = state;
    for (const PanelButton& b : kPanelButtons) BindPanelButton(b);

    const PlayerRecord& house = PanelHouse();
    // Decided at set-up only: after a change of current city the ring keeps its picture until
    // SetupSidePanel runs again.
    const uint32_t contract = house.currentCity == house.homeCity ? kContract : kEmpty;
    for (const RingGroup& group : kRingGroups) {
        if (state < group.first || state > group.last) continue;
        for (int32_t i = 0; i < RING_PLACES; ++i)
            BindRingPlace(i, group.images[i] == kContractAtHome ? contract : group.images[i]);
        break;
    }

    // A playing animation is passed over, because binding it afresh would send it back to its
    // first frame when the screen changes.
    for (const AnimationPlace* place : kAnimations)
        if (!place->anim->IsPlaying()) BindAnimation(*place);
    PlacePanelPictures();
}

void StartMoneyAnimation() { StartOnce(kMoneyAnimation); }

void StartPointsAnimation() { StartOnce(kPointsAnimation); }
