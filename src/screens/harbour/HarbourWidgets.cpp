#include "screens/harbour/HarbourWidgets.h"

#include "shell/ButtonTable.h"
#include "shell/SidePanel.h"

void ResetPanelButtons() {
    static constexpr ButtonRow kPanelButtons[] = {{&EndTurnButton},        {&PanelStatisticsButton},
                                                  {&PanelChronicleButton}, {&PanelOptionsButton},
                                                  {&PanelLoadButton},      {&PanelSaveButton}};
    ResetButtons(kPanelButtons);
}
