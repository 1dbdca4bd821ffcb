/*
 * Spends a computer house's attribute points. Both entry functions work on a local copy of the
 * attributes, raise entries in it, clear the house's free points and hand the copy back through
 * SetAttributes, so the house sees one change.
 */
#include "world/computer/ComputerAttributes.h"

#include <algorithm>

#include "engine/QavRandom.h"
#include "world/GameState.h"
#include "world/records/PlayerRecord.h"

namespace {

constexpr uint32_t kRankUpPoints = 3;
constexpr int kRankUpAttribute = 4;
// A draw 0..5 names this attribute.
constexpr int kAttributeByDraw[PlayerRecord::kAttributes] = {5, 2, 4, 1, 0, 3};

// A single point: below 30 of 0..100 to a random attribute, up to 50 to attribute 5, else to attribute 4.
constexpr int32_t kSingleRandomBelow = 30, kSingleFiveUpTo = 50;
constexpr int kSingleFive = 5, kSingleFour = 4;

// Each of 0 to 5 stands once in the table, so it reorders the draws without favouring an
// attribute.
int RandomAttribute() { return kAttributeByDraw[GameRandom.RandomRange(0, PlayerRecord::kAttributes - 1)]; }

// One point to a random attribute per point, at least one.
void SpendAtRandom(uint32_t (&attributes)[PlayerRecord::kAttributes], int64_t points) {
    // The body runs before the test, so even 0 points raise one attribute; callers must pass at
    // least 1 to spend no more than they have.
    do {
        ++attributes[RandomAttribute()];
    } while (--points > 0);
}

}  // namespace

void AiSpendRankPoints(uint8_t house) {
    if (house >= HOUSE_COUNT) return;
    PlayerRecord& h = Houses[house];
    uint32_t attributes[PlayerRecord::kAttributes];
    std::copy(h.GetAttributes(), h.GetAttributes() + PlayerRecord::kAttributes, attributes);
    int64_t free = int64_t(FreeAttributePoints[house]) + kRankUpPoints;
    ++attributes[kRankUpAttribute];
    // One point has just gone to attribute 4, hence the decrement first: 2 points held plus 3 make
    // 5, of which 4 are spent at random.
    SpendAtRandom(attributes, --free);
    FreeAttributePoints[house] = 0;
    h.SetAttributes(attributes);
}

bool AiSpendAttributePoints(uint8_t house) {
    if (house >= HOUSE_COUNT || FreeAttributePoints[house] == 0) return false;
    PlayerRecord& h = Houses[house];
    uint32_t attributes[PlayerRecord::kAttributes];
    std::copy(h.GetAttributes(), h.GetAttributes() + PlayerRecord::kAttributes, attributes);
    if (FreeAttributePoints[house] > 1) {
        SpendAtRandom(attributes, FreeAttributePoints[house]);
    } else {
        const int32_t r = GameRandom.RandomRange(0, 100);
        // Draws 0 to 29 pick at random, 30 to 50 take attribute 5, and 51 to 100 take attribute 4.
        ++attributes[r < kSingleRandomBelow ? RandomAttribute()
                     : r <= kSingleFiveUpTo ? kSingleFive
                                            : kSingleFour];
    }
    FreeAttributePoints[house] = 0;
    h.SetAttributes(attributes);
    return true;
}
