/*
 * Builds the table that leads from a state number to its screen's routine. SetProgramScreens keeps
 * only a view of the caller's rows, so they must stay alive until FillStateTable has entered them.
 */
#include "shell/StateTable.h"

#include <algorithm>
#include <iterator>

#include "shell/BootScreen.h"
#include "shell/IntroVideoScreen.h"
#include "shell/LoadingScreen.h"
#include "shell/MainMenuScreen.h"
#include "shell/PictureScreen.h"

StateRoutine StateTable[STATE_COUNT];

namespace {
std::span<const StateRow> programScreens;
}

void SetProgramScreens(std::span<const StateRow> rows) { programScreens = rows; }

void FillStateTable() {
    std::fill(std::begin(StateTable), std::end(StateTable), nullptr);
    StateTable[STATE_PICTURE] = PictureScreen_Run;
    StateTable[STATE_MAIN_MENU] = MainMenuScreen_Run;
    StateTable[STATE_INTRO_VIDEO] = IntroVideoScreen_Run;
    StateTable[STATE_LOADING] = LoadingScreen_Run;
    StateTable[STATE_BOOT] = BootScreen_Run;
    // Entered last, so a program row replaces a shell screen of the same state, and the later of
    // two equal rows wins.
    for (const StateRow& row : programScreens)
        if (row.state < STATE_COUNT) StateTable[row.state] = row.run;
}

bool StateHasScreen(uint32_t state) { return state < STATE_COUNT && StateTable[state] != nullptr; }
