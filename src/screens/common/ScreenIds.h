#pragma once
#include <cstdint>

// Picture, text and tooltip numbers that several screens share. A number one screen alone uses stays in
// that screen's file; the sound ids are in shell/GameAudio.h, the side panel's numbers in shell/SidePanel.h.

// Pictures (archive entries).
inline constexpr uint32_t PICTURE_DATE_DIGITS = 3;
inline constexpr uint32_t PICTURE_ARROW_CURSOR = 23;
inline constexpr uint32_t PICTURE_HOUSE_ARMS = 37;      // cell = the house's picture
inline constexpr uint32_t PICTURE_CITY_EMBLEMS = 40;    // cell city mod 7, row city / 7
inline constexpr uint32_t PICTURE_CITY_PORTRAITS = 41;  // cell city mod 14, row city / 14
inline constexpr uint32_t PICTURE_WEATHER = 53;
inline constexpr uint32_t PICTURE_EVENTS = 54;
inline constexpr uint32_t PICTURE_PANEL_DIGITS = 70;
inline constexpr uint32_t PICTURE_OK = 125;
inline constexpr uint32_t PICTURE_CANCEL = 126;
inline constexpr uint32_t PICTURE_MINUS = 131;  // also "previous"
inline constexpr uint32_t PICTURE_PLUS = 132;   // also "next"

// Tooltips of the OK and cancel buttons of a sub-screen.
inline constexpr uint32_t TOOLTIP_OK = 118;
inline constexpr uint32_t TOOLTIP_CANCEL = 119;

// Game texts: a city's name is text 385 + its index.
inline constexpr int32_t TEXT_FIRST_CITY_NAME = 385;

// The trade screens' pages and widgets.
inline constexpr uint32_t PICTURE_WIDE_PAGE = 221;   // the trade, transfer and stock pages, centred
inline constexpr uint32_t PICTURE_SMALL_ICONS = 48;  // cell 0 the money sum, cell 1 the weight
inline constexpr uint32_t PICTURE_GOODS_ICONS = 50;  // cell good, row category
inline constexpr uint32_t PICTURE_SLIDER_TRACK = 59;
inline constexpr uint32_t PICTURE_SLIDER_KNOB = 60;
inline constexpr uint32_t PICTURE_ARROW_LEFT = 120;  // the store boxes' arrows
inline constexpr uint32_t PICTURE_ARROW_RIGHT = 121;
inline constexpr uint32_t PICTURE_ACTION = 124;
inline constexpr uint32_t PICTURE_FIRST_CATEGORY = 133;  // + goods category 0..5

// Game texts of the units: money and weight.
inline constexpr int32_t TEXT_MONEY_UNIT = 100;
inline constexpr int32_t TEXT_WEIGHT_UNIT = 101;
