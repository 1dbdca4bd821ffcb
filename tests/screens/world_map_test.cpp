#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/QavButton.h"
#include "engine/QavKeyboard.h"
#include "screens/common/ScreenIds.h"
#include "screens/town/WorldMapRules.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "shell/Transitions.h"
#include "world/cities/CityTable.h"
#include "world/cities/Travel.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"
#include "worldview/WorldSetup.h"

namespace {

constexpr int32_t kPrag = 48, kHamburg = 51, kLuebeck = 29, kWien = 31, kMoskau = 55, kKabes = 85;
constexpr int32_t kMarrakesch = 14;

// A fleet of the house lying in port in the city, or at sea from it when weeksLeft < weeksTotal.
FleetRecord FleetIn(int32_t city, int32_t destination = -1, int32_t weeksTotal = -1, int32_t weeksLeft = -1) {
    FleetRecord fleet;
    fleet.exists = 1;
    fleet.city = fleet.origin = city;
    fleet.destination = destination;
    fleet.status = destination < 0 ? 0 : 1;
    fleet.weeksTotal = weeksTotal;
    fleet.weeksLeft = weeksLeft;
    return fleet;
}

// The screen point in the middle of the city's pick box for the view as it stands.
void PickPoint(int32_t city, int32_t& x, int32_t& y) {
    Cities[city].GetPosition(x, y);
    x += 10 - MapViewLeft + 30;
    y += 10 - MapViewTop + 30;
}

// ---------------------------------------------------------------------------------------------------------
// The rules on the built-in cities, without the game running.

class WorldMapRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitCities();
        CityCount = CITY_TABLE_SIZE;
        BuildTravelTable();
        for (CityRecord& city : Cities) city.ClearKnown(0);
        PlayerRecord& house = Houses[0];
        house.Reset();
        house.SetIndex(0);
        house.ClearAllFleets();
        house.SetCurrentCity(kPrag);
        const uint32_t attributes[PlayerRecord::kAttributes] = {1, 1, 1, 5, 1, 1};
        house.SetAttributes(attributes);
        MapEdgeFlags = {};
        MapScrollLeft = MapScrollRight = MapScrollUp = MapScrollDown = 0;
        MapScrollSpeedX = MapScrollSpeedY = 0;
        MapScrollCountX = MapScrollCountY = 0;
        MapScrollMaxSpeed = MapScrollStepFrames = 6;
    }
    void TearDown() override { MapScrollMaxSpeed = MapScrollStepFrames = 6; }

    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) WorldMap_UpdateScrollSpeed();
    }
    static int32_t Weeks(int32_t from, int32_t to) { return TravelTime(from, to, 5); }
};

TEST_F(WorldMapRulesTest, SpeedRisesOnTheFirstHeldTickThenEveryStepAndFallsByOnePerTickWhenLetGo) {
    struct Case {
        uint8_t* key;
        int32_t* speed;
        int32_t direction;
        uint32_t step, most;
    };
    const Case cases[] = {
        {&MapScrollRight, &MapScrollSpeedX, 1, 6, 6},  // the start values
        {&MapScrollLeft, &MapScrollSpeedX, -1, 4, 12},  // fast scrolling
        {&MapScrollDown, &MapScrollSpeedY, 1, 10, 4},   // slow scrolling
        {&MapScrollUp, &MapScrollSpeedY, -1, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " max " << c.most << " dir " << c.direction);
        MapScrollCountX = MapScrollCountY = 0;
        MapScrollStepFrames = c.step;
        MapScrollMaxSpeed = c.most;
        *c.key = 1;
        for (uint32_t tick = 1; tick <= c.step * c.most + 20; ++tick) {
            WorldMap_UpdateScrollSpeed();
            const int32_t expected = int32_t(std::min((tick - 1) / c.step + 1, c.most));
            ASSERT_EQ(*c.speed, c.direction * expected) << "tick " << tick;
        }
        *c.key = 0;
        for (int32_t left = int32_t(c.most) - 1; left >= 0; --left) {
            WorldMap_UpdateScrollSpeed();
            ASSERT_EQ(*c.speed, c.direction * left);
        }
        Ticks(3);
        EXPECT_EQ(*c.speed, 0);
    }
}

