/*
 * Makes the game's fonts from small recipe tables that one shared loop works through: load the
 * strip, set the metrics, bind the game texts where wanted, aim at the back buffer. The display
 * and the image table are used at once, so they must be ready before a creator is called.
 */
#include "worldview/GameFonts.h"

#include <iterator>

#include "world/TextArchive.h"
#include "worldview/GamePictures.h"

QAV_FONT SmallFont0;
QAV_FONT SmallFont1;
QAV_FONT SmallFont2;
QAV_FONT SmallFont4;
QAV_FONT MainFont;
QAV_FONT TextFont7;
QAV_FONT TextFont8;
QAV_FONT TextFont9;
QAV_FONT TextFont10;
QAV_FONT TextFont11;

namespace {

// A font, its glyph strip and its metrics: line height, blank width, tab count.
struct FontRecipe {
    // A reference, so the loop fills the global font itself and not a copy.
    QAV_FONT& font;
    int image;
    uint32_t metrics[3];
};

bool CreateFonts(const FontRecipe* recipes, size_t count, bool gameTexts) {
    for (size_t i = 0; i < count; ++i) {
        QAV_FONT& font = recipes[i].font;
        if (!font.Load(Display, ImageTable[recipes[i].image])) return false;
        font.SetMetrics(recipes[i].metrics);
        if (gameTexts) font.SetStringTable(TextTable, TextCount, TextData, TextDataSize);
        font.SetTarget(Display.BackBufferImage());
    }
    return true;
}

}  // namespace

bool CreateTextFonts() {
    // Checked before the loop, because every font here is handed these tables.
    if (TextTable == nullptr || TextData == nullptr) return false;
    const FontRecipe recipes[] = {
        {TextFont7, 7, {27, 10, 6}}, {MainFont, 6, {22, 6, 4}},  {TextFont10, 10, {22, 6, 4}},
        {TextFont8, 8, {22, 6, 4}},  {TextFont9, 9, {22, 6, 4}}, {TextFont11, 11, {25, 7, 4}},
    };
    return CreateFonts(recipes, std::size(recipes), true);
}

bool CreateSmallFonts() {
    const FontRecipe recipes[] = {
        {SmallFont1, 1, {18, 8, 4}},
        {SmallFont0, 0, {18, 8, 4}},
        {SmallFont2, 2, {18, 8, 4}},
    };
    // Without the game texts, these fonts can be made before any text is loaded.
    return CreateFonts(recipes, std::size(recipes), false);
}

bool CreateFontFromImage4() {
    const FontRecipe recipe[] = {{SmallFont4, 4, {18, 8, 4}}};
    return CreateFonts(recipe, 1, false);
}
