#pragma once
#include "engine/Qav2D.h"
#include "engine/QavImage.h"
#include "engine/QavResource.h"

// The engine objects the game draws with: the one display, the resource archive of the game's pictures and
// the image table, image n holding archive entry n. Every screen draws into the display's back buffer.
extern QAV_2D Display;
extern QAV_RESOURCE ResourceArchive;
extern cQavImage ImageTable[MAX_QAV_IMAGES];
