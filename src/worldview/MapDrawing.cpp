#include "worldview/MapDrawing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "world/Calendar.h"
#include "world/records/CityRecord.h"
#include "worldview/GamePictures.h"
#include "worldview/PanelPosition.h"

namespace {

constexpr int32_t kQuarterWidth = MAP_WIDTH / 2;
constexpr int32_t kQuarterHeight = MAP_HEIGHT / 2;
constexpr int32_t kQuarterX[4] = {0, kQuarterWidth, 0, kQuarterWidth};
constexpr int32_t kQuarterY[4] = {0, 0, kQuarterHeight, kQuarterHeight};

constexpr int32_t kDateY = 48;
constexpr int32_t kYearX = 75;
constexpr int32_t kWeekX = 197;
constexpr int32_t kDigitOverlap = 3;

cQavImage& Quarter(int q) { return ImageTable[MAP_QUARTER_IMAGE + q]; }

// The pixels of one quarter that a marker covered before it was drawn there.
struct CleanPatch {
    int quarter = 0;
    QavRect rect;  // in the quarter, inside it
    std::vector<uint8_t> pixels;
};

// The patches of the markers drawn last, in drawing order: put back from the last, they leave the clean map,
// so that no house sees the markers another house was shown.
std::vector<CleanPatch> CleanPatches;

size_t PatchBytes(const QavRect& rect, const QavSurface& surface) {
    return size_t(rect.Width()) * size_t(rect.Height()) * surface.BytesPerPixel();
}

// The part of a rectangle of the map that lies in quarter q, in the quarter's coordinates (empty: none).
QavRect PartInQuarter(int q, const QavRect& onMap, const QavSurface& surface) {
    const auto cut = [](int64_t value, int64_t low, int64_t high) {
        return int32_t(std::clamp(value, low, high));
    };
    const int64_t width = surface.Width(), height = surface.Height();
    return QavRect{cut(int64_t(onMap.left) - kQuarterX[q], 0, width),
                   cut(int64_t(onMap.top) - kQuarterY[q], 0, height),
                   cut(int64_t(onMap.right) - kQuarterX[q], 0, width),
                   cut(int64_t(onMap.bottom) - kQuarterY[q], 0, height)};
}

void SaveUnder(int q, const QavRect& rect, const QavSurface& surface) {
    CleanPatch& patch = CleanPatches.emplace_back(CleanPatch{q, rect, {}});
    patch.pixels.resize(PatchBytes(rect, surface));
    const size_t rowBytes = size_t(rect.Width()) * surface.BytesPerPixel();
    for (int32_t y = rect.top; y < rect.bottom; ++y)
        std::memcpy(patch.pixels.data() + size_t(y - rect.top) * rowBytes,
                    surface.Row(y) + size_t(rect.left) * surface.BytesPerPixel(), rowBytes);
}

// A quarter whose surface was replaced in between (a reload gives the clean picture) takes a patch only where
// it still fits.
void PutCleanMapBack() {
    for (auto patch = CleanPatches.rbegin(); patch != CleanPatches.rend(); ++patch) {
        QavSurface* surface = Quarter(patch->quarter).surface;
        if (surface == nullptr || patch->rect.right > surface->Width() ||
            patch->rect.bottom > surface->Height() ||
            patch->pixels.size() != PatchBytes(patch->rect, *surface))
            continue;
        const size_t rowBytes = size_t(patch->rect.Width()) * surface->BytesPerPixel();
        for (int32_t y = patch->rect.top; y < patch->rect.bottom; ++y)
            std::memcpy(surface->Row(y) + size_t(patch->rect.left) * surface->BytesPerPixel(),
                        patch->pixels.data() + size_t(y - patch->rect.top) * rowBytes, rowBytes);
    }
    CleanPatches.clear();
}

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
    PutCleanMapBack();
    for (int q = 0; q < 4; ++q)
        if (Quarter(q).CheckSurface() != QAV_OK) return false;
    return true;
}

void DrawCityMarkers(uint8_t house) {
    PutCleanMapBack();
    const int32_t slots = std::clamp(CityCount, 0, int32_t(kCitySlots));
    for (int32_t s = 0; s < slots; ++s) {
        const CityRecord& city = Cities[s];
        cQavImage& marker =
            ImageTable[city.exists && city.IsKnown(house) ? KNOWN_MARKER_IMAGE : UNKNOWN_MARKER_IMAGE];
        int32_t x = 0, y = 0;
        city.GetPosition(x, y);
        marker.SetFrame(s, 0);
        marker.SetPosition(x, y);
        const QavRect onMap = marker.destRect;
        // A marker on the map's edge between quarters is drawn into each, cut by the quarter's edge.
        for (int q = 0; q < 4; ++q) {
            const QavSurface* surface = Quarter(q).surface;
            if (surface == nullptr) continue;
            const QavRect part = PartInQuarter(q, onMap, *surface);
            if (part.Width() <= 0 || part.Height() <= 0) continue;
            SaveUnder(q, part, *surface);
            // The marker reaches into the quarter: its position there is less than a marker's size outside it.
            marker.SetPosition(x - kQuarterX[q], y - kQuarterY[q]);
            marker.Blit(Quarter(q), -1, -1);
        }
        marker.SetPosition(x, y);
    }
}

void DrawGameDate() {
    cQavImage& digits = ImageTable[DATE_DIGITS_IMAGE];
    const uint8_t year[4] = {DateBlock.yearThousands, DateBlock.yearHundreds, DateBlock.yearTens,
                             DateBlock.yearUnits};
    const uint8_t week[2] = {DateBlock.weekTens, DateBlock.weekUnits};
    DrawDigits(digits, PanelXAt(kYearX), year, 4);
    DrawDigits(digits, PanelXAt(kWeekX), week, 2);
}

void ReleaseMapSurface() { PutCleanMapBack(); }
