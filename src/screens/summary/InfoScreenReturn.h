#pragma once
#include <cstdint>

// Where the statistics and the chronicle go back to: the screen that opened them (ReturnState), or the
// town when ReturnState is one of the two (a system screen opened from them sets it so), the week summary,
// the promotion, or a state without a screen. Neither screen ever leads back to itself.
uint32_t InfoScreenReturnState();
