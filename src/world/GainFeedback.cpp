/*
 * Holds the one shared hook table, its entries null at start.
 */
#include "world/GainFeedback.h"

GainFeedbackHooks GainFeedback;
