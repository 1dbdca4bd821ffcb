#pragma once
#include "engine/Qav2D.h"
#include "engine/QavImage.h"
#include "engine/QavResource.h"
#include "worldview/GamePictures.h"

// Besides the display, the archive and the image table (world/GamePictures.h): the pictures the screens
// draw with. BackBuffer and PrimaryImage are copies of the display's two pictures, made when the display
// mode is set; they share its surfaces.
extern cQavImage BackBuffer;
extern cQavImage PrimaryImage;
// A 184 x 132 copy of the last frame (the options screen and the save thumbnails).
extern cQavImage SnapshotImage;
// A 1024 x 768 picture the screens compose into.
extern cQavImage WorkImage;

inline constexpr int32_t SCREEN_WIDTH = 1024;
inline constexpr int32_t SCREEN_HEIGHT = 768;
