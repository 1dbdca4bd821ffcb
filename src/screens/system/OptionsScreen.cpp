/*
 * Lets the player edit the settings through sliders and switches. Init copies SettingsBlock into
 * the controls, Draw moves them and applies what takes effect while dragging, and Update tests the
 * buttons. Confirm gathers the controls into an OptionsChoice, which StoreOptions brings into
 * range and writes back; only the gamma bypasses this and is stored from Draw. OpenedFromOptions
 * is set on entry and cleared on the ways to ReturnState and to the title, but stays set for the
 * slot screens, which read it when they draw.
 */
#include "screens/system/OptionsScreen.h"

#include <algorithm>

#include "engine/QavCursor.h"
#include "engine/QavSlider.h"
#include "screens/common/ScreenIds.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "worldview/WorldSetup.h"

namespace {

constexpr uint32_t kBackgroundPicture = 222;
constexpr uint32_t kButtonPicture = 223;
constexpr uint32_t kKnobPicture = 225;
constexpr uint32_t kFreeVideoMemory = 2;
constexpr uint32_t kFreeWhatTheTitleLacks = 8;
constexpr float kQuietestMusic = 0.02f;

QAV_BUTTON OptionsQuitButton;
QAV_BUTTON OptionsLoadButton;
QAV_BUTTON OptionsSaveButton;
QAV_BUTTON OptionsOkButton;
QAV_BUTTON OptionsCancelButton;
QAV_SLIDER MusicVolumeSlider;
QAV_SLIDER SoundVolumeSlider;
QAV_SLIDER GammaSlider;
QAV_SLIDER FastScrollSwitch;
QAV_SLIDER PanelSideSwitch;
QAV_SLIDER TooltipsSwitch;

// OpenSlots does not come through here, because the slot screens still need to know that the
// options opened them.
void LeaveTo(uint32_t state) {
    OpenedFromOptions = 0;
    GoToState(state);
}

void Confirm(int32_t) {
    OptionsChoice choice;
    choice.musicVolume = MusicVolumeSlider.Value();
    choice.soundVolume = SoundVolumeSlider.Value();
    choice.fastScroll = FastScrollSwitch.SwitchOn() ? 1 : 0;
    choice.tooltips = TooltipsSwitch.SwitchOn() ? 1 : 0;
    choice.panelOnLeft = PanelSideSwitch.SwitchOn() ? 1 : 0;
    // The layout is applied again only when the panel really changed sides.
    if (StoreOptions(choice)) ApplyPanelLayout();
    // Follows StoreOptions so that the new values are in the settings when they are saved.
    SaveSettings();
    LeaveTo(ReturnState);
}

// The volumes and switches in SettingsBlock need no restoring, since only StoreOptions writes
// them.
void Cancel(int32_t) { LeaveTo(ReturnState); }

// The slot screens go back to ReturnState, the screen before the options.
void OpenSlots(int32_t state) { GoToState(uint32_t(state)); }

void QuitToTitle(int32_t) {
    LoadingTransition transition;
    transition.from = STATE_OPTIONS;
    transition.to = STATE_MAIN_MENU;
    transition.load = &TitleImageList;
    transition.switchFrom = &OptionsImageList;
    transition.freeMode = kFreeWhatTheTitleLacks;
    OpenedFromOptions = 0;
    // The trading houses are set up anew only once the transition has started; if it is turned
    // down, the running game keeps its houses.
    if (StartLoadingTransition(transition)) InitTradingHouses();
}

// Tested in this order; no tooltips on this screen.
constexpr ButtonRow kRows[] = {
    {&OptionsOkButton, Confirm},
    {&OptionsCancelButton, Cancel},
    {&OptionsLoadButton, OpenSlots, STATE_LOAD},
    {&OptionsSaveButton, OpenSlots, STATE_SAVE},
    {&OptionsQuitButton, QuitToTitle},
};

// One table serves both Init, which places the buttons, and Draw, which paints them, so a button
// added here needs only a row in kRows to work.
struct ButtonPlace {
    QAV_BUTTON* button;
    int32_t x, y;
};
// Drawn in this order.
constexpr ButtonPlace kButtons[] = {
    {&OptionsQuitButton, 198, 516}, {&OptionsLoadButton, 131, 622},   {&OptionsSaveButton, 261, 622},
    {&OptionsOkButton, 858, 624},   {&OptionsCancelButton, 728, 624},
};

// The two ends of the knob's travel and its height on the screen. The switches use the same type
// with a short travel of 30 pixels.
struct Track {
    int32_t xMin, xMax, y;
};
constexpr Track kMusicTrack{419, 576, 188}, kSoundTrack{419, 576, 288}, kGammaTrack{419, 576, 392};
constexpr Track kFastScrollTrack{483, 513, 508}, kPanelTrack{483, 513, 588}, kTooltipsTrack{483, 513, 665};

void SetUpSlider(QAV_SLIDER& slider, const Track& track, int32_t min, int32_t max, uint32_t value) {
    slider.Init(&Display, nullptr, nullptr, &ImageTable[kKnobPicture]);
    slider.SetRange(min, max);
    slider.SetTrack(track.xMin, track.xMax, track.y);
    slider.SetSwitchMode(0);
    // The comparison is unsigned, so a stored value that is too large, even one that would turn
    // negative as int32_t, ends at max. The value is set last, once range and track are known.
    slider.SetValue(int32_t(std::min<uint32_t>(value, uint32_t(max))));
}

void SetUpSwitch(QAV_SLIDER& slider, const Track& track, uint8_t setting) {
    slider.Init(&Display, nullptr, nullptr, &ImageTable[kKnobPicture]);
    slider.SetRange(0, 1);
    slider.SetTrack(track.xMin, track.xMax, track.y);
    slider.SetSwitchMode(1);
    // Only a stored 1 counts as on; any other value shows the switch as off.
    slider.SetSwitch(setting == 1 ? 1 : 0);
}

// The dragged music volume plays at once, never quite silent while the screen is open.
void DrawMusicSlider() {
    FollowSlider(MusicVolumeSlider);
    const int32_t value = MusicVolumeSlider.Value();
    // The stored volume does not change here, so while the slider differs from it the tracks are
    // set again in every drawn frame.
    if (uint32_t(value) == SettingsBlock.MusicVolume) return;
    MusicVolumeSlider.SetValue(value);
    // The slider counts in sixteenths: 8 gives 0.5 and 16 gives 1.0, while 0 is raised to 0.02.
    const float volume = std::clamp(float(value) / 16.0f, kQuietestMusic, 1.0f);
    for (QAV_MUSIC& track : MusicTracks) track.SetVolume(volume);
}

void DrawSoundSlider() {
    FollowSlider(SoundVolumeSlider);
    const int32_t value = SoundVolumeSlider.Value();
    if (uint32_t(value) == SettingsBlock.SoundVolume) return;
    SoundVolumeSlider.SetValue(value);
    // Sound ids start at 1 and the last one is included, so SoundSlots needs one entry more than
    // SOUND_ID_COUNT. The slots are only marked here; no volume is set.
    for (uint32_t id = 1; id <= SOUND_ID_COUNT; ++id) SoundSlots[id].volumePending = 1;
}

// The gamma is stored and shown at once; cancel keeps it.
void DrawGammaSlider() {
    FollowSlider(GammaSlider);
    const int32_t value = GammaSlider.Value();
    // Storing the value below makes this test true in the next frame, so the display is adjusted
    // once for each change and not continually.
    if (uint32_t(value) == SettingsBlock.Gamma) return;
    SettingsBlock.Gamma = uint32_t(value);
    ApplyDisplayGamma();
}

}  // namespace

