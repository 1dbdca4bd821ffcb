/*
 * Exercises how the turn passes from house to house, how a week ends, what the hand-over screen
 * shows, and how the end checks judge the house records. The tests write houses, fleets and the
 * screen table directly as globals, call the turn functions and read the outcome back from the
 * same globals. One set of tests runs in a started game, a second adds loaded pictures and a drawn
 * map, and a third works on the records alone and puts them back afterwards. Steps inside a test
 * build on the counts, ranks and messages left by earlier steps, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "ScreenTestSupport.h"
#include "shell/FrameTrace.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/StateTable.h"
#include "shell/TurnFlow.h"
#include "world/GameState.h"
#include "world/SeaEncounters.h"
#include "world/cities/CityKnowledge.h"
#include "world/houses/HouseMessages.h"
#include "world/records/CityRecord.h"
#include "worldview/MapDrawing.h"

namespace {

// How a house's only fleet lies.
enum class Fleet { Port, AtSea, Ordered };

// Slots from 1 up are emptied so that slot 0 alone decides whether the house has a fleet in port.
// Port gives status 0 with both week fields at -1; AtSea gives status 1 with 2 of 3 weeks left;
// Ordered gives status 1 with 3 of 3, a voyage on which no week has passed.
void PlaceFleet(uint8_t house, Fleet kind) {
    PlayerRecord& h = Houses[house];
    for (uint32_t s = 1; s < PlayerRecord::kFleetSlots; ++s) h.fleets[s] = FleetRecord{};
    FleetRecord& f = h.fleets[0];
    f.exists = 1;
    f.status = kind == Fleet::Port ? 0 : 1;
    f.weeksTotal = kind == Fleet::Port ? -1 : 3;
    f.weeksLeft = kind == Fleet::AtSea ? 2 : f.weeksTotal;
}

// Inactive houses get a fleet too, so it is their control alone that keeps them out of the turns.
void SetHouses(const uint32_t (&control)[HOUSE_COUNT], const Fleet (&fleets)[HOUSE_COUNT]) {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        Houses[h].SetControl(control[h]);
        PlaceFleet(h, fleets[h]);
    }
}

// A screen that only stays: stands in for the screens the turn flow leads to.
uint32_t StayingScreen() {
    // Clearing the flag reports the set-up as done, and returning the current state keeps the main
    // loop on this screen.
    ScreenNeedsInit = 0;
    return CurrentState;
}

constexpr uint32_t H = kControlHuman, C = kControlComputer, N = kControlNone;

// The game at its title menu, with the world set up by the boot; the screens the turns lead to stand in.
class TurnFlowGame : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        // Replaced after the base set-up, so that reaching these states runs no real screen code.
        // The casts give the braced list the single element type the loop needs.
        for (uint32_t state : {uint32_t(STATE_WEEK_SUMMARY), uint32_t(STATE_TOWN)}) StateTable[state] = StayingScreen;
        std::fill(std::begin(HouseTurnCounts), std::end(HouseTurnCounts), 0u);
    }
};

// ---------------------------------------------------------------------------------------------------------
// Who acts: EndTurn and the start of a week.

struct TurnStep {
    bool weekStart;  // StartWeekTurns; else EndTurn of the house that has the turn
    uint32_t state;  // EndTurn's result
    uint8_t given;   // the house that gets the turn, NO_HOUSE when the week is over
};

struct TurnCase {
    const char* name;
    uint32_t control[HOUSE_COUNT];
    Fleet fleets[HOUSE_COUNT];
    uint8_t current;
    std::vector<TurnStep> steps;
    uint32_t turns[HOUSE_COUNT];  // after all steps
};

// A house's count rises when it gets the turn, not when it ends it. With {H, C, C, C}, EndTurn of
// house 0 plays houses 1 to 3 and leaves {0, 1, 1, 1}; the week start then gives house 0 the turn,
// which makes {1, 1, 1, 1}.
TEST_F(TurnFlowGame, EveryActiveHouseActsOnceAWeekInIndexOrder) {
    constexpr Fleet P = Fleet::Port, S = Fleet::AtSea, O = Fleet::Ordered;
    const TurnCase cases[] = {
        {"one human house, three computers",
         {H, C, C, C}, {P, P, P, P}, 0,
         {{false, STATE_WEEK_SUMMARY, NO_HOUSE}, {true, 0, 0}},
         {1, 1, 1, 1}},
        {"humans 0 and 2 with computers between",
         {H, C, H, C}, {P, P, P, P}, 0,
         {{false, STATE_NEXT_PLAYER, 2}, {false, STATE_WEEK_SUMMARY, NO_HOUSE}, {true, 0, 0}},
         {1, 1, 1, 1}},
        {"a computer house before the first human",
         {C, H, N, N}, {P, P, P, P}, 0,
         {{true, 0, 1}, {false, STATE_WEEK_SUMMARY, NO_HOUSE}},
         {1, 1, 0, 0}},
        {"a human house with every fleet at sea is passed over",
         {H, H, C, H}, {P, S, P, P}, 0,
         {{false, STATE_NEXT_PLAYER, 3}, {false, STATE_WEEK_SUMMARY, NO_HOUSE}, {true, 0, 0}},
         {1, 0, 1, 1}},
        {"the second human at sea: the computers after it, then the summary",
         {H, H, C, C}, {P, S, P, P}, 0,
         {{false, STATE_WEEK_SUMMARY, NO_HOUSE}},
         {0, 0, 1, 1}},
        {"a voyage ordered but not begun keeps the fleet in port",
         {H, H, N, N}, {P, O, P, P}, 0,
         {{false, STATE_NEXT_PLAYER, 1}},
         {0, 1, 0, 0}},
        {"no human fleet in port: the week passes without input",
         {H, C, N, N}, {S, P, P, P}, 0,
         {{true, 0, NO_HOUSE}},
         {0, 1, 0, 0}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetHouses(c.control, c.fleets);
        // The expected turns are totals of one case, so nothing may carry over from the case
        // before.
        std::fill(std::begin(HouseTurnCounts), std::end(HouseTurnCounts), 0u);
        CurrentPlayer = c.current;
        for (const TurnStep& step : c.steps) {
            // Emptied before each step, so a house named by the previous step cannot satisfy the
            // check below.
            WaitingHumanHouse = NO_HOUSE;
            if (step.weekStart) {
                // The result tells whether a human house got the turn; false means the computers
                // played and the week passes without input.
                EXPECT_EQ(StartWeekTurns(), step.given != NO_HOUSE);
            } else {
                // Starts at 0, so the 1 expected afterwards can only come from this EndTurn.
                ScreenNeedsInit = 0;
                EXPECT_EQ(EndTurn(), step.state);
                EXPECT_EQ(ScreenNeedsInit, 1);
            }
            // With the week over nobody takes the turn and CurrentPlayer stays. In the table such
            // a step is the last one or is followed by a week start.
            if (step.given == NO_HOUSE) continue;
            EXPECT_EQ(WaitingHumanHouse, step.given);
            CurrentPlayer = WaitingHumanHouse;  // as the hand-over gives it the turn
        }
        EXPECT_TRUE(std::equal(std::begin(c.turns), std::end(c.turns), std::begin(HouseTurnCounts)))
            << HouseTurnCounts[0] << HouseTurnCounts[1] << HouseTurnCounts[2] << HouseTurnCounts[3];
    }
}

TEST_F(TurnFlowGame, TheLastTurnRollsTheEncountersAndLoadsTheSummaryOnlyWhileItHasAScreen) {
    // House 1 is a computer and the only other active house, so the end of house 0's turn is also
    // the end of the week.
    SetHouses({H, C, N, N}, {Fleet::Port, Fleet::Port, Fleet::Port, Fleet::Port});
    CurrentPlayer = 0;

    // No week summary yet: the turns run and the encounters are rolled, but the state stays.
    StateTable[STATE_WEEK_SUMMARY] = nullptr;
    for (EncounterRecord& e : EncounterRecords) e.rolled = 0;
    // A state other than the summary, so that an unchanged result can be told from a move to it.
    CurrentState = STATE_TOWN;
    ScreenNeedsInit = 0;
    EXPECT_EQ(EndTurn(), uint32_t(STATE_TOWN));
    EXPECT_EQ(ScreenNeedsInit, 0);
    // The computer house has played even though there is no summary screen to go to.
    EXPECT_EQ(HouseTurnCounts[1], 1u);
    EXPECT_EQ(EncounterRecords[0].rolled, 1);
    EXPECT_EQ(EncounterRecords[1].rolled, 1);
    EXPECT_EQ(EncounterRecords[2].rolled, 0);  // inactive
    EXPECT_EQ(ImageTable[227].surface, nullptr);

    // With it: its pictures are loaded at once.
    StateTable[STATE_WEEK_SUMMARY] = StayingScreen;
    // The houses are the same as before and only the table entry differs, so the new state and the
    // loaded picture follow from the screen being there.
    EXPECT_EQ(EndTurn(), uint32_t(STATE_WEEK_SUMMARY));
    EXPECT_EQ(ScreenNeedsInit, 1);
    EXPECT_NE(ImageTable[227].surface, nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// The hand-over screen.

uint64_t QuartersHash() {
    // A hash in the manner of FNV-1a: each byte is XORed in before the multiplication, so the
    // order of the bytes counts too. Equal hashes are taken to mean equal maps.
    uint64_t hash = 1469598103934665603ull;
    for (int q = 0; q < 4; ++q) {
        // The surface is dereferenced unchecked, so the pictures have to be loaded before the
        // first call.
        const QavSurface& s = *ImageTable[MAP_QUARTER_IMAGE + q].surface;
        // Reading width times bytes per pixel from each row's own start keeps padding between rows
        // out of the hash.
        for (int32_t y = 0; y < s.Height(); ++y) {
            const uint8_t* row = s.Row(y);
            for (int32_t i = 0; i < s.Width() * int32_t(s.BytesPerPixel()); ++i)
                hash = (hash ^ row[i]) * 1099511628211ull;
        }
    }
    return hash;
}

int32_t KnownCities(uint8_t house) {
    return int32_t(std::count_if(std::begin(Cities), std::end(Cities),
                                 [house](const CityRecord& c) { return c.exists && c.IsKnown(house); }));
}

// Houses 0 and 2 human, 1 computer; the game's pictures loaded and the map drawn for house 0.
class TurnFlowHandOver : public TurnFlowGame {
protected:
    void SetUp() override {
        TurnFlowGame::SetUp();
        SetHouses({H, C, H, N}, {Fleet::Port, Fleet::Port, Fleet::Port, Fleet::Port});
        // Points and rank start at 0, so no rank is due unless a test gives points. House 3 is
        // inactive and is left out.
        for (uint8_t h = 0; h < 3; ++h) {
            Houses[h].SetPoints(0);
            Houses[h].SetRank(0);
            SortCitiesByDistance(h);
            RevealCitiesByRank(h);
        }
        // Loading comes before drawing and hashing, since both the map and the hash work on the
        // loaded quarters. The hash taken last is the picture house 0 sees, the base for later
        // comparisons.
        GameImageList.LoadAll(Display, &LoadProgress);
        CurrentPlayer = 0;
        DrawCityMarkers(0);
        houseZeroMap_ = QuartersHash();
    }
    // House 0 ends its turn; the hand-over's Init runs in the pass at the current time.
    void EndHouseZerosTurn() {
        // EndTurn only returns the next state; storing it is what makes the loop run the hand-over
        // screen.
        CurrentState = EndTurn();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(CurrentState, uint32_t(STATE_NEXT_PLAYER));
        // A run of 0 ms makes a pass without moving the clock, so the hand-over's time starts here
        // and the tests can count from it exactly.
        runner_.RunFor(0);
        ASSERT_EQ(ScreenNeedsInit, 0);
    }
    uint64_t houseZeroMap_ = 0;
};

TEST_F(TurnFlowHandOver, TheTurnPassesAfter1500MsWithTheMapOfTheNewHouse) {
    EndHouseZerosTurn();
    // One millisecond short of the limit: the turn, the state and the map still belong to house 0.
    runner_.RunFor(1499);
    EXPECT_EQ(CurrentState, uint32_t(STATE_NEXT_PLAYER));
    EXPECT_EQ(CurrentPlayer, 0);
    EXPECT_EQ(QuartersHash(), houseZeroMap_);
    const std::vector<int32_t>& texts = LastFrameTrace().texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), 99), texts.end());

    // This brings the total to 1500 ms. The turn goes from 0 to 2, because house 1 is a computer.
    runner_.RunFor(1);
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
    EXPECT_EQ(ScreenNeedsInit, 1);
    EXPECT_EQ(CurrentPlayer, 2);
    EXPECT_EQ(PromotionPending, 0);
    const uint64_t handedOver = QuartersHash();
    EXPECT_NE(handedOver, houseZeroMap_);
    // Drawing the markers for house 2 again changes no pixel, so the hand-over had already drawn
    // the whole map for that house and not just altered house 0's.
    DrawCityMarkers(2);
    EXPECT_EQ(QuartersHash(), handedOver);
}

TEST_F(TurnFlowHandOver, ARankDueRisesWithTheTurn) {
    // Exactly the threshold is enough for the rise from rank 0 to 1. The points are given before
    // house 0 ends its turn, but the rank changes only as house 2 takes over.
    Houses[2].SetPoints(int32_t(Houses[2].GetRankThreshold(0)));
    EndHouseZerosTurn();
    runner_.RunFor(1500);
    EXPECT_EQ(CurrentPlayer, 2);
    EXPECT_EQ(Houses[2].GetRank(), 1u);
    // The rise also reveals cities to the house, which brings the number it knows to 12.
    EXPECT_EQ(KnownCities(2), 12);
    EXPECT_EQ(PromotionPending, 1);
    // The promotion screen, or the town while there is none.
    EXPECT_EQ(CurrentState, StateHasScreen(STATE_PROMOTION) ? uint32_t(STATE_PROMOTION) : uint32_t(STATE_TOWN));

    // Without the promotion screen the turn opens the town; with it, the promotion.
    StateTable[STATE_PROMOTION] = nullptr;
    Houses[2].SetPoints(int32_t(Houses[2].GetRankThreshold(1)));
    // NextHouseTurn takes the house from this global. Calling it directly skips the 1500 ms wait.
    WaitingHumanHouse = 2;
    NextHouseTurn();
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
    StateTable[STATE_PROMOTION] = StayingScreen;
    Houses[2].SetPoints(int32_t(Houses[2].GetRankThreshold(2)));
    WaitingHumanHouse = 2;
    NextHouseTurn();
    // Each of the three turns of house 2 raised it by one rank, from 0 to 3, also the one without
    // a promotion screen.
    EXPECT_EQ(Houses[2].GetRank(), 3u);
    EXPECT_EQ(CurrentState, uint32_t(STATE_PROMOTION));

    // No rank due: no promotion.
    WaitingHumanHouse = 0;
    // House 0 has no points, so its turn has to clear the flag and not inherit it from house 2's
    // promotion.
    NextHouseTurn();
    EXPECT_EQ(PromotionPending, 0);
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
}

// ---------------------------------------------------------------------------------------------------------
// The end checks, on the house records alone.

class TurnFlowChecks : public ::testing::Test {
protected:
    // The records are globals shared by all tests in the process, so they are saved before being
    // reset.
    void SetUp() override {
        std::copy(std::begin(Houses), std::end(Houses), savedHouses_);
        // The two-dimensional queues are copied as one flat run, from the first message of house 0
        // to the last of the last house.
        std::copy(&MessageQueues[0][0], &MessageQueues[0][0] + HOUSE_COUNT * MESSAGE_SLOTS, &savedQueues_[0][0]);
        std::copy(std::begin(MessageCounts), std::end(MessageCounts), savedCounts_);
        savedMode_ = GameMode;
        savedWeeks_ = WeeksPlayed;
        for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
            Houses[h].Reset();
            ClearMessageQueue(h);
            MessageCounts[h] = 0;
        }
    }
    // Runs after a failed assertion in the test body as well, so a failure here does not leak
    // changed records into later tests.
    void TearDown() override {
        std::copy(std::begin(savedHouses_), std::end(savedHouses_), Houses);
        std::copy(&savedQueues_[0][0], &savedQueues_[0][0] + HOUSE_COUNT * MESSAGE_SLOTS, &MessageQueues[0][0]);
        std::copy(std::begin(savedCounts_), std::end(savedCounts_), MessageCounts);
        GameMode = savedMode_;
        WeeksPlayed = savedWeeks_;
    }
    // Only slots in use count, and params[0] names the bankrupt house.
    static int BankruptcyMessages(uint8_t receiver, int32_t about) {
        return int(std::count_if(std::begin(MessageQueues[receiver]), std::end(MessageQueues[receiver]),
                                 [about](const MessageRecord& m) {
                                     return m.used && m.kind == kMsgBankrupt && m.params[0] == about;
                                 }));
    }

    PlayerRecord savedHouses_[HOUSE_COUNT];
    MessageRecord savedQueues_[HOUSE_COUNT][MESSAGE_SLOTS];
    uint32_t savedCounts_[HOUSE_COUNT];
    uint32_t savedMode_ = 0;
    int32_t savedWeeks_ = 0;
};

// Mode 0 goes by weeks and ignores ranks: two houses at rank 6 do not end it at week 2599. Mode 1
// goes by a human's rank and ignores weeks: with ranks {5, 6, 6, 0} computer house 1 is passed
// over and house 2 wins.
TEST_F(TurnFlowChecks, TheGameEndsWithOneHouseLeftAfter2600WeeksOrAtAHumanRankSix) {
    struct Case {
        const char* name;
        uint32_t control[HOUSE_COUNT];
        uint32_t rank[HOUSE_COUNT];
        uint32_t mode;
        int32_t weeks;
        bool over;
        uint8_t winner;
    };
    const Case cases[] = {
        {"one house left", {N, N, C, N}, {0, 0, 0, 0}, 1, 10, true, 2},
        {"mode 0 before week 2600", {N, H, C, H}, {0, 0, 6, 6}, 0, 2599, false, NO_HOUSE},
        {"mode 0 at week 2600: the first active house", {N, C, H, H}, {0, 0, 0, 6}, 0, 2600, true, 1},
        {"mode 1: a computer house at rank 6", {H, C, N, N}, {5, 6, 0, 0}, 1, 3000, false, NO_HOUSE},
        {"mode 1: a human house at rank 6", {H, C, H, N}, {5, 6, 6, 0}, 1, 3, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
            Houses[h].SetControl(c.control[h]);
            Houses[h].SetRank(c.rank[h]);
        }
        GameMode = c.mode;
        WeeksPlayed = c.weeks;
        // Starts as a valid house, so NO_HOUSE afterwards shows that the check writes the winner
        // even while the game goes on.
        uint8_t winner = 0;
        EXPECT_EQ(CheckGameOver(winner), c.over);
        EXPECT_EQ(winner, c.winner);
    }
}

TEST_F(TurnFlowChecks, EveryBankruptHouseIsAnnouncedOnceToEachOtherActiveHouse) {
    const uint32_t control[HOUSE_COUNT] = {H, C, H, N};
    // Three periods make a house bankrupt: houses 0 and 1 are, house 2 with 2 is not, and house 3
    // is inactive whatever its debt. Houses 0 and 1 are told of each other and house 2 of both,
    // which makes four messages.
    const int32_t debt[HOUSE_COUNT] = {3, 4, 2, 5};
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        Houses[h].SetControl(control[h]);
        Houses[h].debtPeriods = debt[h];
    }
    // The second round clears nothing in between, so the same four messages show that a house
    // already told is not told twice.
    for (int week = 0; week < 2; ++week) {
        SCOPED_TRACE(week);
        uint8_t loser = 0;
        EXPECT_TRUE(CheckBankruptcy(loser));
        EXPECT_EQ(loser, 0);
        EXPECT_EQ(BankruptcyMessages(0, 1), 1);
        EXPECT_EQ(BankruptcyMessages(1, 0), 1);
        EXPECT_EQ(BankruptcyMessages(2, 0), 1);
        EXPECT_EQ(BankruptcyMessages(2, 1), 1);
        EXPECT_EQ(MessageCounts[0] + MessageCounts[1] + MessageCounts[2], 4u);
        EXPECT_EQ(MessageCounts[3], 0u);  // inactive: neither told nor counted
    }
    // The queue was empty before the first check, so the message about house 0 lies in its first
    // slot.
    const MessageRecord& m = MessageQueues[1][0];
    EXPECT_EQ(m.kind, uint32_t(kMsgBankrupt));
    EXPECT_EQ(m.params[1], 0);
    EXPECT_EQ(m.params[2], -1);
    EXPECT_EQ(m.params[3], -1);

    // A computer house's queue is emptied at its turn: it is told again at the next check.
    ClearMessageQueue(1);
    uint8_t loser = 0;
    EXPECT_TRUE(CheckBankruptcy(loser));
    EXPECT_EQ(BankruptcyMessages(1, 0), 1);

    // Only the computer house bankrupt: no defeat, but it is named.
    Houses[0].debtPeriods = 0;
    EXPECT_FALSE(CheckBankruptcy(loser));
    EXPECT_EQ(loser, 1);
    Houses[1].debtPeriods = 0;
    // With no house bankrupt the loser is overwritten, from the 1 left by the call above to
    // NO_HOUSE.
    EXPECT_FALSE(CheckBankruptcy(loser));
    EXPECT_EQ(loser, NO_HOUSE);
}

TEST_F(TurnFlowChecks, AnIdleHumanFleetIsOneInPortOrWithAVoyageNotBegun) {
    struct Case {
        const char* name;
        uint32_t control[HOUSE_COUNT];
        Fleet fleets[HOUSE_COUNT];
        bool found;
        uint8_t house;
    };
    constexpr Fleet P = Fleet::Port, S = Fleet::AtSea, O = Fleet::Ordered;
    const Case cases[] = {
        {"the first human house by index", {C, H, H, N}, {P, P, P, P}, true, 1},
        {"a voyage not begun", {H, C, H, N}, {S, P, O, P}, true, 2},
        {"every human fleet at sea", {H, C, H, N}, {S, P, S, P}, false, NO_HOUSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHouses(c.control, c.fleets);
        // The function names the house through this global and returns only whether it found one.
        // In the second case house 0 is at sea, house 1 is a computer although its fleet is in
        // port, and house 2 with 3 of 3 weeks left is the one found.
        WaitingHumanHouse = NO_HOUSE;
        EXPECT_EQ(FindIdleHumanFleet(), c.found);
        EXPECT_EQ(WaitingHumanHouse, c.house);
    }
}

}  // namespace
