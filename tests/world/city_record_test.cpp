/*
 * Fixes the behaviour of CityRecord and, above all, its packed byte form. Records are filled
 * through setters or direct field writes, packed by PackCity and read back with Unpack. The round
 * trips compare packed bytes, and separate checks at fixed offsets catch a field that Pack puts in
 * the wrong place. A refused Unpack must leave its target as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "world/records/CityRecord.h"

namespace {

std::vector<uint8_t> PackCity(const CityRecord& city) {
    std::vector<uint8_t> bytes(CityRecord::kPackedSize, 0xEE);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has one
    // to return.
    EXPECT_TRUE(city.Pack(bytes));
    return bytes;
}

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian. The top byte is cast first, since shifting it by 24 as an int would reach the
    // sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

}  // namespace

// Digits become 0 to 9, capitals start at 10 and small letters at 36, so 'K' is 10 + 10 = 20 and
// 'o' is 36 + 14 = 50. The space becomes 201, the same blank that fills the rest of the 18 places.
TEST(CityRecord, NamesBecomeEighteenGlyphs) {
    const struct {
        const char* text;
        std::vector<int> glyphs;  // the first glyphs; the rest must be blank
    } cases[] = {
        {"Konstantinopel", {20, 50, 49, 54, 55, 36, 49, 55, 44, 49, 50, 51, 40, 47}},
        {"A&b", {10, 92, 37}},
        {"Al Qahira", {10, 47, 201, 26, 36, 43, 44, 53, 36}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}},
        {"09", {0, 9}},
    };
    for (const auto& c : cases) {
        auto city = std::make_unique<CityRecord>();
        // A pattern to catch a 26-letter name running on past the 18 glyphs; in the packed form
        // index comes right after the name.
        const uint32_t indexBefore = city->index = 0xA5A5A5A5;
        city->SetName(c.text);
        EXPECT_EQ(city->exists, 1);
        for (int i = 0; i < CityRecord::kNameGlyphs; ++i) {
            const int expected = i < static_cast<int>(c.glyphs.size()) ? c.glyphs[i] : 201;
            EXPECT_EQ(city->GetName()[i], expected) << c.text << " position " << i;
        }
        EXPECT_EQ(city->index, indexBefore) << "a long name is cut at 18 glyphs";
    }
}

TEST(CityRecord, ConstructorDefaults) {
    auto city = std::make_unique<CityRecord>();
    EXPECT_EQ(city->exists, 0);
    EXPECT_EQ(city->GetName()[17], 201);
    // Week 3 of 1180: 1180 x 52 + 3 = 61363.
    EXPECT_EQ(DateNumber(city->referenceDate), 61363);
    const int wars[4][4] = {{1189, 11, 1192, 1}, {1202, 9, 1204, 1}, {1204, 4, 1204, 11}, {1228, 8, 1229, 10}};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(city->warStarts[p].CurrentYear, uint32_t(wars[p][0]));
        EXPECT_EQ(city->warStarts[p].CurrentWeek, uint32_t(wars[p][1]));
        EXPECT_EQ(city->warEnds[p].CurrentYear, uint32_t(wars[p][2]));
        EXPECT_EQ(city->warEnds[p].CurrentWeek, uint32_t(wars[p][3]));
        // None of the four end years ends in 0, so a 0 here proves the digit was not filled.
        EXPECT_EQ(city->warEnds[p].yearUnits, 0) << "only the week and year words are set";
    }
    EXPECT_EQ(city->saleFactor[5][5], 0.92f);
    // From here on -1 stands for none, since 0 is a real level, kind, category or good.
    EXPECT_EQ(city->warehouses[3].level, -1);
    EXPECT_EQ(city->EnterpriseAt(3, 23).kind, -1);
    EXPECT_EQ(city->EnterpriseAt(0, 0).level, -1);
    EXPECT_EQ(city->topCategory[3][3], -1);
    EXPECT_EQ(city->topGood[0][0], -1);
}

TEST(CityRecord, SettersIgnoreValuesOutOfRange) {
    auto city = std::make_unique<CityRecord>();
    city->SetRate1(7.5f);
    // NaN is neither above nor below 0, so a setter that only turned away values <= 0 would store
    // it.
    for (float bad : {0.0f, -3.5f, std::nanf("")}) {
        city->SetRate1(bad);
        city->SetRate2(bad);
        city->SetRate3(bad);
    }
    EXPECT_EQ(city->GetRate1(), 7.5f);
    EXPECT_EQ(city->GetRate2(), 0.0f);
    EXPECT_EQ(city->taxRate, 0.0f);

    // The highest weather is 2 and the highest event 5; the last value set within range stays.
    city->SetWeather(2);
    city->SetWeather(3);
    city->SetWeather(-1);
    EXPECT_EQ(city->GetWeather(), 2);
    city->SetEvent(4);
    city->SetEvent(6);
    EXPECT_EQ(city->GetEvent(), 4);
    city->SetEvent(5);
    EXPECT_EQ(city->GetEvent(), 5);

    // Houses run from 0 to 3. A write for house 4 must not land in the flags of another house.
    city->MarkVisited(4);
    city->SetKnown(4);
    for (uint8_t h = 0; h < 4; ++h) {
        EXPECT_EQ(city->IsVisited(h), 0);
        EXPECT_EQ(city->IsKnown(h), 0);
    }
    city->SetKnown(2);
    EXPECT_EQ(city->IsKnown(2), 1);
    EXPECT_EQ(city->IsKnown(4), 0);
    city->ClearKnown(2);
    EXPECT_EQ(city->IsKnown(2), 0);
}

TEST(CityRecord, PositionsAndDates) {
    auto city = std::make_unique<CityRecord>();
    city->SetPosition(100, 200);
    int32_t x = 0, y = 0;
    city->GetPosition(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    // SetPosition also works out the small-map position, which SetMapPosition can then replace on
    // its own.
    city->GetMapPosition(x, y);
    EXPECT_EQ(x, 64);   // 38.28 truncated + 26
    EXPECT_EQ(y, 102);  // 76.56 truncated + 26
    city->SetMapPosition(5, 6);
    city->GetMapPosition(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);

    city->SetVoteDate(1180, 17);
    DateRecord out;
    // A mark: the tens digit of 1180 is 8, so a 9 that survives shows the digits are not copied.
    out.yearTens = 9;
    city->GetVoteDate(out);
    EXPECT_EQ(out.CurrentWeek, 17u);
    EXPECT_EQ(out.CurrentYear, 1180u);
    EXPECT_EQ(out.yearTens, 9) << "only the first two words are written";

    city->SetPopulation(5000, 1.5f, 0.5f);
    EXPECT_EQ(city->exists, 1);
    EXPECT_EQ(city->GetPopulation(), 5000);
}

TEST(CityRecord, PackedFormRoundTripsWithFieldsAtTheirOffsets) {
    auto fresh = std::make_unique<CityRecord>();
    auto copy = std::make_unique<CityRecord>();
    const std::vector<uint8_t> freshBytes = PackCity(*fresh);
    ASSERT_TRUE(copy->Unpack(freshBytes));
    EXPECT_EQ(PackCity(*copy), freshBytes);

    auto city = std::make_unique<CityRecord>();
    city->SetName("Genua");
    city->SetIndex(0x31);
    city->voted = 1;
    city->taxRate = 1.0f;
    city->stock[0][0] = -7;
    city->saleFactor[5][5] = 0.5f;
    city->warehouses[0].exists = 1;
    city->warehouses[0].level = 2;
    EnterpriseRecord farm;
    // Slot and kind have to agree with the place given to PutEnterprise, or Unpack would refuse
    // the record.
    farm.used = 1, farm.slot = 3, farm.kind = 0, farm.level = 1, farm.workers = 0x0BADF00D;
    city->PutEnterprise(1, 3, farm);
    city->topCategory[2][1] = 4;
    city->topGood[2][1] = 5;
    city->fleetMission = 1;
    city->region = 12;
    city->reservedBlock[2047] = 0x5A;

    // The offsets fit together: four warehouses of 456 bytes from 1280 end at 3104, and 4 x 24
    // enterprises of 136 bytes end at 16160, where the top categories begin. Growing one field
    // would shift those after it.
    const std::vector<uint8_t> b = PackCity(*city);
    EXPECT_EQ(b[0], 1);                                   // exists
    EXPECT_EQ(b[1], 16);                                  // 'G'
    EXPECT_EQ(b[18], 201);                                // last name glyph
    EXPECT_EQ(U32At(b, 19), 0x31u);                       // index
    EXPECT_EQ(b[35], 1);                                  // voted
    EXPECT_EQ(U32At(b, 56), 0x3F800000u);                 // tax rate 1.0f
    EXPECT_EQ(U32At(b, 76), 3u);                          // reference date week
    EXPECT_EQ(U32At(b, 80), 1180u);                       // reference date year
    EXPECT_EQ(U32At(b, 92), 11u);                         // first war start week
    EXPECT_EQ(static_cast<int32_t>(U32At(b, 272)), -7);   // stock (0, 0)
    EXPECT_EQ(U32At(b, 1136 + 35 * 4), 0x3F000000u);      // sale factor (5, 5)
    EXPECT_EQ(b[1280], 1);                                // first warehouse's exists flag
    EXPECT_EQ(U32At(b, 1284), 2u);                        // its level
    EXPECT_EQ(U32At(b, 1280 + 456 + 4), 0xFFFFFFFFu);     // second warehouse: level -1
    // With 24 slots per house, house 1, slot 3 is number 24 + 3 = 27.
    EXPECT_EQ(U32At(b, 3104 + 27 * 136 + 96), 0x0BADF00Du);  // house 1, slot 3: workers
    // The rank is the outer index with four houses in each, so rank 2, house 1 is 2 x 4 + 1 = 9.
    EXPECT_EQ(U32At(b, 16160 + 9 * 4), 4u);               // top category, rank 2, house 1
    EXPECT_EQ(U32At(b, 16224 + 9 * 4), 5u);               // top good, rank 2, house 1
    EXPECT_EQ(b[16291], 1);                               // fleet mission
    EXPECT_EQ(U32At(b, 16308), 12u);                      // region
    EXPECT_EQ(b[18359], 0x5A);                            // end of the reserved block

    ASSERT_TRUE(copy->Unpack(b));
    EXPECT_EQ(PackCity(*copy), b);
    EXPECT_EQ(copy->EnterpriseAt(1, 3).workers, 0x0BADF00D);
    EXPECT_EQ(copy->saleFactor[5][5], 0.5f);
}

TEST(CityRecord, CorruptPackedRecordsAreRefusedAndChangeNothing) {
    auto good = std::make_unique<CityRecord>();
    good->SetName("Brugge");
    const std::vector<uint8_t> valid = PackCity(*good);

    // Each row breaks one rule, written straight into the fields because setters such as SetEvent
    // and SetWeather ignore bad values. Pack writes them as they are; it is Unpack that checks.
    const struct {
        const char* what;
        std::function<void(CityRecord&)> corrupt;
    } cases[] = {
        {"index 100", [](CityRecord& c) { c.index = 100; }},
        {"region 13", [](CityRecord& c) { c.region = 13; }},
        {"region -1", [](CityRecord& c) { c.region = -1; }},
        {"event 6", [](CityRecord& c) { c.event = 6; }},
        {"weather 3", [](CityRecord& c) { c.weather = 3; }},
        {"warehouse level 3", [](CityRecord& c) { c.warehouses[1].exists = 1, c.warehouses[1].level = 3; }},
        {"warehouse without a level", [](CityRecord& c) { c.warehouses[1].exists = 1; }},
        {"enterprise level 3",
         [](CityRecord& c) {
             EnterpriseRecord e;
             e.used = 1, e.kind = 1, e.slot = 5, e.level = 3;
             c.PutEnterprise(2, 5, e);
         }},
        {"enterprise in another kind's slot",
         [](CityRecord& c) {
             // Slot 5 belongs to kind 1, as the row above uses it, so kind 2 does not fit there.
             EnterpriseRecord e;
             e.used = 1, e.kind = 2, e.slot = 5, e.level = 0;
             c.PutEnterprise(2, 5, e);
         }},
        {"enterprise naming another slot",
         [](CityRecord& c) {
             EnterpriseRecord e;
             e.used = 1, e.kind = 1, e.slot = 6, e.level = 0;
             c.PutEnterprise(0, 5, e);
         }},
        {"enterprise good 6",
         [](CityRecord& c) {
             EnterpriseRecord e;
             e.used = 1, e.kind = 0, e.slot = 0, e.level = 0, e.good = 6;
             c.PutEnterprise(0, 0, e);
         }},
        {"enterprise type row 4",
         [](CityRecord& c) {
             EnterpriseRecord e;
             e.used = 1, e.kind = 0, e.slot = 0, e.level = 0, e.typeRow = 4;
             c.PutEnterprise(0, 0, e);
         }},
        {"top category 6", [](CityRecord& c) { c.topCategory[0][0] = 6, c.topGood[0][0] = 0; }},
        {"top good without category", [](CityRecord& c) { c.topGood[1][2] = 3; }},
    };
    for (const auto& c : cases) {
        auto bad = std::make_unique<CityRecord>();
        c.corrupt(*bad);
        const std::vector<uint8_t> badBytes = PackCity(*bad);

        auto target = std::make_unique<CityRecord>();
        // Filled with a valid city first, so that a refusal after part of the fields was written
        // would show.
        ASSERT_TRUE(target->Unpack(valid));
        EXPECT_FALSE(target->Unpack(badBytes)) << c.what;
        EXPECT_EQ(PackCity(*target), valid) << c.what << ": a refused record leaves the target as it was";
    }

    auto target = std::make_unique<CityRecord>();
    // One byte short is enough for a refusal.
    EXPECT_FALSE(target->Unpack(std::span<const uint8_t>(valid.data(), valid.size() - 1)));
    std::vector<uint8_t> small(100);
    EXPECT_FALSE(good->Pack(small));
}