bool StoreOptions(const OptionsChoice& choice) {
    // Values outside the range are pulled in, not refused: -3 is stored as 0, which also turns the
    // music off in the next line.
    SettingsBlock.MusicVolume = uint32_t(std::clamp<int32_t>(choice.musicVolume, 0, SETTINGS_MAX_VOLUME));
    SettingsBlock.MusicOn = SettingsBlock.MusicVolume != 0 ? 1 : 0;
    SettingsBlock.SoundVolume = uint32_t(std::clamp<int32_t>(choice.soundVolume, 0, SETTINGS_MAX_VOLUME));
    SettingsBlock.SoundOn = SettingsBlock.SoundVolume != 0 ? 1 : 0;
    SettingsBlock.FastScroll = choice.fastScroll ? 1 : 0;
    // Takes the value just stored, so it has to follow the assignment.
    ApplyScrollLimits(SettingsBlock.FastScroll);
    SettingsBlock.TooltipsOn = choice.tooltips ? 1 : 0;
    const uint8_t panelOnLeft = choice.panelOnLeft ? 1 : 0;
    // Compared before the old side is overwritten; afterwards the two would always be equal.
    const bool moved = panelOnLeft != SettingsBlock.PanelOnLeft;
    SettingsBlock.PanelOnLeft = panelOnLeft;
    return moved;
}

