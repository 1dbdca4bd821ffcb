/*
 * Draws the current house's side panel piece by piece onto one picture, so that the finished panel
 * can be moved across the screen as a single image. ComposePanelPicture sets the order: buttons,
 * date, arms, name, city, then the two counters. Picture cells go through DrawCell, which picks a
 * frame on a shared image and blits it, while digits reach it through DrawDigits. The parts cover
 * what the picture held before, so it has to be loaded afresh once the composed panel is no longer
 * wanted.
 */
#include "screens/town/PanelComposition.h"

#include <cstdint>
#include <utility>

#include "screens/common/ScreenIds.h"
#include "shell/ButtonHandling.h"
#include "shell/GameImages.h"
#include "shell/SidePanel.h"
#include "world/Calendar.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"
#include "worldview/GameFonts.h"

namespace {

struct PicturePoint {
    int32_t x, y;
};

constexpr uint32_t kEndTurnPicture = 71;
constexpr uint32_t kStatisticsPicture = 112;
constexpr uint32_t kChroniclePicture = 113;

// Positions in the panel picture.
constexpr PicturePoint kRingAt[RING_PLACES] = {{72, 239},  {37, 274},  {37, 348},  {72, 382},
                                               {148, 382}, {182, 348}, {182, 274}, {148, 239}};
constexpr PicturePoint kEndTurnAt = {104, 304};
constexpr PicturePoint kStatisticsAt = {188, 593};
constexpr PicturePoint kChronicleAt = {21, 592};
constexpr PicturePoint kYearAt = {87, 11};
constexpr PicturePoint kWeekAt = {209, 11};
constexpr PicturePoint kArmsAt = {85, 542};
constexpr PicturePoint kNameAt = {135, 652};
constexpr PicturePoint kCityAt = {103, 74};
constexpr PicturePoint kEmblemAt = {69, 157};
constexpr PicturePoint kWeatherAt = {38, 160};
constexpr PicturePoint kEventAt = {197, 162};
// The first digit of a one-digit value; each further digit moves the first 6 pixels left.
constexpr PicturePoint kPointsAt = {50, 493};
constexpr PicturePoint kMoneyAt = {201, 493};
constexpr int32_t kDigitShift = 6;
constexpr int32_t kDateDigitOverlap = 3;
constexpr int32_t kPortraitColumns = 14;
constexpr int32_t kEmblemColumns = 7;
constexpr int32_t kEventKinds = 5;  // 5 is none

cQavImage& Panel() { return ImageTable[PANEL_PICTURE]; }

void DrawCell(uint32_t picture, int32_t column, int32_t row, PicturePoint at) {
    cQavImage& image = ImageTable[picture];
    image.SetFrame(column, row);
    image.Blit(Panel(), at.x, at.y);
}

void DrawButton(QAV_BUTTON& button, PicturePoint at, uint32_t picture) {
    // The button is drawn only when its set-up succeeds; otherwise its place in the panel is left
    // as it was.
    if (InitButton(button, at.x, at.y, picture)) button.Draw(Panel());
}

// Digits side by side from `at`, each `step` pixels right of the one before.
void DrawDigits(uint32_t picture, const uint8_t* digits, int32_t count, PicturePoint at, int32_t step) {
    // The digit itself is the column of its cell, so the digit picture must hold 0 to 9 in order
    // in its first row.
    for (int32_t i = 0; i < count; ++i) DrawCell(picture, digits[i], 0, {at.x + i * step, at.y});
}

// A value's decimal digits without leading zeros, right-growing leftwards from the one-digit position.
void DrawCounter(int32_t value, PicturePoint oneDigitAt) {
    // Ten places are enough for the largest int32_t, 2147483647.
    uint8_t digits[10];
    int32_t count = 0;
    // A negative value is shown as 0.
    uint32_t rest = value > 0 ? uint32_t(value) : 0;
    // The body runs once even for 0, so zero still gets a digit.
    do {
        digits[count++] = uint8_t(rest % 10);
        rest /= 10;
    } while (rest > 0);
    // The division yields the units first, so the digits are turned round for drawing from left to
    // right.
    for (int32_t i = 0; i < count / 2; ++i) std::swap(digits[i], digits[count - 1 - i]);
    const int32_t step = ImageTable[PICTURE_PANEL_DIGITS].frameWidth;
    // For 1234 in the points field, count is 4 and the first digit starts at 50 - 6 * 3 = 32.
    DrawDigits(PICTURE_PANEL_DIGITS, digits, count, {oneDigitAt.x - kDigitShift * (count - 1), oneDigitAt.y},
               step);
}

void DrawDate() {
    const uint8_t year[4] = {DateBlock.yearThousands, DateBlock.yearHundreds, DateBlock.yearTens,
                             DateBlock.yearUnits};
    const uint8_t week[2] = {DateBlock.weekTens, DateBlock.weekUnits};
    // Neighbouring date digits overlap by 3 pixels, so the step is less than the cell's width.
    const int32_t step = ImageTable[PICTURE_DATE_DIGITS].frameWidth - kDateDigitOverlap;
    DrawDigits(PICTURE_DATE_DIGITS, year, 4, kYearAt, step);
    DrawDigits(PICTURE_DATE_DIGITS, week, 2, kWeekAt, step);
}

void DrawCity(int32_t city) {
    // This must come before the cell sums and the Cities lookups, which need a valid slot.
    if (city < 0 || city >= int32_t(kCitySlots)) return;
    // City 30 takes portrait column 2, row 2 (30 = 2 * 14 + 2), and emblem column 2, row 4 (30 = 4
    // * 7 + 2).
    DrawCell(PICTURE_CITY_PORTRAITS, city % kPortraitColumns, city / kPortraitColumns, kCityAt);
    DrawCell(PICTURE_CITY_EMBLEMS, city % kEmblemColumns, city / kEmblemColumns, kEmblemAt);
    DrawCell(PICTURE_WEATHER, Cities[city].GetWeather(), 0, kWeatherAt);
    const int32_t event = Cities[city].GetEvent();
    if (event >= 0 && event < kEventKinds) DrawCell(PICTURE_EVENTS, event, 0, kEventAt);
}

}  // namespace

void ComposePanelPicture() {
    const PlayerRecord& house = Houses[CurrentPlayer];
    DrawButton(PanelStatisticsButton, kStatisticsAt, kStatisticsPicture);
    DrawButton(PanelChronicleButton, kChronicleAt, kChroniclePicture);
    DrawButton(EndTurnButton, kEndTurnAt, kEndTurnPicture);
    for (int32_t place = 0; place < RING_PLACES; ++place)
        DrawButton(RingButtons[place], kRingAt[place], TOWN_RING_IMAGES[place]);
    DrawDate();
    DrawCell(PICTURE_HOUSE_ARMS, house.picture, 0, kArmsAt);
    // The font's target is shared state: it is turned to the panel for the name and back to the
    // back buffer straight after, or later text would land in the panel picture.
    MainFont.SetTarget(Panel());
    MainFont.DrawGlyphsCentred(kNameAt.x, kNameAt.y, house.GetName(), PlayerRecord::kNameGlyphs);
    MainFont.SetTarget(Display.BackBufferImage());
    DrawCity(house.currentCity);
    DrawCounter(house.points, kPointsAt);
    DrawCounter(house.money, kMoneyAt);
}
