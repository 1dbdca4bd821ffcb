/*
 * Defines the shared buttons once, so the pages use the same objects.
 */
#include "screens/common/PageWidgets.h"

QAV_BUTTON UpgradeButton;
QAV_BUTTON RepairButton;
