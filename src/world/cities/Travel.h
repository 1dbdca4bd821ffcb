#pragma once
#include <cstdint>

// Travel between city slots: whole weeks from the straight-line distance of the big-map positions.
inline constexpr int TRAVEL_SLOTS = 100;
inline constexpr int32_t TRAVEL_PIXELS_PER_WEEK = 92;

// Weeks of travel from slot i to slot j at level 0; 0 only between two slots at the same place.
extern int32_t TravelTable[TRAVEL_SLOTS][TRAVEL_SLOTS];

// Straight-line distance between two big-map positions, truncated.
int32_t CityDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Weeks for a distance: 0 for none, else distance / 92 but at least 1.
int32_t TravelWeeksForDistance(int32_t distance);

// Fills TravelTable from the big-map positions of all hundred city slots, in use or not.
bool BuildTravelTable();

// Weeks from one slot to another, shortened by 4 % per level; never below 1 (also for a slot outside
// 0..99, which has no table entry).
int32_t TravelTime(int32_t from, int32_t to, uint32_t level);
