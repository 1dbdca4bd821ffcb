/*
 * Runs the set-up of the houses before a game, showing one house at a time, the one CurrentPlayer
 * points to. The table kPlaces gives each button its place, picture, action and the condition
 * under which it answers; Buttons and kRows follow it index by index. Update hands a click to the
 * row's OnRelease wrapper, which closes a name entry, calls the rule behind the button and
 * refreshes the buttons. Draw reads the house records and the edited copies afresh, so a step only
 * has to change the data. Init comes first, as it places the buttons and starts the editing.
 */
#include "screens/game/NewGameScreen.h"

#include <array>
#include <span>

#include "engine/QavCursor.h"
#include "engine/QavMouse.h"
#include "screens/common/ScreenIds.h"
#include "screens/game/NewGameSetup.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/HouseNameEntry.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/MouseInRect.h"
#include "shell/ProgramState.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/Transitions.h"
#include "shell/TurnFlow.h"
#include "world/records/CityRecord.h"
#include "worldview/GameFonts.h"

namespace {

constexpr uint32_t kTitlePicture = 21;
constexpr uint32_t kDialogPicture = 17;
constexpr uint32_t kControlPicture = 18;  // cell = control
constexpr uint32_t kColourPicture = 19;   // cell = colour
constexpr uint32_t kStartPicture = 154;
constexpr uint32_t kBackPicture = 155;
constexpr uint32_t kStartTooltip = 127;
constexpr uint32_t kBackTooltip = 76;
constexpr int32_t kModeCaptionText = 0;
constexpr int32_t kModeWeeksText = 145;  // kModeRankText follows it
constexpr const char* kNoHouseText = "*****";

// The name field (pointer strictly inside).
constexpr int32_t kNameX1 = 264, kNameX2 = 430, kNameY1 = 520, kNameY2 = 544;

// When a control answers, by the shown house's control.
enum class Answers { Always, TakingPart, Human };

// Decides from the control value alone: for a computer house TakingPart holds and Human does not,
// for a house out of the game both fail. The last return covers a value outside the enumeration.
bool Answering(Answers when, uint32_t control) {
    switch (when) {
        case Answers::Always: return true;
        case Answers::TakingPart: return control != kControlNone;
        case Answers::Human: return control == kControlHuman;
    }
    return false;
}

// The remainder keeps the index inside Houses and the per-house arrays whatever CurrentPlayer
// holds.
uint8_t Shown() { return CurrentPlayer % HOUSE_COUNT; }
const PlayerRecord& ShownHouse() { return Houses[Shown()]; }

// Declared ahead because OnRelease calls it, while its definition needs the button table, which in
// turn needs OnRelease.
void RefreshControls();

// Every control first ends a name entry as Return does, then acts; the controls' states follow the house.
template <void (*Act)(int32_t)>
void OnRelease(int32_t argument) {
    // The entry is closed before Act, since Act may show another house or leave the screen while
    // the typed name belongs to the house shown until now.
    EndHouseNameEntry();
    Act(argument);
    // Act may have changed the shown house or its control, so which buttons answer is worked out
    // again.
    RefreshControls();
}

// The test for a human house stands first, so without one no transition begins. ApplyNewGameSetup
// gives the turn to the first human house before StartWeekTurns runs, and ResetGameHistory also
// precedes StartWeekTurns because it empties the message queues and would wipe whatever those
// turns put there.
void Start(int32_t) {
    const bool starts = HasHumanHouse() && StartLoadingTransition({STATE_NEW_GAME, STATE_PANEL_SLIDE_IN,
                                                                   &GameImageList, nullptr, &TitleImageList,
                                                                   ListFreeMode});
    if (starts) {
        ApplyNewGameSetup();
        PlaySound(SOUND_MENU_LAUNCH, 0);
    }
    ResetGameHistory();
    // The first week's turns: the computer houses ahead of the first human house act now.
    if (starts) StartWeekTurns();
}
void Back(int32_t) { GoToState(ReturnState); }
void House(int32_t direction) { StepCurrentHouse(direction); }
void Home(int32_t direction) { StepHomeCity(Shown(), direction); }
void Picture(int32_t direction) { StepPicture(Shown(), direction); }
void Colour(int32_t direction) { StepColour(Shown(), direction); }
void Controller(int32_t direction) { StepControl(Shown(), direction); }
void Plus(int32_t attribute) { RaiseAttribute(Shown(), attribute); }
void Minus(int32_t attribute) { LowerAttribute(Shown(), attribute); }
void Mode(int32_t) { ToggleGameMode(); }

// The argument is a direction of -1 or 1 for the stepping controls and the attribute's index for
// plus and minus; start, back and game mode ignore it.
struct ControlPlace {
    int32_t x, y;
    uint32_t picture;
    void (*action)(int32_t);
    int32_t argument;
    uint32_t tooltip;
    Answers when;
};

constexpr int32_t kAttributeButtonY[PlayerRecord::kAttributes] = {159, 203, 248, 293, 338, 383};
constexpr int32_t kAttributeValueY[PlayerRecord::kAttributes] = {165, 210, 255, 300, 345, 390};

// Where the parts of the table begin: OK and cancel, the house's controls, the attributes, the game mode.
constexpr size_t kHouseControlsAt = 2, kAttributesAt = 12, kModeAt = 24, kControlCount = 25;

// The controls in the order Update tests them: OK, cancel, house, home city, picture, colour, control,
// per attribute plus then minus, game mode.
constexpr auto kPlaces = [] {
    std::array<ControlPlace, kControlCount> places = {{
        {734, 608, kStartPicture, OnRelease<Start>, 0, kStartTooltip, Answers::Always},
        {734, 532, kBackPicture, OnRelease<Back>, 0, kBackTooltip, Answers::Always},
        {235, 162, PICTURE_MINUS, OnRelease<House>, -1, NO_TOOLTIP, Answers::Always},
        {318, 162, PICTURE_PLUS, OnRelease<House>, 1, NO_TOOLTIP, Answers::Always},
        {226, 325, PICTURE_MINUS, OnRelease<Home>, -1, NO_TOOLTIP, Answers::TakingPart},
        {446, 325, PICTURE_PLUS, OnRelease<Home>, 1, NO_TOOLTIP, Answers::TakingPart},
        {248, 428, PICTURE_MINUS, OnRelease<Picture>, -1, NO_TOOLTIP, Answers::TakingPart},
        {426, 429, PICTURE_PLUS, OnRelease<Picture>, 1, NO_TOOLTIP, Answers::TakingPart},
        {280, 577, PICTURE_MINUS, OnRelease<Colour>, -1, NO_TOOLTIP, Answers::TakingPart},
        {396, 577, PICTURE_PLUS, OnRelease<Colour>, 1, NO_TOOLTIP, Answers::TakingPart},
        {356, 163, PICTURE_MINUS, OnRelease<Controller>, -1, NO_TOOLTIP, Answers::Always},
        {438, 163, PICTURE_PLUS, OnRelease<Controller>, 1, NO_TOOLTIP, Answers::Always},
    }};
    // Each attribute takes two neighbouring entries, plus on the even index and minus after it:
    // attribute 3 fills 12 + 6 = 18 and 19. Six attributes end at 23, just before kModeAt, so a
    // change of their number moves the offsets above.
    for (int32_t a = 0; a < PlayerRecord::kAttributes; ++a) {
        const int32_t y = kAttributeButtonY[a];
        places[kAttributesAt + 2 * a] = {737, y,          PICTURE_PLUS,  OnRelease<Plus>,
                                         a,   NO_TOOLTIP, Answers::Human};
        places[kAttributesAt + 2 * a + 1] = {662, y,          PICTURE_MINUS, OnRelease<Minus>,
                                             a,   NO_TOOLTIP, Answers::Human};
    }
    places[kModeAt] = {674, 475, PICTURE_PLUS, OnRelease<Mode>, 0, NO_TOOLTIP, Answers::Always};
    return places;
}();

std::array<QAV_BUTTON, kPlaces.size()> Buttons;

// Pairs each entry of kPlaces with the button of the same index. The rows hold pointers into
// Buttons, so Init can set the buttons up later without touching the rows.
const auto kRows = [] {
    std::array<ButtonRow, kPlaces.size()> rows{};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = {&Buttons[i], kPlaces[i].action, kPlaces[i].argument, kPlaces[i].tooltip};
    return rows;
}();

// The table's parts in the order Draw draws them.
const std::span<const ButtonRow> kStartAndBack = std::span(kRows).first(kHouseControlsAt);
const std::span<const ButtonRow> kHouseRows =
    std::span(kRows).subspan(kHouseControlsAt, kAttributesAt - kHouseControlsAt);
const std::span<const ButtonRow> kAttributeRows =
    std::span(kRows).subspan(kAttributesAt, kModeAt - kAttributesAt);
const std::span<const ButtonRow> kModeRow = std::span(kRows).subspan(kModeAt);

// Changes a button only when its enabled state has to change, so a pressed or hovered button keeps
// its frame. When a human house becomes a computer house the twelve attribute buttons go off; when
// it leaves the game, the six for home city, picture and colour go off too.
void RefreshControls() {
    const uint32_t control = ShownHouse().GetControl();
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        QAV_BUTTON& button = Buttons[i];
        if (!Answering(kPlaces[i].when, control)) {
            if (button.IsEnabled()) button.Disable();
        } else if (!button.IsEnabled()) {
            button.Enable();
            button.SetState(QAV_BUTTON::kNormal);
        }
    }
}

