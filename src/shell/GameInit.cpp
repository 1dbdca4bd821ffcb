/*
 * Brings the shell from nothing to the boot state: start values first, then settings, the title
 * picture on screen, the image groups, the work picture and the title music. InitGame needs the
 * display and the resource archive to be ready, since it loads and flips at once. It stops with
 * false at the first required picture or group that fails, and GameRunning is set only at the very
 * end.
 */
#include "shell/GameInit.h"

#include <algorithm>
#include <iterator>

#include "engine/QavCursor.h"
#include "engine/QavKeyboard.h"
#include "engine/QavMouse.h"
#include "shell/BootScreen.h"
#include "shell/FrameTrace.h"
#include "shell/GainFeedback.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/HouseNameEntry.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/News.h"
#include "shell/ProgramState.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "shell/StartupFailure.h"
#include "shell/StateTable.h"
#include "shell/Tooltips.h"
#include "shell/VersionText.h"
#include "world/Calendar.h"
#include "world/GameState.h"
#include "world/houses/ContractOffers.h"
#include "world/houses/HouseMessages.h"

namespace {

// Measured from the top left; in a 1024 x 768 picture this leaves 68 pixels to the right and 32
// below.
constexpr int32_t kVersionTextX = 956;
constexpr int32_t kVersionTextY = 736;


// The shell's start values; everything not named here starts at zero.
void SetStartValues() {
    DrawRate = 30;
    MapDrawRate = 70;
    UpdateRate = 60;
    ReturnState = NO_STATE;
    PreviousState = NO_STATE;
    AfterLoadState = NO_STATE;
    LoadFromState = 56;
    ListFreeMode = 1;
    QuitDialogOpen = 0;
    LoadingActive = 0;
    LoadList = LoadList2 = SwitchFromList = nullptr;
    LoadProgress = 0;
    LoadTotal = 0;
    SelectedIndex = 0;
    RestoreImagesOnPaint = 0;
    // A program started again in one process (the tests) begins without a tooltip or news.
    TooltipTimer.Stop();
    TooltipVisible = 0;
    NewsFlags = NewsFlagsRecord{};
    // BootScreen_Run clears this flag and sets it again only after a successful world set-up, so a
    // restart after a failed one depends on this line.
    BootNeedsInit = 1;
    HouseNameEntry = HouseNameEntryRecord{};
    WeeksPlayed = 0;
    CurrentPlayer = 0;
    // Zero would be a valid index, so -1 marks that there is no offer.
    std::fill(std::begin(ContractOfferIndex), std::end(ContractOfferIndex), -1);
    std::fill(std::begin(MessageCounts), std::end(MessageCounts), 0u);
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        HouseDates[h] = DateBlock;
        EncounterChance[h] = 8;
        TavernMissionKind[h] = TavernMissionTarget[h] = TavernMissionCountdown[h] = 0;
        ChurchDonationTotal[h] = CouncilDonationTotal[h] = 0;
        std::fill(std::begin(HistoryPoints[h]), std::end(HistoryPoints[h]), 0u);
        std::fill(std::begin(HistoryMoney[h]), std::end(HistoryMoney[h]), 0u);
    }
    MouseState.LeftDown = MouseState.RightDown = 0;
    // Both buttons start as released. UpdateButton plays its click sound only while LeftReleased
    // is set, so with 0 here the first press could be silent.
    MouseState.LeftReleased = MouseState.RightReleased = 1;
    CursorAreaWidth = SCREEN_WIDTH;
    CursorAreaHeight = SCREEN_HEIGHT;
    KeyFlags = QavKeyFlags{};
    MapScrollLeft = MapScrollRight = MapScrollUp = MapScrollDown = 0;
    // The money and points sounds of a gain, and the side panel's coin and points animations.
    OnGain = ShowGain;
}

}  // namespace

bool InitGame() {
    SetStartValues();
    StartFrameTrace();
    SetDefaultSettings();
    // The defaults go in before the saved settings are loaded; the other way round they would
    // overwrite them.
    FillStateTable();
    LoadSettings();
    // The saved gamma and scroll speed are in force from the start.
    ApplyDisplayGamma();
    ApplyScrollLimits(SettingsBlock.FastScroll);

    // Loaded here directly rather than by the loader thread, so there is something to show before
    // that thread starts.
    cQavImage& title = ImageTable[TITLE_PICTURE];
    if (ResourceArchive.LoadImage(Display, title, TITLE_PICTURE) != QAV_OK)
        return FailStartup("Titlescreen invalid (engine internal error) !");
    if (ResourceArchive.LoadImage(Display, ImageTable[FONT10_PICTURE], FONT10_PICTURE) != QAV_OK)
        return FailStartup("Invalid font (cQavImage) -> engine internal error !");
    // The text is drawn into the title picture itself, so this has to come before the blit for the
    // version to show in this first frame.
    DrawVersionText(title, kVersionTextX, kVersionTextY, VersionText);
    title.Blit(BackBuffer, -1, -1);
    Display.Flip(0);

    if (!RegisterImageGroups()) return false;
    // Any earlier picture is let go first, as InitGame can run more than once in a process. The
    // new one takes the display's pixel format.
    WorkImage.Release();
    WorkImage.Create(Display, SCREEN_WIDTH, SCREEN_HEIGHT, QAV_IMG_VIDEOMEM, &Display.Format());

    CurrentTrack = TITLE_TRACK;
    PlayMusic(TITLE_TRACK);
    // This flag is for the screens that share it; the boot screen goes by BootNeedsInit, set in
    // SetStartValues.
    ScreenNeedsInit = 1;
    CurrentState = STATE_BOOT;
    GameRunning = 1;
    return true;
}
