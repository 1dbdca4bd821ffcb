#include "shell/MainMenuScreen.h"

#include "engine/QavCursor.h"
#include "engine/QavKeyboard.h"
#include "engine/QavMouse.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/MouseInRect.h"
#include "shell/ProgramState.h"
#include "shell/QuitDialog.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/StateTable.h"
#include "world/records/PlayerRecord.h"
#include "worldview/WorldSetup.h"

QAV_ANIM MenuMarkerLeft;
QAV_ANIM MenuMarkerRight;

namespace {

constexpr uint32_t kMenuPicture = 29;
constexpr uint32_t kMarkerPicture = 207;
constexpr uint32_t kArrowCursorPicture = 23;
constexpr uint32_t kMarkerFps = 25;

// An entry's pointer area (open intervals) and where its two markers stand.
struct MenuEntry {
    int32_t x1, x2, y1, y2;
    int32_t leftX, leftY, rightX, rightY;
};

constexpr MenuEntry kEntries[MENU_ENTRY_COUNT] = {
    {378, 732, 236, 286, 378, 235, 732, 235},  // new game
    {373, 734, 318, 368, 373, 320, 734, 320},  // load a saved game
    {410, 684, 395, 445, 410, 395, 684, 395},  // picture screen
    {402, 690, 471, 521, 402, 471, 690, 471},  // quit
};

enum : int32_t { kNewGame = 0, kLoadGame = 1, kPictureScreen = 2, kQuit = 3 };

bool PointerOver(const MenuEntry& entry) { return MouseInRect(entry.x1, entry.x2, entry.y1, entry.y2); }

void PlaceMarkers(int32_t index) {
    const MenuEntry& entry = kEntries[index];
    MenuMarkerLeft.SetPos(entry.leftX, entry.leftY);
    MenuMarkerRight.SetPos(entry.rightX, entry.rightY);
}

void StartMarker(QAV_ANIM& marker) {
    marker.Reset();
    marker.SetImage(&ImageTable[kMarkerPicture]);
    marker.SetFps(kMarkerFps);
    marker.Play(0, 0);
}

// The state an entry leads to; the quit entry stays in the menu.
uint32_t TargetOf(int32_t entry) {
    switch (entry) {
        case kNewGame: return STATE_NEW_GAME;
        case kLoadGame: return STATE_LOAD_MENU;
        case kPictureScreen: return STATE_PICTURE;
        default: return STATE_MAIN_MENU;
    }
}

// A new game starts from the default houses in a world set up anew, as the boot set it up. False when the
// world's data cannot be read again; the menu then stays.
bool SetUpNewGame() {
    for (PlayerRecord& house : Houses) house.Reset();
    return RunNewGameWorldSetup() == BootSetupStep::Done;
}

// Carries out an entry. An entry whose screen the game does not have yet does nothing.
void PerformEntry(int32_t entry) {
    const uint32_t target = TargetOf(entry);
    if (!StateHasScreen(target)) return;
    if (entry == kNewGame && !SetUpNewGame()) return;
    PlaySound(SOUND_MENU_LAUNCH, 0);
    LoadFromState = STATE_MAIN_MENU;
    ReturnState = STATE_MAIN_MENU;
    if (entry == kQuit) {
        KeyFlags.Escape = 0;
        ShowQuitDialog();
        return;
    }
    // Return also acts while the quit dialog is open; the dialog does not follow the menu to another screen.
    QuitDialogOpen = 0;
    AfterLoadState = target;
    CurrentState = target;
    ScreenNeedsInit = 1;
    if (entry == kLoadGame) {
        SaveLoadImageList.LoadAll(Display, nullptr);
        LoadList2 = nullptr;
    }
}

}  // namespace

uint32_t MainMenuScreen_Run() {
    if (ScreenNeedsInit) MainMenuScreen_Init();
    if (UpdateTimer.Due()) {
        if (HandleHotkeys() == HOTKEY_ESCAPE) {
            OpenQuitDialog();
        } else if (MenuKeyTimer.Due()) {
            if (KeyFlags.UpArrow)
                MainMenuScreen_StepSelection(MENU_UP);
            else if (KeyFlags.DownArrow)
                MainMenuScreen_StepSelection(MENU_DOWN);
            else
                MainMenuScreen_HoverSelection();
        }
        MainMenuScreen_ActivateSelection();
        if (QuitDialogOpen)
            QuitDialog_Update();
        else
            MainMenuScreen_Update();
    }
    MainMenuScreen_Draw();
    return CurrentState;
}

void MainMenuScreen_Init() {
    ScreenNeedsInit = 0;
    LoadingActive = 0;
    PlayMusic(CurrentTrack);
    ReturnState = STATE_MAIN_MENU;
    RestoreImagesOnPaint = 1;
    PointerMoved = 0;
    ShowCursorSprite();
    DrawTimer.SetRate(DrawRate);
    UpdateTimer.SetRate(UpdateRate);
    MenuKeyTimer.SetRate(MENU_KEY_RATE);
    KeepArrowTapsFor(&MenuKeyTimer);  // serves the slot lists too, which step at the same timer
    SelectedIndex = 0;
    StartMarker(MenuMarkerLeft);
    StartMarker(MenuMarkerRight);
    PlaceMarkers(0);
    SetCursorImage(ImageTable[kArrowCursorPicture], 1);
    DrawCursor();
}

void MainMenuScreen_Draw() {
    if (!DrawTimer.Due()) return;
    ImageTable[kMenuPicture].Blit(BackBuffer, -1, -1);
    MenuMarkerLeft.UpdateAndDraw(BackBuffer);
    MenuMarkerRight.UpdateAndDraw(BackBuffer);
    EndFrame();
}

bool MainMenuScreen_StepSelection(uint32_t direction) {
    if (QuitDialogOpen) return false;
    PlaySound(SOUND_MENU_MOVE, 0);
    const int32_t step = direction == MENU_UP ? MENU_ENTRY_COUNT - 1 : 1;
    SelectedIndex = (SelectedIndex + step) % MENU_ENTRY_COUNT;
    PlaceMarkers(SelectedIndex);
    return true;
}

bool MainMenuScreen_HoverSelection() {
    // Pointer moves made while the quit dialog is open (to answer it) do not select an entry afterwards.
    const bool moved = PointerMoved != 0;
    PointerMoved = 0;
    if (QuitDialogOpen || !moved) return false;
    for (int32_t entry = 0; entry < MENU_ENTRY_COUNT; ++entry) {
        if (!PointerOver(kEntries[entry])) continue;
        if (entry != SelectedIndex) {
            PlaySound(SOUND_MENU_MOVE, 0);
            PlaceMarkers(entry);
        }
        SelectedIndex = entry;
        return true;
    }
    return false;
}

bool MainMenuScreen_ActivateSelection() {
    if (!KeyFlags.Return) return false;
    KeyFlags.Return = 0;
    PerformEntry(SelectedIndex % MENU_ENTRY_COUNT);
    return true;
}

void MainMenuScreen_Update() {
    for (int32_t entry = 0; entry < MENU_ENTRY_COUNT; ++entry) {
        if (PointerOver(kEntries[entry]) && MouseState.LeftDown && MouseState.LeftReleased) {
            MouseState.LeftReleased = 0;
            // The markers follow the click even before a menu tick has picked the entry up (the quit entry
            // keeps the menu on screen under its dialog).
            SelectedIndex = entry;
            PlaceMarkers(entry);
            PerformEntry(entry);
            return;
        }
    }
}
