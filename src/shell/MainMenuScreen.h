#pragma once
#include <cstdint>

#include "engine/QavAnim.h"

// The title menu: four entries (new game, load a saved game, the picture screen, quit) with two animated
// markers beside the selected one. The arrow keys step the selection, a moved pointer selects the entry
// under it, Return or a press on an entry carries it out.
extern QAV_ANIM MenuMarkerLeft;
extern QAV_ANIM MenuMarkerRight;

inline constexpr int32_t MENU_ENTRY_COUNT = 4;
enum : uint32_t { MENU_UP = 2, MENU_DOWN = 3 };

uint32_t MainMenuScreen_Run();
void MainMenuScreen_Init();
void MainMenuScreen_Update();
void MainMenuScreen_Draw();
bool MainMenuScreen_StepSelection(uint32_t direction);
bool MainMenuScreen_HoverSelection();
bool MainMenuScreen_ActivateSelection();
