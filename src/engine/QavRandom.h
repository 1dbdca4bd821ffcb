#pragma once
#include <cstdint>

#include "platform/Rand15.h"

// A span of draws lo..hi fixed when the program is built, for rules that pick the span from a table: its
// draw takes the remainder by direct computation (a multiply by the span's reciprocal in 32 fraction bits,
// exact for values and spans below 65536) instead of a division by a span the compiler cannot see.
class DrawSpan {
public:
    consteval DrawSpan(int32_t lo, int32_t hi)
        : lo_(lo),
          span_(static_cast<uint32_t>(hi - lo + 1)),
          reciprocal_(((uint64_t(1) << 32) + span_ - 1) / span_) {
        if (hi < lo || span_ > 65536) SpanOutOfRange();
    }
    // value % span + lo for a value 0..32767.
    int32_t Pick(uint32_t value) const {
        const uint32_t fraction = static_cast<uint32_t>(reciprocal_ * value);
        return static_cast<int32_t>((uint64_t(fraction) * span_) >> 32) + lo_;
    }

private:
    static void SpanOutOfRange();  // not constant: a span out of range does not compile
    int32_t lo_;
    uint32_t span_;
    uint64_t reciprocal_;
};

// The one source of random numbers (the game holds one object, GameRandom). Values come from the
// platform's 15-bit generator, so spans wider than 32768 never reach their upper values. The draws are
// inline so that a span the caller writes as constants divides as a constant.
class QAV_RANDOM {
public:
    // Seeds from the calendar clock in seconds.
    void Randomize();
    // Seeds with a fixed value: tests, the world runner and the play-test driver.
    void Seed(uint32_t seed);

    // Outside the contract (hi < lo) the span would divide by zero; such a call yields lo.
    int32_t RandomRange(int32_t lo, int32_t hi) {
        const int32_t span = hi - lo + 1;
        if (span <= 0) return lo;
        const uint32_t value = static_cast<uint32_t>(platform::rand15::Next());
        return static_cast<int32_t>(value % static_cast<uint32_t>(span)) + lo;
    }
    // RandomRange(lo, hi) of a span fixed ahead.
    int32_t RandomRange(const DrawSpan& span) {
        return span.Pick(static_cast<uint32_t>(platform::rand15::Next()));
    }
    // RandomRange(first), then RandomRange(second), both drawn side by side.
    struct TwoDraws {
        int32_t first;
        int32_t second;
    };
    TwoDraws RandomRanges(const DrawSpan& first, const DrawSpan& second) {
        const platform::rand15::TwoValues v = platform::rand15::NextTwo();
        return {first.Pick(static_cast<uint32_t>(v.first)), second.Pick(static_cast<uint32_t>(v.second))};
    }
    int32_t RandomAround(int32_t percentBelow, int32_t percentAbove, int32_t base);
    // True when rand() % 100 <= p: about p + 1 times in 100.
    bool Chance(int32_t percent) { return platform::rand15::Next() % 100 <= percent; }
};

extern QAV_RANDOM GameRandom;
