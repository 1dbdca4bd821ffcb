/*
 * Checks the state a new game starts from, first by setting up the trading houses on a world
 * prepared by hand, then by running the whole boot set-up from a data folder, and then by setting
 * the world up again over one that play has changed. The global tables are reset or filled with
 * wrong values beforehand, so that a right value afterwards must come from the set-up. The
 * expectations these runs share sit in the fixture. A data folder has to be written before it is
 * started from, because starting changes into it and opens the archive by a relative path. The
 * remaining tests cover a price rule, the emptying of the message queues and the step reported
 * when one input is missing.
 */
#include <unistd.h>

#include <climits>
#include <cstring>

#include "WorldDataWriter.h"
#include "setup_fixture.h"
#include "text_archive_writer.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/GameState.h"
#include "world/SeaEncounters.h"
#include "world/WorldTables.h"
#include "world/cities/CityKnowledge.h"
#include "world/cities/CityTable.h"
#include "world/cities/Travel.h"
#include "world/houses/ContractOffers.h"
#include "world/houses/FleetBuilding.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"
#include "worldview/GameFonts.h"
#include "worldview/WorldSetup.h"

namespace fs = std::filesystem;

namespace {

// The control value and home city expected for one house. The position in kStarts is the house's
// index and home is an index into Cities, so {1, 2} says that house 1 has control 1 and lives in
// city 2.
struct HouseStart {
    uint32_t control;
    int32_t home;
};
constexpr HouseStart kStarts[HOUSE_COUNT] = {{0, 48}, {1, 2}, {2, 51}, {2, 55}};

class NewGameTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        char here[PATH_MAX];
        ASSERT_NE(::getcwd(here, sizeof here), nullptr);
        // StartFrom changes the working directory of the whole process, so the one in force before
        // the test is kept for TearDown.
        workingDir_ = here;
        for (PlayerRecord& house : Houses) house = PlayerRecord();
        for (CityRecord& city : Cities) city = CityRecord();
        // 5 is neither the 3 of the first ship nor the -1 of an empty slot, so an entry that the
        // set-up fails to write shows up in ExpectDefaultHouses.
        for (auto& fleets : FleetShipTypes)
            for (auto& ships : fleets)
                for (int32_t& type : ships) type = 5;
    }
    void TearDown() override {
        ASSERT_EQ(::chdir(workingDir_.c_str()), 0);
        SetupTest::TearDown();
    }

    // What every new game starts with, whatever the data.
    static void ExpectDefaultHouses() {
        for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
            // The cast makes the trace print a number; a uint8_t would be streamed as a character.
            SCOPED_TRACE(int(h));
            const PlayerRecord& house = Houses[h];
            EXPECT_EQ(house.index, h);
            EXPECT_EQ(house.control, kStarts[h].control);
            EXPECT_EQ(house.active, kStarts[h].control != kControlNone);
            EXPECT_EQ(house.homeCity, kStarts[h].home);
            EXPECT_EQ(house.currentCity, kStarts[h].home);
            EXPECT_EQ(house.money, 3000);
            EXPECT_EQ(house.points, 0);
            EXPECT_EQ(house.rank, 0u);
            for (uint32_t a : house.attributes) EXPECT_EQ(a, 1u);
            EXPECT_NE(house.name[0], QAV_GLYPH_BLANK);
            EXPECT_TRUE(Cities[kStarts[h].home].IsVisited(h));
            // One fleet of one type-3 ship in the home city.
            ASSERT_EQ(house.CountFleets(), 1);
            const FleetRecord& fleet = house.fleets[0];
            EXPECT_EQ(fleet.city, kStarts[h].home);
            EXPECT_EQ(fleet.origin, kStarts[h].home);
            EXPECT_EQ(fleet.destination, -1);
            EXPECT_EQ(fleet.shipCount, 1);
            EXPECT_EQ(fleet.ships[0].type, 3);
            EXPECT_EQ(house.selectedFleet, 0);
            // The type table has to agree with the fleets just checked: 3 for the first ship of
            // the first fleet and -1 everywhere else.
            for (int f = 0; f < PlayerRecord::kFleetSlots; ++f)
                for (int s = 0; s < FleetRecord::kShipSlots; ++s)
                    EXPECT_EQ(FleetShipTypes[h][f][s], f == 0 && s == 0 ? 3 : -1);
        }
        EXPECT_EQ(CurrentPlayer, 0);
        // The two active houses know the five cities nearest their homes, the home first.
        for (uint8_t h = 0; h < 2; ++h) {
            EXPECT_EQ(NearestCities[h][0], kStarts[h].home);
            // The count over all cities rules out a sixth known city, and the loop after it ties
            // the five to the head of the house's list.
            int known = 0;
            for (const CityRecord& city : Cities) known += city.IsKnown(h);
            EXPECT_EQ(known, 5);
            for (int i = 0; i < 5; ++i) EXPECT_TRUE(Cities[NearestCities[h][i]].IsKnown(h));
        }
    }

    std::string workingDir_;
};

