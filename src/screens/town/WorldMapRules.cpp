/*
 * Holds the world map's view and scroll state, and decides what the pointer and a click mean on
 * it. On an update tick the pointer sets edge flags, and these together with the arrow keys change
 * the scroll speeds; the map screen's draw then passes the speeds to WorldMap_ScrollBy, which
 * moves the view. Picking a town and placing fleet marks both read that view, so they follow the
 * scrolling. Bookings go into the house's fleet record.
 */
#include "screens/town/WorldMapRules.h"

#include <algorithm>

#include "engine/QavKeyboard.h"
#include "world/cities/Travel.h"
#include "world/records/CityRecord.h"
#include "worldview/MapDrawing.h"

int32_t MapViewLeft = 0;
int32_t MapViewRight = MAP_VIEW_WIDTH;
int32_t MapViewTop = 0;
int32_t MapViewBottom = MAP_VIEW_HEIGHT;
int32_t MapScrollSpeedX = 0;
int32_t MapScrollSpeedY = 0;
uint32_t MapScrollCountX = 0;
uint32_t MapScrollCountY = 0;
MapEdgeFlagSet MapEdgeFlags;

namespace {

// The attribute that shortens voyages.
constexpr int kVoyageAttribute = 3;

// Where a city's place is taken from its big-map position: the centre for centring, the top-left corner of
// the 60 x 60 box that the pointer picks it in.
constexpr int32_t kCentreOffset = 40;
constexpr int32_t kPickOffset = 10;
constexpr int32_t kPickSize = 60;
constexpr int32_t kBottomStripY = 650;

// The pointer's border: inside it no edge scrolls.
constexpr int32_t kBorderLow = 30;
constexpr int32_t kBorderRight = 980;
constexpr int32_t kBorderBottom = 720;
constexpr int32_t kOkCornerX = 950;
constexpr int32_t kOkCornerY = 700;

// Fleet marks: a lone fleet's place, and the fan of places for several fleets in one city.
constexpr int32_t kLoneFleetX = -8;
constexpr int32_t kLoneFleetY = 23;
constexpr int32_t kFanX[] = {-8, -4, 13, 36, 59};
constexpr int32_t kFanY[] = {23, 45, 61, 66, 60};
constexpr int32_t kMarkColumnOffset = 22;

bool IsCitySlot(int32_t city) { return city >= 0 && city < kCitySlots; }

// One speed step of an axis towards `direction` (+1 or -1).
void StepSpeed(int32_t& speed, uint32_t& count, int32_t direction) {
    // The test for 0 comes first because it also guards the division. The count is read before it
    // is raised: with 4 step frames the speed changes at counts 0, 4 and 8.
    if (MapScrollStepFrames == 0 || count % MapScrollStepFrames == 0) speed += direction;
    ++count;
    // The unsigned setting is capped so that the cast and the negation below stay in range.
    const int32_t most = int32_t(std::min<uint32_t>(MapScrollMaxSpeed, INT32_MAX));
    speed = direction > 0 ? std::min(speed, most) : std::max(speed, -most);
}

int32_t TowardsZero(int32_t speed) { return speed > 0 ? speed - 1 : speed < 0 ? speed + 1 : 0; }

}  // namespace

// The right and bottom ranges are the left and top ranges moved by the view's size, so the view
// keeps its size at a limit: from left 1000 and right 2024, a dx of 50 gives 1024 and 2048.
void WorldMap_ScrollBy(int32_t dx, int32_t dy) {
    MapViewLeft = std::clamp(MapViewLeft + dx, 0, MAP_VIEW_MAX_LEFT);
    MapViewRight = std::clamp(MapViewRight + dx, MAP_VIEW_WIDTH, MAP_VIEW_MAX_LEFT + MAP_VIEW_WIDTH);
    MapViewTop = std::clamp(MapViewTop + dy, 0, MAP_VIEW_MAX_TOP);
    MapViewBottom = std::clamp(MapViewBottom + dy, MAP_VIEW_HEIGHT, MAP_VIEW_MAX_TOP + MAP_VIEW_HEIGHT);
}

void WorldMap_CenterOnCity(int32_t city) {
    if (!IsCitySlot(city)) return;
    int32_t x = 0, y = 0;
    Cities[city].GetPosition(x, y);
    // A city at x 1000 gives 1000 + 40 - 512 = 528; one at x 200 gives -272, which is held at 0.
    MapViewLeft = std::clamp(x + kCentreOffset - MAP_VIEW_WIDTH / 2, 0, MAP_VIEW_MAX_LEFT);
    MapViewTop = std::clamp(y + kCentreOffset - MAP_VIEW_HEIGHT / 2, 0, MAP_VIEW_MAX_CENTRED_TOP);
    // Derived from the clamped edges, so the view has its full size whatever it was before.
    MapViewRight = MapViewLeft + MAP_VIEW_WIDTH;
    MapViewBottom = MapViewTop + MAP_VIEW_HEIGHT;
}

void WorldMap_EdgeScrollFlags(int32_t x, int32_t y) {
    const bool inside = x >= kBorderLow && x <= kBorderRight && y >= kBorderLow && y <= kBorderBottom;
    // The OK button reaches into the border, and without this exception pointing at it would
    // scroll the map.
    if (inside || (x > kOkCornerX && y > kOkCornerY)) {
        MapEdgeFlags = MapEdgeFlagSet{};
        return;
    }
    // Two flags can be set at once: a pointer at (10, 10) asks for left and up, a diagonal scroll.
    if (x < kBorderLow) MapEdgeFlags.left = 1;
    if (x > kBorderRight) MapEdgeFlags.right = 1;
    if (y < kBorderLow) MapEdgeFlags.up = 1;
    if (y > kBorderBottom) MapEdgeFlags.down = 1;
}

