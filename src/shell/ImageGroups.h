#pragma once
#include <cstdint>

#include "engine/QavImageList.h"

// The eight groups of archive pictures that are loaded and released together at the big transitions of
// the game. Their members depend on the video-memory tier; they are filled once at game initialisation.
extern QAV_IMAGELIST ResidentImageList;     // 0: loaded at boot, kept for the whole run
extern QAV_IMAGELIST TitleImageList;        // 1: main menu, new game, picture screen, load menu
extern QAV_IMAGELIST GameImageList;         // 2: the in-game screens
extern QAV_IMAGELIST WorldMapImageList;     // 3
extern QAV_IMAGELIST WeekSummaryImageList;  // 4
extern QAV_IMAGELIST GameEndImageList;      // 5: victory, defeat, high scores
extern QAV_IMAGELIST OptionsImageList;      // 6
extern QAV_IMAGELIST SaveLoadImageList;     // 7

inline constexpr uint32_t IMAGE_GROUP_COUNT = 8;
// The groups by their number (the number stands for a group wherever a reference to one is stored).
QAV_IMAGELIST* ImageGroup(uint32_t number);

// Video-memory tier by total local video memory in bytes: 0 below 6,000,000, 1 below 14,000,000, 2 below
// 30,000,000, else 3.
uint32_t VideoMemoryTierOf(uint32_t totalBytes);

// Loads the pictures that stand outside every group (the sea-map quarters, the city markers, the loading
// picture and its bar), creates the snapshot picture and fills the eight groups for the tier. At the first
// failure shows "Module initialisation failed (engine internal error N) !" and returns false.
bool RegisterImageGroups();
