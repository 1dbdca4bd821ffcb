#include "worldview/MapDrawing.h"

#include <algorithm>

#include "world/Calendar.h"
#include "world/records/CityRecord.h"
#include "worldview/GamePictures.h"
#include "worldview/PanelPosition.h"

cQavImage MapImage;

namespace {

// The map as the four quarters make it, without markers: each DrawCityMarkers starts from it, so that no
// house sees the markers another house was shown.
cQavImage CleanMap;

constexpr int32_t kQuarterWidth = MAP_WIDTH / 2;
constexpr int32_t kQuarterHeight = MAP_HEIGHT / 2;
constexpr int32_t kQuarterX[4] = {0, kQuarterWidth, 0, kQuarterWidth};
constexpr int32_t kQuarterY[4] = {0, 0, kQuarterHeight, kQuarterHeight};

constexpr int32_t kDateY = 48;
constexpr int32_t kYearX = 75;
constexpr int32_t kWeekX = 197;
constexpr int32_t kDigitOverlap = 3;

void DrawDigits(cQavImage& digits, int32_t x, const uint8_t* values, int count) {
    digits.SetPosition(x, kDateY);
    for (int i = 0; i < count; ++i) {
        digits.SetFrame(values[i], 0);
        digits.Blit(Display.BackBufferImage(), -1, -1);
        digits.MoveBy(digits.frameWidth - kDigitOverlap, 0);
    }
}

}  // namespace

bool BuildMapSurface() {
    ReleaseMapSurface();
    if (MapImage.Create(Display, MAP_WIDTH, MAP_HEIGHT, 0) != QAV_OK) return false;
    // The quarters as the start-up loaded them into the image table: no marker is drawn into them before.
    for (int q = 0; q < 4; ++q)
        if (ImageTable[MAP_QUARTER_IMAGE + q].Blit(MapImage, kQuarterX[q], kQuarterY[q]) != QAV_OK) return false;
    if (CleanMap.Create(Display, MAP_WIDTH, MAP_HEIGHT, 0) != QAV_OK) return false;
    return MapImage.Blit(CleanMap, 0, 0) == QAV_OK;
}

bool DrawCityMarkers(uint8_t house) {
    CleanMap.Blit(MapImage, 0, 0);
    const int32_t slots = std::clamp(CityCount, 0, int32_t(kCitySlots));
    for (int32_t s = 0; s < slots; ++s) {
        const CityRecord& city = Cities[s];
        cQavImage& marker =
            ImageTable[city.exists && city.IsKnown(house) ? KNOWN_MARKER_IMAGE : UNKNOWN_MARKER_IMAGE];
        int32_t x = 0, y = 0;
        city.GetPosition(x, y);
        marker.SetFrame(s, 0);
        marker.SetPosition(x, y);
        marker.Blit(MapImage, x, y);
    }
    for (int q = 0; q < 4; ++q) {
        MapImage.SetDestRect(0, 0, kQuarterWidth, kQuarterHeight);
        MapImage.SetSourceRect(kQuarterX[q], kQuarterY[q], kQuarterWidth, kQuarterHeight);
        MapImage.Blit(ImageTable[MAP_QUARTER_IMAGE + q], -1, -1);
    }
    return true;
}

bool DrawGameDate() {
    cQavImage& digits = ImageTable[DATE_DIGITS_IMAGE];
    const uint8_t year[4] = {DateBlock.yearThousands, DateBlock.yearHundreds, DateBlock.yearTens,
                             DateBlock.yearUnits};
    const uint8_t week[2] = {DateBlock.weekTens, DateBlock.weekUnits};
    DrawDigits(digits, PanelXAt(kYearX), year, 4);
    DrawDigits(digits, PanelXAt(kWeekX), week, 2);
    return true;
}

void ReleaseMapSurface() {
    MapImage.Release();
    CleanMap.Release();
}