TEST_F(WorldMapRulesTest, RightWinsOverLeftUpOverDownAndAHeldAxisKeepsTheOthersSpeed) {
    MapScrollRight = MapScrollLeft = MapScrollUp = MapScrollDown = 1;
    WorldMap_UpdateScrollSpeed();
    EXPECT_EQ(MapScrollSpeedX, 1);
    EXPECT_EQ(MapScrollSpeedY, -1);

    // The edge flags count as held directions as well.
    MapScrollRight = MapScrollLeft = MapScrollUp = MapScrollDown = 0;
    MapScrollSpeedX = MapScrollSpeedY = 0;
    MapScrollCountX = MapScrollCountY = 0;
    MapEdgeFlags = {1, 1, 1, 1};
    WorldMap_UpdateScrollSpeed();
    EXPECT_EQ(MapScrollSpeedX, 1);
    EXPECT_EQ(MapScrollSpeedY, -1);

    // Only a vertical direction held: the sideways speed stays until that is let go.
    MapEdgeFlags = {};
    MapScrollSpeedX = 3;
    MapScrollDown = 1;
    Ticks(20);
    EXPECT_EQ(MapScrollSpeedX, 3);
    MapScrollDown = 0;
    WorldMap_UpdateScrollSpeed();
    EXPECT_EQ(MapScrollSpeedX, 2);
}

TEST_F(WorldMapRulesTest, EdgeFlagsStayWhileThePointerMovesAlongTheBorder) {
    struct Step {
        int32_t x, y;
        MapEdgeFlagSet flags;  // up, down, left, right
    };
    const Step path[] = {
        {10, 300, {0, 0, 1, 0}},   // left edge
        {10, 10, {1, 0, 1, 0}},    // top left corner
        {500, 10, {1, 0, 1, 0}},   // along the top: left stays
        {500, 300, {0, 0, 0, 0}},  // inside: all cleared
        {30, 30, {0, 0, 0, 0}},    // the border's own rows and columns are inside
        {1000, 300, {0, 0, 0, 1}},
        {600, 750, {0, 1, 0, 1}},  // along the bottom: right stays
        {960, 710, {0, 0, 0, 0}},  // the OK corner clears them
        {940, 740, {0, 1, 0, 0}},
        {981, 721, {0, 0, 0, 0}},
    };
    for (const Step& s : path) {
        WorldMap_EdgeScrollFlags(s.x, s.y);
        SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
        EXPECT_EQ(MapEdgeFlags.up, s.flags.up);
        EXPECT_EQ(MapEdgeFlags.down, s.flags.down);
        EXPECT_EQ(MapEdgeFlags.left, s.flags.left);
        EXPECT_EQ(MapEdgeFlags.right, s.flags.right);
    }
}

TEST_F(WorldMapRulesTest, ScrollingStaysWithinTheMapAndItsBottomStripCentringWithinTheMap) {
    auto expectView = [](int32_t left, int32_t top) {
        EXPECT_EQ(MapViewLeft, left);
        EXPECT_EQ(MapViewRight, left + 1024);
        EXPECT_EQ(MapViewTop, top);
        EXPECT_EQ(MapViewBottom, top + 768);
    };
    WorldMap_CenterOnCity(kPrag);  // (1078, 488) + (40, 40)
    expectView(606, 144);
    WorldMap_ScrollBy(6, -6);
    expectView(612, 138);
    WorldMap_ScrollBy(5000, 5000);
    expectView(1024, 824);
    WorldMap_ScrollBy(-3, -3);
    expectView(1021, 821);
    WorldMap_ScrollBy(-5000, -5000);
    expectView(0, 0);

    WorldMap_CenterOnCity(kMoskau);  // far right, at the top
    expectView(1024, 0);
    WorldMap_CenterOnCity(kKabes);  // near the bottom: the view ends on the map's last row
    expectView(344, 768);
    WorldMap_CenterOnCity(kMarrakesch);
    expectView(0, 768);
    WorldMap_CenterOnCity(-1);  // no city: the view stays
    expectView(0, 768);
}

