#pragma once
#include <cstdint>
#include <span>

#include "engine/QavAnim.h"
#include "engine/QavButton.h"
#include "shell/ButtonTable.h"
#include "worldview/PanelPosition.h"

// The frame of every in-game screen: the 692-pixel main view and, right or left of it, the 252-pixel side
// panel with the date, the current city, the house's points, money, arms, name and fleets, the ring of
// eight buttons around the end-of-turn button, and the statistics, chronicle, options, load and save
// buttons.
//
// An in-game screen's Init calls ApplyPanelLayout and SetupSidePanel (its state); its Update, when none of
// its own buttons is under the pointer, calls UpdateTurnButtons, then UpdateMenuButtons, then
// SidePanel_FleetButtons, stopping at the first that reports a hit; its Draw starts with DrawSidePanel.

extern int32_t ContentX;  // left edge of the main view: 39 with the panel on the right, 291 on the left
int32_t ContentXAt(int32_t x);

inline constexpr int32_t RING_PLACES = 8;
// The town's ring pictures, places 1 to 8.
inline constexpr uint32_t TOWN_RING_IMAGES[RING_PLACES] = {79, 78, 77, 76, 75, 74, 72, 73};
inline constexpr uint32_t PANEL_PICTURE = 69;

extern QAV_BUTTON EndTurnButton;
extern QAV_BUTTON PanelStatisticsButton;
extern QAV_BUTTON PanelChronicleButton;
extern QAV_BUTTON PanelOptionsButton;
extern QAV_BUTTON PanelLoadButton;
extern QAV_BUTTON PanelSaveButton;
extern QAV_BUTTON RingButtons[RING_PLACES];  // places 1 to 8 are indices 0 to 7

extern QAV_ANIM MoneyAnim;   // started by a human house's money gain
extern QAV_ANIM PointsAnim;  // started by a human house's points gain
extern QAV_ANIM NewsAnim;    // started by the town when news arrives

extern int32_t SelectedFleet;  // slot of the current house's selected fleet, -1 for none
extern uint32_t FleetPicked;   // 1: the player has just picked a fleet on the panel
extern uint32_t PanelHelpId;   // the view picture the last draw chose; 0 (nothing drawn) before the first

// The ring places' positions relative to PanelX, places 1 to 8.
struct PanelPoint {
    int32_t x, y;
};
extern const PanelPoint RING_PLACE_POSITIONS[RING_PLACES];

// PanelX, ContentX and the panel picture's rectangles from the panel side of the settings. When the side
// has changed, what the last set-up bound (buttons, ring, animations, pictures) moves there with it, so a
// screen that keeps the panel of the screen before it (the statistics, the chronicle) shows it whole.
void ApplyPanelLayout();
// Once at world set-up: the layout, and the city picture and emblem placed; false when the panel picture,
// the city pictures or the emblems are not loaded.
bool InitSidePanel();
// Places the picture centred in the main view (halves rounded down); nothing for a number outside the table.
void CenterImageInView(uint32_t image);
// The panel's set-up for a screen: ReturnState := state, its buttons, the ring's pictures of the state's
// group, the animations not playing bound afresh, the arms, city, weather and event pictures. A
// state outside every screen group leaves the ring as it is.
void SetupSidePanel(uint32_t state);
// The picture bound to RingButtons[index] (0 while unbound or for an index outside 0 to 7).
uint32_t RingPlaceImage(int32_t index);
// Draws the whole panel and the view picture of the current state into the back buffer; each fleet's icon
// stands over its own slot's pick area, so a gap between fleets stays empty.
void DrawSidePanel();
void DrawPointsCounter();
void DrawMoneyCounter();
// The end-of-turn button (on every screen), then, when enabled, the statistics and chronicle buttons;
// true when one is under the pointer.
bool UpdateTurnButtons(bool enabled);
// The options, load and save buttons; true when one is under the pointer.
bool UpdateMenuButtons();
// The four fleet slots: pressing one whose fleet lies in port picks it (its city becomes the current city
// and the screen is set up again); every slot shows its tooltip. True when the pointer lies on a slot.
// The pick acts once per press, with the click sound.
bool SidePanel_FleetButtons();
// The panel's end-of-turn, statistics, chronicle, options, load and save buttons back to their normal
// frame: a screen's own button has taken the pointer.
void ResetPanelButtons();
// A sub-screen's update: its own buttons first (then the panel's are reset); when none is under the
// pointer, the end-of-turn button (statistics and chronicle inactive), the menu buttons, the fleet slots.
// True.
void UpdateSubScreenButtons(std::span<const ButtonRow> rows);

// The gain feedback of a human house: the coin or the points animation plays once (bound afresh first
// when it is not playing). ShowGain calls them for the world's gains.
void StartMoneyAnimation();
void StartPointsAnimation();
