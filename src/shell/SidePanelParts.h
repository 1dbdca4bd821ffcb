#pragma once
#include <cstdint>

#include "shell/SidePanel.h"
#include "world/records/PlayerRecord.h"

// What the side panel's set-up, drawing and input share.

// The pictures of the house and its current city.
inline constexpr uint32_t PANEL_HOUSE_ARMS = 37;     // cell = the house's picture
inline constexpr uint32_t PANEL_CITY_EMBLEMS = 40;   // cell city mod 7, row city / 7
inline constexpr uint32_t PANEL_CITY_PICTURES = 41;  // cell city mod 14, row city / 14
inline constexpr uint32_t PANEL_WEATHER = 53;        // cell = the city's weather
inline constexpr uint32_t PANEL_EVENTS = 54;         // cell = the city's event, none for event 5

// The fleet slots: slot k's icon and pick area start at panel x FLEET_SLOT_X + FLEET_SLOT_STEP x k.
inline constexpr int32_t FLEET_SLOT_X = 60;
inline constexpr int32_t FLEET_SLOT_STEP = 34;
inline constexpr int32_t FLEET_SLOT_Y = 740;

// The house whose panel is shown.
PlayerRecord& PanelHouse();
// Binds RingButtons[index] to the picture at its place, in its normal state.
void BindRingPlace(int32_t index, uint32_t image);

// Which of the current city's pictures the panel shows: none without a current city, the event only
// while one runs.
struct ShownCityPictures {
    bool city;
    bool event;
};
// Cells and places of the house's arms and of the current city's picture, emblem, weather and event.
ShownCityPictures PlacePanelPictures();