TEST_F(WorldMapRulesTest, TheTownUnderThePointerIsTheFirstSlotInUseWhoseBoxHoldsItAboveTheBottomStrip) {
    WorldMap_CenterOnCity(kPrag);
    int32_t x = 0, y = 0;
    PickPoint(kPrag, x, y);
    EXPECT_EQ(WorldMap_TownAt(x, y), kPrag);
    EXPECT_EQ(WorldMap_TownAt(x - 30, y - 30), kPrag);  // the box's corners belong to it
    EXPECT_EQ(WorldMap_TownAt(x + 30, y + 30), kPrag);
    EXPECT_EQ(WorldMap_TownAt(x + 31, y), -1);
    EXPECT_EQ(WorldMap_TownAt(x, y - 31), -1);

    // A box reaching into the bottom strip picks only above row 650.
    MapViewTop = 0, MapViewBottom = 768;
    PickPoint(kWien, x, y);  // the box spans rows 618 to 678
    EXPECT_EQ(WorldMap_TownAt(x, 649), kWien);
    EXPECT_EQ(WorldMap_TownAt(x, 650), -1);

    // A slot not in use is passed over.
    Cities[kWien].exists = 0;
    EXPECT_EQ(WorldMap_TownAt(x, 640), -1);
    Cities[kWien].exists = 1;

    // A town whose point lies outside the view is not picked.
    MapViewLeft = 1126 + 10, MapViewRight = MapViewLeft + 1024;
    EXPECT_EQ(WorldMap_TownAt(5, 640), -1);
}

TEST_F(WorldMapRulesTest, TheMapOpensWithTheFirstFleetInPortElseTheFirstFleet) {
    struct Case {
        std::vector<FleetRecord> slots;  // a fleet that does not exist leaves its slot empty
        int32_t expected;
    };
    const FleetRecord none;
    const FleetRecord atSea = FleetIn(kHamburg, kLuebeck, 3, 1);
    const FleetRecord booked = FleetIn(kHamburg, kLuebeck, 3, 3);
    const FleetRecord inPort = FleetIn(kPrag);
    const Case cases[] = {
        {{atSea, inPort}, 1},
        {{atSea, booked, inPort}, 1},  // a voyage not yet begun lies in port
        {{none, atSea, atSea}, 1},     // none in port: the first fleet
        {{none, none, none, none}, -1},
    };
    for (const Case& c : cases) {
        Houses[0].ClearAllFleets();
        for (size_t s = 0; s < c.slots.size(); ++s) Houses[0].SetFleet(c.slots[s], uint32_t(s));
        EXPECT_EQ(WorldMap_FirstFleet(Houses[0]), c.expected);
    }
}

