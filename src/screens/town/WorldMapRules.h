#pragma once
#include <cstdint>
#include <vector>

#include "shell/Settings.h"
#include "world/records/PlayerRecord.h"

// The world map's rules that do not draw: the 1024 x 768 view into the 2048 x 1536 sea map and its
// scrolling, the town under the pointer, the fleet the map starts with, where the fleets in port are
// marked, and booking or cancelling a fleet's voyage.

// The view in map pixels. Scrolling lets the top edge pass the map's last screenful by 56 rows, which then
// lie behind the frame's bottom strip; centring on a town keeps the whole view on the map.
inline constexpr int32_t MAP_VIEW_WIDTH = 1024;
inline constexpr int32_t MAP_VIEW_HEIGHT = 768;
inline constexpr int32_t MAP_VIEW_MAX_LEFT = 1024;
inline constexpr int32_t MAP_VIEW_MAX_TOP = 824;
inline constexpr int32_t MAP_VIEW_MAX_CENTRED_TOP = 768;

extern int32_t MapViewLeft;    // 0
extern int32_t MapViewRight;   // 1024
extern int32_t MapViewTop;     // 0
extern int32_t MapViewBottom;  // 768

// Pixels the view moves per drawn frame, negative to the left and up.
extern int32_t MapScrollSpeedX;
extern int32_t MapScrollSpeedY;
// Update ticks each axis has had a direction held; they pace the speed steps and are never reset.
extern uint32_t MapScrollCountX;
extern uint32_t MapScrollCountY;
// The largest speed and the update ticks between two speed steps are the settings' MapScrollMaxSpeed and
// MapScrollStepFrames (shell/Settings.h).

// The directions the pointer at the screen's border asks for. The arrow keys' directions are the
// keyboard's MapScrollLeft, MapScrollRight, MapScrollUp and MapScrollDown.
struct MapEdgeFlagSet {
    uint8_t up = 0;
    uint8_t down = 0;
    uint8_t left = 0;
    uint8_t right = 0;
};
extern MapEdgeFlagSet MapEdgeFlags;

// Moves each edge of the view by its delta, each clamped to its own range.
void WorldMap_ScrollBy(int32_t dx, int32_t dy);
// Centres the view on the city's place (its big-map position + (40, 40)); a slot outside 0..99 is ignored.
void WorldMap_CenterOnCity(int32_t city);
// The pointer at (x, y): inside the border (30..980 x 30..720) or in the OK corner (x > 950, y > 700)
// clears every edge flag; elsewhere each edge it is near is set and none is cleared, so a flag set at one
// edge stays while the pointer moves along the border to another.
void WorldMap_EdgeScrollFlags(int32_t x, int32_t y);
// One update tick of the scroll speeds: per axis the held direction (right before left, up before down,
// edge flag or key) steps its speed by 1 whenever the axis's tick count is a multiple of the step frames,
// up to the largest speed. When no direction of either axis is held, both speeds move 1 towards 0.
void WorldMap_UpdateScrollSpeed();

// The town whose place lies under the screen point: the first city slot in use whose big-map position +
// (10, 10) lies strictly inside the view and from whose screen point the pointer is at most 60 pixels right
// and down; -1 for none, and always for a point in the bottom strip (y >= 650).
int32_t WorldMap_TownAt(int32_t x, int32_t y);

// The fleet the map opens with: the house's first fleet in slot order that lies in port, else its first
// fleet; -1 without a fleet.
int32_t WorldMap_FirstFleet(const PlayerRecord& house);

// What a click on a town did to the fleet.
enum class VoyageChange { None, Booked, Cancelled };
// A click on a town for the house's fleet in `slot`. A town the house does not know, or a slot without a
// fleet, changes nothing. The fleet's destination cancels its voyage (it lies in its city again); any
// other town becomes its destination, from the city the fleet lies in or left, with the travel weeks for
// the house's attribute 3 as the voyage's weeks total and left.
VoyageChange WorldMap_ClickTown(uint8_t house, int32_t slot, int32_t town);

// The weeks a voyage of the house between two cities takes, shortened by its attribute 3; at least 1.
int32_t WorldMap_VoyageWeeks(const PlayerRecord& house, int32_t from, int32_t to);

// A fleet in port marked on the map, at a map position beside its city.
struct FleetMark {
    int32_t slot;
    int32_t x, y;
};
// The house's fleets lying in port whose city's x + 22 lies within the view's columns (rows are not
// tested), in slot order. A city's only fleet lies at (-8, 23) from the city's position; a fleet whose city
// holds n = 2 to 4 of them takes the next place of a fan around its city, the places being counted over
// all cities for each n apart.
std::vector<FleetMark> WorldMap_FleetMarks(const PlayerRecord& house);
