/*
 * Keeps the high-score table in memory and moves it to and from its file image. Loading takes the
 * file's table whole or falls back to the built-in one; packing and parsing walk the fields in the
 * same order, so the two must change together. A result is built from the house's record and the
 * game date, then placed by score. That changes the table in memory alone: SaveHighScores has to
 * follow before it reaches the disk.
 */
#include "shell/HighScores.h"

#include <algorithm>

#include "engine/QavFile.h"
#include "platform/File.h"
#include "shell/SyncedFile.h"
#include "world/GlyphText.h"
#include "world/houses/HouseServices.h"
#include "world/records/PackedBytes.h"

HighScoreList HighScoreTable;

namespace {

constexpr const char* kSaveFolder = "./save";
constexpr uint32_t kMaxWeek = 52;

struct BuiltInEntry {
    const char* name;  // 8-bit text (Latin-1)
    int32_t score;
    uint32_t rank;
    uint32_t year;
};
// Best first, because InsertHighScore looks for the first lower score and ParseHighScores refuses
// any other order. An octal escape ends after three digits, so the letter behind it stays a
// letter.
constexpr BuiltInEntry kBuiltIn[HIGH_SCORE_COUNT] = {
    {"Hinrik Sasse", 3229, 6, 1246},    {"Gerlach Holm", 2080, 6, 1252}, {"Tideke Brun", 1831, 5, 1233},
    {"Wolter Kr\366se", 1795, 5, 1240}, {"Godeke Ried", 1563, 4, 1229},  {"Arnd V\366smer", 1209, 3, 1236},
    {"Ludeke Stahl", 1026, 3, 1235},    {"Henneke Borg", 938, 2, 1219},  {"Marten H\374lse", 652, 1, 1219},
    {"Evert Lanck", 460, 0, 1189},
};
constexpr uint32_t kBuiltInMoney = 3000;
constexpr uint32_t kBuiltInPoints = 200;

void Renumber(HighScoreList& table) {
    for (size_t i = 0; i < table.size(); ++i) table[i].place = uint32_t(i);
}

// Four numbers take 16 bytes, the name 12 and the rank 4, which leaves 16 of the entry's 48 bytes
// for the date. The place comes from the argument, so an outdated entry.place does not get into
// the file.
void PackEntry(ByteWriter& out, const HighScoreEntry& entry, uint32_t place) {
    out.U32(place);
    out.I32(entry.score);
    out.U32(entry.money);
    out.U32(entry.points);
    out.Bytes(entry.name, sizeof entry.name);
    out.U32(entry.rank);
    entry.date.Pack(out);
}

HighScoreEntry UnpackEntry(ByteReader& in) {
    HighScoreEntry entry;
    entry.place = in.U32();
    entry.score = in.I32();
    entry.money = in.U32();
    entry.points = in.U32();
    in.Bytes(entry.name, sizeof entry.name);
    entry.rank = in.U32();
    entry.date.Unpack(in);
    return entry;
}

// The rank is unsigned, so a negative number in the file reads as a huge one and fails the upper
// bound.
bool Acceptable(const HighScoreEntry& entry) {
    return entry.rank <= PlayerRecord::kMaxRank && entry.date.CurrentWeek <= kMaxWeek;
}

// The whole file when it has exactly the file's size; false otherwise.
bool ReadWholeFile(std::array<uint8_t, HIGH_SCORE_FILE_SIZE>& bytes) {
    QAV_FILE file;
    if (!file.Open(HIGH_SCORE_FILE_NAME, 1)) return false;
    const bool read =
        file.GetSize() == HIGH_SCORE_FILE_SIZE && file.ReadAt(0, uint32_t(bytes.size()), bytes.data());
    file.Close();
    return read;
}

}  // namespace

HighScoreList BuiltInHighScores() {
    HighScoreList table{};
    for (size_t i = 0; i < table.size(); ++i) {
        const BuiltInEntry& source = kBuiltIn[i];
        HighScoreEntry& entry = table[i];
        entry.score = source.score;
        entry.money = kBuiltInMoney;
        entry.points = kBuiltInPoints;
        TextToGlyphs(source.name, entry.name);
        entry.rank = source.rank;
        entry.date.CurrentYear = source.year;
    }
    Renumber(table);
    return table;
}

