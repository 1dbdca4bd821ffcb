/*
 * Runs one slot dialog in three forms, each described by a SlotScreen. Run puts the chosen
 * description into screen, and Init, Confirm and Draw branch on its fields. Arrow keys and mouse
 * both end in Select, which moves the bar and updates OK; OK then goes through Confirm to saving
 * or to Load. Selection and notice are shared by all three forms and reset by Init, and a refused
 * action only sets the notice and keeps the dialog open.
 */
#include "screens/system/SaveSlotScreens.h"

#include <algorithm>
#include <iterator>

#include "engine/QavAnim.h"
#include "engine/QavCursor.h"
#include "engine/QavKeyboard.h"
#include "engine/QavMouse.h"
#include "screens/ScreenSaveVars.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/MouseInRect.h"
#include "shell/ProgramState.h"
#include "shell/QuitDialog.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "worldview/GameFonts.h"

namespace {

constexpr uint32_t kDialogPicture = 16;
constexpr uint32_t kMenuPicture = 29;
constexpr uint32_t kBarPicture = 208;
constexpr uint32_t kTitleFontPicture = 7;
constexpr uint32_t kCancelPicture = 142;
constexpr uint32_t kBarFps = 20;
constexpr int32_t kEmptySlotText = 126;
constexpr int32_t kYearText = 8, kWeekText = 9;

// Places: x from ContentX, y on the screen; the buttons from the dialog's corner.
constexpr int32_t kOkDx = 505, kCancelDx = 380, kButtonDy = 349;
constexpr int32_t kBarX = 300, kBarY = 148, kRowStep = 50;
constexpr int32_t kRowLeft = 88, kRowRight = 274, kRowTop = 164, kRowBottom = 204;
constexpr int32_t kTitleX[2] = {226, 250}, kTitleY = 106;  // by TextLanguage
constexpr int32_t kNumberX = 60, kNumberY = 170, kLabelX = 150, kLabelY = 174;
constexpr int32_t kThumbX = 422, kThumbY = 227;
constexpr int32_t kYearTextX = 442, kYearX = 496, kWeekTextX = 512, kWeekX = 580, kDateY = 192;
constexpr int32_t kNoticeX = 380, kNoticeY = 500;

struct SlotScreen {
    uint32_t state;
    int32_t title;
    uint32_t okPicture;
    bool loads;
    bool titleMenu;  // the load menu: centred on the whole screen over the title picture
};
constexpr SlotScreen kLoadMenu{STATE_LOAD_MENU, 124, 140, true, true};
constexpr SlotScreen kSave{STATE_SAVE, 125, 141, false, false};
constexpr SlotScreen kLoad{STATE_LOAD, 124, 140, true, false};

// Points to one of the constants above and starts on kLoad, so it is never null even before the
// first Run.
const SlotScreen* screen = &kLoad;
// Used as an index without further checks, so it must stay below SAVE_SLOT_COUNT. Only Init and
// Select write it.
uint32_t selection = 0;
// The text number of the message under the dialog, 0 for none.
int32_t notice = 0;

QAV_BUTTON SlotOkButton;
QAV_BUTTON SlotCancelButton;
QAV_ANIM SelectionBar;

// The way back skips the options even if they opened this screen, so their flag is cleared.
void Leave(uint32_t state) {
    OpenedFromOptions = 0;
    GoToState(state);
}

// A refusal: the game stays as it was, the screen too.
void Refuse(int32_t text) {
    PlaySound(SOUND_WRONG, 0);
    notice = text;
}

// Both failures return before anything else is touched. Only a loaded game goes on to rebuild the
// city data, which must match the new game before another screen uses it.
void Load() {
    switch (LoadGameFromSlot(selection, GameScreenSaveVars())) {
        case LoadResult::Missing: Refuse(0); return;
        case LoadResult::Refused: Refuse(TEXT_SAVE_REFUSED); return;
        case LoadResult::Loaded: break;
    }
    RebuildCityData();
    OpenedFromOptions = 0;
    // During play the game's pictures are in use already and a plain change of state will do. From
    // the title they must first replace the title's pictures, hence the loading transition.
    if (!screen->titleMenu) {
        GoToState(ReturnState);
        return;
    }
    LoadingTransition transition;
    transition.from = STATE_LOAD_MENU;
    transition.to = STATE_PANEL_SLIDE_IN;
    transition.load = &GameImageList;
    transition.switchFrom = &TitleImageList;
    transition.freeMode = ListFreeMode;  // as the loaded game holds it
    StartLoadingTransition(transition);
    PlaySound(SOUND_MENU_LAUNCH, 0);
}

void Confirm(int32_t) {
    if (!screen->loads) {
        if (SaveGameToSlot(selection, GameScreenSaveVars()))
            Leave(ReturnState);
        else
            Refuse(TEXT_SAVE_FAILED);
        return;
    }
    // Repeats the condition that disables OK, so Load is not reached for a slot without a file.
    if (!SaveSlotExists[selection]) {
        Refuse(0);
        return;
    }
    Load();
}

void Cancel(int32_t) { Leave(ReturnState); }

constexpr ButtonRow kRows[] = {
    {&SlotOkButton, Confirm},
    {&SlotCancelButton, Cancel},
};

// The load screens offer OK only for a slot with a file.
void UpdateOkButton() {
    // Saving may go to an empty slot, so the save screen leaves OK as it is.
    if (!screen->loads) return;
    if (SaveSlotExists[selection])
        SlotOkButton.Enable();
    else
        SlotOkButton.Disable();
}

void Select(uint32_t slot) {
    // Picking the same slot again keeps the notice, so a held mouse button does not wipe it.
    if (slot != selection) notice = 0;
    selection = slot;
    // Slot 3 puts the bar at y 148 + 150 = 298.
    SelectionBar.SetPos(ContentXAt(kBarX), kBarY + kRowStep * int32_t(slot));
    UpdateOkButton();
}

void StepSlot(bool up) {
    PlaySound(SOUND_MENU_MOVE, 0);
    // The count is added before 1 is taken off because the numbers are unsigned. With ten slots,
    // up from 0 gives 9 % 10 = 9; without the addition the wrapped value would give 5. Down from 9
    // gives 0.
    Select(up ? (selection + SAVE_SLOT_COUNT - 1) % SAVE_SLOT_COUNT : (selection + 1) % SAVE_SLOT_COUNT);
}

void PickSlot() {
    // Tests whether the button is held, not a fresh press, so dragging over the rows moves the
    // selection along.
    if (!MouseState.LeftDown) return;
    for (uint32_t slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
        const int32_t dy = kRowStep * int32_t(slot);
        // Rows are 40 high in steps of 50: slot 1 reaches from 214 to 254, and a press in the gap
        // between rows picks nothing.
        if (MouseInRect(ContentXAt(kRowLeft), ContentXAt(kRowRight), kRowTop + dy, kRowBottom + dy)) {
            Select(slot);
            return;
        }
    }
}

void Init() {
    BeginScreenInit();
    selection = 0;
    notice = 0;
    cQavImage& dialog = ImageTable[kDialogPicture];
    if (screen->titleMenu) {
        PanelX = 0;
        ContentX = 512 - dialog.width / 2;
    }
    // The dialog must be centred before its position is read, as both buttons are placed from its
    // corner.
    CenterImageInView(kDialogPicture);
    int32_t dialogX = 0, dialogY = 0;
    dialog.GetPosition(dialogX, dialogY);
    InitButton(SlotOkButton, dialogX + kOkDx, dialogY + kButtonDy, screen->okPicture);
    InitButton(SlotCancelButton, dialogX + kCancelDx, dialogY + kButtonDy, kCancelPicture);
    // The title font's picture is loaded only if it has no usable surface yet.
    if (ImageTable[kTitleFontPicture].CheckSurface() != QAV_OK)
        ResourceArchive.LoadImage(Display, ImageTable[kTitleFontPicture], int32_t(kTitleFontPicture));
    SelectionBar.Reset();
    SelectionBar.SetImage(&ImageTable[kBarPicture]);
    SelectionBar.SetPos(ContentXAt(kBarX), kBarY);
    SelectionBar.SetFps(kBarFps);
    SelectionBar.Play(0, 0);
    if (screen->state == STATE_SAVE) std::fill_n(SaveLabelBuffer, SAVE_LABEL_GLYPHS, QAV_GLYPH_BLANK);
    // Comes before UpdateOkButton, which depends on which slots have a file.
    ScanSaveSlots();
    UpdateOkButton();
    MenuKeyTimer.SetRate(MENU_KEY_RATE);
    DrawCursor();
}

// Puts four bytes together with the lowest first, independent of alignment: 42, 1, 0, 0 gives 42 +
// 256 = 298. The bytes are widened to unsigned first so that the shift by 24 cannot overflow an
// int.
int32_t HeaderWord(uint32_t slot, size_t at) {
    const uint8_t* b = SaveSlotTable[slot].bytes + at;
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

void DrawSlots() {
    for (uint32_t slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
        const int32_t dy = kRowStep * int32_t(slot);
        // Slots count from 0 inside and from 1 on the screen.
        TextFont7.DrawNumberRight(ContentXAt(kNumberX), kNumberY + dy, int32_t(slot) + 1);
        if (SaveSlotExists[slot])
            TextFont10.DrawGlyphs(ContentXAt(kLabelX), kLabelY + dy,
                                  SaveSlotTable[slot].bytes + SLOT_HEADER_LABEL_AT, SAVE_LABEL_GLYPHS);
        else
            TextFont10.DrawString(ContentXAt(kLabelX), kLabelY + dy, kEmptySlotText);
    }
}

void DrawSelectedSlot() {
    if (!SaveSlotExists[selection]) return;
    SaveThumbImages[selection].Blit(BackBuffer, ContentXAt(kThumbX), kThumbY);
    TextFont10.DrawString(ContentXAt(kYearTextX), kDateY, kYearText);
    // The date holds the week in its first word and the year 4 bytes later, the reverse of the
    // order on the screen.
    TextFont10.DrawNumberRight(ContentXAt(kYearX), kDateY, HeaderWord(selection, SLOT_HEADER_DATE_AT + 4));
    TextFont10.DrawString(ContentXAt(kWeekTextX), kDateY, kWeekText);
    TextFont10.DrawNumber(ContentXAt(kWeekX), kDateY, HeaderWord(selection, SLOT_HEADER_DATE_AT));
}

void Draw() {
    if (!DrawTimer.Due()) return;
    // The load menu lies over the title picture, a screen opened in play beside the side panel.
    // Coming from the options, neither is painted.
    if (screen->titleMenu)
        ImageTable[kMenuPicture].Blit(BackBuffer, -1, -1);
    else if (!OpenedFromOptions)
        DrawSidePanel();
    ImageTable[kDialogPicture].Blit(BackBuffer, -1, -1);
    TextFont7.DrawString(ContentXAt(kTitleX[TextLanguage == 1 ? 1 : 0]), kTitleY, screen->title);
    DrawSlots();
    DrawSelectedSlot();
    DrawButtons(kRows);
    // Drawn after the rows, so the bar lies over them.
    SelectionBar.UpdateAndDraw(BackBuffer);
    if (notice != 0) TextFont10.DrawString(ContentXAt(kNoticeX), kNoticeY, notice);
    EndFrame();
}

void Update() {
    UpdateButtons(kRows);
}

// Everything below reads screen, so it is set before Init and on every call.
uint32_t Run(const SlotScreen& which) {
    screen = &which;
    if (ScreenNeedsInit) Init();
    if (UpdateTimer.Due()) {
        // The list under an open quit dialog is neither stepped nor picked.
        if (HandleHotkeys() == HOTKEY_ESCAPE) {
            OpenQuitDialog();
        } else if (!QuitDialogOpen && MenuKeyTimer.Due()) {
            // The arrow keys go first; the mouse is looked at only when neither is down. Both
            // share MenuKeyTimer and so its rate.
            if (KeyFlags.UpArrow)
                StepSlot(true);
            else if (KeyFlags.DownArrow)
                StepSlot(false);
            else
                PickSlot();
        }
        // The hotkeys may have opened the dialog or changed the state just now, so both are tested
        // again before the buttons are served.
        if (QuitDialogOpen)
            QuitDialog_Update();
        else if (CurrentState == which.state)
            Update();
    }
    Draw();
    return CurrentState;
}

}  // namespace

uint32_t LoadMenuScreen_Run() { return Run(kLoadMenu); }
uint32_t SaveScreen_Run() { return Run(kSave); }
uint32_t LoadScreen_Run() { return Run(kLoad); }

// Stays valid after the screen is left, until the next Init sets it back to 0.
uint32_t SelectedSaveSlot() { return selection; }