// A cell of a picture strip or sheet at (x, y).
void BlitCell(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y) {
    // The image is the shared one in ImageTable and keeps its frame and position after the call,
    // so both are set before every blit here.
    cQavImage& image = ImageTable[picture];
    image.SetFrame(column, row);
    image.SetPosition(x, y);
    image.Blit(BackBuffer, -1, -1);
}

void DrawAttributes(uint8_t house) {
    for (int a = 0; a < PlayerRecord::kAttributes; ++a) {
        const uint32_t value = EditedAttributes[house][a];
        // The font shows whether points were spent: a value equal to its floor uses SmallFont2, a
        // value that differs from it SmallFont0.
        QAV_FONT& font = value != AttributeFloors[house][a] ? SmallFont0 : SmallFont2;
        font.DrawNumberRight(710, kAttributeValueY[a], int32_t(value));
    }
}

// The typing buffer is shown only for a human house during an entry, with one glyph more than a
// stored name has. Otherwise the name comes from the record, and a house out of the game shows the
// placeholder.
void DrawName(uint8_t house) {
    const PlayerRecord& record = Houses[house];
    if (record.GetControl() == kControlNone) {
        MainFont.DrawTextCentred(344, 526, kNoHouseText);
    } else if (record.GetControl() == kControlHuman && HouseNameEntry.active) {
        MainFont.DrawGlyphsCentred(344, 526, HouseNameEntry.buffers[house], PlayerRecord::kNameGlyphs + 1);
    } else {
        MainFont.DrawGlyphsCentred(344, 526, record.GetName(), PlayerRecord::kNameGlyphs);
    }
}

