/*
 * Turns panel coordinates into screen coordinates; results hold only until PanelX changes.
 */
#include "worldview/PanelPosition.h"

int32_t PanelX = 0;

int32_t PanelXAt(int32_t x) { return PanelX + x; }
