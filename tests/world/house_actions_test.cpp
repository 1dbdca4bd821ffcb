/*
 * Runs house actions against a small world of global records and checks the answer, the money
 * moved and, in the main table, that a refusal leaves the world hash as it was. The two large
 * tests are tables of lambdas whose loops call SetUp() for each row, so a row does not build on
 * the one before. The lambdas reach house, city and fleet through static accessors and so need no
 * captured fixture. A cost counts money leaving the house, which makes sales and loans negative.
 * The last table covers the variants without checks, where a price above the money empties it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "house_fixture.h"
#include "world/WorldHash.h"
#include "world/actions/BankBooking.h"
#include "world/actions/EnterpriseCategoryRules.h"
#include "world/actions/FleetRepairRules.h"
#include "world/actions/SaleSettingsRules.h"
#include "world/actions/SeaOutcomeRules.h"
#include "world/actions/ShipyardRules.h"
#include "world/actions/WarehouseRules.h"
#include "world/actions/WorkerHiring.h"
#include "world/records/CityRecord.h"

// Every house action answers booked with what it cost, or refused and why with the world left as it was.
// House 0 is a human house of rank 1 with 5,000 in city 10 and one fleet of a type-1 ship there (hull 100
// of 100); ship type t costs 1000 x (t + 1); a warehouse level costs 500, 900, 1,400; the enterprise type
// of category 0, row 0 (and its copy in category 4, above rank 1) costs 2,000, 4,000, 6,000 by level.
class HouseActionsTest : public HouseTest {
protected:
    static constexpr int32_t kCity = 10;

    // The base SetUp must come first: it clears the houses and the shared tables, and would wipe
    // the prices and the house set here. The test loops call this again for each row, so what a
    // row changes in house 0, its fleet or city 10 has to be put back here.
    void SetUp() override {
        HouseTest::SetUp();
        SetWarehouseLevels({100, 150, 200}, {1000, 2000, 3000}, {500, 900, 1400});
        EnterpriseRecord& type = EnterpriseTypeTables[0][0];
        type = EnterpriseRecord{};
        type.kind = 0;
        type.typeRow = 0;
        // The value at level l is what reaching that level costs: building pays the 2000 of level
        // 0, and raising it to level 1 pays 4000.
        for (int l = 0; l < EnterpriseRecord::kLevels; ++l) {
            type.value[l] = 2000 * (l + 1);
            type.maxCondition[l] = 100 * (l + 1);
            type.maxWorkers[l] = 10 * (l + 1);
            type.storeCapacity[l] = 100;
        }
        // Copied after the levels are filled in, with only the kind changed, so a refusal in
        // category 4 comes from the rank and not from the price or the city.
        EnterpriseTypeTables[4][0] = type;
        EnterpriseTypeTables[4][0].kind = 4;
        Cities[kCity] = CityRecord();
        Cities[kCity].exists = 1;
        Cities[kCity].index = kCity;
        PlayerRecord& h = SetUpHouse(0, kControlHuman, 5000, kCity);
        const uint32_t none[6] = {};
        // SetUpHouse leaves the attributes at 1; zeros take their effect out of the costs the
        // tables expect.
        h.SetAttributes(none);
        h.SetRank(1);
        // Rank 1 lets the house hold this fleet and one more; the table's row for a third fleet is
        // refused with RankTooLow.
        ASSERT_TRUE(h.AddFleet(BuiltFleet({1}, kCity)));
    }

    // These accessors look the record up on each call, so a lambda written once acts on what the
    // latest SetUp left and not on a pointer from an earlier row.
    static PlayerRecord& House() { return Houses[0]; }
    static CityRecord& City() { return Cities[kCity]; }
    static FleetRecord* Fleet() { return House().GetFleet(0); }
    // Useful only once a row has founded its enterprise, so the rows call it while acting, not
    // while the table is built. Rows without an enterprise pass slot 0 instead.
    static int32_t OwnedSlot() { return City().FirstEnterpriseOfKind(0, 0); }
};

TEST_F(HouseActionsTest, EachActionIsRefusedWithItsReasonOrBookedAtItsCost) {
    // One row: arrange changes the fresh world, act makes the one call under test, and refusal and
    // cost are the answer it must give. The money is read between the two, so only act is
    // measured.
    struct Case {
        std::string what;
        std::function<void()> arrange;
        std::function<ActionResult()> act;
        Refusal refusal;
        int64_t cost;
        std::function<int64_t()> costOnceArranged = nullptr;  // a sale's value, read before it is gone
    };
    const auto nothing = [] {};
    // Rows that test a price pass one less than it, such as 1199 for a fleet of 1200, so a limit
    // that is off by one shows up. The amount is captured by value because the parameter is gone
    // when the row runs.
    const auto poor = [](int32_t money) { return [money] { House().SetMoney(money); }; };
    const auto warehouse = [] { City().FoundWarehouse(0); };
    // Founds on the city record directly, without the action's own checks. It runs before the loop
    // reads the money, so it has no part in the row's cost.
    const auto enterprise = [] { City().FoundEnterprise(0, EnterpriseTypeTables[0][0]); };
    const auto inactive = [] { House().SetControl(kControlNone); };
    LoanRecord loan;
    loan.city = kCity;
    // The debt is larger than the payout: the loan row hands over 2000 and expects a cost of
    // -2000, while 2200 is to be paid back.
    loan.rest = 2200;
    InvestmentRecord investment;
    investment.city = kCity;
    investment.sum = 1000;
    // The table is built once but its lambdas run after later SetUp calls, so it must not hold a
    // fleet pointer or an enterprise slot taken at this point. The loan and the investment are
    // captured as copies.
    const std::vector<Case> cases = {
        {"a fleet", nothing, [] { return FoundFleetFor(0).result; }, Refusal::None, 1200},
        {"a fleet, inactive", inactive, [] { return FoundFleetFor(0).result; }, Refusal::NoHouse, 0},
        {"a fleet, poor", poor(1199), [] { return FoundFleetFor(0).result; }, Refusal::TooLittleMoney, 0},
        {"a third fleet", [] { House().AddFleet(BuiltFleet({0}, kCity)); },
         [] { return FoundFleetFor(0).result; }, Refusal::RankTooLow, 0},
        {"a ship", nothing, [] { return BuyShipFor(0, Fleet(), 2); }, Refusal::None, 3000},
        {"a ship, poor", poor(2999), [] { return BuyShipFor(0, Fleet(), 2); }, Refusal::TooLittleMoney, 0},
        {"a ship of no type", nothing, [] { return BuyShipFor(0, Fleet(), -1); }, Refusal::NothingPicked, 0},
        {"a ship for a house not in play", nothing, [] { return BuyShipFor(1, Fleet(), 0); },
         Refusal::NoHouse, 0},
        {"a ship for no fleet", nothing, [] { return BuyShipFor(0, nullptr, 0); }, Refusal::NoStore, 0},
        {"a ship sold", [] { BuyShipFor(0, Fleet(), 0); }, [] { return SellShipFrom(0, Fleet(), 0); },
         Refusal::None, 0, [] { return -int64_t(ShipResale(*Fleet(), 0)); }},
        {"the last ship sold", nothing, [] { return SellShipFrom(0, Fleet(), 0); }, Refusal::LastShip, 0},
        {"an empty ship slot sold", nothing, [] { return SellShipFrom(0, Fleet(), 3); },
         Refusal::NothingPicked, 0},
        {"a repair", [] { Fleet()->hull = 40; }, [] { return RepairFleetFor(0, Fleet()); }, Refusal::None,
         120},
        {"a repair, part paid",
         [] {
             // A hull point costs 2. From 40 to 100 there are 60 points to mend, 120 in the row
             // above; 51 in hand pays for 25 points, so 50 is booked and 1 is left.
             Fleet()->hull = 40;
             House().SetMoney(51);
         },
         [] { return RepairFleetFor(0, Fleet()); }, Refusal::None, 50},
        {"a repair, no money",
         [] {
             Fleet()->hull = 40;
             // 1 does not pay for a single point at 2, so the answer is a refusal and not a
             // booking of 0.
             House().SetMoney(1);
         },
         [] { return RepairFleetFor(0, Fleet()); }, Refusal::TooLittleMoney, 0},
        {"a repair, undamaged", nothing, [] { return RepairFleetFor(0, Fleet()); }, Refusal::NothingToDo, 0},
        {"a loan", nothing, [loan] { return BookBankLoan(0, loan, 2000); }, Refusal::None, -2000},
        {"a loan of 0", nothing, [loan] { return BookBankLoan(0, loan, 0); }, Refusal::NothingPicked, 0},
        {"a second loan there", [loan] { House().AddLoan(loan); },
         [loan] { return BookBankLoan(0, loan, 2000); }, Refusal::AlreadyThere, 0},
        {"a repayment", [loan] { House().AddLoan(loan); }, [] { return BookRepayment(0, kCity, 700); },
         Refusal::None, 700},
        {"a repayment, no loan", nothing, [] { return BookRepayment(0, kCity, 700); }, Refusal::NoStore, 0},
        {"a repayment, no money",
         [loan] {
             // The loan must exist here, or the answer would be NoStore, as in the row above,
             // before the empty purse could matter.
             House().AddLoan(loan);
             House().SetMoney(0);
         },
         [] { return BookRepayment(0, kCity, 700); }, Refusal::TooLittleMoney, 0},
        {"an investment", [] { House().SetRank(3); }, [investment] { return BookInvestment(0, investment); },
         Refusal::None, 1000},
        {"an investment, rank 1", nothing, [investment] { return BookInvestment(0, investment); },
         Refusal::RankTooLow, 0},
        {"an investment above the money",
         [] {
             // Rank 3 passes the rank check that stops rank 1 in the row above, leaving 999
             // against a sum of 1000 as the reason.
             House().SetRank(3);
             House().SetMoney(999);
         },
         [investment] { return BookInvestment(0, investment); }, Refusal::TooLittleMoney, 0},
        {"a warehouse", nothing, [] { return FoundHouseWarehouse(0, City()); }, Refusal::None, 500},
        {"a second warehouse", warehouse, [] { return FoundHouseWarehouse(0, City()); },
         Refusal::AlreadyThere, 0},
        {"a warehouse, poor", poor(499), [] { return FoundHouseWarehouse(0, City()); },
         Refusal::TooLittleMoney, 0},
        {"a warehouse raised at rank 1", warehouse, [] { return UpgradeHouseWarehouse(0, City()); },
         Refusal::RankTooLow, 0},
        {"a warehouse raised",
         [=] {
             // Raising needs both a warehouse and a rank above 1. It costs the price of the level
             // reached, 900, not the 500 of the first.
             warehouse();
             House().SetRank(2);
         },
         [] { return UpgradeHouseWarehouse(0, City()); }, Refusal::None, 900},
        {"a warehouse raised, exactly its price",
         [=] {
             warehouse();
             House().SetRank(2);
             // Raising asks for more than its price, so a house holding exactly 900 is refused.
             House().SetMoney(900);
         },
         [] { return UpgradeHouseWarehouse(0, City()); }, Refusal::TooLittleMoney, 0},
        {"no warehouse raised", [] { House().SetRank(2); }, [] { return UpgradeHouseWarehouse(0, City()); },
         Refusal::NoStore, 0},
        {"a warehouse repaired",
         [=] {
             warehouse();
             // 40 lost points at 3 each come to 120, and 10 % of that is the 12 expected.
             City().DamageWarehouse(0, 40);
             const uint32_t attributes[6] = {0, 5};  // the repair costs 10 % of 3 a point
             House().SetAttributes(attributes);
         },
         [] { return RepairHouseWarehouse(0, City()); }, Refusal::None, 12},
        {"an undamaged warehouse repaired", warehouse, [] { return RepairHouseWarehouse(0, City()); },
         Refusal::NothingToDo, 0},
        {"an enterprise", nothing, [] { return BuildEnterprise(0, City(), 0, 0); }, Refusal::None, 2000},
        {"an enterprise, poor", poor(1999), [] { return BuildEnterprise(0, City(), 0, 0); },
         Refusal::TooLittleMoney, 0},
        {"an enterprise of no kind", nothing, [] { return BuildEnterprise(0, City(), 7, 0); },
         Refusal::NothingPicked, 0},
        {"an enterprise of a kind above the rank", nothing, [] { return BuildEnterprise(0, City(), 4, 0); },
         Refusal::RankTooLow, 0},
        {"an enterprise raised", enterprise, [] { return UpgradeEnterprise(0, City(), 0, OwnedSlot()); },
         Refusal::None, 4000},
        {"an enterprise at the top raised",
         [=] {
             enterprise();
             // Levels count from 0, so 2 is the third and highest, and raising it answers AtLimit.
             City().SetEnterpriseLevel(0, 2, OwnedSlot());
         },
         [] { return UpgradeEnterprise(0, City(), 0, OwnedSlot()); }, Refusal::AtLimit, 0},
        {"an enterprise sold", enterprise, [] { return SellEnterprise(0, City(), 0, OwnedSlot()); },
         Refusal::None, 0, [] { return -int64_t(City().GetEnterpriseSaleValue(0, 0, 0)); }},
        {"no enterprise sold", nothing, [] { return SellEnterprise(0, City(), 0, 0); }, Refusal::NoStore, 0},
        {"an undamaged enterprise repaired", enterprise,
         [] { return RepairHouseEnterprise(0, City(), 0, OwnedSlot()); }, Refusal::NothingToDo, 0},
        {"workers", enterprise, [] { return HireWorkers(0, kCity, OwnedSlot(), 5); }, Refusal::None, 50},
        {"no workers", enterprise, [] { return HireWorkers(0, kCity, OwnedSlot(), 0); },
         Refusal::NothingPicked, 0},
        {"more workers than places", enterprise, [] { return HireWorkers(0, kCity, OwnedSlot(), 8); },
         Refusal::AtLimit, 0},
        {"workers, poor",
         [=] {
             enterprise();
             // Workers cost 10 each, so five need 50 and 49 is one short. A new enterprise has 3
             // workers in 10 places, so the 8 asked for in the row above would make 11.
             House().SetMoney(49);
         },
         [] { return HireWorkers(0, kCity, OwnedSlot(), 5); }, Refusal::TooLittleMoney, 0},
        {"workers, inactive",
         [=] {
             enterprise();
             // The house leaves play only after the enterprise is founded, so NoHouse cannot be
             // put down to an enterprise that is not there.
             inactive();
         },
         [] { return HireWorkers(0, kCity, OwnedSlot(), 5); }, Refusal::NoHouse, 0},
        {"sale limits", enterprise, [] { return StoreSaleLimits(0, City(), OwnedSlot(), 40, 20); },
         Refusal::None, 0},
        {"sale limits, no enterprise", nothing, [] { return StoreSaleLimits(0, City(), 0, 40, 20); },
         Refusal::NoStore, 0},
    };
    for (const Case& c : cases) {
        // GoogleTest calls SetUp once per test, not per row; without this call the money, fleets
        // and buildings of one row would carry into the next.
        SetUp();
        c.arrange();
        // An empty std::function tests as false, so rows without a reader use their fixed cost.
        const int64_t cost = c.costOnceArranged ? c.costOnceArranged() : c.cost;
        // Taken after arrange and before act; any earlier, the row's own preparation would look
        // like a change made by the refused action.
        const uint64_t before = HashWorld();
        const int32_t money = House().money;
        const ActionResult result = c.act();
        EXPECT_EQ(result.refusal, c.refusal) << c.what;
        EXPECT_EQ(result.cost, c.refusal == Refusal::None ? cost : 0) << c.what;
        // Positive when money left the house. A refusal has cost 0, so for those rows this line
        // asks that the money did not move.
        EXPECT_EQ(int64_t(money) - House().money, result.cost) << c.what << ": the money moved by the cost";
        if (!result.Booked()) {
            EXPECT_EQ(HashWorld(), before) << c.what << ": refused, nothing changed";
        }
    }
}

TEST_F(HouseActionsTest, ASeaOutcomeCostsTheMoneyItMoved) {
    // The cost is how far the money fell: a victory takes 5000 to 5300 and so costs -300, an
    // evasion takes it to 4700, and a defeat with 100 in hand can take no more than that 100.
    const struct {
        SeaOutcome outcome;
        int32_t money;
        int64_t cost;
    } cases[] = {
        {SeaOutcome::Victory, 5000, -300},
        {SeaOutcome::Evasion, 5000, 300},
        {SeaOutcome::Defeat, 100, 100},  // the loss floors at 0
    };
    for (const auto& c : cases) {
        SetUp();
        House().SetMoney(c.money);
        // Back to defaults first, so nothing but the prize is set when the outcome is booked.
        EncounterRecords[0] = EncounterRecord{};
        EncounterRecords[0].prizeMoney = 300;
        const ActionResult result = BookSeaOutcome(c.outcome, 0, -1);
        EXPECT_TRUE(result.Booked());
        EXPECT_EQ(result.cost, c.cost) << c.money;
        EXPECT_EQ(House().money, c.money - c.cost);
    }
    // Houses are numbered 0 to 3, so 4 is the first index that has none.
    EXPECT_EQ(BookSeaOutcome(SeaOutcome::Victory, 4, 0).refusal, Refusal::NoHouse);
}

namespace {

// Lives outside the test so that the hook function can reach it; the loop sets it to 0 before each
// row.
int GainsTold = 0;
void CountGain(const PlayerRecord&, GainKind) { ++GainsTold; }

}  // namespace

TEST_F(HouseActionsTest, TheComputersVariantsBookSilentlyWhereTheHumansWouldBeRefused) {
    struct Case {
        std::string what;
        std::function<ActionResult()> act;
        int32_t moneyAfter;
        std::function<bool()> booked;
    };
    LoanRecord loan;
    loan.city = kCity;
    loan.rest = 2200;
    // Each row starts with 100. The ship at 3000, the warehouse at 500 and the enterprise at 2000
    // are booked all the same and leave 0, not a negative sum.
    const std::vector<Case> cases = {
        {"a ship above the money", [] { return BuyShipWithoutPriceCheck(0, 0, 2); }, 0,
         [] { return Fleet()->shipCount == 2; }},
        {"a warehouse above the money", [] { return FoundWarehouseWithoutChecks(0, City()); }, 0,
         [] { return City().HasWarehouse(0) != 0; }},
        {"an enterprise of a kind above the rank",
         [] { return BuildEnterpriseWithoutChecks(0, City(), 4, 0); }, 0,
         [] { return City().CountEnterprisesOfKind(0, 4) == 1; }},
        {"workers above the money",
         [] {
             // Seven workers at 10 each take 70 of the 100 and leave 30. With the 3 a new
             // enterprise starts with they fill its 10 places exactly.
             City().FoundEnterprise(0, EnterpriseTypeTables[0][0]);
             return HireWorkersWithoutPriceCheck(0, City(), City().EnterpriseAt(0, OwnedSlot()), 7);
         },
         30, [] { return City().EnterpriseAt(0, OwnedSlot()).workers == 10; }},
        {"a loan paying out its total", [loan] { return BookLoanPayingOutTheTotal(0, loan); }, 2300,
         [] { return House().HasLoan(kCity); }},
    };
    for (const Case& c : cases) {
        SetUp();
        // Turns the human house into a computer house with 100. Fleets and rank are not touched,
        // so the ship row goes from one ship to two and category 4 is still above the rank.
        PlayerRecord& h = SetUpHouse(0, kControlComputer, 100, kCity);
        const uint32_t none[6] = {};
        h.SetAttributes(none);
        GainsTold = 0;
        // Must follow SetUp, which unsets the hook; otherwise the count would stay 0 whatever the
        // booking told.
        OnGain = CountGain;
        EXPECT_TRUE(c.act().Booked()) << c.what;
        EXPECT_TRUE(c.booked()) << c.what;
        EXPECT_EQ(h.money, c.moneyAfter) << c.what;
        EXPECT_EQ(GainsTold, 0) << c.what << ": a computer house's booking tells no gain";
    }
}
