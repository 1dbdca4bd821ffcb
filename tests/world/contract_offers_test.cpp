/*
 * Follows a contract from the timetable to its reward or penalty. InitContractOffers fills
 * ContractOffers by house, row and kind; UpdateTimedOffers finds the offer whose window holds
 * today's date, gives it cities and a deadline, raises its flag and posts a message. Once
 * AddContract has given it to a fleet, UpdateContracts is called once per week to pick up, deliver
 * and count down, and AnswerMessage settles the money. All this works on global tables and the
 * calendar, so an offer has to be opened and updated before it can be taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/houses/ContractOffers.h"
#include "world_fixture.h"

namespace {

constexpr int32_t kPrag = 48;

// The end belongs to the window: an offer of week 20 with a window of 3 is open in weeks 20 to 23
// and closed in week 24.
struct Window {
    int32_t start, end, kind;
};

// Every offer of a house as its window of date numbers, earliest first.
std::vector<Window> Windows(int house) {
    std::vector<Window> out;
    for (const auto& row : ContractOffers[house])
        for (const ContractRecord& offer : row)
            out.push_back({DateNumber(offer.year, offer.week),
                           DateNumber(offer.year, offer.week) + offer.window, offer.kind});
    std::sort(out.begin(), out.end(), [](const Window& a, const Window& b) { return a.start < b.start; });
    return out;
}

// A sum rather than a yes or no, so that two offers open together would show as 2.
int OpenFlags(uint8_t h) { return CouncilOfferOpen[h] + ChurchOfferOpen[h] + TavernOfferOpen[h]; }

}  // namespace

// House 0 is human, has 1000 money and lives in Prag.
class OfferTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        house = &SetUpHouse(0, kControlHuman, 1000, kPrag);
        SortCitiesByDistance(0);
        RevealCitiesByRank(0);
        // Blank records keep the timetable out of the way, so that UpdateTimedOffers finds just
        // the offers a test opens. Tests of the timetable itself fill it again with
        // InitContractOffers.
        for (auto& rows : ContractOffers)
            for (auto& row : rows)
                for (ContractRecord& offer : row) offer = ContractRecord{};
    }

    // Makes offer (row, kind) of house 0 open from the current week for the given number of weeks.
    ContractRecord& OpenNow(int row, int32_t kind, uint8_t direction, int32_t window = 3) {
        // Sets the dates, terms and reward but not the cities, pickedUp or weeksLeft, which
        // UpdateTimedOffers prepares. Direction 0 carries goods away from home and 1 brings them
        // home.
        ContractRecord& offer = ContractOffers[0][row][kind];
        offer.open = 1;
        offer.kind = kind;
        offer.direction = direction;
        offer.week = int32_t(DateBlock.CurrentWeek);
        offer.year = int32_t(DateBlock.CurrentYear);
        offer.window = window;
        offer.rewardMoney = 300;
        offer.rewardPoints = 12;
        return offer;
    }

    // Lets house 0 know its home and one other city only.
    void KnowOnly(int32_t other) {
        // With a single other city known, the choice of the offer's far end is forced and its
        // travel time can be predicted. Passing -1 leaves no city to choose.
        for (CityRecord& city : Cities) city.ClearKnown(0);
        Cities[kPrag].SetKnown(0);
        if (other >= 0) Cities[other].SetKnown(0);
    }

    // A city the given number of travel weeks from Prag.
    static int32_t CityWeeksAway(int32_t weeks) {
        for (int32_t c = 0; c < CITY_TABLE_SIZE; ++c)
            if (TravelTime(kPrag, c, 1) == weeks) return c;
        // ADD_FAILURE marks the test as failed but does not stop it, so a city index still has to
        // be returned.
        ADD_FAILURE() << "no city " << weeks << " weeks from Prag";
        return 0;
    }

    // Takes the currently open offer of the kind with fleet 0, as the contract screens do.
    void TakeOffer(int32_t kind) {
        // Needs an earlier UpdateTimedOffers that found an offer, since ContractOfferIndex is -1
        // otherwise. Closing the offer here keeps it from being offered again. The ASSERT below
        // leaves this helper only; the calling test runs on.
        ContractRecord& offer = ContractOffers[0][ContractOfferIndex[0]][kind];
        offer.open = 0;
        offer.week = int32_t(DateBlock.CurrentWeek);
        offer.year = int32_t(DateBlock.CurrentYear);
        ASSERT_TRUE(house->AddContract(offer, house->fleets[0]));
    }

    PlayerRecord* house = nullptr;
};

TEST_F(OfferTest, TimetableFollowsItsRulesAndWindowsNeverOverlap) {
    SetBuiltInRuleConstants();
    // A fixed seed makes the drawn timetable the same on each run.
    GameRandom.Seed(2024);
    ASSERT_TRUE(InitContractOffers());
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        const ContractRecord& first = ContractOffers[h][0][kContractChurch];
        EXPECT_EQ(first.year, 1180);
        EXPECT_GE(first.week, 7);
        EXPECT_LE(first.week, 14);
        const std::vector<Window> windows = Windows(h);
        // 32 rows of 3 kinds.
        ASSERT_EQ(windows.size(), 96u);
        for (size_t i = 1; i < windows.size(); ++i) {
            // Strictly greater, because the end week still belongs to the earlier offer. Sharing
            // even one week would open two offers at once.
            EXPECT_GT(windows[i].start, windows[i - 1].end) << "house " << h << " offer " << i;
            EXPECT_NE(windows[i].kind, windows[i - 1].kind);
        }
        for (int r = 0; r < OFFER_ROWS; ++r)
            for (int k = 0; k < OFFER_KINDS; ++k) {
                const ContractRecord& o = ContractOffers[h][r][k];
                EXPECT_EQ(o.kind, k);
                EXPECT_EQ(o.open, 1);
                EXPECT_EQ(o.used, 0);
                EXPECT_EQ(o.weeksLeft, 0);
                EXPECT_GE(o.window, 2);
                EXPECT_LE(o.window, 4);
                EXPECT_GE(o.amount, 10);
                EXPECT_LE(o.amount, 100);
                EXPECT_GE(o.rewardMoney, 180);
                // The upper bounds grow with the row: row 0 pays at most 210 money and 18 points,
                // row 31 at most 675 and 173.
                EXPECT_LE(o.rewardMoney, 180 + (r + 2) * 15);
                EXPECT_GE(o.rewardPoints, 8);
                EXPECT_LE(o.rewardPoints, 8 + (r + 2) * 5);
                EXPECT_LT(o.week, 52);
                const int32_t texts[3] = {280, 344, 312};
                const int32_t serialInRow[3] = {2, 1, 0};
                // Each kind owns 32 texts in a row, 280 to 311, 312 to 343 and 344 to 375, so no
                // two kinds share one.
                EXPECT_EQ(o.text, texts[k] + r);
                // Serials run on through houses and rows: house 1, row 2 starts at 3 x 34 = 102
                // and gives its kinds 104, 103 and 102.
                EXPECT_EQ(o.serial, 3 * (32 * h + r) + serialInRow[k]);
            }
        EXPECT_EQ(ContractOffers[h][0][kContractCouncil].direction, 0);
        EXPECT_EQ(ContractOffers[h][1][kContractCouncil].direction, 1);
        EXPECT_EQ(ContractOffers[h][2][kContractTavern].direction, 1);
        EXPECT_EQ(ContractOffers[h][31][kContractTavern].direction, 0);
        EXPECT_EQ(ContractOffers[h][5][kContractChurch].direction, 1);
        EXPECT_EQ(ContractOffers[h][6][kContractChurch].direction, 0);
    }
}

TEST_F(OfferTest, AYearOfWeeksOpensOneOfferAtATimeAndTellsItOnce) {
    SetBuiltInRuleConstants();
    GameRandom.Seed(99);
    InitContractOffers();
    int weeksWithOffer = 0;
    for (int week = 0; week < 52; ++week) {
        AdvanceCalendar();
        UpdateTimedOffers(0);
        const int32_t today = DateNumber(DateBlock);
        // Counts the open offers straight from the dates, as an independent check on the flags
        // that UpdateTimedOffers sets.
        int openByTable = 0;
        for (const auto& row : ContractOffers[0])
            for (const ContractRecord& o : row)
                if (today >= DateNumber(o.year, o.week) && today <= DateNumber(o.year, o.week) + o.window)
                    ++openByTable;
        EXPECT_LE(OpenFlags(0), 1) << "week " << DateBlock.CurrentWeek;
        EXPECT_EQ(OpenFlags(0), openByTable) << "week " << DateBlock.CurrentWeek;
        EXPECT_EQ(ContractOfferIndex[0] >= 0, openByTable == 1);
        if (ContractOfferIndex[0] >= 0) {
            ++weeksWithOffer;
            // The index names a row, not a kind, so the dates are needed again to find which of
            // its three offers is the open one.
            for (const ContractRecord& o : ContractOffers[0][ContractOfferIndex[0]])
                if (today >= DateNumber(o.year, o.week) && today <= DateNumber(o.year, o.week) + o.window) {
                    EXPECT_GT(o.weeksLeft, 0) << "prepared";
                    // The far end is the origin when goods come home and the destination when they
                    // leave. It must be a city the house knows, and not its home.
                    EXPECT_TRUE(Cities[o.direction ? o.origin : o.destination].IsKnown(0));
                    EXPECT_NE(o.direction ? o.origin : o.destination, kPrag);
                }
        }
    }
    EXPECT_GT(weeksWithOffer, 0);
    int offerMessages = 0;
    for (const MessageRecord& m : Messages(0)) offerMessages += (m.kind >= 78 && m.kind <= 80) ? 1 : 0;
    EXPECT_EQ(offerMessages, 3) << "one message per kind while the first is unanswered";
}

TEST_F(OfferTest, OpenOfferIsPreparedOnceAndItsMessageCountsTheWeeksLeft) {
    SetGameDate(1182, 20);
    const int32_t away = CityWeeksAway(4);
    KnowOnly(away);
    OpenNow(5, kContractCouncil, 0, 3);
    UpdateTimedOffers(0);
    const ContractRecord& offer = ContractOffers[0][5][kContractCouncil];
    EXPECT_EQ(CouncilOfferOpen[0], 1);
    EXPECT_EQ(ChurchOfferOpen[0] + TavernOfferOpen[0], 0);
    EXPECT_EQ(ContractOfferIndex[0], 5);
    EXPECT_EQ(offer.origin, kPrag);
    EXPECT_EQ(offer.destination, away);
    // The goods start at home, so there is nothing to fetch first.
    EXPECT_EQ(offer.pickedUp, 1);
    // The 4.6 weeks are cut to 4.
    EXPECT_EQ(offer.weeksLeft, 4) << "4 x 115 / 100";
    ASSERT_EQ(Messages(0).size(), 1u);
    EXPECT_EQ(Messages(0)[0].kind, kMsgCouncilOffer);
    EXPECT_EQ(Messages(0)[0].params[0], 4);
    EXPECT_EQ(Messages(0)[0].params[2], -1);

    // The window of 3 that began in week 20 lasts through 23, so the last pass sees the offer
    // close.
    for (uint32_t week = 21; week <= 24; ++week) {
        SetGameDate(1182, week);
        KnowOnly(kPrag + 1);  // another city now: a prepared offer keeps its own
        UpdateTimedOffers(0);
        EXPECT_EQ(CouncilOfferOpen[0], week <= 23 ? 1 : 0) << week;
        EXPECT_EQ(offer.destination, away);
    }
    EXPECT_EQ(Messages(0).size(), 1u) << "no second message while the first is in the queue";
}

TEST_F(OfferTest, BringHomeOfferGetsTheJourneyTwice) {
    const int32_t away = CityWeeksAway(4);
    KnowOnly(away);
    OpenNow(0, kContractTavern, 1);
    UpdateTimedOffers(0);
    const ContractRecord& offer = ContractOffers[0][0][kContractTavern];
    EXPECT_EQ(TavernOfferOpen[0], 1);
    EXPECT_EQ(offer.origin, away);
    EXPECT_EQ(offer.destination, kPrag);
    EXPECT_EQ(offer.pickedUp, 0);
    // 9.2 is cut to 9. The fleet has to sail out and back, so 4 weeks of travel count as 8.
    EXPECT_EQ(offer.weeksLeft, 9) << "8 x 115 / 100";
    EXPECT_EQ(Messages(0)[0].kind, kMsgTavernOffer);
}

TEST_F(OfferTest, NoOfferWhenNoneIsOpenOrNoCityIsKnown) {
    OpenNow(3, kContractChurch, 0);
    // The window now starts a week ahead of the calendar, so the offer is not due.
    ContractOffers[0][3][kContractChurch].week += 1;  // opens next week
    UpdateTimedOffers(0);
    EXPECT_EQ(OpenFlags(0), 0);
    EXPECT_EQ(ContractOfferIndex[0], -1);

    // Puts the week back to the current one, leaving the lack of a known city as the only
    // obstacle.
    OpenNow(3, kContractChurch, 0);
    KnowOnly(-1);
    UpdateTimedOffers(0);
    EXPECT_EQ(OpenFlags(0), 0) << "no city to send the goods to: nothing is offered";
    EXPECT_EQ(ContractOfferIndex[0], -1);
    EXPECT_EQ(ContractOffers[0][3][kContractChurch].weeksLeft, 0);
    EXPECT_TRUE(Messages(0).empty());

    OpenNow(3, kContractChurch, 0).open = 0;  // taken already
    // A city is known again, so what stops the offer now is its cleared open mark.
    KnowOnly(CityWeeksAway(2));
    UpdateTimedOffers(0);
    EXPECT_EQ(OpenFlags(0), 0);
}

TEST_F(OfferTest, BringHomeContractIsPickedUpDeliveredAndRunsOutQuietly) {
    house->AddFleet(BuiltFleet({3}, kPrag));
    const int32_t away = CityWeeksAway(2);
    KnowOnly(away);
    OpenNow(0, kContractCouncil, 1);
    UpdateTimedOffers(0);
    TakeOffer(kContractCouncil);
    // Removes the message of the offer, so that the counts below cover what UpdateContracts posts.
    ClearMessageQueue(0);
    ContractRecord& c = house->contracts[0];
    // Two weeks each way: 4 x 115 / 100 is 4.6, cut to 4.
    ASSERT_EQ(c.weeksLeft, 4);

    // The fleet already stands at the destination, but goods that were not picked up cannot be
    // delivered. The week still counts.
    UpdateContracts(0);  // still at home
    EXPECT_EQ(c.pickedUp, 0);
    EXPECT_EQ(c.weeksLeft, 3);
    // Moving the fleet by hand stands for the voyage; UpdateContracts looks at the city it is in.
    house->fleets[0].city = away;
    UpdateContracts(0);
    EXPECT_EQ(c.pickedUp, 1);
    EXPECT_EQ(c.delivered, 0);
    house->fleets[0].city = kPrag;
    UpdateContracts(0);
    EXPECT_EQ(c.delivered, 1);
    EXPECT_EQ(c.done, 1);
    EXPECT_EQ(c.weeksLeft, 1);
    ASSERT_EQ(Messages(0).size(), 1u);
    // The message carries the reward, 300 money and 12 points. The used mark is set by hand to
    // match an entry that sits in the queue.
    EXPECT_EQ(Messages(0)[0], [] {
        MessageRecord m = MakeMessage(kMsgCouncilDelivered, 300, 12, -1, -1);
        m.used = 1;
        return m;
    }());
    // One week is left, so the count reaches 0 and must stay there for two more weeks.
    for (int week = 0; week < 3; ++week) UpdateContracts(0);
    EXPECT_EQ(c.weeksLeft, 0);
    EXPECT_EQ(c.done, 1);
    EXPECT_EQ(Messages(0).size(), 1u) << "a delivered contract does not fail";

    // The contract stays with the house until its message is answered; then it is gone and the
    // money stands at 1000 + 300.
    AnswerMessage(0);
    EXPECT_EQ(house->money, 1300);
    EXPECT_FALSE(house->HasContractOfKind(kContractCouncil));
}

TEST_F(OfferTest, TakeAwayContractDeliversEvenInItsLastWeek) {
    house->AddFleet(BuiltFleet({3}, kPrag));
    const int32_t away = CityWeeksAway(3);
    KnowOnly(away);
    OpenNow(0, kContractChurch, 0);
    UpdateTimedOffers(0);
    TakeOffer(kContractChurch);
    ClearMessageQueue(0);
    ContractRecord& c = house->contracts[0];
    // 3 x 115 / 100 is 3.45, cut to 3.
    ASSERT_EQ(c.weeksLeft, 3);
    UpdateContracts(0);
    UpdateContracts(0);
    house->fleets[0].city = away;
    // The count goes from 1 to 0 in this same call. Checking the deadline first would fail a
    // contract that arrived in time.
    UpdateContracts(0);  // the last week: the delivery comes before the deadline
    EXPECT_EQ(c.delivered, 1);
    EXPECT_EQ(c.weeksLeft, 0);
    ASSERT_EQ(Messages(0).size(), 1u);
    EXPECT_EQ(Messages(0)[0].kind, kMsgChurchDelivered);
}

TEST_F(OfferTest, DeadlinePassesOncePerWeekAndFailsOnce) {
    house->AddFleet(BuiltFleet({3}, kPrag));
    house->AddFleet(BuiltFleet({3}, kPrag));
    const int32_t away = CityWeeksAway(4);
    KnowOnly(away);
    OpenNow(0, kContractTavern, 0);
    UpdateTimedOffers(0);
    TakeOffer(kContractTavern);
    house->fleets[1].contractMarks[kContractTavern] = 1;  // two marked fleets
    ClearMessageQueue(0);
    ContractRecord& c = house->contracts[0];
    ASSERT_EQ(c.weeksLeft, 4);
    UpdateContracts(0);
    EXPECT_EQ(c.weeksLeft, 3) << "one week passes, however many fleets carry the mark";

    // The deadline is reached after three of these weeks; the other three must neither go below 0
    // nor report again.
    for (int week = 0; week < 6; ++week) UpdateContracts(0);
    EXPECT_EQ(c.weeksLeft, 0);
    EXPECT_EQ(c.done, 0);
    ASSERT_EQ(Messages(0).size(), 1u) << "the failure is told once";
    EXPECT_EQ(Messages(0)[0].kind, kMsgTavernFailed);
    EXPECT_EQ(Messages(0)[0].params[0], 300);

    // Without marks the contract no longer hangs on a fleet, and that path must not report the
    // failure a second time.
    house->fleets[0].contractMarks[kContractTavern] = 0;
    house->fleets[1].contractMarks[kContractTavern] = 0;
    UpdateContracts(0);
    EXPECT_EQ(Messages(0).size(), 1u);
    AnswerMessage(0);
    // The penalty is 30, a tenth of the promised 300.
    EXPECT_EQ(house->money, 1000 - 30);
    EXPECT_EQ(house->points, 0);
}

TEST_F(OfferTest, DeadlinePassesWithoutAMarkedFleet) {
    house->AddFleet(BuiltFleet({3}, kPrag));
    KnowOnly(CityWeeksAway(2));
    OpenNow(0, kContractCouncil, 0);
    UpdateTimedOffers(0);
    TakeOffer(kContractCouncil);
    ClearMessageQueue(0);
    // The deadline belongs to the contract, so its 2 weeks must run out although no fleet is left
    // to carry it.
    house->ClearAllFleets();  // the fleet was lost
    UpdateContracts(0);
    UpdateContracts(0);
    EXPECT_EQ(house->contracts[0].weeksLeft, 0);
    ASSERT_EQ(Messages(0).size(), 1u);
    EXPECT_EQ(Messages(0)[0].kind, kMsgCouncilFailed);
}

TEST_F(OfferTest, AnOldFleetCannotDeliverAContractItNeverTook) {
    house->AddFleet(BuiltFleet({3}, kPrag));
    house->AddFleet(BuiltFleet({3}, kPrag));
    const int32_t away = CityWeeksAway(3);
    KnowOnly(away);
    OpenNow(0, kContractCouncil, 0);
    UpdateTimedOffers(0);
    TakeOffer(kContractCouncil);                    // with fleet 0
    // After this fleet 0 must no longer count as a carrier. A mark that still worked would let it
    // deliver the next council contract below.
    house->RemoveContractOfKind(kContractCouncil);  // answered
    OpenNow(1, kContractCouncil, 0);
    ContractOffers[0][0][kContractCouncil].open = 0;
    UpdateTimedOffers(0);
    ContractRecord& offer = ContractOffers[0][1][kContractCouncil];
    offer.open = 0;
    // Done by hand because TakeOffer gives the contract to fleet 0.
    ASSERT_TRUE(house->AddContract(offer, house->fleets[1]));
    ClearMessageQueue(0);
    // Fleet 0 reaches the right city first, but the contract belongs to fleet 1. The two updates
    // fit within the 3 weeks allowed, so the deadline plays no part.
    house->fleets[0].city = away;
    UpdateContracts(0);
    EXPECT_EQ(house->contracts[0].delivered, 0);
    house->fleets[1].city = away;
    UpdateContracts(0);
    EXPECT_EQ(house->contracts[0].delivered, 1);
}
