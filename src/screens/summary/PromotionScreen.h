#pragma once
#include <cstdint>

// State 54: the promotion. A human house that has just risen in rank receives three attribute points at
// the start of its turn and may spend them on its six attributes; OK stores the attributes and opens the
// town. The side panel is shown but does not answer here.
uint32_t PromotionScreen_Run();
void PromotionScreen_Init();
void PromotionScreen_Update();
void PromotionScreen_Draw();
