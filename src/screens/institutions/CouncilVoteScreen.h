#pragma once
#include <cstdint>

#include "engine/QavSlider.h"

// State 16: the council's vote on the home city's tax rate. A house of rank 5 or more in its home city on
// that city's vote date sets the rate with the slider (tenths of a percent) and votes with OK, once for
// the date; otherwise the page says why it may not vote. Back to the council.
extern QAV_SLIDER VoteSlider;

uint32_t CouncilVoteScreen_Run();
void CouncilVoteScreen_Init();
void CouncilVoteScreen_Update();
void CouncilVoteScreen_Draw();
