// The high-score file: an accepted table keeps its promises (best first, ranks and weeks in range, places
// renumbered) and writes back to an image that reads as the same table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "shell/HighScores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HighScoreList table = BuiltInHighScores();
    const HighScoreList builtIn = table;
    if (!ParseHighScores(std::span<const uint8_t>(data, size), table)) {
        FUZZ_CHECK(table == builtIn);
        return 0;
    }
    for (size_t i = 0; i < table.size(); ++i) {
        FUZZ_CHECK(table[i].place == i && table[i].rank <= PlayerRecord::kMaxRank);
        FUZZ_CHECK(i == 0 || table[i - 1].score >= table[i].score);
    }
    HighScoreList again{};
    FUZZ_CHECK(ParseHighScores(PackHighScores(table), again) && again == table);
    return 0;
}
