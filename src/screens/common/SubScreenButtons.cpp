/*
 * Defines the one cancel button that the sub-screens share.
 */
#include "screens/common/SubScreenButtons.h"

QAV_BUTTON CancelButton;
