#pragma once
#include <cstdint>

#include "engine/QavButton.h"

// The buttons the enterprise, warehouse and transfer pages share.

// The warehouse's upgrade, and the repair of the warehouse and of an enterprise.
extern QAV_BUTTON UpgradeButton;
extern QAV_BUTTON RepairButton;
