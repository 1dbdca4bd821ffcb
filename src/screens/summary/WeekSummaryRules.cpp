/*
 * Runs the week summary as a small state machine over shared variables. StepSummaryPass moves
 * SummaryCursor through the houses and raises the pending flags when a bar fills;
 * FinishSummaryPass uses them up by advancing the week and starting its turns. It then either
 * waits with the OK caption or sets up the next pass. The encounter check and the OK checks work
 * on the results, and the route marks are computed separately from their arguments alone.
 */
#include "screens/summary/WeekSummaryRules.h"

#include "engine/QavRandom.h"
#include "shell/InfoBoxes.h"
#include "shell/StateTable.h"
#include "shell/TurnFlow.h"
#include "world/Calendar.h"
#include "world/SeaEncounters.h"
#include "world/WeeklySimulation.h"

uint32_t SummaryCursor = 0;
float SummaryBarWidth = 0.0f;
uint8_t SummaryShownHouse = 0;
uint8_t SummaryWeekPending = 0;
uint8_t SummaryCheckPending = 0;
uint8_t SummaryOkTextShown = 0;
uint8_t SummaryIdleCheckPending = 0;
uint8_t SummaryBoxShown = 0;
uint32_t SummaryBoxFrames = 0;


uint32_t FirstActiveHouse() {
    for (uint32_t house = 0; house < HOUSE_COUNT; ++house)
        if (Houses[house].active) return house;
    return HOUSE_COUNT;
}

void StartWeekSummary() {
    SummaryCursor = FirstActiveHouse();
    SummaryBarWidth = 0.0f;
    SummaryWeekPending = SummaryCheckPending = SummaryOkTextShown = SummaryBoxShown = 0;
    SummaryIdleCheckPending = 1;
    SummaryBoxFrames = 0;
}

SummaryFrame StepSummaryPass(int32_t fullWidth) {
    if (SummaryCursor >= HOUSE_COUNT) return {SummaryFrameKind::PassOver, SummaryShownHouse, fullWidth};
    const auto house = uint8_t(SummaryCursor);
    if (!Houses[house].active) {
        ++SummaryCursor;
        return {SummaryFrameKind::Skipped, house, 0};
    }
    SummaryOkTextShown = 0;
    SummaryBarWidth += SUMMARY_BAR_STEP;
    // The comparison is strict and on whole pixels: for a width of 100, frame 69 reaches 100.05
    // and is not yet full, while frame 70 reaches 101.5 and is.
    const bool full = int32_t(SummaryBarWidth) > fullWidth;
    if (full) SummaryBarWidth = float(fullWidth);
    const SummaryFrame frame{SummaryFrameKind::House, house, int32_t(SummaryBarWidth)};
    if (full) {
        SummaryShownHouse = house;
        ++SummaryCursor;
        SummaryBarWidth = 0.0f;
        SummaryWeekPending = 1;
        SummaryCheckPending = 1;
    }
    return frame;
}

bool FinishSummaryPass() {
    // The week must advance before StartWeekTurns, so that the turns belong to the new week.
    if (SummaryWeekPending) {
        SummaryWeekPending = 0;
        AdvanceWeek();
    }
    if (!SummaryIdleCheckPending) return false;
    // Cleared first, so while the screen waits for OK further calls return false without starting
    // the turns again.
    SummaryIdleCheckPending = 0;
    if (StartWeekTurns()) {
        SummaryOkTextShown = 1;
        return true;
    }
    SummaryBarWidth = 0.0f;
    SummaryIdleCheckPending = 1;
    SummaryCursor = FirstActiveHouse();
    return false;
}

bool SummaryEncounterDue() {
    return SummaryCheckPending && SummaryShownHouse < HOUSE_COUNT &&
           Houses[SummaryShownHouse].GetControl() == kControlHuman;
}

bool CheckSeaEncounter(uint8_t house) {
    SummaryCheckPending = 0;
    CurrentPlayer = house;
    if (FindRivalActionAgainst(house)) {
        HouseDates[house] = DateBlock;
        return true;
    }
    bool fleetFound = false;
    for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) {
        const FleetRecord* fleet = Houses[house].GetFleet(slot);
        if (fleet == nullptr || fleet->status != 1 || fleet->weeksLeft <= 0) continue;
        EncounterFleet = int32_t(slot);
        fleetFound = true;
        // The last fleet found stays chosen even if its draw fails. With fleets under way in slots
        // 0 and 2, slot 0 is taken at 50 percent and slot 2 otherwise.
        if (GameRandom.Chance(ENCOUNTER_FLEET_PERCENT)) break;
    }
    const int32_t weeks = WeeksBetween(HouseDates[house], DateBlock);
    // The chance is drawn whatever the date and the fleets.
    if (!GameRandom.Chance(EncounterChance[house]) || weeks < ENCOUNTER_MIN_WEEKS || !fleetFound) return false;
    HouseDates[house] = DateBlock;
    return true;
}

uint32_t ConfirmWeekSummary() {
    const WeekEnd end = CheckWeekEnd();
    WinnerHouse = end.winner;
    if (!end.gameOver) LoserHouse = end.loser;  // bankruptcy is checked only when the game goes on
    if (end.gameOver) {
        if (StateHasScreen(STATE_VICTORY)) return STATE_VICTORY;
    } else if (end.humanBankrupt) {
        if (StateHasScreen(STATE_DEFEAT)) return STATE_DEFEAT;
    }
    // Also reached when the game is over or a human is bankrupt but the matching state has no
    // screen.
    SummaryBoxShown = 1;
    SummaryBoxFrames = 0;
    return NO_STATE;
}

std::vector<RouteMark> VoyageRouteMarks(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t weeks) {
    std::vector<RouteMark> marks{{RouteMark::Start, x0, y0}};
    if (weeks < 1) {
        marks.push_back({RouteMark::Stop, x1, y1});
        return marks;
    }
    // Whole-number steps lose the remainder, so the last stop is set from the destination itself:
    // from 0 to 100 in 3 weeks the step is 33, with stops at 33, 66 and 100.
    const int32_t dx = (x1 - x0) / weeks, dy = (y1 - y0) / weeks;
    for (int32_t week = 0; week < weeks; ++week) {
        const int32_t x = x0 + week * dx, y = y0 + week * dy;
        if (week > 0) marks.push_back({RouteMark::Stop, x, y});
        marks.push_back({RouteMark::Dot, x + dx / 3, y + dy / 3});
        marks.push_back({RouteMark::Dot, x + (2 * dx) / 3, y + (2 * dy) / 3});
    }
    marks.push_back({RouteMark::Stop, x1, y1});
    return marks;
}