void DrawHome(const PlayerRecord& record) {
    const int32_t home = record.homeCity;
    if (record.GetControl() == kControlNone || home < 0) {
        MainFont.DrawTextCentred(340, 332, kNoHouseText);
        return;
    }
    // The portraits stand 14 to a row: city 17 is column 3 of row 1. The test above keeps a
    // negative home from giving a negative cell or text number.
    BlitCell(PICTURE_CITY_PORTRAITS, home % 14, home / 14, 317, 248);
    MainFont.DrawStringCentred(340, 332, TEXT_FIRST_CITY_NAME + home);
}

}  // namespace

uint32_t NewGameScreen_Run() {
    const uint32_t state = RunStandardScreen({NewGameScreen_Init, NewGameScreen_Update, NewGameScreen_Draw});
    // A name being typed is kept when the screen is left, as Return would keep it.
    if (state != STATE_NEW_GAME) EndHouseNameEntry();
    return state;
}

// The buttons are placed before RefreshControls, which reads and sets their state.
// BeginNewGameEditing restarts the attribute copies, the free points and the game mode, so changes
// to them from an earlier visit that were not applied are dropped.
void NewGameScreen_Init() {
    BeginScreenInit();
    cQavImage& dialog = ImageTable[kDialogPicture];
    dialog.SetPosition((1024 - dialog.width) / 2, (768 - dialog.height) / 2);
    LoadHouseNameBuffers();
    for (size_t i = 0; i < kPlaces.size(); ++i)
        InitButton(Buttons[i], kPlaces[i].x, kPlaces[i].y, kPlaces[i].picture);
    BeginNewGameEditing();
    RefreshControls();
    DrawCursor();
}

void NewGameScreen_Update() {
    // A result of 0 or more means a button took the input, so the name field is not tested in the
    // same pass.
    if (UpdateButtons(kRows) >= 0) return;
    if (MouseInRect(kNameX1, kNameX2, kNameY1, kNameY2) && MouseState.LeftDown && MouseState.LeftReleased) {
        // The release is used up here, so that the same click does not open the entry again on the
        // next pass.
        MouseState.LeftReleased = 0;
        BeginHouseNameEntry();
        return;
    }
}

// Later blits lie over earlier ones, so the title and dialog pictures come first. Arms, colour and
// attributes are left out for a house that takes no part, and the free points appear for a human
// house only.
void NewGameScreen_Draw() {
    if (!DrawTimer.Due()) return;
    const uint8_t h = Shown();
    const PlayerRecord& house = Houses[h];
    const uint32_t control = house.GetControl();
    const bool takingPart = control != kControlNone;

    ImageTable[kTitlePicture].Blit(BackBuffer, -1, -1);
    ImageTable[kDialogPicture].Blit(BackBuffer, -1, -1);
    DrawButtons(kHouseRows);
    DrawButtons(kAttributeRows);
    if (takingPart) DrawAttributes(h);
    DrawButtons(kModeRow);
    MainFont.DrawNumber(285, 170, h + 1);
    BlitCell(kControlPicture, int32_t(control % 3), 0, 386, 154);
    if (takingPart) BlitCell(PICTURE_HOUSE_ARMS, house.picture, 0, 300, 392);
    DrawName(h);
    DrawHome(house);
    MainFont.DrawString(TextLanguage == 0 ? 566 : 538, 482, kModeCaptionText);
    // Game mode 0 gives text 145 and any other mode the text after it, 146.
    MainFont.DrawString(508, 520, kModeWeeksText + int32_t(GameMode != 0));
    if (control == kControlHuman) SmallFont0.DrawNumberRight(428, 648, int32_t(FreeAttributePoints[h]));
    DrawButtons(kStartAndBack);
    if (takingPart) BlitCell(kColourPicture, int32_t(house.colour), 0, 318, 562);
    EndFrame();
}
