// The text archives: the bytes read as the game texts and as the tooltips, then texts of both drawn with the
// game's fonts (plain, with inserted texts and numbers, centred) as the screens and the tooltips draw them.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzWorld.h"
#include "shell/FrameTrace.h"
#include "shell/Tooltips.h"
#include "world/TextArchive.h"
#include "worldview/GameFonts.h"

namespace {

// Drawn (glyph blits are slow under the sanitizers, so a few): the first texts, one of each kind of tooltip
// with a meaning of its own, the last text and one past the end.
constexpr uint32_t kFirstDrawn = 8;

template <typename Draw>
void ForDrawnTexts(uint32_t count, Draw draw) {
    for (uint32_t id = 0; id < std::min(count, kFirstDrawn); ++id) draw(id);
    for (uint32_t id : {TOOLTIP_AT_SEA, TOOLTIP_FIRST_GOOD + 7, TOOLTIP_FIRST_FLEET_SLOT, TOOLTIP_FIRST_CITY + 1})
        if (id < count) draw(id);
    if (count > kFirstDrawn) draw(count - 1);
    draw(count);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BootFuzzGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (LoadStringTable(data, size)) {
        FUZZ_CHECK(TextTable != nullptr || TextCount == 0);
        for (QAV_FONT* font : {&MainFont, &TextFont7, &TextFont8, &TextFont9, &TextFont10, &TextFont11})
            font->SetStringTable(TextTable, TextCount, TextData, TextDataSize);
        ForDrawnTexts(TextCount, [](uint32_t id) {
            const auto text = int32_t(id);
            MainFont.DrawString(10, 10, text);
            TextFont7.DrawStringCentred(500, 20, text);
            TextFont8.DrawStringFormatted(10, 40, text, text + 1, -1234567);
            TextFont9.DrawStringTwoStrings(10, 60, text, 0, text);
            const int32_t list[] = {text, 1, 2};
            TextFont11.DrawStringList(10, 80, text, list, 3);
            uint8_t copy[64];
            MainFont.CopyString(copy, sizeof copy, text);
        });
    }
    if (LoadTooltipTable(data, size)) {
        ForDrawnTexts(TooltipCount, [](uint32_t id) {
            TooltipId = id;
            TooltipX = 1000;
            TooltipY = 700;
            DrawTooltip();
        });
    }
    FinishFrameTrace();  // what the fonts traced would otherwise pile up from input to input
    return 0;
}