TEST_F(NewGameTest, HousesFirstFleetsAndKnownCities) {
    OpenArchive(SetupPictures(), kSetupPictureNumbers);
    ASSERT_TRUE(InitCities());
    ASSERT_TRUE(BuildTravelTable());
    CityCount = CITY_TABLE_SIZE;
    // The first ship is of type 3, so this template's capacity of 400 has to come back as the
    // capacity of house 0's first fleet.
    ShipTemplates[3] = ShipRecord{};
    ShipTemplates[3].capacity = 400;
    ShipTemplates[3].maxHull = ShipTemplates[3].hull = 200;
    ASSERT_TRUE(BuildMapSurface());

    // Kept from before: house 3's looks, an inactive house's city list, debts and loans.
    Houses[3].picture = 5;
    Houses[3].colour = 3;
    // Runs 97, 96 and so on down to 0 at i = 97, then starts again at 97, so each entry stays
    // within 0 to 97. The first five, 97 to 93, are the cities expected to be known to house 2
    // below.
    for (int i = 0; i < 100; ++i) NearestCities[2][i] = uint8_t(97 - i % 98);
    Houses[0].debt = 77;
    // Not 0, so that the check for player 0 in ExpectDefaultHouses proves that the set-up resets
    // it.
    CurrentPlayer = 2;
    TradeFactor[2] = 0.7f;

    ASSERT_TRUE(InitTradingHouses());
    ExpectDefaultHouses();
    EXPECT_EQ(Houses[0].picture, 3);
    EXPECT_EQ(Houses[1].colour, 4u);
    EXPECT_EQ(Houses[3].picture, 5);
    EXPECT_EQ(Houses[3].colour, 3u);
    EXPECT_EQ(Houses[0].debt, 77);
    EXPECT_EQ(Houses[0].fleets[0].capacity, 400);
    for (int32_t s : {97, 96, 95, 94, 93}) EXPECT_TRUE(Cities[s].IsKnown(2)) << s;
    // City 51 is house 2's home and was found visited above, yet it is not among the first five of
    // the kept list. Visited and known are therefore separate marks.
    EXPECT_FALSE(Cities[51].IsKnown(2)) << "an inactive house's list is not sorted anew";
    EXPECT_FLOAT_EQ(TradeFactor[0], 0.2f);
    EXPECT_FLOAT_EQ(TradeFactor[2], 0.7f);

    // House 0's markers are on the map pictures: its home known, house 1's home not.
    for (const auto& [city, colour] : {std::pair{48, kKnownMarker}, std::pair{2, kUnknownMarker}}) {
        int32_t x = 0, y = 0;
        Cities[city].GetPosition(x, y);
        uint32_t pixel = 0;
        // The map lies on four pictures of 1024 by 768 from number 184 on, left to right and then
        // down. A city at (1500, 800) would be on 184 + 1 + 2 = 187, at pixel (476, 32).
        ImageTable[184 + (x >= 1024) + 2 * (y >= 768)].GetPixel(x % 1024, y % 768, pixel);
        EXPECT_EQ(pixel, colour) << city;
    }
}

TEST(NewGameRules, DiscountedPriceByAttributes) {
    // The fields stand for attributes 0, 2 and 5. At a price of 850, all ones take off 1, and 2,
    // 3, 3 take off 14; with attribute 0 at 0 the price stays whole. A price of 0 stays 0.
    const struct {
        uint32_t a0, a2, a5;
        int32_t price, expected;
    } cases[] = {{1, 1, 1, 850, 849}, {0, 1, 1, 850, 850}, {2, 3, 3, 850, 836}, {0, 1, 1, 0, 0}};
    for (const auto& c : cases) {
        PlayerRecord& house = Houses[1];
        house.attributes[0] = c.a0;
        house.attributes[2] = c.a2;
        house.attributes[5] = c.a5;
        // The attributes were written to house 1, which the call's arguments do not mention, so
        // the current player has to be set to it first.
        CurrentPlayer = 1;
        EXPECT_EQ(DiscountedPrice(3, c.price), c.expected) << c.a0 << c.a2 << c.a5;
    }
}