void WorldMap_UpdateScrollSpeed() {
    const bool right = MapEdgeFlags.right || MapScrollRight;
    const bool left = MapEdgeFlags.left || MapScrollLeft;
    const bool up = MapEdgeFlags.up || MapScrollUp;
    const bool down = MapEdgeFlags.down || MapScrollDown;
    // Turning round is gradual: a speed of -5 with right held first becomes -4.
    if (right || left) StepSpeed(MapScrollSpeedX, MapScrollCountX, right ? 1 : -1);
    if (up || down) StepSpeed(MapScrollSpeedY, MapScrollCountY, up ? -1 : 1);
    if (!right && !left && !up && !down) {
        MapScrollSpeedX = TowardsZero(MapScrollSpeedX);
        MapScrollSpeedY = TowardsZero(MapScrollSpeedY);
    }
}

int32_t WorldMap_TownAt(int32_t x, int32_t y) {
    if (y >= kBottomStripY) return -1;
    // Keeps the loop inside the city array whatever the count says.
    const int32_t slots = std::clamp(CityCount, 0, int32_t(kCitySlots));
    for (int32_t s = 0; s < slots; ++s) {
        if (!Cities[s].exists) continue;
        int32_t px = 0, py = 0;
        Cities[s].GetPosition(px, py);
        px += kPickOffset;
        py += kPickOffset;
        // Only the box's corner is tested, so a town whose corner has left the view cannot be
        // picked, even if part of its box still shows.
        if (px <= MapViewLeft || px >= MapViewRight || py <= MapViewTop || py >= MapViewBottom) continue;
        const int32_t sx = px - MapViewLeft, sy = py - MapViewTop;
        // With the view at (400, 300), a city at (700, 500) is picked from x 310 to 370 and y 210
        // to 270. Where boxes overlap, the lowest slot wins.
        if (x >= sx && x <= sx + kPickSize && y >= sy && y <= sy + kPickSize) return s;
    }
    return -1;
}

int32_t WorldMap_FirstFleet(const PlayerRecord& house) {
    for (const FleetRecord& fleet : house.fleets)
        if (fleet.LiesIn(fleet.city)) return fleet.slot;
    // Reached only when no fleet lies in port; any existing fleet will then do.
    for (const FleetRecord& fleet : house.fleets)
        if (fleet.exists) return fleet.slot;
    return -1;
}

int32_t WorldMap_VoyageWeeks(const PlayerRecord& house, int32_t from, int32_t to) {
    return TravelTime(from, to, house.attributes[kVoyageAttribute]);
}

VoyageChange WorldMap_ClickTown(uint8_t house, int32_t slot, int32_t town) {
    // The slot is negative when no fleet is selected, and the town must be a valid slot before
    // Cities is indexed.
    if (house >= HOUSE_COUNT || slot < 0 || !IsCitySlot(town) || !Cities[town].IsKnown(house))
        return VoyageChange::None;
    PlayerRecord& owner = Houses[house];
    const FleetRecord* const held = owner.GetFleet(uint32_t(slot));
    if (held == nullptr) return VoyageChange::None;
    // The changes are made on a copy, which SetFleet then stores as a whole.
    FleetRecord fleet = *held;
    VoyageChange change = VoyageChange::Booked;
    // A second click on the same town therefore undoes the first.
    if (fleet.destination == town) {
        fleet.status = 0;
        fleet.destination = -1;
        fleet.weeksTotal = fleet.weeksLeft = -1;
        change = VoyageChange::Cancelled;
    } else {
        fleet.status = 1;
        fleet.origin = fleet.city;
        fleet.destination = town;
        fleet.weeksTotal = fleet.weeksLeft = WorldMap_VoyageWeeks(owner, fleet.city, town);
    }
    owner.SetFleet(fleet, uint32_t(slot));
    return change;
}

std::vector<FleetMark> WorldMap_FleetMarks(const PlayerRecord& house) {
    std::vector<FleetMark> marks;
    // Indexed by the number of fleets in a city, hence the extra element.
    int32_t placed[PlayerRecord::kFleetSlots + 1] = {};  // fan places taken, by fleets in the city
    for (const FleetRecord& fleet : house.fleets) {
        if (!fleet.LiesIn(fleet.city) || !IsCitySlot(fleet.city)) continue;
        int32_t x = 0, y = 0;
        Cities[fleet.city].GetPosition(x, y);
        if (x + kMarkColumnOffset < MapViewLeft || x + kMarkColumnOffset > MapViewRight) continue;
        const int32_t n = house.CountFleetsInCity(fleet.city);
        if (n == 1) {
            marks.push_back({fleet.slot, x + kLoneFleetX, y + kLoneFleetY});
        } else {
            // Each fleet takes at most one place, so k stays below the number of fleet slots. With
            // two cities of two fleets each, the first city gets places 0 and 1, the second 2 and
            // 3.
            const int32_t k = placed[n]++;
            marks.push_back({fleet.slot, x + kFanX[k], y + kFanY[k]});
        }
    }
    return marks;
}
