#pragma once
#include <cstdint>

#include "engine/QavButton.h"

// One full-screen picture with a button back to the main menu; Escape leads there too.
extern QAV_BUTTON PictureBackButton;

uint32_t PictureScreen_Run();
void PictureScreen_Init();
void PictureScreen_Update();
void PictureScreen_Draw();
