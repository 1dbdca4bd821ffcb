#pragma once
#include <span>

#include "shell/SaveGame.h"

// The screens' variables that a save game holds, by the block rows that name them: the shell's save and
// load operations reach them through these bindings, since the shell cannot include a screen.
std::span<const ScreenVarBinding> GameScreenSaveVars();
