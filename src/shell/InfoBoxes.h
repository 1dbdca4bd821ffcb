#pragma once
#include <cstdint>

#include "engine/QavButton.h"
#include "world/SeaEncounters.h"
#include "world/records/EnterpriseRecord.h"
#include "world/records/FleetRecord.h"
#include "world/records/WarehouseRecord.h"

// Drawing routines several screens share: the store box of a fleet, warehouse, enterprise or sea opponent
// with its two percentage bars, the sea fight's strength bars, one line of an enterprise list, the weekly
// points-and-money graph, the progress bar picture cut to a width, and a frame of any height. They draw
// into the back buffer at a top-left corner in screen pixels (callers add ContentX) and change no game
// state. Each returns true unless said otherwise.

// The arrow buttons of the store boxes (the trade screens' store steps) and the news dialog's OK button.
extern QAV_BUTTON PrevButton;
extern QAV_BUTTON NextButton;
extern QAV_BUTTON TargetPrevButton;
extern QAV_BUTTON TargetNextButton;
extern QAV_BUTTON NewsOkButton;

// The graph's span (date numbers, year x 52 + week: the first week shown and the week after the last) and
// the values that reach its full height; the statistics screen sets them.
extern int32_t GraphFirstDate;
extern int32_t GraphEndDate;
extern int32_t GraphPointsMax;
extern int32_t GraphMoneyMax;
// The current house's fleet slot in a sea encounter (the hull bar's maximum).
extern int32_t EncounterFleet;

// Percentage colour scales: condition (more is better) and fill (less is better). Every bar shows its
// percentage clamped to 0..100, and 0 for a maximum of 0.
struct BarColour {
    uint8_t r, g, b;
    bool operator==(const BarColour&) const = default;
};
BarColour ConditionColour(int32_t percent);
BarColour FillColour(int32_t percent);

// fleet, warehouse or enterprise null (or a record that holds none): the empty box. The boxes place and
// draw their arrow buttons; the second forms use the target pair.
void DrawFleetBox(int32_t x, int32_t y, const FleetRecord* fleet);
void DrawFleetBox2(int32_t x, int32_t y, const FleetRecord* fleet);
void DrawWarehouseBox(int32_t x, int32_t y, const WarehouseRecord* warehouse);
void DrawWarehouseBox2(int32_t x, int32_t y, const WarehouseRecord* warehouse);
void DrawEnterpriseBox(int32_t x, int32_t y, int32_t category, const EnterpriseRecord* enterprise);
// The opponent's box of the sea fight; false, drawing nothing, unless the encounter was rolled.
bool DrawFleetDetailBox(int32_t x, int32_t y, const EncounterRecord& encounter);
// The sea fight's strength bars: the current house's fleet in slot EncounterFleet against its maximum hull,
// the opponent against its start strength; no bar without a maximum.
void DrawFleetHullBar(int32_t x, int32_t y, int32_t value);
void DrawHouseBar(int32_t x, int32_t y, int32_t value);
// mode 1: a type not yet built.
bool DrawEnterpriseLine(int32_t x, int32_t y, int32_t mode, const EnterpriseRecord& enterprise);
// The current house's points and money per week from GraphFirstDate to GraphEndDate, bars upwards from
// bottomY, 17 pixels per week; weeks not played (yet) stay empty.
void DrawHistoryGraph(int32_t x, int32_t bottomY);
// The first width columns of the progress bar picture at (x, y).
void DrawClippedImage(int32_t x, int32_t y, int32_t width);
// A frame of the given height; withButton: NewsOkButton placed in its top right corner and drawn.
void DrawScrollFrame(int32_t x, int32_t y, int32_t height, bool withButton);
