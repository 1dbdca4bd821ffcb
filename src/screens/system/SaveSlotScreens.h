#pragma once
#include <cstdint>

// The three screens of the ten save slots, one dialog for all: the load menu of the title (47), the save
// screen (48) and the load screen during play (49). The arrow keys step the selection (wrapping, nine
// times a second at most), a press on a row picks it; OK saves or loads the selected slot, cancel goes
// back to ReturnState. A file the game refuses to load leaves the game as it was: the screen stays with a
// notice and the refusal sound, as does a save that could not be written.
uint32_t LoadMenuScreen_Run();
uint32_t SaveScreen_Run();
uint32_t LoadScreen_Run();

// The slot the dialog has selected, 0..9.
uint32_t SelectedSaveSlot();

// Game texts of the notices.
inline constexpr int32_t TEXT_SAVE_REFUSED = 561;
inline constexpr int32_t TEXT_SAVE_FAILED = 562;
