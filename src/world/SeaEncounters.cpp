/*
 * Rolls what each active house can win or lose at sea and keeps it in one record per house, which
 * Pack and Unpack carry to and from a save game. The draws share GameRandom with the rest of the
 * world, so adding, dropping or reordering one changes what follows. The rival check reads the
 * tavern missions instead of these records; AdvanceWeek clears the missions, so the check has to
 * come before it.
 */
#include "world/SeaEncounters.h"

#include "engine/QavRandom.h"
#include "world/GameState.h"
#include "world/houses/HouseMessages.h"
#include "world/records/PackedBytes.h"

EncounterRecord EncounterRecords[HOUSE_COUNT];

namespace {

// The goods an encounter is about: a category and a good, each drawn from its own table.
constexpr int32_t kCategoryTable[10] = {0, 1, 1, 2, 2, 2, 3, 4, 4, 5};
// Repeated entries are weights: good 2 fills three of the ten places, good 0 one, and good 4 none.
constexpr int32_t kGoodTable[10] = {5, 1, 2, 0, 2, 5, 3, 1, 3, 2};
constexpr uint32_t kRankWithSecondGood = 3;

void DrawGood(int32_t& category, int32_t& good) {
    category = kCategoryTable[GameRandom.RandomRange(0, 9)];
    good = kGoodTable[GameRandom.RandomRange(0, 9)];
}

}  // namespace

// Writes 1 + 771 + 10 x 4 = 812 bytes; Unpack must keep the same fields in the same order.
void EncounterRecord::Pack(ByteWriter& out) const {
    out.U8(rolled);
    out.Bytes(reserved, sizeof reserved);
    for (int32_t v : {prizeMoney, prizePoints, opponentStartStrength, opponentStrength, amountA, amountB, categoryA,
                      goodA, categoryB, goodB})
        out.I32(v);
}

void EncounterRecord::Unpack(ByteReader& in) {
    rolled = in.U8();
    in.Bytes(reserved, sizeof reserved);
    for (int32_t* v : {&prizeMoney, &prizePoints, &opponentStartStrength, &opponentStrength, &amountA, &amountB,
                       &categoryA, &goodA, &categoryB, &goodB})
        *v = in.I32();
}

void RollEncounters() {
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        // An inactive house keeps its old record and uses up no random numbers.
        if (!Houses[h].active) continue;
        EncounterRecord& e = EncounterRecords[h];
        e.rolled = 1;
        e.prizeMoney = GameRandom.RandomRange(20, 100);
        e.prizePoints = GameRandom.RandomRange(4, 12);
        e.amountA = GameRandom.RandomRange(2, 14);
        e.amountB = Houses[h].rank >= kRankWithSecondGood ? GameRandom.RandomRange(2, 14) : 0;
        DrawGood(e.categoryA, e.goodA);
        // The good is drawn again along with the category. Even category 2, the commonest, repeats
        // in only three of ten draws, so the loop ends soon.
        do {
            DrawGood(e.categoryB, e.goodB);
        } while (e.categoryB == e.categoryA);
    }
}

bool FindRivalActionAgainst(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    for (int r = 0; r < HOUSE_COUNT; ++r) {
        if (r == house || !Houses[r].active) continue;
        if (TavernMissionKind[r] == kMissionFleet && TavernMissionTarget[r] == house) {
            // The message goes to the rival r; later rivals with the same target get none, because
            // the search ends here.
            PostHouseMessage(uint8_t(r), MakeMessage(kMsgMissionFleetStruck, 0, 0, -1, 0));
            return true;
        }
    }
    return false;
}