uint32_t OptionsScreen_Run() {
    return RunStandardScreen(
        {OptionsScreen_Init, OptionsScreen_Update, OptionsScreen_Draw, OptionsScreen_Leave});
}

void OptionsScreen_Init() {
    BeginScreenInit();
    // Set on each entry, so it holds again after a way out has cleared it.
    OpenedFromOptions = 1;
    for (const ButtonPlace& place : kButtons) InitButton(*place.button, place.x, place.y, kButtonPicture);
    SetUpSlider(MusicVolumeSlider, kMusicTrack, 0, SETTINGS_MAX_VOLUME, SettingsBlock.MusicVolume);
    SetUpSlider(SoundVolumeSlider, kSoundTrack, 0, SETTINGS_MAX_VOLUME, SettingsBlock.SoundVolume);
    SetUpSlider(GammaSlider, kGammaTrack, SETTINGS_MIN_GAMMA, SETTINGS_MAX_GAMMA, SettingsBlock.Gamma);
    SetUpSwitch(FastScrollSwitch, kFastScrollTrack, SettingsBlock.FastScroll);
    SetUpSwitch(TooltipsSwitch, kTooltipsTrack, SettingsBlock.TooltipsOn);
    SetUpSwitch(PanelSideSwitch, kPanelTrack, SettingsBlock.PanelOnLeft);
    // Centres the wide page on x 512: a page 700 wide would start at 162.
    ContentX = 512 - ImageTable[PICTURE_WIDE_PAGE].width / 2;
    DrawCursor();
}

void OptionsScreen_Update() {
    UpdateButtons(kRows);
}

// OK and cancel, back to the screen before the options, release the screen's video-memory pictures; the
// slot screens go back there later, and the way to the title switches the pictures on the loader thread.
void OptionsScreen_Leave() {
    // CurrentState already names the next screen at this point, which is how the ways out are told
    // apart.
    if (CurrentState == ReturnState) OptionsImageList.FreeImages(Display, kFreeVideoMemory);
}

void OptionsScreen_Draw() {
    if (!DrawTimer.Due()) return;
    ImageTable[kBackgroundPicture].Blit(BackBuffer, -1, -1);
    for (const ButtonPlace& place : kButtons) place.button->Draw(BackBuffer);
    // The sliders follow the mouse here and not in Update, so they move and take effect only on
    // due frames. The three switches below are merely followed; Confirm reads their positions.
    DrawMusicSlider();
    DrawSoundSlider();
    DrawGammaSlider();
    FollowSlider(FastScrollSwitch);
    FollowSlider(PanelSideSwitch);
    FollowSlider(TooltipsSwitch);
    EndFrame();
}