TEST(NewGameRules, ClearMessageQueuesEmptiesEverySlot) {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        Houses[h].SetControl(kControlHuman);
        PostHouseMessage(h, MakeMessage(76, 1, 2, 3, 4));
    }
    ASSERT_TRUE(ClearMessageQueues());
    MessageRecord emptied;
    // An emptied slot is not quite a default record: its spare field is 1. The comparison below
    // covers every slot of each queue, not just those the counter would reach.
    emptied.spare = 1;
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        EXPECT_EQ(MessageCounts[h], 0u);
        for (const MessageRecord& message : MessageQueues[h]) EXPECT_EQ(message, emptied);
    }
}

// A data folder made for the test: the set-up pictures, two small text archives and the built world.
void WriteDataFolder(const fs::path& folder) {
    const fs::path resource = folder / "resource";
    fs::create_directories(resource);
    QavArchiveWriter writer;
    for (const QavArchiveEntry& entry : SetupPictures()) writer.Add(entry);
    ASSERT_TRUE(writer.Write((resource / "karvel.urr").string()));
    ASSERT_TRUE(WriteTextArchive((resource / "karvel.str").string(), BuildTextArchive({{10, 11}})));
    ASSERT_TRUE(WriteTextArchive((resource / "tooltips.str").string(), BuildTextArchive({{12}})));
    std::string error;
    ASSERT_TRUE(worlddata::BuildWorldData(KARVEL_WORLD_SOURCE, (resource / "karvel.gkf").string(), error))
        << error;
}

// Opens the folder's archive as the game does and loads the pictures the set-up needs, but for one.
void StartFrom(const fs::path& folder, int skippedPicture = -1) {
    // Has to come first, as the archive's path is relative to the folder.
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    ASSERT_EQ(ResourceArchive.Open("./resource/karvel.urr"), QAV_OK);
    for (int n : kSetupPictureNumbers) {
        // The entry in ImageTable stays unloaded, which is how a test makes a step that needs this
        // picture fail. With -1 nothing is left out.
        if (n == skippedPicture) continue;
        ASSERT_EQ(ResourceArchive.LoadImage(Display, ImageTable[n], n), QAV_OK) << n;
    }
}

// From the data build's folder when there is one, else from a folder made here.
TEST_F(NewGameTest, BootSetupRunsFromTheDataFolder) {
    // Made absolute while the working directory is still the one the test began in, since
    // StartFrom changes it.
    fs::path folder = fs::absolute("game");
    if (!fs::exists(folder / "resource" / "karvel.urr")) {
        folder = dir_ / "game";
        WriteDataFolder(folder);
    }
    StartFrom(folder);
    ASSERT_EQ(RunBootSetup(), BootSetupStep::Done);
    ExpectDefaultHouses();
    EXPECT_EQ(DateBlock.CurrentYear, 1180u);
    EXPECT_EQ(DateBlock.CurrentWeek, 3u);
    EXPECT_GT(TextCount, 0u);
    EXPECT_GT(TooltipCount, 0u);
    EXPECT_TRUE(MainFont.IsReady());
    EXPECT_TRUE(SmallFont2.IsReady());
    EXPECT_EQ(ImageTable[MAP_QUARTER_IMAGE].width, 1024);
    EXPECT_EQ(CityCount, CITY_TABLE_SIZE);
    EXPECT_GT(Houses[1].fleets[0].capacity, 0) << "the first ship comes from the world's templates";
    EXPECT_EQ(HistoryEvents[0].unlocked, 1);
    EXPECT_EQ(ContractOffers[3][0][kContractCouncil].text, 280);
    for (int h = 0; h < HOUSE_COUNT; ++h) EXPECT_EQ(MessageCounts[h], 0u);
    // The mark of a slot emptied by ClearMessageQueues, so the queues were cleared and not merely
    // left at a count of 0.
    EXPECT_EQ(MessageQueues[0][0].spare, 1u);
}

