/*
 * Handles a harbour page's input in a fixed order: the page's own buttons first, then the turn and
 * menu buttons, and the fleet buttons only when none of those answered.
 */
#include "screens/harbour/HarbourWidgets.h"

#include "shell/SidePanel.h"

bool UpdateHarbourPage(std::span<const ButtonRow> buttons) {
    static constexpr ButtonRow kPanelButtons[] = {{&EndTurnButton},        {&PanelStatisticsButton},
                                                  {&PanelChronicleButton}, {&PanelOptionsButton},
                                                  {&PanelLoadButton},      {&PanelSaveButton}};
    if (UpdateButtons(buttons) >= 0) {
        ResetButtons(kPanelButtons);
        return true;
    }
    if (UpdateTurnButtons(false) || UpdateMenuButtons()) return true;
    SidePanel_FleetButtons();
    return true;
}
