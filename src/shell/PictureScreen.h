#pragma once
#include <cstdint>

#include "engine/QavButton.h"

// One full-screen picture with a button back to the main menu; Escape leads there too.
extern QAV_BUTTON PictureBackButton;

uint32_t PictureScreen_Run();
bool PictureScreen_Init();
bool PictureScreen_Update();
bool PictureScreen_Draw();
