/*
 * Exercises the rules by which contract offers, donations, the church collection, the council vote
 * and fleet units change a house. The fixture prepares house 0 and clears the global offer,
 * donation and collection arrays; a test then sets the few values its case needs, calls one rule
 * and reads the same arrays and records back. Calls that must be refused are checked for leaving
 * money, flags and records as they were. Case tables run inside a single test on shared state, so
 * their loops first put back what an earlier case may have changed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "world/houses/ContractOffers.h"
#include "world/houses/ContractTaking.h"
#include "world/houses/CouncilVote.h"
#include "world/houses/Donations.h"
#include "world/houses/FleetUnits.h"
#include "world_fixture.h"

namespace {
// The house and its fleet belong in kPrag; kWien serves as the other city, for an offer's origin
// and for a house or fleet that is out of place.
constexpr int32_t kPrag = 48, kWien = 31;
}  // namespace

// House 0 human in Prag with one fleet there, in week 3 of 1180; house 1 takes no part.
class InstitutionRulesTest : public WorldTest {
protected:
    // The base set-up comes first, because the rest writes into the world it prepares. A failed
    // ASSERT_TRUE here also keeps the test body from running, so no test works on a house without
    // its fleet.
    void SetUp() override {
        WorldTest::SetUp();
        // The unit tests compare bought units with FleetUnitTemplates and fill a whole fleet from
        // it, so the table must hold its built-in values before they run.
        SetBuiltInFleetUnitTemplates();
        SetUpHouse(0, kControlHuman, 5000, kPrag);
        ASSERT_TRUE(House().AddFleet(BuiltFleet({3}, kPrag)));
        // These arrays are globals and outlive the fixture object. Without the reset an offer or a
        // total left by one test would be seen by the next.
        for (auto& rows : ContractOffers)
            for (auto& row : rows)
                for (ContractRecord& offer : row) offer = ContractRecord{};
        for (int h = 0; h < HOUSE_COUNT; ++h) {
            CouncilOfferOpen[h] = ChurchOfferOpen[h] = TavernOfferOpen[h] = 0;
            // -1 means that no row is current. Clearing to 0 would name a real row instead.
            ContractOfferIndex[h] = -1;
            CouncilDonationTotal[h] = ChurchDonationTotal[h] = 0;
            ChurchCollectionPending[h] = 0;
            ChurchCollectionSum[h] = ChurchCollectionCount[h] = 0;
        }
    }
    // References into the global array: a test that writes through them changes what the rules
    // read, and sees what the rules wrote.
    static PlayerRecord& House() { return Houses[0]; }
    static FleetRecord& Fleet(uint32_t slot = 0) { return House().fleets[slot]; }

    // Offer (row, kind) of house 0 open this week: the flag of its institution raised and the row current.
    static ContractRecord& Offer(int row, int32_t kind) {
        // The reference returned at the end points into ContractOffers itself, so a test can watch
        // the rule close and restamp the offer. The kind must be one of the three with an
        // institution, since the flag pointer is written through without a check.
        ContractRecord& offer = ContractOffers[0][row][kind];
        offer.open = 1;
        offer.kind = kind;
        offer.direction = 1;
        offer.origin = kWien;
        offer.destination = kPrag;
        offer.weeksLeft = 9;
        offer.rewardMoney = 300;
        offer.rewardPoints = 12;
        offer.week = 1;
        offer.year = 1180;
        *ContractOfferFlag(0, kind) = 1;
        // The index is one per house, shared by the kinds: a second call with a different row
        // would also move the first offer's institution to that row.
        ContractOfferIndex[0] = row;
        return offer;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Taking a contract offer.

TEST_F(InstitutionRulesTest, EachKindHasItsInstitutionsFlag) {
    // The function hands out the address of the flag, not its value, so a caller can raise or
    // clear it through the pointer, as Offer() does.
    EXPECT_EQ(ContractOfferFlag(0, kContractCouncil), &CouncilOfferOpen[0]);
    EXPECT_EQ(ContractOfferFlag(2, kContractTavern), &TavernOfferOpen[2]);
    EXPECT_EQ(ContractOfferFlag(3, kContractChurch), &ChurchOfferOpen[3]);
    // Null answers both a kind without an institution and a house past the last one; house 3 still
    // has its flag, house 4 has none.
    EXPECT_EQ(ContractOfferFlag(0, kContractNone), nullptr);
    EXPECT_EQ(ContractOfferFlag(4, kContractCouncil), nullptr);
}

TEST_F(InstitutionRulesTest, TakingAnOfferClosesItAndRunsItWithTheFleetsMark) {
    // Taking slot 0 forces the new contract into slot 1, which shows that the first free slot is
    // searched for.
    House().contracts[0].used = 1;  // a contract of another kind in slot 0
    House().contracts[0].kind = kContractCouncil;
    ASSERT_TRUE(House().AddFleet(BuiltFleet({1}, kPrag)));
    Offer(5, kContractCouncil);  // the council's flag is up too, for another row's offer
    // Both offers sit in row 5, so the kind alone decides which of them is taken.
    ContractRecord& offer = Offer(5, kContractChurch);
    // A date far from the offer's own week 1 of 1180 makes the new stamp visible in the offer and
    // in the house's copy.
    DateBlock.CurrentWeek = 20;
    DateBlock.CurrentYear = 1182;

    // The last argument is the fleet slot. Slot 1 is used instead of 0 so that a mark put on the
    // first fleet by default would be noticed.
    ASSERT_TRUE(TakeContractOffer(0, kContractChurch, 1));
    EXPECT_EQ(ChurchOfferOpen[0], 0);
    EXPECT_EQ(CouncilOfferOpen[0], 1) << "the other institutions' offers stay";
    EXPECT_EQ(offer.open, 0);
    EXPECT_EQ(offer.week, 20);
    EXPECT_EQ(offer.year, 1182);
    // The copy keeps the terms as offered: weeksLeft is still 9 although the date moved by more
    // than a year. Only used, open and the date differ from the offer as it stood.
    const ContractRecord& taken = House().contracts[1];
    EXPECT_EQ(taken.used, 1);
    EXPECT_EQ(taken.kind, kContractChurch);
    EXPECT_EQ(taken.open, 0);
    EXPECT_EQ(taken.week, 20);
    EXPECT_EQ(taken.rewardMoney, 300);
    EXPECT_EQ(taken.rewardPoints, 12);
    EXPECT_EQ(taken.weeksLeft, 9);
    // Marks are kept per fleet and per kind, so the fleet that was not handed over must stay
    // unmarked.
    EXPECT_EQ(Fleet(1).contractMarks[kContractChurch], 1);
    EXPECT_EQ(Fleet(0).contractMarks[kContractChurch], 0);
    EXPECT_EQ(CurrentContractOffer(0, kContractChurch), nullptr) << "taken: no longer offered";
}

TEST_F(InstitutionRulesTest, AnOfferThatCannotBeTakenStaysOpen) {
    // Each case spoils one condition of an offer that could otherwise be taken, so a refusal can
    // be traced to that condition.
    const struct {
        const char* what;
        int32_t row;      // ContractOfferIndex after the offer is opened
        int32_t fleet;    // the slot handed over
        int32_t running;  // a contract the house runs already (kContractNone: none)
        int usedSlots;    // contract slots used by other kinds' contracts
        bool flagDown;
    } cases[] = {
        {"no fleet", 3, -1, kContractNone, 0, false},
        {"an empty fleet slot", 3, 2, kContractNone, 0, false},
        {"a fleet slot out of range", 3, 4, kContractNone, 0, false},
        {"a tavern contract running", 3, 0, kContractTavern, 0, false},
        {"every contract slot used", 3, 0, kContractNone, 3, false},
        {"the flag down", 3, 0, kContractNone, 0, true},
        {"the row below 0", -1, 0, kContractNone, 0, false},
        {"the row past the last", OFFER_ROWS, 0, kContractNone, 0, false},
    };
    for (const auto& c : cases) {
        // The slots are emptied for each case, because the contracts placed by the one before
        // would otherwise add up and cause refusals of their own.
        for (ContractRecord& slot : House().contracts) EmptyContract(slot);
        // These contracts are of the council kind, so a refusal comes from the lack of a free slot
        // and not from a tavern contract already running.
        for (int s = 0; s < c.usedSlots; ++s) {
            House().contracts[s].used = 1;
            House().contracts[s].kind = kContractCouncil;
        }
        // Only slot 0 is taken here, which leaves room for another contract; the refusal must come
        // from the equal kind.
        if (c.running != kContractNone) {
            House().contracts[0].used = 1;
            House().contracts[0].kind = c.running;
        }
        ContractRecord& offer = Offer(3, kContractTavern);
        // The record stays in row 3 whatever the case says; only the index moves. With -1 or
        // OFFER_ROWS it points outside the table, and the call has to refuse before it reads a
        // row.
        ContractOfferIndex[0] = c.row;
        if (c.flagDown) TavernOfferOpen[0] = 0;

        EXPECT_FALSE(TakeContractOffer(0, kContractTavern, c.fleet)) << c.what;
        // The offer's week is 1 while today is week 3, so a date stamp made before the refusal
        // would show as well.
        EXPECT_EQ(offer.open, 1) << c.what;
        EXPECT_EQ(offer.week, 1) << c.what;
        EXPECT_EQ(TavernOfferOpen[0], c.flagDown ? 0 : 1) << c.what;
        EXPECT_EQ(Fleet(0).contractMarks[kContractTavern], 0) << c.what;
        // The sum of the used flags must be what the case set up: 1 with a running contract, 3
        // with full slots, otherwise 0.
        int used = 0;
        for (const ContractRecord& slot : House().contracts) used += slot.used;
        EXPECT_EQ(used, c.running != kContractNone ? 1 : c.usedSlots) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Donations and the church collection.

TEST_F(InstitutionRulesTest, DonationGivesTwoPointsPerHundredAndRaisesItsTotal) {
    // Points are the amount times 2 over 100, rounded down: 49 gives 98 / 100 = 0, 50 gives 1,
    // 5000 gives 100. A gift of 49 is still paid and booked although it earns nothing. The whole
    // money may be given, one more is refused, and an amount of 0 or less counts as nothing
    // picked.
    const struct {
        DonationTo to;
        int32_t money, amount;
        Refusal why;
        int32_t points, moneyAfter;
    } cases[] = {
        {DonationTo::Council, 5000, 0, Refusal::NothingPicked, 0, 5000},
        {DonationTo::Council, 5000, 49, Refusal::None, 0, 4951},
        {DonationTo::Church, 5000, 50, Refusal::None, 1, 4950},
        {DonationTo::Church, 5000, 5000, Refusal::None, 100, 0},
        {DonationTo::Church, 5000, 5001, Refusal::TooLittleMoney, 0, 5000},
        {DonationTo::Council, 0, 1, Refusal::TooLittleMoney, 0, 0},
        {DonationTo::Council, 5000, -10, Refusal::NothingPicked, 0, 5000},
    };
    for (const auto& c : cases) {
        House().SetMoney(c.money);
        House().SetPoints(0);
        // Different starting totals show a gift booked to the wrong side: 50 for the church must
        // give 59 there and leave the council at 7.
        CouncilDonationTotal[0] = 7;
        ChurchDonationTotal[0] = 9;
        const ActionResult given = GiveDonation(0, c.to, c.amount);
        const bool booked = c.why == Refusal::None;
        EXPECT_EQ(given.refusal, c.why) << c.amount;
        EXPECT_EQ(given.cost, booked ? c.amount : 0) << c.amount;
        EXPECT_EQ(House().points, c.points) << c.amount;
        EXPECT_EQ(House().money, c.moneyAfter) << c.amount;
        const bool council = c.to == DonationTo::Council;
        EXPECT_EQ(CouncilDonationTotal[0], 7 + (booked && council ? c.amount : 0)) << c.amount;
        EXPECT_EQ(ChurchDonationTotal[0], 9 + (booked && !council ? c.amount : 0)) << c.amount;
    }
}

TEST_F(InstitutionRulesTest, DonationTotalStopsAtItsLargestNumberAndAnInactiveHouseGivesNothing) {
    // Only 10 are left to the largest value, so adding 100 would overflow; the total stops at the
    // limit while the donation itself is still booked.
    ChurchDonationTotal[0] = std::numeric_limits<int32_t>::max() - 10;
    ASSERT_TRUE(GiveDonation(0, DonationTo::Church, 100).Booked());
    EXPECT_EQ(ChurchDonationTotal[0], std::numeric_limits<int32_t>::max());

    // House 1 is given money, so the refusal rests on its being inactive and not on an empty
    // purse.
    Houses[1].SetMoney(1000);
    EXPECT_EQ(GiveDonation(1, DonationTo::Council, 500).refusal, Refusal::NoHouse);
    EXPECT_EQ(CouncilDonationTotal[1], 0);
    EXPECT_EQ(Houses[1].money, 1000);
}

TEST_F(InstitutionRulesTest, CollectionPaysItsSumForPointsAndEndsTheWait) {
    // A fifth of the sum becomes points: 150 gives 30. A house short of money pays the 100 it has
    // for a sum of 400, yet gets the points of the full sum, 80. A negative sum neither pays the
    // house nor costs it points, but still ends the wait.
    const struct {
        const char* what;
        uint8_t pending;
        int32_t sum, money;
        Refusal why;
        int32_t points, moneyAfter;
    } cases[] = {
        {"150 paid", 1, 150, 1000, Refusal::None, 30, 850},
        {"short of money: all it has", 1, 400, 100, Refusal::None, 80, 0},
        {"nothing waits", 0, 150, 1000, Refusal::NothingToDo, 0, 1000},
        {"a sum below 0 from a damaged save", 1, -500, 1000, Refusal::None, 0, 1000},
    };
    for (const auto& c : cases) {
        House().SetMoney(c.money);
        House().SetPoints(0);
        ChurchCollectionPending[0] = c.pending;
        ChurchCollectionSum[0] = c.sum;
        ChurchCollectionCount[0] = 3;
        const ActionResult paid = PayChurchCollection(0);
        EXPECT_EQ(paid.refusal, c.why) << c.what;
        // The cost is what really left the purse, so it is 100 and not 400 in the short case.
        EXPECT_EQ(paid.cost, c.money - c.moneyAfter) << c.what;
        EXPECT_EQ(House().points, c.points) << c.what;
        EXPECT_EQ(House().money, c.moneyAfter) << c.what;
        EXPECT_EQ(ChurchCollectionPending[0], 0) << c.what;
        // A refused payment leaves sum and count alone, here 150 and 3; a booked one clears both,
        // even when the sum was negative.
        EXPECT_EQ(ChurchCollectionSum[0], paid.Booked() ? 0 : c.sum) << c.what;
        EXPECT_EQ(ChurchCollectionCount[0], paid.Booked() ? 0 : 3) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The council vote.

TEST_F(InstitutionRulesTest, VoteStandingFollowsCityRankDateAndTheVoteCast) {
    // Every case but the last breaks one condition. Rank 5 is the lowest that may vote, and the
    // date must match exactly: one week early and one week late are both refused.
    const struct {
        const char* what;
        int32_t city;
        uint32_t rank;
        uint32_t voteWeek;  // of 1180; today is week 3
        uint8_t voted;
        VoteStanding standing;
    } cases[] = {
        {"away from home, at rank 6", kWien, 6, 3, 0, VoteStanding::Away},
        {"rank 4", kPrag, 4, 3, 0, VoteStanding::RankTooLow},
        {"a week before the date", kPrag, 5, 4, 0, VoteStanding::NotTheDate},
        {"a week after the date", kPrag, 5, 2, 0, VoteStanding::NotTheDate},
        {"voted already", kPrag, 5, 3, 1, VoteStanding::AlreadyVoted},
        {"on the date", kPrag, 5, 3, 0, VoteStanding::Open},
    };
    for (const auto& c : cases) {
        House().SetCurrentCity(c.city);
        House().SetRank(c.rank);
        // The date is set on Prag even when the house stands in Wien, so the first case differs
        // from an open vote by the place. The voted flag is written afterwards, so the case's
        // value stands whatever the date setter does with it.
        Cities[kPrag].SetVoteDate(1180, c.voteWeek);
        Cities[kPrag].voted = c.voted;
        EXPECT_EQ(CouncilVoteStanding(House()), c.standing) << c.what;
    }
}

TEST_F(InstitutionRulesTest, VoteSetsTheRateOnceWithinItsRange) {
    EXPECT_EQ(VoteTenthsMin(), 20);
    EXPECT_EQ(VoteTenthsMax(), 250);
    House().SetRank(5);
    // The vote is given in tenths of a percent: 123 becomes 12.3. The limits 20 and 250 are
    // accepted, 19 and 251 are not, and a refusal leaves both the old rate 6.5 and the voted flag.
    const struct {
        int32_t tenths;
        bool cast;
        float rate;
    } cases[] = {
        {19, false, 6.5f}, {251, false, 6.5f}, {20, true, 2.0f}, {250, true, 25.0f}, {123, true, 12.3f}};
    for (const auto& c : cases) {
        Cities[kPrag].SetVoteDate(1180, 3);
        Cities[kPrag].voted = 0;
        Cities[kPrag].SetRate3(6.5f);
        EXPECT_EQ(CastCouncilVote(0, c.tenths), c.cast) << c.tenths;
        EXPECT_FLOAT_EQ(Cities[kPrag].taxRate, c.rate) << c.tenths;
        EXPECT_EQ(Cities[kPrag].voted, c.cast ? 1 : 0) << c.tenths;
    }
    // This relies on the last case of the table having been cast: its flag is still set, so a
    // second vote is refused and 12.3 stays.
    EXPECT_FALSE(CastCouncilVote(0, 100)) << "once for the date";
    EXPECT_FLOAT_EQ(Cities[kPrag].taxRate, 12.3f);

    // With the flag cleared again, the rank is the one thing left that can refuse the vote.
    Cities[kPrag].voted = 0;
    House().SetRank(4);
    EXPECT_FALSE(CastCouncilVote(0, 100)) << "not open below rank 5";
    EXPECT_EQ(Cities[kPrag].voted, 0);
}

// ---------------------------------------------------------------------------------------------------------
// Fleet units.

TEST_F(InstitutionRulesTest, BuyingAUnitFillsTheFirstFreeSlotAndPaysItsPrice) {
    // Units are stored in the order bought, not by kind: kind 2 lands in slot 0 and kind 0 in slot
    // 1, while unitCounts is indexed by kind.
    ASSERT_TRUE(BuyFleetUnit(0, 0, 2, 840));
    ASSERT_TRUE(BuyFleetUnit(0, 0, 0, 247));
    EXPECT_EQ(House().money, 5000 - 840 - 247);
    const FleetRecord& fleet = Fleet();
    EXPECT_EQ(fleet.unitCounts[0], 1);
    EXPECT_EQ(fleet.unitCounts[2], 1);
    // The mark tells that units are aboard, not how many: it is 1 with two of them.
    EXPECT_EQ(fleet.unitsMark, 1);
    EXPECT_EQ(fleet.units[0].kind, 2);
    EXPECT_EQ(fleet.units[0].used, 1);
    EXPECT_EQ(fleet.units[0].fightValue, FleetUnitTemplates[2].fightValue);
    EXPECT_EQ(fleet.units[1].kind, 0);
    EXPECT_EQ(fleet.units[1].strength, FleetUnitTemplates[0].strength);
    EXPECT_EQ(fleet.units[2].used, 0);

    // The price counts as 0 and the unit is still bought; taken as it stands, -300 would pay the
    // house.
    ASSERT_TRUE(BuyFleetUnit(0, 0, 1, -300)) << "a price below 0 costs nothing";
    EXPECT_EQ(House().money, 5000 - 840 - 247);
}

TEST_F(InstitutionRulesTest, AUnitIsNotBoughtPastTheCapOrTheMoneyOrForAFleetElsewhere) {
    // A copy of the fleet is filled to 10 + 8 + 6 = 24 units, and counts and slots are kept in
    // agreement: slots 0 to 9 hold kind 0, 10 to 17 kind 1, 18 to 23 kind 2.
    FleetRecord full = Fleet();
    full.unitCounts[0] = 10;
    full.unitCounts[1] = 8;
    full.unitCounts[2] = 6;
    for (int i = 0; i < FleetRecord::kUnitSlots; ++i) {
        full.units[i] = FleetUnitTemplates[i < 10 ? 0 : (i < 18 ? 1 : 2)];
        full.units[i].used = 1;
    }
    full.unitsMark = 1;
    // Fleets take the slots in the order they are added, and the table below names them by number,
    // so these calls must keep their order.
    ASSERT_TRUE(House().AddFleet(BuiltFleet({1}, kPrag)));  // slot 1
    ASSERT_TRUE(House().SetFleet(full, 1));
    ASSERT_TRUE(House().AddFleet(BuiltFleet({1}, kWien)));  // slot 2, elsewhere
    ASSERT_TRUE(House().AddFleet(BuiltFleet({1}, kPrag)));  // slot 3, sailing
    // The fleet keeps Prag as its city, so being under way is what rules it out.
    House().fleets[3].status = 1;
    House().fleets[3].weeksTotal = 4;
    House().fleets[3].weeksLeft = 3;

    const struct {
        const char* what;
        int32_t slot, kind, price, money;
    } cases[] = {
        {"24 units aboard", 1, 0, 10, 1000000},   {"one short of the price", 0, 0, 248, 247},
        {"a fleet elsewhere", 2, 0, 10, 5000},    {"a fleet at sea", 3, 0, 10, 5000},
        {"no fleet in the slot", 4, 0, 10, 5000}, {"an unknown kind", 0, 3, 10, 5000},
    };
    for (const auto& c : cases) {
        House().SetMoney(c.money);
        // Slot 4 lies past the last fleet and has no record to read; an empty one is used and the
        // comparison below is skipped.
        const FleetRecord before = c.slot < 4 ? House().fleets[c.slot] : FleetRecord{};
        EXPECT_FALSE(BuyFleetUnit(0, c.slot, c.kind, c.price)) << c.what;
        EXPECT_EQ(House().money, c.money) << c.what;
        if (c.slot < 4) {
            EXPECT_EQ(House().fleets[c.slot], before) << c.what;
        }
    }
    // Together with the case of 248 against 247 this fixes the limit: a price equal to the money
    // is accepted.
    House().SetMoney(247);
    EXPECT_TRUE(BuyFleetUnit(0, 0, 0, 247)) << "money equal to the price";
    EXPECT_EQ(House().money, 0);
}

TEST_F(InstitutionRulesTest, SellingAUnitRefundsItsShareAndTheLastClearsTheMark) {
    EXPECT_EQ(FleetUnitRefund(0), 37);
    EXPECT_EQ(FleetUnitRefund(2), 127);
    EXPECT_EQ(FleetUnitRefund(3), 0);
    // A price of 0 leaves the money alone. The slots now hold kinds 1, 0 and 0.
    ASSERT_TRUE(BuyFleetUnit(0, 0, 1, 0));
    ASSERT_TRUE(BuyFleetUnit(0, 0, 0, 0));
    ASSERT_TRUE(BuyFleetUnit(0, 0, 0, 0));
    House().SetMoney(100);

    EXPECT_FALSE(SellFleetUnit(0, 0, 2)) << "none of kind 2 aboard";
    ASSERT_TRUE(SellFleetUnit(0, 0, 0));
    EXPECT_EQ(House().money, 137);
    // Slot 1 is emptied and slot 2 stays where it is: a sale leaves a gap and does not move later
    // units up.
    EXPECT_EQ(Fleet().units[1], FleetUnitRecord{}) << "the first unit of the kind";
    EXPECT_EQ(Fleet().units[2].used, 1);
    EXPECT_EQ(Fleet().unitCounts[0], 1);
    EXPECT_EQ(Fleet().unitsMark, 1);

    // Selling the remaining two brings 37 and 90 on top of 137, 264 in all. The mark falls only
    // now, when no unit of either kind is left.
    ASSERT_TRUE(SellFleetUnit(0, 0, 0));
    ASSERT_TRUE(SellFleetUnit(0, 0, 1));
    EXPECT_EQ(House().money, 137 + 37 + 90);
    EXPECT_EQ(Fleet().unitsMark, 0);
    for (const FleetUnitRecord& unit : Fleet().units) EXPECT_EQ(unit.used, 0);
    EXPECT_FALSE(SellFleetUnit(0, 0, 1));
    EXPECT_EQ(House().money, 137 + 37 + 90);
}

TEST_F(InstitutionRulesTest, ACountWithoutItsUnitSellsNothing) {
    // A record whose count and slots disagree (a damaged save) gives no refund for a unit it lacks.
    Fleet().unitCounts[1] = 2;
    Fleet().unitsMark = 1;
    // Two units are counted and the mark is up, but no slot is used. The sale depends on finding
    // the unit, so neither the refund is paid nor the count lowered.
    EXPECT_FALSE(SellFleetUnit(0, 0, 1));
    EXPECT_EQ(House().money, 5000);
    EXPECT_EQ(Fleet().unitCounts[1], 2);
}
