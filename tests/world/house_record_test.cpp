/*
 * Checks the house record by itself: the limits its setters keep, rank and debt rules, the state
 * after construction and reset, and the packed byte form. Most tests work on a local PlayerRecord
 * and not on the global houses. The packing tests share one filled house: it is packed, read at
 * fixed offsets, unpacked and packed again, then damaged one field at a time to see that Unpack
 * refuses it. A change to the record's layout has to be carried into those offsets.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/QavLittleEndian.h"
#include "house_fixture.h"

namespace {

// Reads four bytes, lowest first, so 40 E2 01 00 in hex gives 123456. Going byte by byte allows
// odd offsets such as 15. The top byte is widened to unsigned before the shift because a set high
// bit would not fit a signed int. There is no bounds check: at + 3 must lie inside b.
int32_t I32At(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24);
}

// The 0xEE fill keeps a byte that Pack skips from passing for a written 0. EXPECT is used because
// GoogleTest's ASSERT macros cannot stand in a function that returns a value.
std::vector<uint8_t> Packed(const PlayerRecord& house) {
    std::vector<uint8_t> out(PlayerRecord::kPackedSize, 0xEE);
    EXPECT_TRUE(house.Pack(out));
    return out;
}

// A house with a distinct value in every kind of field.
PlayerRecord BusyHouse() {
    // Values must stay within what Unpack accepts, since the round trip relies on this house being
    // valid. Contracts, loans and fleets are filled in later slots, not the first, so the offsets
    // checked also prove the size of each record.
    PlayerRecord h;
    h.SetName("Varnholt");
    h.SetIndex(2);
    h.SetControl(kControlComputer);
    h.SetPicture(3);
    h.SetMoney(123456);
    h.SetPoints(789);
    h.newCities = 2;
    h.colour = 4;
    const uint32_t attributes[6] = {1, 2, 3, 4, 5, 6};
    h.SetAttributes(attributes);
    h.SetRank(3);
    h.inDebt = 1;
    h.debtPeriods = 2;
    h.SetHomeCity(48);
    h.SetCurrentCity(51);
    h.topCargo[0][1] = 5;
    h.topCargo[7][3] = 2;
    // Differs from the default 1820, which lets the reset test see that thresholds are kept.
    h.rankThresholds[5] = 1900;
    h.contracts[1].used = 1;
    h.contracts[1].kind = kContractChurch;
    h.contracts[1].origin = 7;
    h.contracts[1].rewardMoney = 450;
    h.loans[2].used = 1;
    h.loans[2].city = 9;
    h.loans[2].rate = 8.5f;
    h.investments[0].used = 1;
    h.investments[0].city = 12;
    h.investments[0].sum = 2000;
    h.fleets[3].exists = 1;
    h.fleets[3].slot = 3;
    h.fleets[3].owner = 2;
    h.fleets[3].city = 51;
    h.fleets[3].ships[0].used = 1;
    h.fleets[3].ships[0].type = 4;
    h.fleets[3].cargo[2][3] = 17;
    h.debt = 321;
    h.reservedTail[100] = 9;
    return h;
}

}  // namespace

TEST_F(HouseTest, MoneyAndPointsClampToTheirRanges) {
    // One input goes to both setters. Money stops at 9999999 and points at 999999, so 1000000
    // passes as money but is cut as points; anything below 0 becomes 0.
    const struct {
        int32_t set, money, points;
    } cases[] = {
        {-5, 0, 0},
        {0, 0, 0},
        {999999, 999999, 999999},
        {1000000, 1000000, 999999},
        {9999999, 9999999, 999999},
        {10000000, 9999999, 999999},
        {INT32_MIN, 0, 0},
        {INT32_MAX, 9999999, 999999},
    };
    PlayerRecord h;
    for (const auto& c : cases) {
        h.SetMoney(c.set);
        h.SetPoints(c.set);
        EXPECT_EQ(h.money, c.money) << c.set;
        EXPECT_EQ(h.points, c.points) << c.set;
    }
}

TEST_F(HouseTest, RanksRiseOneStepPerCallByTheirThresholds) {
    PlayerRecord h;
    // The first threshold is 170 and reaching it is enough: 169 fails, 170 rises.
    h.SetPoints(169);
    EXPECT_FALSE(h.CanRaiseRank());
    EXPECT_FALSE(h.RaiseRank());
    h.SetPoints(170);
    EXPECT_TRUE(h.RaiseRank());
    EXPECT_EQ(h.GetRank(), 1u);

    h.SetRank(0);
    // 900 points are enough for rank 4 but not for rank 5. Each call climbs one step even though
    // the points cover several, so four calls succeed and the fifth returns false.
    h.SetPoints(900);
    for (uint32_t expected : {1u, 2u, 3u, 4u}) {
        EXPECT_TRUE(h.RaiseRank());
        EXPECT_EQ(h.GetRank(), expected);
    }
    EXPECT_FALSE(h.RaiseRank());
    EXPECT_EQ(h.GetRank(), 4u);

    h.SetPoints(999999);
    // 6 is the top rank, so no number of points raises it. There are six thresholds, 0 to 5, and
    // asking for number 6 gives the last one. SetRank(7) is refused and the old rank stays.
    h.SetRank(6);
    EXPECT_FALSE(h.CanRaiseRank());
    EXPECT_EQ(h.GetRankThreshold(6), 1820u);
    EXPECT_EQ(h.GetRankThreshold(5), 1820u);
    EXPECT_FALSE(h.SetRank(7));
    EXPECT_EQ(h.GetRank(), 6u);
}

TEST_F(HouseTest, RankTablesGiveAccessTierAndGroup) {
    // An access of -1 means the category is closed and 0 or more that it is open: at rank 1,
    // category 3 has 0 and may be built, category 4 has -1 and may not. Tier and group step at
    // different ranks, so neither can be worked out from the other.
    const struct {
        uint32_t rank;
        int32_t access[6];
        int32_t tier, group;
    } rows[] = {
        {0, {0, 0, -1, -1, -1, -1}, 0, 1}, {1, {1, 1, 0, 0, -1, -1}, 0, 2}, {2, {1, 1, 1, 1, 0, -1}, 1, 3},
        {3, {2, 2, 1, 1, 0, 0}, 1, 3},     {4, {2, 2, 2, 1, 1, 0}, 2, 4},   {5, {2, 2, 2, 2, 1, 1}, 2, 4},
        {6, {2, 2, 2, 2, 2, 2}, 2, 4},
    };
    PlayerRecord h;
    for (const auto& row : rows) {
        h.SetRank(row.rank);
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(h.GetBuildAccess(c), row.access[c]) << "rank " << row.rank << " category " << c;
            EXPECT_EQ(h.MayBuild(c), row.access[c] >= 0) << "rank " << row.rank << " category " << c;
        }
        EXPECT_FALSE(h.MayBuild(6));
        EXPECT_FALSE(h.MayBuild(-1));
        EXPECT_EQ(h.GetRankTier(), row.tier) << row.rank;
        EXPECT_EQ(h.GetRankGroup(), row.group) << row.rank;
    }
}

TEST_F(HouseTest, NameFromTextKeepsTwelveGlyphs) {
    PlayerRecord h;
    h.SetName("Anna & Co");
    const uint8_t anna[12] = {10, 49, 49, 36, 201, 92, 201, 12, 50, 201, 201, 201};
    EXPECT_EQ(0, std::memcmp(h.GetName(), anna, 12));

    // A value SetControl does not produce, so a write past the twelve name bytes would be noticed.
    // The long name is cut after "Handelshaus" and its space, which is exactly twelve characters.
    h.active = 7;
    h.SetName("Handelshaus Bremen");
    const uint8_t cut[12] = {17, 36, 49, 39, 40, 47, 54, 43, 36, 56, 54, 201};
    EXPECT_EQ(0, std::memcmp(h.GetName(), cut, 12));
    EXPECT_EQ(h.active, 7) << "a long name must not run into the next field";
}

TEST_F(HouseTest, ControlSetsTheActiveFlag) {
    const struct {
        // Controls 0 and 1 make the house active, 2 does not, and anything larger is taken as 2.
        uint32_t set, control;
        uint8_t active;
    } cases[] = {{0, 0, 1}, {1, 1, 1}, {2, 2, 0}, {3, 2, 0}, {0xFFFFFFFF, 2, 0}};
    PlayerRecord h;
    for (const auto& c : cases) {
        h.SetControl(c.set);
        EXPECT_EQ(h.GetControl(), c.control) << c.set;
        EXPECT_EQ(h.active, c.active) << c.set;
    }
    h.SetIndex(3);
    // An index of 4 is out of range and leaves 3 in place. 258 is 256 + 2 and counts as its low
    // byte, 2, which is valid.
    h.SetIndex(4);
    EXPECT_EQ(h.index, 3);
    h.SetIndex(258);
    EXPECT_EQ(h.index, 2);
}

TEST_F(HouseTest, DebtPeriodsAndPayment) {
    PlayerRecord h;
    h.MarkInDebt();
    // Marking a house already marked adds no second period.
    h.MarkInDebt();
    EXPECT_EQ(h.debtPeriods, 1);
    h.UpdateDebtWeeks();  // flag was set, no debt: the period stays
    EXPECT_EQ(h.debtPeriods, 1);
    EXPECT_EQ(h.inDebt, 0);
    h.UpdateDebtWeeks();  // flag clear and no debt
    EXPECT_EQ(h.debtPeriods, 0);

    h.AddDebt(250);
    // With debt outstanding the update adds a period, here from 0 to 1.
    h.UpdateDebtWeeks();
    EXPECT_EQ(h.debtPeriods, 1);
}

// Money below the debt pays part of it and the periods stand; money of at least the debt pays it all and
// clears the periods and the mark.
TEST_F(HouseTest, PayDebtPaysWhatTheMoneyAllows) {
    const struct {
        const char* what;
        int32_t money, moneyAfter, debtAfter, periodsAfter;
    } cases[] = {
        {"money below the debt pays part", 100, 0, 150, 2},
        {"money one below the debt pays part", 249, 0, 1, 2},
        {"money equal to the debt pays it all", 250, 0, 0, 0},
        {"money above the debt pays it all", 300, 50, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerRecord h;
        h.AddDebt(250);
        // Set by hand so that each row can tell kept periods from cleared ones. With 249 against
        // 250, 1 is still owed and both the periods and the mark stay.
        h.debtPeriods = 2;
        h.inDebt = 1;
        h.SetMoney(c.money);
        h.PayDebt();
        EXPECT_EQ(h.money, c.moneyAfter);
        EXPECT_EQ(h.GetDebt(), c.debtAfter);
        EXPECT_EQ(h.debtPeriods, c.periodsAfter);
        EXPECT_EQ(h.inDebt, c.debtAfter > 0 ? 1 : 0);
    }
}

TEST_F(HouseTest, PaymentOfExactlyTheMoneyHeldIsNoShortfall) {
    PlayerRecord h;
    h.SetMoney(50);
    h.PayOrOwe(50);
    EXPECT_EQ(h.money, 0);
    EXPECT_EQ(h.GetDebt(), 0);
    EXPECT_EQ(h.inDebt, 0);
    // One short of the 50: the 49 held are taken, the missing 1 becomes debt and the house is
    // marked.
    h.SetMoney(49);
    h.PayOrOwe(50);
    EXPECT_EQ(h.money, 0);
    EXPECT_EQ(h.GetDebt(), 1);
    EXPECT_EQ(h.inDebt, 1);
}

TEST_F(HouseTest, ConstructorAndResetLeaveAnEmptyHouse) {
    PlayerRecord fresh;
    EXPECT_EQ(fresh.GetControl(), kControlNone);
    EXPECT_EQ(fresh.homeCity, -1);
    EXPECT_EQ(fresh.currentCity, -1);
    EXPECT_EQ(fresh.rankThresholds[0], 170u);
    EXPECT_EQ(fresh.rankThresholds[5], 1820u);
    for (const auto& row : fresh.topCargo)
        for (int32_t entry : row) EXPECT_EQ(entry, -1);
    for (const ContractRecord& c : fresh.contracts) {
        EXPECT_EQ(c.kind, kContractNone);
        EXPECT_EQ(c.origin, -1);
    }
    for (const LoanRecord& l : fresh.loans) EXPECT_EQ(l.city, -1);
    for (const FleetRecord& f : fresh.fleets) {
        EXPECT_EQ(f.exists, 0);
        EXPECT_EQ(f.destination, -1);
    }

    PlayerRecord h = BusyHouse();
    h.Reset();
    EXPECT_EQ(h.GetDebt(), 0) << "a new game starts without the old debt";
    EXPECT_EQ(h.rankThresholds[5], 1900u) << "thresholds survive a reset";
    // The threshold is the one difference a reset leaves. With it back at the default, the byte
    // comparison covers the whole packed record, reserved tail included.
    h.rankThresholds[5] = 1820;
    EXPECT_EQ(Packed(h), Packed(fresh));
}

TEST_F(HouseTest, PackedRecordHasItsLayoutAndRoundTrips) {
    const PlayerRecord h = BusyHouse();
    const std::vector<uint8_t> b = Packed(h);
    // The blocks follow on from each other: contracts from 236 take 3 x 96 bytes up to 524, loans
    // 3 x 36 up to 632, investments 3 x 32 up to 728 and fleets 4 x 1360 up to 6168, where the
    // debt stands.
    EXPECT_EQ(PlayerRecord::GetPackedSize(), 8216u);
    EXPECT_EQ(b[0], 31);  // 'V'
    EXPECT_EQ(b[12], 1);  // active
    EXPECT_EQ(b[13], 2);  // index
    EXPECT_EQ(I32At(b, 15), 123456);
    EXPECT_EQ(I32At(b, 35), 1);  // control
    EXPECT_EQ(I32At(b, 39 + 5 * 4), 6);
    EXPECT_EQ(I32At(b, 63), 3);   // rank
    EXPECT_EQ(b[67], 1);          // in debt
    EXPECT_EQ(I32At(b, 72), 48);  // home
    EXPECT_EQ(I32At(b, 80 + 1 * 4), 5);
    EXPECT_EQ(I32At(b, 80 + (7 * 4 + 3) * 4), 2);
    EXPECT_EQ(I32At(b, 212 + 5 * 4), 1900);
    EXPECT_EQ(I32At(b, 236 + 96 + 76), 450);   // contract 1's reward money
    EXPECT_EQ(I32At(b, 524 + 2 * 36 + 4), 9);  // loan 2's city
    EXPECT_EQ(I32At(b, 632 + 16), 2000);       // investment 0's sum
    EXPECT_EQ(b[728 + 3 * 1360], 1);           // fleet 3 exists
    // Cargo starts 252 bytes into a fleet, six entries to a row, so [2][3] is entry 2 x 6 + 3 =
    // 15.
    EXPECT_EQ(I32At(b, 728 + 3 * 1360 + 252 + 15 * 4), 17);
    EXPECT_EQ(I32At(b, 6168), 321);
    EXPECT_EQ(b[6172 + 100], 9);

    PlayerRecord back;
    ASSERT_TRUE(back.Unpack(b));
    // Packing again compares the whole record, beyond the few fields read below.
    EXPECT_EQ(Packed(back), b);
    EXPECT_EQ(back.money, 123456);
    EXPECT_EQ(back.fleets[3].cargo[2][3], 17);
    EXPECT_EQ(back.loans[2].rate, 8.5f);
}

TEST_F(HouseTest, PackRefusesAShortBuffer) {
    std::vector<uint8_t> shortBuffer(PlayerRecord::kPackedSize - 1, 0);
    EXPECT_FALSE(PlayerRecord().Pack(shortBuffer));
}

TEST_F(HouseTest, CorruptPackedRecordIsRefusedAndTheHouseKept) {
    const std::vector<uint8_t> good = Packed(BusyHouse());
    // Each row puts one field outside its range. Current city uses -2 because -1 is what a fresh
    // house holds for no city. Several rows hit unused slots, such as loan 0 or fleet 0, so ranges
    // count there too.
    const struct {
        const char* what;
        size_t offset;
        int32_t value;
    } corruptions[] = {
        {"house index", 13, 4},
        {"control", 35, 3},
        {"rank", 63, 7},
        {"selected fleet", 23, 4},
        {"home city", 72, 100},
        {"current city", 76, -2},
        {"top cargo category", 80, 6},
        {"contract kind", 236 + 68, 4},
        {"contract destination", 236 + 12, 100},
        {"loan city", 524 + 4, 100},
        {"investment city", 632 + 4, -5},
        {"fleet city", 728 + 3 * 1360 + 8, 100},
        {"fleet destination", 728 + 16, 120},
        {"fleet slot", 728 + 20, 4},
        {"used ship type", 728 + 3 * 1360 + 60 + 4, 6},
    };
    for (const auto& c : corruptions) {
        std::vector<uint8_t> bad = good;
        // The index is a single byte; a four-byte write at 13 would run into the money at 15 and
        // damage two fields at once.
        if (c.offset == 13)
            bad[13] = uint8_t(c.value);
        else
            QavWriteU32(&bad[c.offset], uint32_t(c.value));
        PlayerRecord target;
        // A marker that differs from the packed 123456: if Unpack copied fields before it had
        // checked them all, 77 would be lost.
        target.SetMoney(77);
        EXPECT_FALSE(target.Unpack(bad)) << c.what;
        EXPECT_EQ(target.money, 77) << c.what;
    }
    std::vector<uint8_t> shortBuffer(good.begin(), good.end() - 1);
    PlayerRecord target;
    EXPECT_FALSE(target.Unpack(shortBuffer));
}