bool ParseHighScores(std::span<const uint8_t> bytes, HighScoreList& table) {
    if (bytes.size() != HIGH_SCORE_FILE_SIZE) return false;
    ByteReader in(bytes);
    in.U32();  // the version and the mark are written but not examined
    if (in.U32() != HIGH_SCORE_COUNT) return false;
    in.U32();
    // Filled aside, so that a refusal halfway through leaves the caller's table as it was.
    HighScoreList read{};
    for (HighScoreEntry& entry : read) {
        entry = UnpackEntry(in);
        if (!Acceptable(entry)) return false;
    }
    // Equal neighbours pass: 1831, 1795, 1795 is accepted, 1795, 1831 is not.
    const bool bestFirst =
        std::is_sorted(read.begin(), read.end(),
                       [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.score > b.score; });
    if (!in.ok() || !bestFirst) return false;
    Renumber(read);
    table = read;
    return true;
}

std::array<uint8_t, HIGH_SCORE_FILE_SIZE> PackHighScores(const HighScoreList& table) {
    std::array<uint8_t, HIGH_SCORE_FILE_SIZE> bytes{};
    ByteWriter out(bytes);
    out.U32(HIGH_SCORE_VERSION);
    out.U32(HIGH_SCORE_COUNT);
    out.U32(HIGH_SCORE_MARK);
    for (size_t i = 0; i < table.size(); ++i) PackEntry(out, table[i], uint32_t(i));
    return bytes;
}

int32_t InsertHighScore(HighScoreList& table, const HighScoreEntry& result) {
    // The table must already stand best first, so its last score is the lowest. Passing this test
    // also guarantees that the search below finds an entry. A score equal to the last one takes no
    // place.
    if (result.score <= table.back().score) return -1;
    // A result of 1795 in the built-in table passes the equal 1795 at index 3, stops at 1563 and
    // takes place 4; the entry with 460 drops out.
    const auto at = std::find_if(table.begin(), table.end(),
                                 [&](const HighScoreEntry& entry) { return entry.score < result.score; });
    std::move_backward(at, table.end() - 1, table.end());
    *at = result;
    Renumber(table);
    return int32_t(at - table.begin());
}

bool LoadHighScores() {
    RemoveLeftoverTemporary(HIGH_SCORE_FILE_NAME);
    std::array<uint8_t, HIGH_SCORE_FILE_SIZE> bytes{};
    if (ReadWholeFile(bytes) && ParseHighScores(bytes, HighScoreTable)) return true;
    // A file that is there but could not be opened or read counts as refused too; a missing one
    // has nothing to keep.
    if (platform::FileExists(HIGH_SCORE_FILE_NAME)) KeepRefusedFile(HIGH_SCORE_FILE_NAME);
    HighScoreTable = BuiltInHighScores();
    return false;
}

bool SaveHighScores() {
    const std::array<uint8_t, HIGH_SCORE_FILE_SIZE> bytes = PackHighScores(HighScoreTable);
    platform::CreateFolder(kSaveFolder);
    return ReplaceFileTold(HIGH_SCORE_FILE_NAME, bytes);
}

bool InsertHighScore(uint8_t house) {
    if (house >= HOUSE_COUNT) return false;
    const PlayerRecord& h = Houses[house];
    HighScoreEntry result;
    // Capped before the cast: 3,000,000,000 becomes 2,147,483,647 and not a negative score.
    result.score = int32_t(std::min<uint32_t>(ComputeScore(house), INT32_MAX));
    // Debts are entered as 0, since the field is unsigned and -500 would turn into 4,294,966,796.
    result.money = uint32_t(std::max(h.money, 0));
    result.points = uint32_t(std::max(h.points, 0));
    std::copy(std::begin(h.name), std::end(h.name), result.name);
    result.rank = h.GetRank();
    result.date = DateBlock;
    return InsertHighScore(HighScoreTable, result) >= 0;
}
