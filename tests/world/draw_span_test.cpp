/*
 * Checks that picks through a DrawSpan equal a plain remainder and what RandomRange gives. The
 * first test sweeps the values 0 to 32767 over fixed spans. The other two seed GameRandom, record
 * single draws, then reseed with the same number and compare, so both passes must draw in the same
 * order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "engine/QavRandom.h"

namespace {

// The span's multiply must give value % span exactly for every value the generator makes.
template <int32_t Lo, int32_t Hi>
void ExpectExactPicks() {
    constexpr DrawSpan span(Lo, Hi);
    constexpr uint32_t width = uint32_t(Hi - Lo + 1);
    for (uint32_t value = 0; value <= 32767; ++value)
        ASSERT_EQ(span.Pick(value), int32_t(value % width) + Lo)
            << "span " << Lo << ".." << Hi << " value " << value;
}

template <int32_t... Widths>
void ExpectExactPicksOfWidths(std::integer_sequence<int32_t, Widths...>) {
    (ExpectExactPicks<-7, -7 + Widths>(), ...);
}

TEST(DrawSpan, PicksEqualTheRemainderForEveryValue) {
    ExpectExactPicksOfWidths(std::make_integer_sequence<int32_t, 64>{});  // spans 1..64
    ExpectExactPicks<0, 99>();
    ExpectExactPicks<1, 4999>();
    // Width 32767, so only the value 32767 wraps, to 0; the two wider spans below never wrap.
    ExpectExactPicks<0, 32766>();
    ExpectExactPicks<0, 32767>();
    ExpectExactPicks<10, 65545>();
}

TEST(DrawSpan, DrawsAsRandomRangeDoes) {
    GameRandom.Seed(77);
    int32_t ranged[200];
    for (int32_t& v : ranged) v = GameRandom.RandomRange(28, 33);
    GameRandom.Seed(77);
    constexpr DrawSpan span(28, 33);
    for (int32_t v : ranged) EXPECT_EQ(GameRandom.RandomRange(span), v);
}

TEST(DrawSpan, TwoRangesAtOnceDrawAsTwoRandomRanges) {
    GameRandom.Seed(91);
    int32_t ranged[400];
    for (int i = 0; i < 400; i += 2) {
        ranged[i] = GameRandom.RandomRange(0, 5);
        ranged[i + 1] = GameRandom.RandomRange(-3, 96);
    }
    GameRandom.Seed(91);
    for (int i = 0; i < 400; i += 2) {
        // The first span must take the first draw, as the two single calls above did.
        const auto two = GameRandom.RandomRanges(DrawSpan(0, 5), DrawSpan(-3, 96));
        EXPECT_EQ(two.first, ranged[i]);
        EXPECT_EQ(two.second, ranged[i + 1]);
    }
}

}  // namespace
