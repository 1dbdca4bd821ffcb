#include "shell/CountedTexts.h"

#include <algorithm>
#include <iterator>

namespace {

struct SingularTwin {
    int32_t plural, singular;
};

// The plural texts drawn with a count, and their wording for one.
constexpr SingularTwin kSingularTwins[] = {
    {112, 570},  // " Jahre"
    {113, 571},  // " Wochen"
    {104, 572},  // " Punkte"
    {106, 572},  // " Punkte" (the statistics' and high scores' unit)
    {76, 573},   // in debt: "noch n Wochen"
    {78, 574},   // the church's offer: "noch n Wochen lang"
    {79, 575},   // the tavern's offer
    {80, 576},   // the council's offer
    {84, 577},   // the church's penalty: "n Gulden und n Punkte"
    {85, 578},   // the council's penalty
    {86, 579},   // the tavern's penalty
};

}  // namespace

int32_t TextForCount(int32_t text, int64_t count) {
    if (count != 1) return text;
    const auto twin = std::find_if(std::begin(kSingularTwins), std::end(kSingularTwins),
                                   [&](const SingularTwin& t) { return t.plural == text; });
    return twin == std::end(kSingularTwins) ? text : twin->singular;
}
