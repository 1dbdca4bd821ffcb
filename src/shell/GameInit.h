#pragma once
#include <cstdint>

// The game's initialisation, once after the engine has started: start values and default settings, then
// the settings file, the state table, the title picture with the version text, the font strip, the image
// groups, the work picture, the title music, and the boot screen as the first state. False after it has
// shown its message box.
bool InitGame();

inline constexpr uint32_t TITLE_PICTURE = 21;
inline constexpr uint32_t FONT10_PICTURE = 10;
