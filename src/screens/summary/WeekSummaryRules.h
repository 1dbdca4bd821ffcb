#pragma once
#include <cstdint>
#include <vector>

#include "world/records/PlayerRecord.h"

// The week summary's rules that do not draw: the pass over the houses with its progress bar, the week that
// advances after each pass, the sea-encounter check of a human house, the end checks of its OK button and
// where a voyage's route marks lie on the small sea map.
//
// A pass shows the active houses in index order, one drawn frame after the other growing the shown house's
// bar; a full bar moves on to the next house. After the last house the week advances once and the turns of
// the new week start: when a human house then has a fleet in port the screen waits for OK, otherwise the
// next pass starts at once, so that weeks pass without input until a human fleet waits.

// The screen's state.
extern uint32_t SummaryCursor;           // the house being shown; 4 once the pass has shown every house
extern float SummaryBarWidth;            // the shown house's bar in pixels
extern uint8_t SummaryShownHouse;        // the house whose bar filled last, shown once the pass is over
extern uint8_t SummaryWeekPending;       // a bar has filled since the week last advanced
extern uint8_t SummaryCheckPending;      // the sea-encounter check of SummaryShownHouse is still due
extern uint8_t SummaryOkTextShown;       // the OK button's caption is shown
extern uint8_t SummaryIdleCheckPending;  // the new week's turns are still to be started after this pass
extern uint8_t SummaryBoxShown;          // the box naming the next house is shown
extern uint32_t SummaryBoxFrames;        // frames the box has been drawn


inline constexpr float SUMMARY_BAR_STEP = 1.45f;  // pixels per drawn frame
inline constexpr uint32_t SUMMARY_BOX_FRAMES = 50;
// An ordinary sea encounter needs this many weeks since the house's last one.
inline constexpr int32_t ENCOUNTER_MIN_WEEKS = 8;
inline constexpr int32_t ENCOUNTER_FLEET_PERCENT = 50;

// The lowest index of an active house; HOUSE_COUNT when none is active.
uint32_t FirstActiveHouse();

// The start of a visit: the first pass from the first active house with an empty bar, nothing pending but
// the new week's turns after the pass, no OK caption and no box.
void StartWeekSummary();

// What one drawn frame of the pass shows.
enum class SummaryFrameKind {
    Skipped,  // an inactive house was passed over: no frame is shown this time
    House,    // the house's panel with its bar growing
    PassOver, // every house has been shown: the last shown house with a full bar
};
struct SummaryFrame {
    SummaryFrameKind kind = SummaryFrameKind::Skipped;
    uint8_t house = 0;
    int32_t barWidth = 0;  // the bar as drawn, in whole pixels
};

// One drawn frame of the pass, for a bar picture `fullWidth` pixels wide. The shown house's bar grows by
// SUMMARY_BAR_STEP; it is full in the frame in which its whole-pixel width first exceeds fullWidth, is drawn
// at fullWidth then, and the cursor moves on (the week and the house's encounter check become due). Clears
// the OK caption while a house is shown.
SummaryFrame StepSummaryPass(int32_t fullWidth);

// After a pass: the week advances once when a bar has filled since it last did; then, once per pass, the
// new week's turns start (computer houses before the first human house with a fleet in port act). True when
// that found a human house waiting (WaitingHumanHouse): the OK caption is shown and the screen waits. When
// none waits the next pass starts from the first active house.
bool FinishSummaryPass();

// The encounter check is due: a bar has filled and its house is human (a computer house's bar leaves the
// check pending without one).
bool SummaryEncounterDue();

// The sea-encounter check of a human house, which becomes CurrentPlayer. A rival's tavern mission against
// its fleets forces an encounter (the rival is told). Otherwise each of its fleets under way with weeks
// left becomes EncounterFleet in slot order, the scan stopping at a fleet when a 50 % chance is drawn; then
// the house's EncounterChance is drawn, and the encounter starts when it came true, the house's last
// encounter lies ENCOUNTER_MIN_WEEKS or more back and a fleet was found. True when an encounter starts:
// the house's encounter date becomes the game date.
bool CheckSeaEncounter(uint8_t house);

// The end checks of OK: the state the game goes to, the victory (44) when the game is over or the defeat
// (45) for a bankrupt human house, each only while it has a screen; NO_STATE otherwise, and the box naming
// the next house starts. WinnerHouse and LoserHouse hold the checks' results; the bankruptcy check, which
// tells the other houses of a bankrupt house, runs only when the game is not over.
uint32_t ConfirmWeekSummary();

// The marks of a voyage's route on the small sea map, from the map position it left to its destination's,
// one step per week of the whole voyage: the start mark, a stop mark after each week (the last one at the
// destination), and two dots on the way to each stop. A voyage of fewer than 1 week gets the start mark
// and the stop at the destination only.
struct RouteMark {
    enum Kind { Start, Stop, Dot };
    Kind kind;
    int32_t x, y;
    bool operator==(const RouteMark&) const = default;
};
std::vector<RouteMark> VoyageRouteMarks(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t weeks);
