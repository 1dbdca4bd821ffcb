#pragma once
#include <span>

#include "shell/StateTable.h"

// The in-game screens by state, for the programs to hand to the shell.
std::span<const StateRow> GameScreenRows();