TEST_F(WorldMapRulesTest, AClickOnAKnownTownBooksTheVoyageAndOnItsDestinationCancelsIt) {
    PlayerRecord& house = Houses[0];
    house.SetFleet(FleetIn(kPrag), 0);
    Cities[kWien].SetKnown(0);
    Cities[kHamburg].SetKnown(0);

    EXPECT_EQ(WorldMap_ClickTown(0, 0, kWien), VoyageChange::Booked);
    const FleetRecord& fleet = *house.GetFleet(0);
    EXPECT_EQ(fleet.status, 1);
    EXPECT_EQ(fleet.origin, kPrag);
    EXPECT_EQ(fleet.destination, kWien);
    EXPECT_EQ(fleet.weeksTotal, Weeks(kPrag, kWien));
    EXPECT_EQ(fleet.weeksLeft, fleet.weeksTotal);
    EXPECT_TRUE(fleet.LiesIn(kPrag));  // until the week advances

    // Another town replaces the destination.
    EXPECT_EQ(WorldMap_ClickTown(0, 0, kHamburg), VoyageChange::Booked);
    EXPECT_EQ(fleet.destination, kHamburg);
    EXPECT_EQ(fleet.weeksTotal, Weeks(kPrag, kHamburg));

    EXPECT_EQ(WorldMap_ClickTown(0, 0, kHamburg), VoyageChange::Cancelled);
    EXPECT_EQ(fleet.status, 0);
    EXPECT_EQ(fleet.destination, -1);
    EXPECT_EQ(fleet.weeksTotal, -1);
    EXPECT_EQ(fleet.weeksLeft, -1);
    EXPECT_TRUE(fleet.LiesIn(kPrag));

    // The fleet's own city is a voyage of at least one week.
    Cities[kPrag].SetKnown(0);
    EXPECT_EQ(WorldMap_ClickTown(0, 0, kPrag), VoyageChange::Booked);
    EXPECT_EQ(fleet.weeksTotal, 1);
    WorldMap_ClickTown(0, 0, kPrag);

    // An unknown town, an empty slot, no slot, no town: nothing.
    const FleetRecord before = fleet;
    EXPECT_EQ(WorldMap_ClickTown(0, 0, kLuebeck), VoyageChange::None);
    EXPECT_EQ(WorldMap_ClickTown(0, 1, kWien), VoyageChange::None);
    EXPECT_EQ(WorldMap_ClickTown(0, -1, kWien), VoyageChange::None);
    EXPECT_EQ(WorldMap_ClickTown(0, 0, -1), VoyageChange::None);
    EXPECT_EQ(fleet, before);
    EXPECT_FALSE(house.GetFleet(1));
}

TEST_F(WorldMapRulesTest, AFleetElsewhereOrAtSeaSailsFromItsOwnCity) {
    PlayerRecord& house = Houses[0];  // standing in Prag
    house.SetFleet(FleetIn(kHamburg), 1);
    house.SetFleet(FleetIn(kHamburg, kLuebeck, 3, 1), 2);
    Cities[kWien].SetKnown(0);

    EXPECT_EQ(WorldMap_ClickTown(0, 1, kWien), VoyageChange::Booked);
    EXPECT_EQ(house.GetFleet(1)->origin, kHamburg);
    EXPECT_EQ(house.GetFleet(1)->weeksTotal, Weeks(kHamburg, kWien));
    EXPECT_NE(Weeks(kHamburg, kWien), Weeks(kPrag, kWien));

    // At sea: booked anew from the city it left with the full weeks, so it lies there again until the
    // week advances; cancelled, it lies there in port.
    EXPECT_EQ(WorldMap_ClickTown(0, 2, kWien), VoyageChange::Booked);
    const FleetRecord& atSea = *house.GetFleet(2);
    EXPECT_EQ(atSea.origin, kHamburg);
    EXPECT_EQ(atSea.weeksTotal, Weeks(kHamburg, kWien));
    EXPECT_EQ(atSea.weeksLeft, atSea.weeksTotal);
    EXPECT_EQ(WorldMap_ClickTown(0, 2, kWien), VoyageChange::Cancelled);
    EXPECT_TRUE(atSea.LiesIn(kHamburg));
    EXPECT_TRUE(atSea.IsInPort());

    // Its voyage's own destination, though unknown to the house, cancels it only when known.
    house.SetFleet(FleetIn(kHamburg, kLuebeck, 3, 1), 3);
    EXPECT_EQ(WorldMap_ClickTown(0, 3, kLuebeck), VoyageChange::None);
    Cities[kLuebeck].SetKnown(0);
    EXPECT_EQ(WorldMap_ClickTown(0, 3, kLuebeck), VoyageChange::Cancelled);
    EXPECT_TRUE(house.GetFleet(3)->LiesIn(kHamburg));
}

