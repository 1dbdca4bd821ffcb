/*
 * Clicks through the harbour hub, fleet list, information page, shipyard and fleet repair as house
 * 0, then checks the house's record, the drawn texts, the tooltips and the sounds. Tests set
 * fleets and means first and enter the screen afterwards, so that its first frames already work
 * with them. Texts and tooltips come from the last frame's trace, so frames must run between a
 * click and its checks. Points for a ship depend on FleetShipTypes, the highest type each ship
 * slot has held, which is why fleets and that table are reset together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "BackBufferProbe.h"
#include "InGameFixture.h"
#include "screens/common/PageWidgets.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/harbour/HarbourRules.h"
#include "screens/harbour/ShipyardScreen.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "shell/SidePanel.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/actions/FleetRepairRules.h"
#include "world/actions/ShipyardRules.h"
#include "world/houses/FleetBuilding.h"

namespace {

// How one of the house's fleets is set up: its ship types, where it lies, and a voyage (status 1) that has
// begun (weeks left below the weeks total) or not.
struct FleetPlan {
    std::vector<int32_t> types;
    int32_t city;
    uint8_t status = 0;
    bool begun = false;
    int32_t destination = -1;
};

// The game started in the harbour: house 0, human, at its home with its first fleet; the ships, prices and
// rules of the built data. Input goes click by click through the main loop.
class HarbourTest : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        ASSERT_TRUE(StartGame(STATE_HARBOUR));
        home = Houses[0].homeCity;
        // A city certain to differ from home: 0, or 1 when home itself is 0.
        other = home == 0 ? 1 : 0;
    }

    static PlayerRecord& House() { return Houses[0]; }

    // The house's fleets afresh, in slots 0 upwards, every ship slot never used before.
    static void SetFleets(const std::vector<FleetPlan>& plans) {
        House().ClearAllFleets();
        // A slot at -1 has no history, so a ship bought into it earns points for its type and all
        // types below. Tests that need a history have to write it after SetFleets, which wipes it.
        for (auto& fleets : FleetShipTypes[0])
            for (int32_t& type : fleets) type = -1;
        for (const FleetPlan& plan : plans) {
            FleetRecord fleet;
            for (int32_t type : plan.types) {
                ShipRecord ship;
                MakeShip(ship, type);
                AddShipToFleet(fleet, ship);
            }
            // The fleet's totals follow from its ships, so they are worked out once all ships are
            // in and before the house receives the fleet.
            RecalcFleet(fleet);
            fleet.city = fleet.origin = plan.city;
            ASSERT_TRUE(House().AddFleet(fleet));
            // AddFleet leaves the new fleet's slot in selectedFleet, and the voyage is written to
            // the house's own record there.
            FleetRecord& own = House().fleets[House().selectedFleet];
            own.status = plan.status;
            own.destination = plan.destination;
            own.weeksTotal = plan.status ? 4 : -1;
            // A voyage that has begun gets 2 of 4 weeks left, one that has not gets 4 of 4.
            // Without a voyage both counts are -1.
            own.weeksLeft = plan.status ? (plan.begun ? 2 : 4) : -1;
        }
        // Adding moved the selection to the last fleet; the tests start from slot 0.
        House().selectedFleet = 0;
    }

    // Points and rank fall back to 0 unless given, so a call with money alone also clears what an
    // earlier case earned.
    static void SetMeans(int32_t money, int32_t points = 0, uint32_t rank = 0) {
        House().SetMoney(money);
        House().SetPoints(points);
        House().SetRank(rank);
    }

    // Enters the state and lets a few frames be drawn.
    void Show(uint32_t state) {
        ASSERT_TRUE(Enter(state));
        Rest();
        // Sounds played on entering are dropped here, so a later check hears only what the test's
        // own input caused.
        TakeSoundTrace();
    }
    // A spot over the page where nothing answers; resting there lets the last tooltip go.
    void Rest() {
        MoveTo(ContentXAt(20), 50);
        runner_.RunFor(300);
    }
    // A point well inside a button: the ring's round places need their centre.
    void ClickOn(const QAV_BUTTON& button, int32_t inside = 8) {
        Click(button.X() + inside, button.Y() + inside);
        // Resting also runs 300 ms of frames, so the texts, tooltips and button states read
        // afterwards already show the click's effect.
        Rest();
    }
    // Unlike ClickOn this leaves the pointer on the button, since the tooltip must still be part
    // of the last frame when it is checked.
    void HoverOn(const QAV_BUTTON& button, int32_t inside = 8) {
        Hover(button.X() + inside, button.Y() + inside, 100);
    }
    static constexpr int32_t kRingCentre = 28;

    static const std::vector<int32_t>& Texts() { return LastFrameTrace().texts; }
    static bool Drawn(int32_t text) { return std::count(Texts().begin(), Texts().end(), text) > 0; }
    static bool Showing(uint32_t tooltip) {
        const std::vector<uint32_t>& t = LastFrameTrace().tooltips;
        return std::find(t.begin(), t.end(), tooltip) != t.end();
    }
    static bool Played(const std::vector<uint32_t>& sounds, uint32_t id) {
        return std::find(sounds.begin(), sounds.end(), id) != sounds.end();
    }
    // Whether the texts were drawn in this order (others between them).
    static bool DrawnInOrder(std::initializer_list<int32_t> texts) {
        // Each search starts behind the previous hit, so a text listed twice must have been drawn
        // twice, and the same text drawn earlier does not count.
        auto at = Texts().begin();
        for (int32_t text : texts) {
            at = std::find(at, Texts().end(), text);
            if (at == Texts().end()) return false;
            ++at;
        }
        return true;
    }

    static int32_t Price(int32_t type) { return ShipTemplates[type].price; }
    // City names are consecutive texts, so city 3 has the first name's number plus 3.
    static int32_t CityName(int32_t city) { return TEXT_FIRST_CITY_NAME + city; }

    int32_t home = 0;
    int32_t other = 1;
};

// --- Hub, fleet list and information page ----------------------------------------------------------------

using HarbourHubTest = HarbourTest;

TEST_F(HarbourHubTest, TheRingLeadsToThePagesAndEachPageBack) {
    // Each row gives a ring place, its tooltip, the page it opens and the button that leads back.
    // A null button stands for the information page's cancel, which is clicked by its position.
    const struct {
        int place;
        uint32_t tooltip;
        uint32_t state;
        QAV_BUTTON* back;
    } cases[] = {
        {0, 65, STATE_SHIPYARD, &OkButton},   {1, 66, STATE_FLEET_REPAIR, &OkButton},
        {2, 67, STATE_FLEET_LIST, &OkButton}, {3, 68, STATE_HARBOUR_INFO, &OkButton},
        {3, 68, STATE_HARBOUR_INFO, nullptr},  // the information page's cancel
    };
    for (const auto& c : cases) {
        Show(STATE_HARBOUR);
        const QAV_BUTTON& ring = RingButtons[c.place];
        HoverOn(ring, kRingCentre);
        EXPECT_TRUE(Showing(c.tooltip)) << c.state;
        ClickOn(ring, kRingCentre);
        ASSERT_EQ(CurrentState, c.state);
        EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_BUTTON_PRESS));
        if (c.back != nullptr) {
            HoverOn(*c.back);
            // The OK shows its tooltip on three of the pages but not on the information page,
            // although it leads back from there too.
            EXPECT_EQ(Showing(TOOLTIP_OK), c.state != STATE_HARBOUR_INFO) << c.state;
            ClickOn(*c.back);
        } else {
            Click(ContentXAt(453) + 8, 568);
            Rest();
        }
        EXPECT_EQ(CurrentState, uint32_t(STATE_HARBOUR)) << c.state;
    }
    EXPECT_EQ(RingPlaceImage(3), 80u) << "place 4 shows the empty ring picture";

    // The ring's last place leaves the harbour for the town, and a right click on the hub does the
    // same.
    HoverOn(RingButtons[7], kRingCentre);
    EXPECT_TRUE(Showing(20));
    ClickOn(RingButtons[7], kRingCentre);
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));

    Show(STATE_HARBOUR);
    RightClick(ContentXAt(300), 300);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
}

TEST_F(HarbourHubTest, TheStatisticsAndChronicleButtonsAnswerOnTheHubOnly) {
    for (uint32_t page : {STATE_SHIPYARD, STATE_FLEET_REPAIR, STATE_FLEET_LIST, STATE_HARBOUR_INFO}) {
        Show(page);
        ClickOn(PanelChronicleButton);
        ClickOn(PanelStatisticsButton);
        EXPECT_EQ(CurrentState, page);
    }
    // The chronicle click that did nothing on the other pages must work here, which shows that it
    // was aimed at the right spot. It leaves the hub, so it comes last.
    Show(STATE_HARBOUR);
    ClickOn(PanelChronicleButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_CHRONICLE));
}

TEST_F(HarbourHubTest, TheFleetListTellsWhereEachFleetLiesOrSails) {
    SetFleets({{{3}, home}, {{1, 2}, home, 1, false, other}, {{0}, other, 1, true, home}, {{4}, home}});
    // The fourth fleet is made and removed again, so slot 3 is one that has been used and emptied,
    // and it must still read as no fleet.
    House().ClearFleet(House().fleets[3]);
    House().fleets[1].unitsMark = 1;
    Show(STATE_FLEET_LIST);
    // Slot 1's voyage has not begun (4 of 4 weeks left), yet it is listed from city to city just
    // like slot 2's, which has.
    EXPECT_TRUE(DrawnInOrder({TEXT_FLEET_LIES_IN, CityName(home), TEXT_WEIGHT_UNIT,  // slot 0
                              TEXT_FLEET_VOYAGE, CityName(home), CityName(other), TEXT_WEIGHT_UNIT, 14,  // 1
                              TEXT_FLEET_VOYAGE, CityName(other), CityName(home), TEXT_WEIGHT_UNIT,      // 2
                              TEXT_NO_FLEET}));                                                          // 3
    EXPECT_EQ(std::count(Texts().begin(), Texts().end(), 14), 1) << "only slot 1 carries units";
    EXPECT_FALSE(PrevButton.IsEnabled()) << "the boxes' arrows do nothing here";

    SetFleets({{{3}, home}});
    Show(STATE_FLEET_LIST);
    // One fleet out of four slots leaves three lines without a fleet.
    EXPECT_EQ(std::count(Texts().begin(), Texts().end(), TEXT_NO_FLEET), 3);
    EXPECT_EQ(std::count(Texts().begin(), Texts().end(), TEXT_FLEET_LIES_IN), 1);
    EXPECT_FALSE(Drawn(14));
}

// --- Shipyard -----------------------------------------------------------------------------------------

using ShipyardTest = HarbourTest;

TEST_F(ShipyardTest, AShipEarnsTheTypesAboveTheHighestItsSlotHeld) {
    // The points are the new type minus the highest type the slot has held: 0 - (-1) = 1, 5 - (-1)
    // = 6 and 3 - 1 = 2.
    const struct { int32_t highest, type, points; } cases[] = {{-1, 0, 1}, {-1, 5, 6}, {1, 3, 2}};
    for (const auto& c : cases) {
        SetFleets({{{3}, home}});
        // The indices are house, fleet and ship slot. Slot 1 is where the next ship goes, since
        // the fleet has one ship in slot 0.
        FleetShipTypes[0][0][1] = c.highest;
        SetMeans(10000);
        Show(STATE_SHIPYARD);
        HoverOn(ShipBuyButtons[c.type]);
        EXPECT_TRUE(Showing(35));
        ClickOn(ShipBuyButtons[c.type]);
        const FleetRecord& fleet = House().fleets[0];
        ASSERT_EQ(fleet.shipCount, 2) << c.type;
        EXPECT_EQ(fleet.ships[1].type, c.type);
        EXPECT_EQ(House().points, c.points) << c.highest << " " << c.type;
        EXPECT_EQ(House().money, 10000 - Price(c.type));
        EXPECT_EQ(FleetShipTypes[0][0][1], c.type);
        const std::vector<uint32_t> sounds = TakeSoundTrace();
        EXPECT_TRUE(Played(sounds, SOUND_BUTTON_PRESS));
        EXPECT_TRUE(Played(sounds, SOUND_POINTS_GAIN));
    }

    // A type-5 ship sold and bought again earns nothing; the next purchase fills the freed slot.
    SetFleets({{{3, 5, 1}, home}});
    // SetFleets has set the history to -1, so it is brought into line with the three ships by
    // hand; otherwise buying type 5 again would earn 6 points.
    FleetShipTypes[0][0][0] = 3;
    FleetShipTypes[0][0][1] = 5;
    FleetShipTypes[0][0][2] = 1;
    SetMeans(10000);
    Show(STATE_SHIPYARD);
    HoverOn(ShipSellButtons[1]);
    EXPECT_TRUE(Showing(36));
    ClickOn(ShipSellButtons[1]);
    // Multiplying before dividing means that only the final amount is rounded down: a price of 999
    // at 50 percent would give 499, not 0.
    const int32_t afterSale = 10000 + Price(5) * RuleConstants.ShipResalePercent / 100;
    EXPECT_EQ(House().money, afterSale);
    EXPECT_EQ(FleetShipTypes[0][0][1], 5) << "a sale keeps the slot's highest type";
    // The purchase goes into the lowest free slot, which is the gap at 1, and earns 5 - 5 = 0
    // points. The next ship then lands in slot 3, unused so far, where type 0 earns 0 - (-1) = 1.
    ClickOn(ShipBuyButtons[5]);
    EXPECT_EQ(House().fleets[0].ships[1].type, 5);
    EXPECT_EQ(House().points, 0);
    ClickOn(ShipBuyButtons[0]);
    EXPECT_EQ(House().fleets[0].ships[3].type, 0);
    EXPECT_EQ(House().points, 1);
    EXPECT_EQ(House().money, afterSale - Price(5) - Price(0));
}

// The cards' price, capacity and strength lines, the widest figures with their units, end inside their card:
// the page shows unchanged in the gap to the right of every card, from below its buy button to its bottom.
TEST_F(ShipyardTest, TheCardsLinesStayInsideTheirCards) {
    Show(STATE_SHIPYARD);
    const cQavImage& page = ImageTable[PICTURE_WIDE_PAGE];
    constexpr int32_t kCardWidth = 184, kCardStep = 196, kLinesDy = 130, kLinesHeight = 56;
    for (int32_t type = 0; type < kShipTypes; ++type) {
        // The cards stand in two rows of three, and x is the right edge of the card. For type 4
        // that is column 1, so 54 + 196 + 184 = 434 within the content, with y at 280 + 130 = 410.
        // The strip compared is the 12 pixels between two cards, 56 high.
        const int32_t x = ContentXAt(54 + kCardStep * (type % 3)) + kCardWidth;
        const int32_t y = (type < 3 ? 90 : 280) + kLinesDy;
        // Subtracting the page's own position turns the screen point into a point of the picture,
        // so the same spot is compared in both.
        EXPECT_TRUE(PictureShownAt(PICTURE_WIDE_PAGE, x - page.GetX(), y - page.GetY(), kCardStep - kCardWidth,
                                   kLinesHeight, x, y))
            << type;
    }
}

TEST_F(ShipyardTest, ASaleRestoresTheHullAndDropsTheCargoThatNoLongerFits) {
    SetFleets({{{3, 2}, home}});
    FleetRecord& fleet = House().fleets[0];
    const int32_t fullCapacity = ShipTemplates[3].capacity + ShipTemplates[2].capacity;
    // The fleet is loaded with as many units as both ships carry, rounded down to whole units, so
    // the remaining ship cannot keep them all.
    ASSERT_TRUE(House().AddFleetCargo(0, 0, 0, fullCapacity / GoodsWeights[0][0]));
    // Damage comes after loading, because the capacity falls with the hull and a damaged fleet
    // might not take the full cargo.
    ASSERT_TRUE(House().DamageFleet(0, 40));
    SetMeans(0);
    Show(STATE_SHIPYARD);
    ClickOn(ShipSellButtons[1]);
    EXPECT_EQ(House().money, Price(2) * RuleConstants.ShipResalePercent / 100);
    EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_MONEY_GAIN));
    EXPECT_EQ(fleet.shipCount, 1);
    EXPECT_EQ(fleet.hull, ShipTemplates[3].maxHull);
    EXPECT_EQ(fleet.capacity, ShipTemplates[3].capacity);
    EXPECT_LE(fleet.load, fleet.capacity);
    // The goods themselves are weighed as well, since a corrected load total alone would not prove
    // that the cargo was cut.
    EXPECT_LE(fleet.cargo[0][0] * GoodsWeights[0][0], ShipTemplates[3].capacity);
}

TEST_F(ShipyardTest, NothingChangesWithoutTheMeansOrBesideTheButtons) {
    // Each row breaks one condition of a sale, a purchase or a new fleet. The null button stands
    // for clicks on a ship card and on the fleet box.
    const struct {
        const char* what;
        std::vector<int32_t> types;
        int32_t money;
        QAV_BUTTON* button;
    } cases[] = {
        {"the last ship", {3}, 10000, &ShipSellButtons[0]},
        {"an empty ship slot", {3, 1}, 10000, &ShipSellButtons[4]},
        {"six ships", {0, 0, 0, 0, 0, 0}, 10000, &ShipBuyButtons[0]},
        {"money one below the price", {3}, ShipTemplates[4].price - 1, &ShipBuyButtons[4]},
        {"no money for a fleet", {3}, 0, &ActionButton},
        {"beside the buttons", {3}, 10000, nullptr},
    };
    for (const auto& c : cases) {
        SetFleets({{c.types, home}});
        // Rank 1 allows a second fleet, so in the row without money for a fleet only the money
        // stands in the way.
        SetMeans(c.money, 0, 1);
        Show(STATE_SHIPYARD);
        // A copy, not a reference: comparing the whole record afterwards catches a change in any
        // part of it that its equality covers.
        const FleetRecord before = House().fleets[0];
        if (c.button != nullptr) {
            ClickOn(*c.button);
        } else {
            Click(ContentXAt(250), 150);  // a ship card
            Click(ContentXAt(150), 600);  // the fleet box
            Rest();
        }
        EXPECT_EQ(House().fleets[0], before) << c.what;
        EXPECT_EQ(House().money, c.money) << c.what;
        EXPECT_EQ(House().points, 0) << c.what;
        EXPECT_EQ(House().CountFleets(), 1) << c.what;
    }
    // The last case left a fleet with one ship, so sell slot 4 is empty.
    HoverOn(ShipSellButtons[4]);
    EXPECT_FALSE(Showing(36)) << "a sell button shows its tooltip over a ship only";
}

// A purchase needs at least the price: money of exactly the price buys the ship and leaves nothing.
TEST_F(ShipyardTest, MoneyOfExactlyThePriceBuysTheShip) {
    // Together with the row above that has one coin less than the price, this fixes the limit from
    // both sides.
    for (int32_t type : {0, 4, 5}) {
        SetFleets({{{3}, home}});
        SetMeans(Price(type), 0, 1);
        Show(STATE_SHIPYARD);
        ClickOn(ShipBuyButtons[type]);
        ASSERT_EQ(House().fleets[0].shipCount, 2) << "money of exactly the price buys ship type " << type;
        EXPECT_EQ(House().fleets[0].ships[1].type, type);
        EXPECT_EQ(House().money, 0) << type;
    }
}

TEST_F(ShipyardTest, TheNewFleetButtonFollowsTheRankAndTheMoney) {
    // The first five rows hold as many fleets as ranks 0 to 4 allow, namely 1, 2, 3, 3 and 4: the
    // button is off and no cost is shown, whatever the money. Below the limit the cost is shown
    // even when it cannot be paid: 1199 leaves the button off, 1200 turns it on.
    const struct {
        uint32_t rank;
        int fleets;
        int32_t money;
        bool enabled, costShown;
    } cases[] = {
        {0, 1, 5000, false, false}, {1, 2, 5000, false, false}, {2, 3, 5000, false, false},
        {3, 3, 5000, false, false}, {4, 4, 5000, false, false}, {1, 1, 1199, false, true},
        {1, 1, 1200, true, true},   {4, 3, 1200, true, true},
    };
    for (const auto& c : cases) {
        std::vector<FleetPlan> plans(size_t(c.fleets), FleetPlan{{3}, home});
        SetFleets(plans);
        SetMeans(c.money, 0, c.rank);
        Show(STATE_SHIPYARD);
        EXPECT_EQ(ActionButton.IsEnabled(), c.enabled) << c.rank << " " << c.fleets << " " << c.money;
        EXPECT_EQ(Drawn(254), c.costShown) << c.rank << " " << c.fleets << " " << c.money;
    }

    SetFleets({{{3}, other, 1, true, home}});  // the first fleet at sea
    // Exactly the cost, and a rank whose limit is two fleets, so founding one uses up both the
    // money and the room.
    SetMeans(1200, 7, 1);
    Show(STATE_SHIPYARD);
    ClickOn(ActionButton);
    ASSERT_EQ(House().CountFleets(), 2);
    const FleetRecord& fleet = House().fleets[1];
    EXPECT_TRUE(fleet.LiesIn(home));
    EXPECT_EQ(fleet.status, 0);
    EXPECT_EQ(fleet.shipCount, 1);
    EXPECT_EQ(fleet.ships[0].type, 0);
    EXPECT_EQ(fleet.hull, fleet.maxHull);
    EXPECT_EQ(fleet.maxHull, ShipTemplates[0].maxHull);
    EXPECT_EQ(House().money, 0);
    // The gain is 15 in all, the first ship included, although its type also enters the new slot's
    // history.
    EXPECT_EQ(House().points, 7 + 15);
    EXPECT_EQ(FleetShipTypes[0][1][0], 0);
    EXPECT_EQ(Trade.fleet, 1) << "the new fleet is the shipyard's fleet";
    EXPECT_TRUE(Drawn(115)) << "its box";
    EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_POINTS_GAIN));
    EXPECT_FALSE(ActionButton.IsEnabled()) << "the rank's limit";
}

TEST_F(ShipyardTest, TheNewFleetIsTestedAgainAtTheClick) {
    // The button's state is the last drawn frame's; its Init enables it before any draw has seen the money.
    SetFleets({{{3}, home}});
    // Each call fails for one reason only: first the money is one short while rank 1 has room,
    // then the money is enough but rank 0 allows no second fleet. The function is called directly,
    // so no button stands before it, and slot -1 means that nothing was founded.
    SetMeans(1199, 0, 1);
    EXPECT_EQ(FoundFleetFor(0).slot, -1);
    SetMeans(1200, 0, 0);
    EXPECT_EQ(FoundFleetFor(0).slot, -1);
    EXPECT_EQ(House().CountFleets(), 1);
    EXPECT_EQ(House().money, 1200);
    EXPECT_EQ(House().points, 0);
}

TEST_F(ShipyardTest, WithoutAFleetInPortTheBuyAndSellButtonsDoNothing) {
    // The house's only fleet is under way, so the shipyard has none to work on and Trade.fleet is
    // -1.
    SetFleets({{{3, 1}, home, 1, true, other}});
    SetMeans(10000);
    Show(STATE_SHIPYARD);
    const FleetRecord before = House().fleets[0];
    EXPECT_EQ(Trade.fleet, -1);
    EXPECT_FALSE(Drawn(115)) << "the empty box";
    for (QAV_BUTTON* button : {&ShipBuyButtons[0], &ShipSellButtons[0], &ShipSellButtons[1], &PrevButton})
        ClickOn(*button);
    EXPECT_EQ(House().fleets[0], before);
    EXPECT_EQ(House().money, 10000);
    EXPECT_EQ(CurrentState, uint32_t(STATE_SHIPYARD));
}

// --- Fleet repair ---------------------------------------------------------------------------------------

using RepairTest = HarbourTest;

TEST_F(RepairTest, RepairsAsMuchAsTheMoneyPaysFor) {
    // A type-5 ship: 100 of its hull points missing after half of it is lost.
    const int32_t maxHull = ShipTemplates[5].maxHull, missing = maxHull / 2;
    // At 2 per point, 101 pays for 50 points and leaves 1, while 1 pays for none and is kept. The
    // full 100 points cost 200, so 5000 leaves 4800.
    const struct {
        int32_t money;
        int32_t repaired, moneyAfter;
    } cases[] = {{101, 50, 1}, {1, 0, 1}, {5000, missing, 5000 - 2 * missing}};
    // The table's figures hold only for this price and this damage. Changed game data then stops
    // the test here instead of failing in every row.
    ASSERT_EQ(RuleConstants.HullRepairPricePerPoint, 2);
    ASSERT_EQ(missing, 100);
    for (const auto& c : cases) {
        SetFleets({{{5}, home}});
        ASSERT_TRUE(House().DamageFleet(0, 50));
        SetMeans(c.money);
        Show(STATE_FLEET_REPAIR);
        EXPECT_EQ(Trade.repairDamage, missing);
        EXPECT_EQ(FleetRepairPrice(&House().fleets[0]), 2 * missing) << "the whole repair's price";
        EXPECT_EQ(FleetDamagePercent(&House().fleets[0]), 50);
        // The button is on even with money 1, which pays for no point at all; only money 0 turns
        // it off, as the next test shows.
        EXPECT_TRUE(RepairButton.IsEnabled());
        ClickOn(RepairButton);
        const FleetRecord& fleet = House().fleets[0];
        EXPECT_EQ(fleet.hull, maxHull - missing + c.repaired) << c.money;
        EXPECT_EQ(House().money, c.moneyAfter) << c.money;
        // The capacity follows the share of the hull that is whole, rounded down: with 50 of the
        // 100 missing points repaired it is about three quarters. The product is formed in 64 bits
        // so that it cannot overflow.
        EXPECT_EQ(fleet.capacity, int64_t(ShipTemplates[5].capacity) * fleet.hull / maxHull) << c.money;
    }
    // The checks from here on rest on the last row, the full repair; a row added behind it would
    // change what they see.
    EXPECT_EQ(House().fleets[0].capacity, ShipTemplates[5].capacity)
        << "the full repair restores the capacity";
    EXPECT_EQ(Trade.repairDamage, 0);
    EXPECT_FALSE(RepairButton.IsEnabled());
}

TEST_F(RepairTest, AnUndamagedOrMissingFleetShowsNothingToRepair) {
    FleetRecord fleet;
    EXPECT_EQ(FleetDamagePercent(nullptr), 0);
    EXPECT_EQ(FleetRepairPrice(nullptr), 0);
    // The maximum hull still has its default here, and the percentage would otherwise have to be
    // divided by it.
    fleet.exists = 1;
    fleet.hull = 5;
    EXPECT_EQ(FleetDamagePercent(&fleet), 0) << "a maximum hull below 1 counts as undamaged";
    EXPECT_EQ(FleetRepairPrice(&fleet), 0);
    fleet.maxHull = 200;
    fleet.hull = 199;
    // One point of 200 is half a percent and still shows as 1, so the percentage is rounded up and
    // slight damage does not read as none. The price is that one point times 2.
    EXPECT_EQ(FleetDamagePercent(&fleet), 1);
    EXPECT_EQ(FleetRepairPrice(&fleet), 2);

    const struct {
        const char* what;
        FleetPlan plan;
        int32_t money;
    } cases[] = {
        {"undamaged", {{3}, home}, 5000},
        {"no fleet in port", {{3}, other, 1, true, home}, 5000},
        {"no money", {{3}, home}, 0},
    };
    for (const auto& c : cases) {
        SetFleets({c.plan});
        // This fleet must be damaged, or the button would be off for want of damage and the row
        // would say nothing about the money.
        if (c.money == 0) {
            ASSERT_TRUE(House().DamageFleet(0, 40));
        }
        SetMeans(c.money);
        Show(STATE_FLEET_REPAIR);
        EXPECT_FALSE(RepairButton.IsEnabled()) << c.what;
        EXPECT_FALSE(PrevButton.IsEnabled()) << c.what;
        EXPECT_TRUE(Drawn(108) && Drawn(110)) << c.what;
        const FleetRecord before = House().fleets[0];
        ClickOn(RepairButton);
        // With at most one fleet in port there is none to change to, so the arrow must leave
        // everything as it was.
        ClickOn(NextButton);
        EXPECT_EQ(House().fleets[0], before) << c.what;
        EXPECT_EQ(House().money, c.money) << c.what;
    }
}

TEST_F(RepairTest, TheArrowsCycleTheFleetsInPort) {
    SetFleets({{{3}, home}, {{3}, home, 1, true, other}, {{3}, home}, {{3}, home, 1, false, other}});
    Show(STATE_FLEET_REPAIR);
    ASSERT_EQ(Trade.fleet, 0);
    ASSERT_TRUE(NextButton.IsEnabled());
    // From fleet 0 the arrow skips fleet 1, which is at sea, stops at 2 and 3 and wraps round to
    // 0.
    for (int32_t expected : {2, 3, 0}) {
        ClickOn(NextButton);
        EXPECT_EQ(Trade.fleet, expected);
    }
    // Going back from 0 wraps to the last fleet in port.
    ClickOn(PrevButton);
    EXPECT_EQ(Trade.fleet, 3) << "a voyage not begun still lies in port";
    EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_BUTTON_PRESS));
}

}  // namespace
