#include "screens/harbour/HarbourWidgets.h"

#include "shell/ButtonTable.h"
#include "shell/GameImages.h"
#include "shell/SidePanel.h"

void DrawPictureCell(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y) {
    if (picture >= MAX_QAV_IMAGES) return;
    cQavImage& image = ImageTable[picture];
    image.SetFrame(column, row);
    image.SetPosition(x, y);
    image.Blit(BackBuffer, -1, -1);
}

void SetButtonEnabled(QAV_BUTTON& button, bool enabled) {
    if (enabled == button.IsEnabled()) return;
    if (!enabled) {
        button.Disable();
        return;
    }
    button.Enable();
    button.SetState(QAV_BUTTON::kNormal);
}

void ResetPanelButtons() {
    static constexpr ButtonRow kPanelButtons[] = {{&EndTurnButton},      {&PanelStatisticsButton},
                                                  {&PanelChronicleButton}, {&PanelOptionsButton},
                                                  {&PanelLoadButton},      {&PanelSaveButton}};
    ResetButtons(kPanelButtons);
}
