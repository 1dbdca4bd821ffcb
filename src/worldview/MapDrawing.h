#pragma once
#include <cstdint>

#include "engine/QavImage.h"

// The world's state drawn into engine pictures: the big map with every city's marker as one house knows
// it, and the game date in the side panel.
//
// Archive pictures used: 184 to 187 the map's quarters (top left, top right, bottom left, bottom right,
// 1024 x 768 each); 42 and 43 the marker strips for known and unknown cities, one cell per city slot
// (column = slot); 3 the strip of the ten digits (column = digit).

inline constexpr int32_t MAP_WIDTH = 2048;
inline constexpr int32_t MAP_HEIGHT = 1536;
inline constexpr int MAP_QUARTER_IMAGE = 184;  // the first of the four quarters
inline constexpr int KNOWN_MARKER_IMAGE = 42;
inline constexpr int UNKNOWN_MARKER_IMAGE = 43;
inline constexpr int DATE_DIGITS_IMAGE = 3;

// The map is the four quarter pictures of the image table; the markers are drawn straight into them. Under
// each marker the quarter's clean pixels are kept, so that the next house's markers start from the clean map.

// Checks that the four quarters are loaded (no marker drawn into them yet); false when one is not.
bool BuildMapSurface();
// Puts the clean pixels back under the markers drawn last, then draws every city's marker as the house
// knows it (slots 0 .. CityCount - 1) into the quarters it covers.
void DrawCityMarkers(uint8_t house);
// Draws the four year digits from (PanelXAt(75), 48) and the two week digits from (PanelXAt(197), 48) into
// the back buffer, each digit its cell width less 3 pixels right of the one before.
void DrawGameDate();
// Puts the clean pixels back under the markers and forgets them (the engine stop).
void ReleaseMapSurface();
