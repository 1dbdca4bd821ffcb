#include "shell/SidePanel.h"

int32_t ContentX = 0;

int32_t ContentXAt(int32_t x) { return ContentX + x; }