TEST_F(WorldMapRulesTest, FleetsInPortAreMarkedBesideTheirCitiesFannedOutWhenSeveralLieThere) {
    PlayerRecord& house = Houses[0];
    house.SetFleet(FleetIn(kPrag), 0);
    house.SetFleet(FleetIn(kHamburg), 1);
    house.SetFleet(FleetIn(kPrag, kWien, 4, 4), 2);     // booked, not begun: in port
    house.SetFleet(FleetIn(kPrag, kWien, 4, 2), 3);     // at sea: not marked
    MapViewLeft = 500, MapViewRight = 1524;
    const std::vector<FleetMark> marks = WorldMap_FleetMarks(house);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].slot, 0);
    EXPECT_EQ(marks[0].x, 1078 - 8);  // the first of two in Prag
    EXPECT_EQ(marks[0].y, 488 + 23);
    EXPECT_EQ(marks[1].slot, 1);      // alone in Hamburg
    EXPECT_EQ(marks[1].x, 910 - 8);
    EXPECT_EQ(marks[1].y, 246 + 23);
    EXPECT_EQ(marks[2].slot, 2);      // the second of two
    EXPECT_EQ(marks[2].x, 1078 - 4);
    EXPECT_EQ(marks[2].y, 488 + 45);

    // Only the fleets whose city's column (+ 22) lies in the view.
    MapViewLeft = 1000, MapViewRight = 2024;
    const std::vector<FleetMark> right = WorldMap_FleetMarks(house);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0].slot, 0);
    EXPECT_EQ(right[1].slot, 2);
}

// ---------------------------------------------------------------------------------------------------------
// The screen through the real main loop, on the built game data.

class WorldMapScreenTest : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        ASSERT_TRUE(InitTradingHouses());  // house 0 human in Prag with one fleet there
        // Another test may have left the map scrolling.
        MapScrollSpeedX = MapScrollSpeedY = 0;
        MapEdgeFlags = {};
    }
    void Open() {
        MoveTo(500, 300);
        ASSERT_TRUE(WorldMapImageList.LoadAll(Display, nullptr));
        ASSERT_TRUE(GoToState(STATE_WORLD_MAP));
        runner_.RunFor(50);
        ASSERT_EQ(CurrentState, uint32_t(STATE_WORLD_MAP));
    }
    // Pointer there long enough for the town lookup, then a press and a release.
    void Click(int32_t x, int32_t y) {
        MoveTo(x, y);
        runner_.RunFor(100);
        Press(x, y);
        runner_.RunFor(50);
        Release(x, y);
        runner_.RunFor(50);
    }
    void ClickTown(int32_t town) {
        int32_t x = 0, y = 0;
        PickPoint(town, x, y);
        ASSERT_EQ(WorldMap_TownAt(x, y), town);
        Click(x, y);
    }
    // A town of the view that the pointer can pick, known to house 0 or not, other than the one given.
    static int32_t TownInView(bool known, int32_t other) {
        for (int32_t city = 0; city < CityCount; ++city) {
            int32_t x = 0, y = 0;
            PickPoint(city, x, y);
            if (city != other && Cities[city].IsKnown(0) == known && x > 40 && x < 900 && y > 40 &&
                WorldMap_TownAt(x, y) == city)
                return city;
        }
        return -1;
    }
    static bool Drawn(int32_t text) {
        const std::vector<int32_t>& texts = LastFrameTrace().texts;
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // OK pressed and released; the steps after the release are run one by one until the state changes, so
    // that the loading screen is seen before its run hands over.
    void PressOk() {
        MoveTo(kOkX, kOkY);
        runner_.RunFor(50);
        Press(kOkX, kOkY);
        runner_.RunFor(30);
    }
    void ReleaseOk() {
        Release(kOkX, kOkY);
        for (int i = 0; i < 100 && CurrentState == STATE_WORLD_MAP; ++i) runner_.RunFor(1);
    }
    static int32_t Weeks(int32_t from, int32_t to) { return TravelTime(from, to, Houses[0].attributes[3]); }

    static constexpr int32_t kOkX = 963 + 12, kOkY = 698 + 12;
    static constexpr int32_t kPrevX = 302 + 8, kNextX = 448 + 8, kFleetButtonY = 701 + 8;
};

