#pragma once
#include <cstdint>

// State 11: the church collection. While the house's sea encounters have run up a collection, the page
// asks for its sum, and OK pays it for points; otherwise it says that nothing is due. Cancel leaves a
// collection waiting. Both go back to the church.
uint32_t ChurchCollectionScreen_Run();
void ChurchCollectionScreen_Init();
void ChurchCollectionScreen_Update();
void ChurchCollectionScreen_Draw();
