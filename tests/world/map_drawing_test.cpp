#include <cstdint>

#include "setup_fixture.h"
#include "world/Calendar.h"
#include "world/cities/CityTable.h"
#include "world/records/CityRecord.h"
#include "worldview/PanelPosition.h"

namespace {

class MapDrawingTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        OpenArchive(SetupPictures(), {3, 42, 43, 184, 185, 186, 187});
        for (CityRecord& city : Cities) city = CityRecord();
        ASSERT_TRUE(InitCities());
        CityCount = CITY_TABLE_SIZE;
    }

    // The pixel of the quarter picture that shows map position (x, y).
    static uint32_t Shown(int32_t x, int32_t y) {
        const int q = (x >= 1024 ? 1 : 0) + (y >= 768 ? 2 : 0);
        uint32_t pixel = 0;
        ImageTable[184 + q].GetPixel(x % 1024, y % 768, pixel);
        return pixel;
    }
};

TEST_F(MapDrawingTest, EachHouseSeesOnlyItsOwnKnownCities) {
    ASSERT_TRUE(BuildMapSurface());
    EXPECT_EQ(Shown(0, 0), kQuarterColour[0]);
    EXPECT_EQ(Shown(2047, 0), kQuarterColour[1]);
    EXPECT_EQ(Shown(0, 1535), kQuarterColour[2]);
    EXPECT_EQ(Shown(2047, 1535), kQuarterColour[3]);

    const int32_t houseZeroCities[] = {48, 10, 97};
    const int32_t houseOneCities[] = {2, 20};
    for (int32_t s : houseZeroCities) Cities[s].SetKnown(0);
    for (int32_t s : houseOneCities) Cities[s].SetKnown(1);

    struct Look {
        uint8_t house;
        const int32_t* known;
        size_t count;
    };
    for (const Look& look :
         {Look{0, houseZeroCities, 3}, Look{1, houseOneCities, 2}, Look{0, houseZeroCities, 3}}) {
        DrawCityMarkers(look.house);
        for (int32_t s = 0; s < CityCount; ++s) {
            int32_t x = 0, y = 0;
            Cities[s].GetPosition(x, y);
            const bool known = std::find(look.known, look.known + look.count, s) != look.known + look.count;
            EXPECT_EQ(Shown(x, y), known ? kKnownMarker : kUnknownMarker)
                << "house " << int(look.house) << " city " << s;
            // Where the unknown marker lets the map show through, no other house's marker is left.
            if (!known) {
                const uint32_t under = Shown(x + 1, y + 1);
                EXPECT_NE(under, kKnownMarker) << "house " << int(look.house) << " city " << s;
            }
        }
    }
    // Slots beyond the city count get no marker.
    EXPECT_EQ(Shown(0, 0), kQuarterColour[0]);
}

// A marker on the corner where the quarters meet is drawn into all four; the next house's markers and the
// engine stop put every quarter's own pixels back. Positions far off the map (a stored file's) draw nothing.
TEST_F(MapDrawingTest, MarkerAcrossTheQuartersIsDrawnIntoEachAndTakenBack) {
    ASSERT_TRUE(BuildMapSurface());
    CityCount = 3;
    Cities[0].SetPosition(1023, 767);
    Cities[1].SetPosition(INT32_MIN, INT32_MIN);
    Cities[2].SetPosition(INT32_MAX - 1, INT32_MAX - 1);
    Cities[0].SetKnown(0);
    struct Look {
        uint8_t house;
        uint32_t corner[4];  // the marker's pixels (1023, 767), (1024, 767), (1023, 768), (1024, 768)
    };
    const Look looks[] = {
        {0, {kKnownMarker, kKnownMarker, kKnownMarker, kKnownMarker}},
        {1, {kUnknownMarker, kUnknownMarker, kUnknownMarker, kQuarterColour[3]}},
        {0, {kKnownMarker, kKnownMarker, kKnownMarker, kKnownMarker}},
    };
    for (const Look& look : looks) {
        DrawCityMarkers(look.house);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Shown(1023 + c % 2, 767 + c / 2), look.corner[c]) << "house " << int(look.house) << " " << c;
        EXPECT_EQ(Shown(1022, 767), kQuarterColour[0]);
        EXPECT_EQ(Shown(1025, 769), kQuarterColour[3]);
    }
    ReleaseMapSurface();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Shown(1023 + c % 2, 767 + c / 2), kQuarterColour[c]) << c;
}

TEST_F(MapDrawingTest, BuildFailsWithoutTheQuarters) {
    ImageTable[186].Release();
    ResourceArchive.Close();
    EXPECT_FALSE(BuildMapSurface());
}

TEST_F(MapDrawingTest, DateDigitsOverlapByThreePixels) {
    ASSERT_TRUE(SetGameDate(1180, 3));
    PanelX = 100;
    DrawGameDate();
    // Each digit's first two columns stay visible; the last digit shows whole. Value d + 1 is digit d.
    std::vector<uint32_t> year, week;
    for (int32_t x = 175; x < 186; ++x) {
        uint32_t pixel = 0;
        Display.BackBufferImage().GetPixel(x, 48, pixel);
        year.push_back(pixel);
    }
    for (int32_t x = 297; x < 304; ++x) {
        uint32_t pixel = 0;
        Display.BackBufferImage().GetPixel(x, 48, pixel);
        week.push_back(pixel);
    }
    EXPECT_EQ(year, (std::vector<uint32_t>{2, 2, 2, 2, 9, 9, 1, 1, 1, 1, 1}));
    EXPECT_EQ(week, (std::vector<uint32_t>{1, 1, 4, 4, 4, 4, 4}));
    uint32_t before = 0;
    Display.BackBufferImage().GetPixel(174, 48, before);
    EXPECT_EQ(before, 0u);
    PanelX = 0;
}

}  // namespace