// A new game sets the world up again as the boot did, keeping the map, texts and fonts: what a played game
// changed in the cities, the date and the per-house records is gone.
TEST_F(NewGameTest, NewGameWorldSetupStartsTheWorldAfresh) {
    // This test deletes the world data at its end, so it works on a folder of its own and never on
    // the data build's.
    const fs::path folder = dir_ / "game";
    WriteDataFolder(folder);
    StartFrom(folder);
    ASSERT_EQ(RunBootSetup(), BootSetupStep::Done);
    // Read before the changes, so that the altered figure can be told apart later. The check only
    // asks that stock + 500 is gone, not that the old stock is back.
    const int32_t stock = Cities[7].GetMarketStock(0, 0);

    ASSERT_TRUE(SetGameDate(1185, 30));
    Cities[48].FoundWarehouse(0);
    Cities[9].MarkVisited(1);
    Cities[7].SetMarketStock(0, 0, stock + 500);
    TavernMissionKind[2] = kMissionFleet;
    CouncilDonationTotal[1] = 40;
    ChurchCollectionCount[3] = 2;
    ChurchCollectionSum[3] = 700;
    EncounterRecords[0].rolled = 1;
    ChronicleNewFlag = 1;
    HistoryEvents[3].unlocked = 1;
    // The caller resets the records before the set-up, because InitTradingHouses leaves some
    // fields, such as a debt, as it finds them.
    for (PlayerRecord& house : Houses) house.Reset();

    ASSERT_EQ(RunNewGameWorldSetup(), BootSetupStep::Done);
    ExpectDefaultHouses();
    EXPECT_EQ(DateBlock.CurrentYear, 1180u);
    EXPECT_EQ(DateBlock.CurrentWeek, 3u);
    EXPECT_EQ(HouseDates[2], DateBlock);
    EXPECT_FALSE(Cities[48].HasWarehouse(0));
    EXPECT_FALSE(Cities[9].IsVisited(1));
    EXPECT_NE(Cities[7].GetMarketStock(0, 0), stock + 500);
    EXPECT_EQ(TavernMissionKind[2], uint32_t(kMissionNone));
    EXPECT_EQ(CouncilDonationTotal[1], 0);
    EXPECT_EQ(ChurchCollectionCount[3], 0);
    EXPECT_EQ(ChurchCollectionSum[3], 0);
    EXPECT_EQ(EncounterRecords[0].rolled, 0);
    EXPECT_EQ(ChronicleNewFlag, 0);
    EXPECT_EQ(HistoryEvents[3].unlocked, 0);
    EXPECT_EQ(CityCount, CITY_TABLE_SIZE);
    EXPECT_TRUE(MainFont.IsReady());

    // Without its world data the set-up stops at that step.
    fs::remove(folder / "resource" / "karvel.gkf");
    // The file is read anew at each set-up: the world loaded earlier in this test does not stand
    // in for it.
    EXPECT_EQ(RunNewGameWorldSetup(), BootSetupStep::LoadWorldData);
}

TEST_F(NewGameTest, BootSetupNamesTheStepThatFailed) {
    // Each case takes away one input, either a file or a picture; nullptr and -1 mean that none of
    // that kind is missing. Picture 186, for instance, is the lower left quarter of the map,
    // without which its surface cannot be built.
    const struct {
        const char* removedFile;
        int skippedPicture;
        BootSetupStep failed;
    } cases[] = {
        {nullptr, 186, BootSetupStep::BuildMapSurface},
        {"karvel.str", -1, BootSetupStep::LoadStringTable},
        {"tooltips.str", -1, BootSetupStep::LoadTooltipTable},
        {nullptr, 7, BootSetupStep::CreateTextFonts},
        {nullptr, 1, BootSetupStep::CreateSmallFonts},
        {"karvel.gkf", -1, BootSetupStep::LoadWorldData},
    };
    int run = 0;
    for (const auto& c : cases) {
        // A folder for each case, game0 to game5, so that a file removed for one is present again
        // for the next.
        const fs::path folder = dir_ / ("game" + std::to_string(run++));
        WriteDataFolder(folder);
        if (c.removedFile != nullptr) fs::remove(folder / "resource" / c.removedFile);
        StartFrom(folder, c.skippedPicture);
        // The counter has already moved on, so a failure message with 1 belongs to folder game0.
        EXPECT_EQ(RunBootSetup(), c.failed) << run;
        // Without the release, a picture loaded for this case would still be there when the next
        // one skips it, and the expected step would not fail.
        for (cQavImage& image : ImageTable) image.Release();
        ResourceArchive.Close();
        ASSERT_EQ(::chdir(workingDir_.c_str()), 0);
    }
}

}  // namespace