TEST_F(WorldMapScreenTest, AClickOnAKnownTownBooksTheVoyageWithoutAClickSoundAndASecondCancelsIt) {
    Open();
    EXPECT_EQ(SelectedFleet, 0);
    EXPECT_EQ(MapViewLeft, 606);  // centred on Prag
    EXPECT_EQ(MapViewTop, 144);
    EXPECT_TRUE(SoundPlaying(SOUND_MAP_LOOP));

    const int32_t town = TownInView(true, kPrag);
    ASSERT_GE(town, 0);
    TakeSoundTrace();
    ClickTown(town);
    const FleetRecord& fleet = *Houses[0].GetFleet(0);
    EXPECT_EQ(fleet.status, 1);
    EXPECT_EQ(fleet.destination, town);
    EXPECT_EQ(fleet.weeksTotal, Weeks(kPrag, town));
    EXPECT_EQ(fleet.weeksLeft, fleet.weeksTotal);
    const std::vector<uint32_t> sounds = TakeSoundTrace();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SOUND_BUTTON_PRESS), 0);
    EXPECT_TRUE(Drawn(152));  // the destination's label
    EXPECT_TRUE(Drawn(TEXT_FIRST_CITY_NAME + town));

    ClickTown(town);
    EXPECT_EQ(fleet.status, 0);
    EXPECT_EQ(fleet.destination, -1);
    EXPECT_FALSE(Drawn(152));

    // An unknown town is shown but not booked; the bottom strip picks nothing.
    const int32_t unknown = TownInView(false, -1);
    ASSERT_GE(unknown, 0);
    ClickTown(unknown);
    EXPECT_TRUE(Drawn(TEXT_FIRST_CITY_NAME + unknown));
    EXPECT_EQ(fleet.destination, -1);
    Click(650, 660);
    EXPECT_EQ(fleet.destination, -1);

    // With one fleet the fleet buttons are not there.
    Click(kNextX, kFleetButtonY);
    EXPECT_EQ(SelectedFleet, 0);
}

TEST_F(WorldMapScreenTest, TheFleetButtonsReachFleetsElsewhereAndAtSeaWhichSailFromTheirOwnCity) {
    PlayerRecord& house = Houses[0];
    house.SetFleet(FleetIn(kHamburg), 1);
    house.SetFleet(FleetIn(kHamburg, kLuebeck, 3, 1), 2);
    Open();
    EXPECT_EQ(SelectedFleet, 0);

    Click(kNextX, kFleetButtonY);
    EXPECT_EQ(SelectedFleet, 1);
    EXPECT_EQ(MapViewLeft, 910 + 40 - 512);  // centred on Hamburg
    ClickTown(kPrag);
    EXPECT_EQ(house.GetFleet(1)->destination, kPrag);
    EXPECT_EQ(house.GetFleet(1)->origin, kHamburg);
    EXPECT_EQ(house.GetFleet(1)->weeksTotal, Weeks(kHamburg, kPrag));
    EXPECT_EQ(house.currentCity, kPrag);

    Click(kNextX, kFleetButtonY);
    EXPECT_EQ(SelectedFleet, 2);
    ClickTown(kPrag);
    const FleetRecord& atSea = *house.GetFleet(2);
    EXPECT_EQ(atSea.destination, kPrag);
    EXPECT_EQ(atSea.weeksTotal, Weeks(kHamburg, kPrag));
    EXPECT_EQ(atSea.weeksLeft, atSea.weeksTotal);
    ClickTown(kPrag);
    EXPECT_TRUE(atSea.LiesIn(kHamburg));
    EXPECT_EQ(atSea.destination, -1);

    // Next wraps to the first fleet, previous goes back.
    Click(kNextX, kFleetButtonY);
    EXPECT_EQ(SelectedFleet, 0);
    Click(kPrevX, kFleetButtonY);
    EXPECT_EQ(SelectedFleet, 2);
}

