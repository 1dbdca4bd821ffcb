/*
 * Keeps city indices within the table and draws cells through the shared images of ImageTable,
 * whose frame and position each call sets anew.
 */
#include "screens/common/ScreenKit.h"

#include "shell/GameImages.h"
#include "world/records/CityRecord.h"

// Both -1 and kCitySlots give city 0.
int32_t CityShown(int32_t city) { return city >= 0 && city < kCitySlots ? city : 0; }

int32_t HouseCityShown(uint8_t house) { return CityShown(Houses[house].currentCity); }

void DrawPictureCell(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y) {
    if (picture >= MAX_QAV_IMAGES) return;
    cQavImage& image = ImageTable[picture];
    image.SetFrame(column, row);
    image.SetPosition(x, y);
    image.Blit(BackBuffer, -1, -1);
}

void DrawPictureCellScaled(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y, int32_t width,
                           int32_t height) {
    if (picture >= MAX_QAV_IMAGES) return;
    cQavImage& image = ImageTable[picture];
    image.SetFrame(column, row);
    image.SetDestRect(x, y, width, height);
    image.Blit(BackBuffer, -1, -1);
    // The image is shared, so the scaled rectangle must not outlast this call; setting the
    // position brings back the picture's own size.
    image.SetPosition(x, y);
}

void SetButtonEnabled(QAV_BUTTON& button, bool enabled) {
    // Without this early return, a call at each frame would reset a pressed button to normal.
    if (enabled == button.IsEnabled()) return;
    if (!enabled) {
        button.Disable();
        return;
    }
    button.Enable();
    button.SetState(QAV_BUTTON::kNormal);
}
