/*
 * Tests the save file from its byte layout up to saving and loading through slots. BuildSaveImage
 * packs the global game state into an image, ParseSaveImage checks an image into a StagedSave, and
 * ApplySave puts that into the globals; SaveGameToSlot and LoadGameFromSlot work on the files in
 * the save folder. Most tests set some globals, save, change the globals again and load, then
 * compare single values or HashGameState. The order matters, because a value left unchanged
 * between save and load would pass without having been read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/QavGlyphCodes.h"
#include "engine/QavKeyboard.h"
#include "engine/QavLittleEndian.h"
#include "screens/ScreenSaveVars.h"
#include "screens/common/TradeState.h"
#include "shell/GameHash.h"
#include "shell/GameImages.h"
#include "shell/GameMusic.h"
#include "shell/HouseNameEntry.h"
#include "shell/ImageGroups.h"
#include "shell/InfoBoxes.h"
#include "shell/LoaderThread.h"
#include "shell/News.h"
#include "shell/ProgramState.h"
#include "shell/SaveGame.h"
#include "shell/SaveSlots.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "shell/TurnFlow.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/RuleConstants.h"
#include "world/houses/ContractOffers.h"
#include "world/houses/FleetBuilding.h"
#include "world/houses/HouseServices.h"
#include "worldview/PanelPosition.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the float's bits rather than converting the value, so NaN and infinity reach the image as
// they are.
void PutF32(Bytes& b, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    QavWriteU32(&b[at], bits);
}
// The offsets in the tests and in kExpectedRows count from the start of the block, not of the
// file; this turns one into a file position.
constexpr size_t Block(size_t offset) { return SAVE_BLOCK_AT + offset; }
// Houses are packed one after another at a fixed size, so a field is found by house number and its
// offset in the packed record. Neither is checked against a range. City below works the same way.
constexpr size_t House(int h, size_t offset) {
    return SAVE_HOUSES_AT + size_t(h) * PlayerRecord::kPackedSize + offset;
}
constexpr size_t City(int c, size_t offset) {
    return SAVE_CITIES_AT + size_t(c) * CityRecord::kPackedSize + offset;
}

// The game date in the block and its copy in the header, digits included.
void PutDate(Bytes& b, uint32_t year, uint32_t week) {
    // Both copies have to change together, since the reader refuses a file whose header date
    // differs from the block's. The week comes before the year.
    for (size_t at : {Block(652), size_t(SLOT_HEADER_DATE_AT)}) {
        QavWriteU32(&b[at], week);
        QavWriteU32(&b[at + 4], year);
        // One digit to a byte, two for the week and four for the year: week 7 of 1181 gives 0, 7,
        // 1, 1, 8, 1. A year of more than four digits keeps only its last four.
        const uint8_t digits[6] = {uint8_t(week / 10 % 10),  uint8_t(week % 10),      uint8_t(year / 1000 % 10),
                                   uint8_t(year / 100 % 10), uint8_t(year / 10 % 10), uint8_t(year % 10)};
        std::copy(std::begin(digits), std::end(digits), b.begin() + long(at + 8));
    }
}

// The pixel in the middle of a slot's thumbnail.
uint16_t ThumbMiddle(uint32_t slot) {
    const cQavImage& thumb = SaveThumbImages[slot];
    // The row is read as 16-bit pixels, so the result is only good for comparing one thumbnail
    // with another.
    const auto* row = reinterpret_cast<const uint16_t*>(thumb.surface->Row(SAVE_THUMB_HEIGHT / 2));
    return row[SAVE_THUMB_WIDTH / 2];
}

// A game at the title, set up as a running one: the houses of the boot, three weeks played.
class SaveFile : public TitleMenuTest {
protected:
    // The base set-up runs first so that it cannot overwrite these values. Several tests count on
    // 3 weeks being what a load brings back, and on house 0 having the turn when they write fleet
    // references.
    void SetUp() override {
        TitleMenuTest::SetUp();
        WeeksPlayed = 3;
        CurrentPlayer = 0;
    }

    // Packs the running game in memory without touching the disk. The slot number goes into the
    // header's label. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    Bytes Image(uint32_t slot = 0) {
        Bytes image(SAVE_FILE_SIZE);
        EXPECT_TRUE(BuildSaveImage(slot, GameScreenSaveVars(), image));
        return image;
    }
    // Runs the reader's checks alone: the staged result is dropped and ApplySave is not called.
    bool Parses(const Bytes& image) {
        auto staged = std::make_unique<StagedSave>();
        return ParseSaveImage(image, *staged);
    }
    // Goes around SaveGameToSlot so that a test can put any bytes into a slot, damaged ones
    // included. No thumbnail is written beside them.
    void WriteSlot(uint32_t slot, const Bytes& image) {
        std::filesystem::create_directories(dir_ / "save");
        Replace(SaveFileName(slot).c_str(), image);
    }
};

// The globals get values that are easy to tell apart, then the image is read at literal positions.
// The numbers are written out instead of taken from the constants, so a changed constant or record
// size shows up here.
TEST_F(SaveFile, LaysOutTheHeaderThePartsAndOneValueOfEachKindOfRow) {
    Houses[2].SetControl(kControlNone);
    Houses[3].SetControl(kControlNone);
    ASSERT_TRUE(SetGameDate(1181, 7));
    CurrentPlayer = 1;
    WeeksPlayed = 123456;
    TradeFactor[1] = 1.5f;
    LoadingActive = 1;
    SelectedFleet = 2;
    LoadList = &GameImageList;
    LoadList2 = nullptr;
    Trade.shownCity = 17;
    Trade.enterprise = 5;
    ReturnState = STATE_TOWN;
    WinnerHouse = NO_HOUSE;
    RuleConstants.ComputerSkill = 61;
    HistoryPoints[1][10] = 77;
    HistoryMoney[3][0] = 99;
    MessageQueues[2][1].kind = 58;

    const Bytes image = Image(2);
    // The last three tables account for the end of the file: the points history at 2168365 and the
    // money history at 2251565 take 4 * 5200 * 4 = 83200 bytes each, and the message queues at
    // 2334765 take 4 * 32 * 28 = 3584, which ends at 2338349.
    ASSERT_EQ(image.size(), 2338349u);
    // The string stops at the first zero byte, so this compares the 13 characters of the tag; the
    // zero after them is checked next.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data())), "KARVEL.- ZELK");
    EXPECT_EQ(image[13], 0);
    EXPECT_EQ(U32(image, 32), 0u);
    EXPECT_EQ(U32(image, 36), 1u);
    EXPECT_EQ(U32(image, 56), 292722u);
    EXPECT_EQ(U32(image, 60), 0u);
    EXPECT_EQ(U32(image, 64), 4u);
    // The label is in glyph codes, not ASCII. It starts at 16, and the slot's number, one higher
    // than its index, starts 11 glyphs later.
    EXPECT_EQ(image[16], QAV_GLYPH_FIRST_CAPITAL + ('S' - 'A'));  // "Spielstand"
    EXPECT_EQ(image[16 + 11], 3);                                 // slot 3
    EXPECT_EQ(image[16 + 12], QAV_GLYPH_BLANK);
    EXPECT_EQ(U32(image, 40), 7u);  // the date
    EXPECT_EQ(U32(image, 44), 1181u);
    EXPECT_EQ(image[132], 1);         // CurrentPlayer
    // The current house takes one byte straight after the 132 bytes of the header, so this word
    // and what follows it are not aligned to four bytes.
    EXPECT_EQ(U32(image, 133), 48u);  // CurrentState
    EXPECT_EQ(0, std::memcmp(&image[House(0, 0)], Houses[0].name, PlayerRecord::kNameGlyphs));
    EXPECT_EQ(image[House(3, 12)], 0);  // a house of control none is packed all the same
    EXPECT_EQ(image[City(0, 0)], 1);    // exists
    EXPECT_EQ(U32(image, City(5, 19)), 5u);

    EXPECT_EQ(U32(image, Block(432)), 123456u);               // u32
    // The second of four floats, 4 bytes into the row; 0x3FC00000 is the bit pattern of 1.5.
    EXPECT_EQ(U32(image, Block(472 + 4)), 0x3FC00000u);       // float
    // A one-byte variable stored in four bytes; reading the whole word also proves the upper three
    // are zero.
    EXPECT_EQ(U32(image, Block(488)), 1u);                    // u8 in a word
    EXPECT_EQ(U32(image, Block(500)), uint32_t(STATE_TOWN));  // a kept field
    EXPECT_EQ(image[Block(554)], 255);                        // u8
    EXPECT_EQ(U32(image, Block(652)), 7u);                    // a date record
    EXPECT_EQ(image[Block(652 + 9)], 7);
    // A fleet is stored as house * 4 + fleet, here house 1 and fleet 2, which gives 6. The house
    // is the current one, which is why CurrentPlayer is set to 1 above.
    EXPECT_EQ(U32(image, Block(1080)), 1u * 4 + 2);             // fleet reference
    // City, house and enterprise are folded into one number: city 17, house 1 and enterprise 5
    // give (17 * 4 + 1) * 24 + 5 = 1661.
    EXPECT_EQ(U32(image, Block(964)), (17u * 4 + 1) * 24 + 5);  // enterprise reference
    EXPECT_EQ(U32(image, Block(41324)), 17u);                   // a screens-library variable
    // Pointers to image lists cannot be stored, so the file holds a number for each set and
    // 0xFFFFFFFF for a null pointer.
    EXPECT_EQ(U32(image, Block(43364)), 2u);                    // image set
    EXPECT_EQ(U32(image, Block(43368)), 0xFFFFFFFFu);           // none
    // The block holds a table of ten 132-byte slot headers. The entry for the slot being written
    // must already be the new header, not the one of the save it replaces.
    EXPECT_EQ(0, std::memcmp(&image[Block(42044 + 2 * 132)], image.data(), 132));  // its own header
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[Block(43380)]), 7), "KVEXTRA");
    EXPECT_EQ(U32(image, Block(43488)), 61u);  // the computer skill
    EXPECT_EQ(U32(image, Block(43424)), 7u);   // house 0's encounter date
    // Samples of the Reserved rows, which must be written as zero. 299363 is the last byte of the
    // block, as the final row starts at 43496 and is 255868 bytes wide.
    for (size_t at : {16u, 532u, 41320u, 50000u, 299363u}) EXPECT_EQ(image[Block(at)], 0) << at;
    // Each house has 5200 entries of four bytes, so house 1's entry 10 is number 5210 in the
    // table.
    EXPECT_EQ(U32(image, 2168365 + (5200 + 10) * 4), 77u);
    EXPECT_EQ(U32(image, 2251565 + 3 * 5200 * 4), 99u);
    // Each house has 32 slots of 28 bytes. Slot 1 of house 2 is number 65, and its kind lies 8
    // bytes into the record.
    EXPECT_EQ(U32(image, 2334765 + (2 * 32 + 1) * 28 + 8), 58u);

    // Index 9 is slot 10, the one label with two digits: the second takes the place that is blank
    // in the other slots.
    const Bytes tenth = Image(9);
    EXPECT_EQ(tenth[16 + 11], 1);
    EXPECT_EQ(tenth[16 + 12], 0);
}

// The block as the save file's description lays it out, row by row: offset, width, kind and the variable
// (a shell or world variable by its address, a screens-library one by its name). A round trip cannot see
// two rows that swapped their variables; this table can.
struct ExpectedRow {
    uint32_t offset;
    uint32_t width;
    SaveRowKind kind;
    // Stays null for rows that have no shell or world variable: Reserved, Marker and Slot rows,
    // and those named by a ScreenVar.
    const void* address = nullptr;
    ScreenVar screen = ScreenVar::None;

    // The type of the third argument picks the constructor. A SaveRowKind may be followed by an
    // address; a ScreenVar makes the row a Screen row without one.
    ExpectedRow(uint32_t o, uint32_t w, SaveRowKind k, const void* a = nullptr)
        : offset(o), width(w), kind(k), address(a) {}
    ExpectedRow(uint32_t o, uint32_t w, ScreenVar v) : offset(o), width(w), kind(SaveRowKind::Screen), screen(v) {}
};

// Each row starts where the one before it ends, from 0 up to 299364, with Reserved rows filling
// the gaps. A new field therefore has to be cut out of a Reserved row, or every later offset moves
// and older files are misread. The kind matters as much as the place: the tests below show that
// Game rows count in HashGameState while Screen and Kept ones do not, that Kept rows are written
// but not loaded back, and that Extra rows count only if the marker is there.
const ExpectedRow kExpectedRows[] = {
    {0, 1, SaveRowKind::Screen, &ScreenNeedsInit},
    {1, 1, SaveRowKind::Screen, &QuitDialogOpen},
    {2, 1, SaveRowKind::Screen, &VideoPlaying},
    {3, 1, SaveRowKind::Screen, &HouseNameEntry.active},
    {4, 1, SaveRowKind::Screen, &OpenedFromOptions},
    {5, 1, SaveRowKind::Game, &PromotionPending},
    {6, 1, SaveRowKind::Reserved},
    {7, 1, ScreenVar::SummaryWeekPending},
    {8, 1, ScreenVar::SummaryCheckPending},
    {9, 1, ScreenVar::SummaryIdleCheckPending},
    {10, 1, SaveRowKind::Reserved},
    {11, 1, SaveRowKind::Reserved},
    {12, 1, SaveRowKind::Game, &ChronicleNewFlag},
    {13, 1, SaveRowKind::Screen, &NewsFlags.arrived},
    {14, 1, SaveRowKind::Screen, &NewsFlags.dialogOpen},
    {15, 1, SaveRowKind::Screen, &NewsFlags.iconShown},
    {16, 8, SaveRowKind::Reserved},
    {24, 16, SaveRowKind::Game, &MessageCounts},
    {40, 384, SaveRowKind::Game, &FleetShipTypes},
    {424, 4, SaveRowKind::Screen, &PanelHelpId},
    {428, 4, SaveRowKind::Kept, &TextLanguage},
    {432, 4, SaveRowKind::Game, &WeeksPlayed},
    {436, 16, ScreenVar::HouseScores},
    {452, 16, SaveRowKind::Game, &FreeAttributePoints},
    {468, 4, ScreenVar::TradeExtra},
    {472, 16, SaveRowKind::Game, &TradeFactor},
    {488, 4, SaveRowKind::Screen, &LoadingActive},
    {492, 4, SaveRowKind::Screen, &LoadFromState},
    {496, 4, SaveRowKind::Kept, &AfterLoadState},
    {500, 4, SaveRowKind::Kept, &ReturnState},
    {504, 4, ScreenVar::SummaryBarWidth},
    {508, 4, SaveRowKind::Screen, &DrawRate},
    {512, 4, SaveRowKind::Screen, &MapDrawRate},
    {516, 4, SaveRowKind::Screen, &UpdateRate},
    {520, 4, SaveRowKind::Game, &CityCount},
    {524, 4, SaveRowKind::Screen, &SelectedIndex},
    {528, 4, SaveRowKind::Screen, &HouseNameEntry.cursor},
    {532, 4, SaveRowKind::Reserved},
    {536, 4, SaveRowKind::Screen, &PanelX},
    {540, 4, SaveRowKind::Screen, &ContentX},
    {544, 4, ScreenVar::TradeLevel},
    {548, 4, SaveRowKind::Screen, &ListFreeMode},
    {552, 1, SaveRowKind::Game, &WaitingHumanHouse},
    {553, 1, ScreenVar::SummaryShownHouse},
    {554, 1, SaveRowKind::Game, &WinnerHouse},
    {555, 1, SaveRowKind::Game, &LoserHouse},
    {556, 2, SaveRowKind::Reserved},
    {558, 52, SaveRowKind::Screen, &HouseNameEntry.buffers},
    {610, 18, SaveRowKind::Screen, &SaveLabelBuffer},
    {628, 4, SaveRowKind::Screen, &MusicFade.inTrack},
    {632, 4, SaveRowKind::Screen, &MusicFade.outTrack},
    {636, 4, SaveRowKind::Reserved},
    {640, 4, SaveRowKind::Screen, &CurrentTrack},
    {644, 4, SaveRowKind::Screen, &MusicFade.inLevel},
    {648, 4, SaveRowKind::Screen, &MusicFade.outLevel},
    {652, 16, SaveRowKind::Game, &DateBlock},
    {668, 4, SaveRowKind::Screen, &EncounterFleet},
    {672, 4, ScreenVar::TradeCategory},
    {676, 144, ScreenVar::TradeAmounts},
    {820, 144, ScreenVar::TradeValues},
    {964, 4, ScreenVar::TradeEnterprise},
    {968, 4, SaveRowKind::Reserved},
    {972, 4, ScreenVar::MapViewLeft},
    {976, 4, ScreenVar::MapViewTop},
    {980, 4, ScreenVar::MapViewRight},
    {984, 4, ScreenVar::MapViewBottom},
    {988, 1, ScreenVar::MapEdgeUp},
    {989, 1, ScreenVar::MapEdgeDown},
    {990, 1, ScreenVar::MapEdgeLeft},
    {991, 1, ScreenVar::MapEdgeRight},
    {992, 1, SaveRowKind::Screen, &MapScrollLeft},
    {993, 1, SaveRowKind::Screen, &MapScrollRight},
    {994, 1, SaveRowKind::Screen, &MapScrollUp},
    {995, 1, SaveRowKind::Screen, &MapScrollDown},
    {996, 44, SaveRowKind::Reserved},
    {1040, 40, SaveRowKind::Reserved},
    {1080, 4, SaveRowKind::Screen, &SelectedFleet},
    {1084, 4, ScreenVar::TradeFleet},
    {1088, 4, ScreenVar::TradeTargetFleet},
    {1092, 1, SaveRowKind::Reserved},
    {1093, 4, SaveRowKind::Game, &CouncilOfferOpen},
    {1097, 4, SaveRowKind::Game, &ChurchOfferOpen},
    {1101, 4, SaveRowKind::Game, &TavernOfferOpen},
    {1105, 12, SaveRowKind::Reserved},
    {1117, 3, SaveRowKind::Reserved},
    {1120, 16, SaveRowKind::Game, &ContractOfferIndex},
    {1136, 36864, SaveRowKind::Game, &ContractOffers},
    {38000, 3248, SaveRowKind::Game, &EncounterRecords},
    {41248, 4, ScreenVar::SeaFightOwnStrength},
    {41252, 4, ScreenVar::SeaFightOwnStartStrength},
    {41256, 4, ScreenVar::SeaFightOpponentStrength},
    {41260, 4, ScreenVar::SeaFightOwnValue},
    {41264, 4, ScreenVar::SeaFightOpponentValue},
    {41268, 4, SaveRowKind::Reserved},
    {41272, 16, SaveRowKind::Game, &TavernMissionTarget},
    {41288, 16, SaveRowKind::Game, &TavernMissionKind},
    {41304, 16, SaveRowKind::Game, &TavernMissionCountdown},
    {41320, 4, SaveRowKind::Reserved},
    {41324, 4, ScreenVar::TradeShownCity},
    {41328, 20, SaveRowKind::Reserved},
    {41348, 96, ScreenVar::EditedAttributes},
    {41444, 96, ScreenVar::AttributeFloors},
    {41540, 4, SaveRowKind::Game, &GameMode},
    {41544, 1, ScreenVar::TradeWarehouseOwned},
    {41545, 1, ScreenVar::TradeBuyMode},
    {41546, 1, SaveRowKind::Reserved},
    {41547, 1, ScreenVar::StockModeSelection},
    {41548, 1, ScreenVar::StockModeLocal},
    {41549, 1, ScreenVar::StockModeGlobal},
    {41550, 1, ScreenVar::TradeHasEnterprises},
    {41551, 1, SaveRowKind::Reserved},
    {41552, 4, ScreenVar::PanelSlideFrames},
    {41556, 144, ScreenVar::LocalStockTotals},
    {41700, 144, ScreenVar::GlobalStockTotals},
    {41844, 4, SaveRowKind::Screen, &LoadProgress},
    {41848, 4, SaveRowKind::Screen, &GraphPointsMax},
    {41852, 4, SaveRowKind::Screen, &GraphMoneyMax},
    {41856, 4, SaveRowKind::Reserved},
    {41860, 4, ScreenVar::TradeTotal},
    {41864, 4, ScreenVar::TradeRepairDamage},
    {41868, 4, SaveRowKind::Screen, &LoadTotal},
    {41872, 4, SaveRowKind::Reserved},
    {41876, 4, ScreenVar::MapScrollCountX},
    {41880, 4, ScreenVar::MapScrollCountY},
    {41884, 4, ScreenVar::MapScrollSpeedX},
    {41888, 4, ScreenVar::MapScrollSpeedY},
    {41892, 4, SaveRowKind::Screen, &MapScrollMaxSpeed},
    {41896, 4, SaveRowKind::Screen, &MapScrollStepFrames},
    {41900, 4, SaveRowKind::Screen, &GraphFirstDate},
    {41904, 4, SaveRowKind::Screen, &GraphEndDate},
    {41908, 8, SaveRowKind::Reserved},
    {41916, 4, ScreenVar::ChronicleEntry},
    {41920, 4, ScreenVar::ChronicleLimit},
    {41924, 4, ScreenVar::TradeSelection},
    {41928, 4, ScreenVar::TransferSourceKind},
    {41932, 4, ScreenVar::TransferTargetKind},
    {41936, 16, SaveRowKind::Game, &CouncilDonationTotal},
    {41952, 16, SaveRowKind::Game, &ChurchDonationTotal},
    {41968, 64, SaveRowKind::Reserved},
    {42032, 10, SaveRowKind::Screen, &SaveSlotExists},
    {42042, 2, SaveRowKind::Reserved},
    {42044, 1320, SaveRowKind::Screen, &SaveSlotTable},
    {43364, 4, SaveRowKind::Screen, &LoadList},
    {43368, 4, SaveRowKind::Screen, &LoadList2},
    {43372, 4, SaveRowKind::Screen, &SwitchFromList},
    {43376, 4, SaveRowKind::Screen, &FleetPicked},
    {43380, 8, SaveRowKind::Marker},
    {43388, 4, SaveRowKind::Extra, &ChurchCollectionPending},
    {43392, 16, SaveRowKind::Extra, &ChurchCollectionSum},
    {43408, 16, SaveRowKind::Extra, &ChurchCollectionCount},
    {43424, 64, SaveRowKind::Extra, &HouseDates},
    {43488, 4, SaveRowKind::Extra, &RuleConstants.ComputerSkill},
    {43492, 4, SaveRowKind::Slot},
    {43496, 255868, SaveRowKind::Reserved},
};

TEST_F(SaveFile, EveryRowOfTheBlockHasTheOffsetWidthKindAndVariableOfTheFileDescription) {
    const std::span<const SaveRow> rows = SaveBlockRows();
    // The rows are compared by position, so the counts must agree before the loop indexes both
    // tables.
    ASSERT_EQ(rows.size(), std::size(kExpectedRows));
    for (size_t i = 0; i < rows.size(); ++i) {
        const SaveRow& row = rows[i];
        const ExpectedRow& expected = kExpectedRows[i];
        // Adds the offset and the row's name to each failure, which would otherwise show only two
        // differing values.
        SCOPED_TRACE(std::to_string(expected.offset) + " " + row.name);
        EXPECT_EQ(row.offset, expected.offset);
        EXPECT_EQ(row.width, expected.width);
        EXPECT_EQ(row.kind, expected.kind);
        EXPECT_EQ(row.var.address, expected.address);
        EXPECT_EQ(row.screen, expected.screen);
    }
}

TEST_F(SaveFile, TheRowsNameEveryScreenVariableOnceAndEachHasABinding) {
    // One counter for each screen variable. None has the value 0, so the check below starts at 1;
    // comparing with exactly 1 catches a variable that no row names as well as one that two rows
    // name.
    std::vector<int> seen(size_t(ScreenVar::Count), 0);
    for (const SaveRow& row : SaveBlockRows())
        if (row.screen != ScreenVar::None) ++seen[size_t(row.screen)];
    for (size_t v = 1; v < seen.size(); ++v) EXPECT_EQ(seen[v], 1) << "screen variable " << v;
    // This goes from the bindings to the rows: a binding needs a row for its variable, and both
    // must agree on type and element count, since these decide how many bytes are moved.
    for (const ScreenVarBinding& binding : GameScreenSaveVars()) {
        const auto row = std::find_if(SaveBlockRows().begin(), SaveBlockRows().end(),
                                      [&](const SaveRow& r) { return r.screen == binding.var; });
        ASSERT_NE(row, SaveBlockRows().end());
        EXPECT_EQ(binding.ref.type, row->var.type) << row->name;
        EXPECT_EQ(binding.ref.count, row->var.count) << row->name;
    }
}

// One damaged file per check; each is refused and leaves the running game as it was.
TEST_F(SaveFile, RefusesEveryDamagedFileAndLeavesTheGameUnchanged) {
    const Bytes good = Image();
    // The undamaged image has to pass first; otherwise the refusals below would prove nothing
    // about the single damage.
    ASSERT_TRUE(Parses(good));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // Each entry changes one thing in a fresh copy. Offsets with a sum pick an element: 1136 + 96
    // + 8 lies in the second contract offer, as offers are 96 bytes long, and 38000 + 812 + 796
    // lies in the second encounter record. The message count and the city count are tested both
    // against their range and against the slots actually filled.
    const Case cases[] = {
        {"one byte short", [](Bytes& b) { b.pop_back(); }},
        {"one byte long", [](Bytes& b) { b.push_back(0); }},
        {"tag", [](Bytes& b) { b[0] = 'X'; }},
        {"tag's zero byte", [](Bytes& b) { b[13] = 'X'; }},
        {"identifier", [](Bytes& b) { QavWriteU32(&b[56], 292723); }},
        {"state", [](Bytes& b) { QavWriteU32(&b[133], 49); }},
        {"current house", [](Bytes& b) { b[132] = 4; }},
        {"money", [](Bytes& b) { QavWriteU32(&b[House(1, 15)], uint32_t(PlayerRecord::kMaxMoney) + 1); }},
        {"points", [](Bytes& b) { QavWriteU32(&b[House(0, 19)], 0xFFFFFFFFu); }},
        {"house index field", [](Bytes& b) { QavWriteU32(&b[House(0, 23)], 9); }},
        {"city record", [](Bytes& b) { QavWriteU32(&b[City(3, 1280 + 4)], 7); }},
        {"message count", [](Bytes& b) { QavWriteU32(&b[Block(24)], 33); }},
        {"message count against the slots", [](Bytes& b) { QavWriteU32(&b[Block(28)], 1); }},
        {"a used slot after the count", [](Bytes& b) { b[SAVE_QUEUES_AT + 5 * 28] = 1; }},
        {"city count", [](Bytes& b) { QavWriteU32(&b[Block(520)], 0); }},
        {"city count 99", [](Bytes& b) { QavWriteU32(&b[Block(520)], 99); }},
        {"city count against the slots", [](Bytes& b) { QavWriteU32(&b[Block(520)], 97); }},
        {"weeks played 0", [](Bytes& b) { QavWriteU32(&b[Block(432)], 0); }},
        {"weeks played 2^31", [](Bytes& b) { QavWriteU32(&b[Block(432)], 0x80000000u); }},
        {"offer row -2", [](Bytes& b) { QavWriteU32(&b[Block(1120)], uint32_t(-2)); }},
        {"offer row 32", [](Bytes& b) { QavWriteU32(&b[Block(1124)], 32); }},
        {"offer's city", [](Bytes& b) { QavWriteU32(&b[Block(1136 + 96 + 8)], 100); }},
        {"encounter fleet", [](Bytes& b) { QavWriteU32(&b[Block(668)], 4); }},
        {"tavern target", [](Bytes& b) { QavWriteU32(&b[Block(41272)], 4); }},
        {"mission kind", [](Bytes& b) { QavWriteU32(&b[Block(41288 + 4)], 3); }},
        {"house named by the hand-over", [](Bytes& b) { b[Block(552)] = 4; }},
        {"goods category", [](Bytes& b) { QavWriteU32(&b[Block(672)], 6); }},
        {"shown city", [](Bytes& b) { QavWriteU32(&b[Block(41324)], 100); }},
        {"music track", [](Bytes& b) { QavWriteU32(&b[Block(640)], 5); }},
        {"chronicle entry", [](Bytes& b) { QavWriteU32(&b[Block(41916)], 50); }},
        {"chronicle limit", [](Bytes& b) { QavWriteU32(&b[Block(41920)], 50); }},
        {"encounter good", [](Bytes& b) { QavWriteU32(&b[Block(38000 + 812 + 796)], 6); }},
        {"winner", [](Bytes& b) { b[Block(554)] = 4; }},
        {"loser", [](Bytes& b) { b[Block(555)] = 254; }},
        {"week 0",
         [](Bytes& b) {
             // The header's copy is changed as well, so that the two dates still agree and the
             // refusal does not come from comparing them.
             QavWriteU32(&b[Block(652)], 0);
             QavWriteU32(&b[40], 0);
         }},
        {"week 53",
         [](Bytes& b) {
             QavWriteU32(&b[Block(652)], 53);
             QavWriteU32(&b[40], 53);
         }},
        {"a digit",
         [](Bytes& b) {
             // Flips the last digit of the year in both copies. The copies agree, but the digit no
             // longer matches the year stored as a number.
             b[Block(652 + 13)] ^= 1;
             b[40 + 13] ^= 1;
         }},
        {"header date", [](Bytes& b) { b[40 + 8] ^= 1; }},
        {"name cursor", [](Bytes& b) { QavWriteU32(&b[Block(528)], 13); }},
        {"a flag", [](Bytes& b) { b[Block(14)] = 2; }},
        {"a flag in a word", [](Bytes& b) { QavWriteU32(&b[Block(488)], 0x100); }},
        {"game mode", [](Bytes& b) { QavWriteU32(&b[Block(41540)], 2); }},
        {"free mode", [](Bytes& b) { QavWriteU32(&b[Block(548)], 3); }},
        {"draw rate", [](Bytes& b) { QavWriteU32(&b[Block(508)], 0); }},
        {"map rate", [](Bytes& b) { QavWriteU32(&b[Block(512)], 71); }},
        {"update rate", [](Bytes& b) { QavWriteU32(&b[Block(516)], 0); }},
        {"scroll limits", [](Bytes& b) { QavWriteU32(&b[Block(41896)], 0); }},
        {"trade factor", [nan](Bytes& b) { PutF32(b, Block(472 + 8), nan); }},
        {"bar width", [](Bytes& b) { PutF32(b, Block(504), std::numeric_limits<float>::infinity()); }},
        {"spare label's zero byte", [](Bytes& b) { b[Block(627)] = 1; }},
        {"ship type", [](Bytes& b) { QavWriteU32(&b[Block(40)], 6); }},
        {"panel picture", [](Bytes& b) { QavWriteU32(&b[Block(424)], 400); }},
        {"map view", [](Bytes& b) { QavWriteU32(&b[Block(972)], 1025); }},
        {"points history", [](Bytes& b) { QavWriteU32(&b[SAVE_HISTORY_POINTS_AT + 8], 1000000); }},
        {"money history", [](Bytes& b) { QavWriteU32(&b[SAVE_HISTORY_MONEY_AT + 4 * 5300], 10000000); }},
        {"computer skill", [](Bytes& b) { QavWriteU32(&b[Block(43488)], 101); }},
        {"collection flag", [](Bytes& b) { b[Block(43389)] = 2; }},
        {"house date", [](Bytes& b) { QavWriteU32(&b[Block(43424 + 16)], 60); }},
    };
    // Taken once before the loop, so a change left behind by any case also fails the cases after
    // it.
    const uint64_t hash = HashGameState();
    const uint32_t weeks = WeeksPlayed;
    for (const Case& c : cases) {
        Bytes damaged = good;
        c.damage(damaged);
        EXPECT_FALSE(Parses(damaged)) << c.what;
        // The same bytes once more through the slot's file, to show that a load returns Refused
        // and stops before it touches the game.
        WriteSlot(0, damaged);
        EXPECT_EQ(LoadGameFromSlot(0, GameScreenSaveVars()), LoadResult::Refused) << c.what;
        EXPECT_EQ(HashGameState(), hash) << c.what;
        EXPECT_EQ(uint32_t(WeeksPlayed), weeks) << c.what;
    }
    // Not a damage: a file without the extra rows, a reference to another house's fleet, an unknown image
    // set, and a header label of any glyphs.
    Bytes other = good;
    // 15 stands for fleet 3 of house 3. Such references are accepted here because a load turns one
    // it cannot use into none instead of giving up the whole file.
    QavWriteU32(&other[Block(1080)], 15);
    QavWriteU32(&other[Block(43372)], 12);
    other[20] = 250;
    EXPECT_TRUE(Parses(other));
}

// Damage anywhere: a file is either refused or loads into a game whose screens can be drawn.
TEST_F(SaveFile, ScatteredDamageIsRefusedOrLoadsSafely) {
    const Bytes good = Image();
    // A fixed start value gives the same 40 damaged files on every run, so a failure can be
    // repeated.
    uint32_t state = 12345;
    // A linear congruential generator that relies on unsigned arithmetic wrapping at 32 bits.
    auto next = [&state] { return state = state * 1103515245u + 12345u; };
    int refused = 0;
    // Most damage goes where most of the checks are: the header, the houses and the block's named fields.
    const size_t regions[][2] = {{0, SAVE_HOUSES_AT},
                                 {SAVE_HOUSES_AT, SAVE_CITIES_AT - SAVE_HOUSES_AT},
                                 {SAVE_BLOCK_AT, 43492},
                                 {0, SAVE_FILE_SIZE}};
    for (int i = 0; i < 40; ++i) {
        Bytes damaged = good;
        // The four regions, each a start and a length, take turns, so each gets ten files. The
        // third stops at 43492, before the block's long reserved tail.
        const auto& region = regions[i % 4];
        const size_t at = region[0] + next() % region[1];
        // Takes the byte from bits 16 to 23, because the low bits of such a generator repeat after
        // a short period. The new byte may equal the old one, in which case the file is still good
        // and loads.
        damaged[at] = uint8_t(next() >> 16);
        auto staged = std::make_unique<StagedSave>();
        if (!ParseSaveImage(damaged, *staged)) {
            ++refused;
            continue;
        }
        // An accepted file is really applied, and the next one goes on top of it. Nothing is
        // compared afterwards; the test is that both calls get through with whatever values the
        // reader let pass.
        ApplySave(*staged, GameScreenSaveVars());
        RebuildCityData();
    }
    // At least one file must have been refused, which shows that the damage does reach the checks.
    EXPECT_GT(refused, 0);
}

// Each range the reader checks, at its last accepted value and the first refused one beyond it.
TEST_F(SaveFile, EachRangeIsTakenUpToItsEndAndRefusedOnePast) {
    const Bytes good = Image();
    // Builds a setter for one word of the file. The position is captured by value because the
    // setter outlives this call. The conversion to unsigned stores -1 as 0xFFFFFFFF.
    auto word = [](size_t at) { return [at](Bytes& b, int64_t v) { QavWriteU32(&b[at], uint32_t(v)); }; };
    // The date edges go through PutDate so that both copies and their digits stay consistent and
    // only the range of the year or week can cause a refusal.
    auto year = [](Bytes& b, int64_t v) { PutDate(b, uint32_t(v), 7); };
    auto week = [](Bytes& b, int64_t v) { PutDate(b, 1181, uint32_t(v)); };
    // 2147483647 / 52 rounds down to 41297762, so the last accepted year below is 41297761.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The last year whose following week still has a date number in 32 bits.
    constexpr int64_t kLastYear = kMax / 52 - 1;
    // The values are 64 bits wide so that negative numbers and the largest 32-bit ones fit in one
    // table.
    struct Edge {
        const char* what;
        std::function<void(Bytes&, int64_t)> set;
        int64_t accepted;
        int64_t refused;
    };
    const Edge edges[] = {
        {"weeks played, first", word(Block(432)), 1, 0},
        {"weeks played, the last the week's end can add one to", word(Block(432)), kMax - 1, kMax},
        {"week, first", week, 1, 0},
        {"week, last", week, 52, 53},
        {"year, first", year, 1100, 1099},
        {"year, last", year, kLastYear, kLastYear + 1},
        {"offer row, none", word(Block(1120)), -1, -2},
        {"offer row, last", word(Block(1120)), 31, 32},
        {"encounter fleet", word(Block(668)), 3, 4},
        {"name cursor", word(Block(528)), 12, 13},
        {"mission kind", word(Block(41288)), 2, 3},
        {"music track", word(Block(640)), 4, 5},
        {"chronicle entry", word(Block(41916)), 49, 50},
        {"computer skill, lowest", word(Block(43488)), 25, 24},
        {"computer skill, highest", word(Block(43488)), 100, 101},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.what);
        // Both images start from the same good one and differ only in the tested value, so the
        // pair pins down the exact limit.
        Bytes accepted = good, refused = good;
        edge.set(accepted, edge.accepted);
        edge.set(refused, edge.refused);
        EXPECT_TRUE(Parses(accepted)) << edge.accepted;
        EXPECT_FALSE(Parses(refused)) << edge.refused;
    }
}

// Save and load give the same game in the first and the last week of a year, past the year 1300 and in the
// week of a chronicle entry, whether that entry's news has been seen or not.
TEST_F(SaveFile, ASaveLoadsBackAsTheSameGameInEveryWeek) {
    // Looks past the first entry for one whose week is from 1 to 52, the range a saved date may
    // have, so that SetGameDate can take it below.
    const auto entry = std::find_if(std::begin(HistoryEvents) + 1, std::end(HistoryEvents),
                                    [](const HistoryEventRecord& e) { return e.week >= 1 && e.week <= 52; });
    ASSERT_NE(entry, std::end(HistoryEvents));
    struct Week {
        uint32_t year;
        uint32_t week;
        bool oneWeekOn;  // the calendar goes one week on from there
    };
    // The third case starts in week 52 and is moved on by AdvanceCalendar, so it saves a date
    // reached by crossing the end of a year and not one set directly.
    const Week weeks[] = {{1181, 1, false}, {1181, 52, false}, {1300, 52, true}, {entry->year, entry->week, false}};
    for (const Week& w : weeks) {
        for (uint8_t newEntry : {0, 1}) {
            SCOPED_TRACE(std::to_string(w.year) + " week " + std::to_string(w.week) + (w.oneWeekOn ? " + 1" : "") +
                         ", new entry " + std::to_string(newEntry));
            ASSERT_TRUE(SetGameDate(w.year, w.week));
            if (w.oneWeekOn) AdvanceCalendar();
            UpdateChronicle();
            // Set after UpdateChronicle so that the call cannot replace the value under test.
            ChronicleNewFlag = newEntry;
            const DateRecord date = DateBlock;
            ASSERT_TRUE(SaveGameToSlot(1, GameScreenSaveVars()));
            const uint64_t saved = HashGameState();
            // Moves the game to another date and turns the flag round, so the checks below can
            // only pass if the load restores both.
            ASSERT_TRUE(SetGameDate(1190, 9));
            ChronicleNewFlag = 1 - newEntry;
            ASSERT_EQ(LoadGameFromSlot(1, GameScreenSaveVars()), LoadResult::Loaded);
            EXPECT_EQ(DateBlock, date);
            EXPECT_EQ(ChronicleNewFlag, newEntry);
            EXPECT_EQ(HashGameState(), saved);
        }
    }
}

// The turn belongs to a human house that plays: a file naming another gives it to the first one, a file
// without any is refused.
TEST_F(SaveFile, TheTurnGoesToAHumanHouseThatPlays) {
    // Two houses that cannot take the turn come before two that can, so the first human house is
    // number 2.
    Houses[0].SetControl(kControlNone);
    Houses[1].SetControl(kControlComputer);
    Houses[2].SetControl(kControlHuman);
    Houses[3].SetControl(kControlHuman);
    CurrentPlayer = 3;
    const Bytes image = Image();
    // Houses 0 and 1 cannot play a turn, so a file naming them gives it to house 2. Naming 2 or 3
    // is kept as it stands, so 3 does not fall back to the first.
    for (const auto& [named, expected] : {std::pair{0, 2}, {1, 2}, {2, 2}, {3, 3}}) {
        SCOPED_TRACE(named);
        Bytes file = image;
        file[132] = uint8_t(named);
        WriteSlot(0, file);
        // House 1 is never an expected result, so a load that left the turn alone would fail in
        // each round.
        CurrentPlayer = 1;
        ASSERT_EQ(LoadGameFromSlot(0, GameScreenSaveVars()), LoadResult::Loaded);
        EXPECT_EQ(CurrentPlayer, expected);
    }
    // Now no house is human: 0 and 3 have no control, 1 and 2 belong to the computer.
    Houses[2].SetControl(kControlComputer);
    Houses[3].SetControl(kControlNone);
    EXPECT_FALSE(Parses(Image()));
}

// The first group of values goes into the file and the second replaces them in the running game.
// After the load most must be those of the file, while ReturnState and AfterLoadState must still
// be those set after saving.
TEST_F(SaveFile, LoadingReplacesTheGameButKeepsTheRunningStatesAndLanguage) {
    SelectedFleet = 1;
    ReturnState = STATE_MARKET;
    AfterLoadState = STATE_HARBOUR;
    ChurchCollectionPending[1] = 1;
    ChurchCollectionSum[1] = 345;
    HouseDates[2].CurrentWeek = 1;
    HouseDates[2].weekUnits = 1;
    RuleConstants.ComputerSkill = 40;
    SwitchFromList = &TitleImageList;
    UpdateChronicle();  // as every week does; a load runs it too
    WriteSlot(4, Image(4));
    // Taken after UpdateChronicle, so that the chronicle is in the state a load will also leave.
    const uint64_t saved = HashGameState();

    WeeksPlayed = 9;
    Houses[0].SetMoney(12);
    ChurchCollectionSum[1] = 0;
    HouseDates[2] = DateBlock;
    RuleConstants.ComputerSkill = 90;
    SelectedFleet = 3;
    ReturnState = STATE_TOWN;
    AfterLoadState = STATE_WORLD_MAP;
    SwitchFromList = nullptr;
    HouseNameEntry.active = 1;
    ScreenNeedsInit = 0;
    // Makes sure the changes really reach the hash; without this the equality after the load could
    // hold by itself.
    ASSERT_NE(HashGameState(), saved);

    ASSERT_EQ(LoadGameFromSlot(4, GameScreenSaveVars()), LoadResult::Loaded);
    EXPECT_EQ(HashGameState(), saved);
    EXPECT_EQ(WeeksPlayed, 3);
    EXPECT_EQ(ChurchCollectionSum[1], 345);
    EXPECT_EQ(HouseDates[2].CurrentWeek, 1u);
    EXPECT_EQ(RuleConstants.ComputerSkill, 40);
    // The stored reference names a fleet of house 0, which has the turn in this file, so it is
    // resolved and not read as none.
    EXPECT_EQ(SelectedFleet, 1);
    EXPECT_EQ(SwitchFromList, &TitleImageList);
    EXPECT_EQ(ReturnState, uint32_t(STATE_TOWN));
    EXPECT_EQ(AfterLoadState, uint32_t(STATE_WORLD_MAP));
    // The load itself decides these two: both were set to the opposite just before it.
    EXPECT_EQ(HouseNameEntry.active, 0);
    EXPECT_EQ(ScreenNeedsInit, 1);
}

// The image still holds the collections and the house date set here. Only the marker is wiped, so
// the test shows that the reader goes by the marker and not by what the rows contain.
TEST_F(SaveFile, AFileWithoutTheMarkerLoadsWithoutCollectionsAndKeepsTheSkill) {
    ChurchCollectionPending[0] = 1;
    ChurchCollectionSum[0] = 500;
    ChurchCollectionCount[0] = 2;
    HouseDates[1].CurrentWeek = 1;
    Bytes image = Image();
    std::fill_n(image.begin() + Block(43380), 8, uint8_t(0));
    // References that name another house or no record read as none.
    QavWriteU32(&image[Block(1080)], 7);    // house 1's fleet, house 0 plays
    QavWriteU32(&image[Block(43364)], 12);  // no such image set
    WriteSlot(0, image);
    // Set after the image was built, so 55 is the running game's value and must survive the load.
    RuleConstants.ComputerSkill = 55;
    ASSERT_EQ(LoadGameFromSlot(0, GameScreenSaveVars()), LoadResult::Loaded);
    EXPECT_EQ(ChurchCollectionPending[0], 0);
    EXPECT_EQ(ChurchCollectionSum[0], 0);
    EXPECT_EQ(ChurchCollectionCount[0], 0);
    // Without stored dates each house gets the loaded game's date, not the week 1 that was written
    // for house 1.
    for (const DateRecord& date : HouseDates) EXPECT_EQ(date, DateBlock);
    EXPECT_EQ(RuleConstants.ComputerSkill, 55);
    EXPECT_EQ(SelectedFleet, -1);
    EXPECT_EQ(LoadList, nullptr);
}

// The block has no row for the unlocked marks, so a load has to work them out from the loaded
// date. All are set beforehand, which makes a mark that is merely left alone fail.
TEST_F(SaveFile, TheChronicleLocksAgainAfterTheLoadedDate) {
    ASSERT_TRUE(SetGameDate(1180, 5));
    WriteSlot(0, Image());
    for (HistoryEventRecord& entry : HistoryEvents) entry.unlocked = 1;
    ASSERT_EQ(LoadGameFromSlot(0, GameScreenSaveVars()), LoadResult::Loaded);
    EXPECT_EQ(HistoryEvents[0].unlocked, 1);
    for (const HistoryEventRecord& entry : HistoryEvents) {
        // DateNumber joins year and week into one number, so dates in different years compare
        // correctly. Only entries later than the loaded date are checked here; the first entry is
        // checked above.
        if (DateNumber(int32_t(entry.year), int32_t(entry.week)) > DateNumber(DateBlock)) {
            EXPECT_EQ(entry.unlocked, 0);
        }
    }
}

TEST_F(SaveFile, AFailedSaveKeepsTheSlotsFormerPair) {
    ASSERT_TRUE(SaveGameToSlot(2, GameScreenSaveVars()));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save" / "save03.sav"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save" / "save03.tga"));
    const Bytes former = ReadData("save/save03.sav");
    const SaveSlotHeader header = SaveSlotTable[2];

    // A folder with the name of the temporary file keeps the save from opening that file for
    // writing, which makes it fail before the former save is replaced.
    std::filesystem::create_directory(dir_ / "save" / "save03.sav.tmp");
    WeeksPlayed = 8;
    ASSERT_TRUE(SetGameDate(1185, 30));
    EXPECT_FALSE(SaveGameToSlot(2, GameScreenSaveVars()));
    EXPECT_EQ(ReadData("save/save03.sav"), former);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save" / "save03.tga"));
    // The slot's header in memory must stay as well, or the list would show the date of a game
    // that was never written.
    EXPECT_EQ(0, std::memcmp(SaveSlotTable[2].bytes, header.bytes, SAVE_HEADER_SIZE));
    ASSERT_EQ(LoadGameFromSlot(2, GameScreenSaveVars()), LoadResult::Loaded);
    EXPECT_EQ(WeeksPlayed, 3);

    // A thumbnail that cannot be written does not stop the save; the old one goes with the old game.
    std::filesystem::remove(dir_ / "save" / "save03.sav.tmp");
    // The same trick for the thumbnail: its temporary name is taken by a folder, while the way for
    // the save itself is free again.
    std::filesystem::create_directory(dir_ / "save" / "save03.tmp.tga");
    // Set again because the load above brought back 3; the 8 at the end then proves that the new
    // save was written.
    WeeksPlayed = 8;
    EXPECT_TRUE(SaveGameToSlot(2, GameScreenSaveVars()));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "save" / "save03.tga"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "save" / "save03.sav.tmp"));
    ASSERT_EQ(LoadGameFromSlot(2, GameScreenSaveVars()), LoadResult::Loaded);
    EXPECT_EQ(WeeksPlayed, 8);
}

// A program ended between the two renames of a save leaves the new save beside the former thumbnail: the
// slot list shows it as missing rather than as a picture of another game. The temporary files such an end
// leaves are removed when the list is next read.
TEST_F(SaveFile, AThumbnailOfAnotherSaveShowsAsMissingAndLeftoversAreClearedByTheScan) {
    // Gives the snapshot a single colour, so the thumbnails saved from it can be told apart by one
    // pixel. An ASSERT that fails in here leaves only the lambda, not the test.
    auto snapshot = [](uint8_t r, uint8_t g, uint8_t b) {
        SnapshotImage.Release();
        ASSERT_EQ(SnapshotImage.Create(Display, SAVE_THUMB_WIDTH, SAVE_THUMB_HEIGHT, QAV_IMG_SYSMEM), QAV_OK);
        QavFillRecord fill;
        fill.rect = QavRect{0, 0, SAVE_THUMB_WIDTH, SAVE_THUMB_HEIGHT};
        fill.red = r, fill.green = g, fill.blue = b;
        SnapshotImage.FillRect(SnapshotImage, fill);
    };
    snapshot(200, 40, 40);
    ASSERT_TRUE(SaveGameToSlot(0, GameScreenSaveVars()));
    // Kept so that it can be put back once slot 1 has been saved again, which rebuilds the state
    // after an end between the two renames.
    const Bytes formerThumb = ReadData("save/save01.tga");
    ASSERT_TRUE(SaveGameToSlot(1, GameScreenSaveVars()));
    std::filesystem::remove(dir_ / "save" / "save02.tga");  // slot 2 shows the missing picture
    snapshot(40, 200, 40);
    ASSERT_TRUE(SaveGameToSlot(2, GameScreenSaveVars()));  // slot 3 shows its own
    WeeksPlayed = 9;
    ASSERT_TRUE(SaveGameToSlot(0, GameScreenSaveVars()));
    // The end between the renames: the former thumbnail in place, the new one and others as temporaries.
    Replace("save/save01.tga", formerThumb);
    // Covers temporaries of both the thumbnail and the save. The last name belongs to a slot that
    // has no save, so the clearing must not depend on the slot being in use.
    for (const char* leftover : {"save01.tmp.tga", "save01.tmp.tga.tmp", "save01.sav.tmp", "save05.sav.tmp"})
        Replace((std::string("save/") + leftover).c_str(), Bytes(40, 1));

    ScanSaveSlots();
    ASSERT_EQ(SaveSlotExists[0], 1);
    // Slot 1 has a valid save whose picture is of another game, so it must look like slot 2, which
    // has no picture at all. The next check makes sure that not every slot shows the missing
    // picture.
    EXPECT_EQ(ThumbMiddle(0), ThumbMiddle(1));
    EXPECT_NE(ThumbMiddle(2), ThumbMiddle(1));
    // The search covers the whole path, so the test's own folder must not have ".tmp" in its name.
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "save"))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    ASSERT_EQ(LoadGameFromSlot(0, GameScreenSaveVars()), LoadResult::Loaded);
    EXPECT_EQ(WeeksPlayed, 9);
}

TEST_F(SaveFile, ASlotWithoutAFileIsMissingAndTheScanShowsIt) {
    // No file gives Missing. Index 10 is one past the last slot and gives the same answer, while
    // saving to it fails.
    EXPECT_EQ(LoadGameFromSlot(5, GameScreenSaveVars()), LoadResult::Missing);
    EXPECT_EQ(LoadGameFromSlot(10, GameScreenSaveVars()), LoadResult::Missing);
    EXPECT_FALSE(SaveGameToSlot(10, GameScreenSaveVars()));
    ASSERT_TRUE(SaveGameToSlot(0, GameScreenSaveVars()));
    // 100 bytes are far too few for a save. The scan then lists the slot as empty with a blank
    // label, yet loading it gives Refused and not Missing, because there is a file.
    WriteSlot(2, Bytes(100, 7));
    ScanSaveSlots();
    EXPECT_EQ(SaveSlotExists[0], 1);
    EXPECT_EQ(SaveSlotExists[2], 0);
    EXPECT_EQ(SaveSlotTable[2].bytes[SLOT_HEADER_LABEL_AT + 15], QAV_GLYPH_BLANK);
    EXPECT_EQ(LoadGameFromSlot(2, GameScreenSaveVars()), LoadResult::Refused);
}

// When a row is added, its kind decides whether it changes the game hash.
TEST_F(SaveFile, TheWorldHashIsTheRecordsAndTheGameHashFollowsTheGameRowsOnly) {
    const uint64_t world = HashWorld(), game = HashGameState();
    // Screen values, kept fields and the slot table are not the game's course.
    Trade.category = 4;
    ReturnState = 12;
    SaveSlotExists[3] = 1;
    CurrentTrack = 1;
    EXPECT_EQ(HashGameState(), game);
    // This is a Game row of the block but not part of the house and city records, so only the game
    // hash moves. The money below is in a house record and moves the world hash.
    FreeAttributePoints[2] += 1;
    EXPECT_NE(HashGameState(), game);
    EXPECT_EQ(HashWorld(), world);
    Houses[1].SetMoney(Houses[1].money + 1);
    EXPECT_NE(HashWorld(), world);
}

}  // namespace
