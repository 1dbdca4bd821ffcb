#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "world/Calendar.h"
#include "world/records/PlayerRecord.h"

// The ten best results of finished games and the file "./save/hiscore.dat" that keeps them: a 12-byte
// header (1, the entry count 10, 12345) and ten 48-byte entries, best first, little-endian, 492 bytes.
inline constexpr const char* HIGH_SCORE_FILE_NAME = "./save/hiscore.dat";
inline constexpr size_t HIGH_SCORE_COUNT = 10;
inline constexpr size_t HIGH_SCORE_HEADER_SIZE = 12;
inline constexpr size_t HIGH_SCORE_ENTRY_SIZE = 48;
inline constexpr size_t HIGH_SCORE_FILE_SIZE =
    HIGH_SCORE_HEADER_SIZE + HIGH_SCORE_COUNT * HIGH_SCORE_ENTRY_SIZE;
inline constexpr uint32_t HIGH_SCORE_VERSION = 1;
inline constexpr uint32_t HIGH_SCORE_MARK = 12345;

struct HighScoreEntry {
    uint32_t place = 0;  // the entry's index in the table
    int32_t score = 0;
    uint32_t money = 0;
    uint32_t points = 0;
    uint8_t name[PlayerRecord::kNameGlyphs] = {};
    uint32_t rank = 0;
    DateRecord date;  // the game date when the game ended

    bool operator==(const HighScoreEntry&) const = default;
};
using HighScoreList = std::array<HighScoreEntry, HIGH_SCORE_COUNT>;

// The table the high-score screen shows, read anew each time the screen opens.
extern HighScoreList HighScoreTable;

// The table of a first start: ten invented merchants from 3229 down to 460.
HighScoreList BuiltInHighScores();

// Reads a whole file image. Refused (false, `table` unchanged) unless it is exactly 492 bytes, its entry
// count is 10, every rank is 0..6 and every week 0..52, and the scores stand best first. The places are
// taken as the entries' indices. Reads nothing but its arguments.
bool ParseHighScores(std::span<const uint8_t> bytes, HighScoreList& table);
// The file image of a table; the places written are the indices.
std::array<uint8_t, HIGH_SCORE_FILE_SIZE> PackHighScores(const HighScoreList& table);

// Enters a result into the table when its score beats the last entry's: below every entry with an equal
// or better score, the last entry dropped, every place renumbered. The place it took, or -1.
int32_t InsertHighScore(HighScoreList& table, const HighScoreEntry& result);

// HighScoreTable := the file; true when it was read and accepted. A missing or refused file gives the
// built-in table (false); a refused one is first kept aside (KeepRefusedFile), so that the next
// SaveHighScores does not write over it. A temporary file left by a write that was cut off is removed.
bool LoadHighScores();
// Writes HighScoreTable to the file, replacing it only once the new contents are whole on the disk, so
// that a failed write leaves the old file as it was and is told once (ReplaceFileTold). Creates the save
// folder when it is missing.
bool SaveHighScores();
// Enters the house's result (its score, money, points, rank and name and the game date) into
// HighScoreTable; true when it took a place.
bool InsertHighScore(uint8_t house);