TEST_F(WorldMapScreenTest, OkReturnsThroughTheLoadingScreenToTheTownOfTheSelectedFleet) {
    PlayerRecord& house = Houses[0];
    house.SetFleet(FleetIn(kHamburg), 1);
    Open();
    Click(kNextX, kFleetButtonY);
    ASSERT_EQ(SelectedFleet, 1);
    ClickTown(kPrag);  // booked: it still lies in Hamburg

    TakeSoundTrace();
    PressOk();
    const std::vector<uint32_t> sounds = TakeSoundTrace();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SOUND_BUTTON_PRESS), 1);
    EXPECT_EQ(CurrentState, uint32_t(STATE_WORLD_MAP));
    ReleaseOk();
    EXPECT_EQ(CurrentState, uint32_t(STATE_LOADING));
    EXPECT_EQ(LoadingActive, 1);
    EXPECT_EQ(LoadFromState, uint32_t(STATE_WORLD_MAP));
    EXPECT_EQ(ReturnState, uint32_t(STATE_WORLD_MAP));
    EXPECT_EQ(AfterLoadState, uint32_t(STATE_TOWN));
    EXPECT_EQ(LoadList, &GameImageList);
    EXPECT_EQ(LoadList2, nullptr);
    EXPECT_EQ(SwitchFromList, &WorldMapImageList);
    EXPECT_EQ(ListFreeMode, uint32_t(QAV_FREE_NONE));  // the map's pictures stay
    EXPECT_FALSE(SoundPlaying(SOUND_MAP_LOOP));
    EXPECT_EQ(house.currentCity, kHamburg);
    EXPECT_EQ(FleetPicked, 1u);

    ASSERT_TRUE(runner_.RunUntilState(STATE_TOWN, 20000));
    runner_.RunFor(50);
    EXPECT_EQ(house.currentCity, kHamburg);  // the town keeps the fleet picked on the map
    EXPECT_EQ(SelectedFleet, 1);
}

TEST_F(WorldMapScreenTest, OkWithAFleetAtSeaLeavesTheCityAndWithoutATownScreenIsRefused) {
    PlayerRecord& house = Houses[0];
    house.SetFleet(FleetIn(kHamburg, kLuebeck, 3, 1), 1);
    Open();
    Click(kNextX, kFleetButtonY);
    ASSERT_EQ(SelectedFleet, 1);

    const StateRoutine town = StateTable[STATE_TOWN];
    StateTable[STATE_TOWN] = nullptr;
    PressOk();
    ReleaseOk();
    EXPECT_EQ(CurrentState, uint32_t(STATE_WORLD_MAP));
    EXPECT_TRUE(SoundPlaying(SOUND_MAP_LOOP));

    StateTable[STATE_TOWN] = town;
    FleetPicked = 0;
    PressOk();
    ReleaseOk();
    EXPECT_EQ(CurrentState, uint32_t(STATE_LOADING));
    EXPECT_EQ(house.currentCity, kPrag);
    EXPECT_EQ(FleetPicked, 0u);
}

TEST_F(WorldMapScreenTest, TheArrowKeysAndThePointerAtTheBorderScrollTheView) {
    Open();
    const int32_t left = MapViewLeft, top = MapViewTop;
    MoveTo(500, 300);
    KeyDown(platform::input::scan::kRight);
    runner_.RunFor(500);
    KeyUp(platform::input::scan::kRight);
    runner_.RunFor(500);  // slowed down to a stop
    const int32_t scrolled = MapViewLeft;
    EXPECT_GT(scrolled, left);
    runner_.RunFor(200);
    EXPECT_EQ(MapViewLeft, scrolled);
    EXPECT_EQ(MapViewTop, top);

    MoveTo(500, 5);
    runner_.RunFor(500);
    MoveTo(500, 300);
    runner_.RunFor(500);
    EXPECT_LT(MapViewTop, top);
    EXPECT_EQ(MapViewLeft, scrolled);
}

}  // namespace
