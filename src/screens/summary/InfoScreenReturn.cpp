/*
 * Filters ReturnState through a switch: four listed states become the town, and others pass only
 * if StateHasScreen accepts them.
 */
#include "screens/summary/InfoScreenReturn.h"

#include "shell/ScreenState.h"
#include "shell/StateTable.h"

uint32_t InfoScreenReturnState() {
    switch (ReturnState) {
        case STATE_STATISTICS:
        case STATE_CHRONICLE:
        case STATE_WEEK_SUMMARY:
        case STATE_PROMOTION: return STATE_TOWN;
        default: return StateHasScreen(ReturnState) ? ReturnState : uint32_t(STATE_TOWN);
    }
}
