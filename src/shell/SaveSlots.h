#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/QavImage.h"
#include "shell/SaveGame.h"

// The ten save slots: "./save/save01.sav" to "./save/save10.sav", each with its 184 x 132 thumbnail
// "./save/saveNN.tga". The slot screens list them (their headers and thumbnails), save into one and load
// one.

// What the last scan found: the slots whose file opened and held a whole header, the headers (a label of
// blanks for a slot without a file) and the thumbnails.
extern uint8_t SaveSlotExists[SAVE_SLOT_COUNT];
extern SaveSlotHeader SaveSlotTable[SAVE_SLOT_COUNT];
extern cQavImage SaveThumbImages[SAVE_SLOT_COUNT];
// 1 while the save or load screen was entered from the options screen: it then draws no side panel.
extern uint8_t OpenedFromOptions;
// The block's spare label: the save screen blanks its 16 glyphs.
extern uint8_t SaveLabelBuffer[SAVE_SPARE_LABEL_SIZE];

inline constexpr int32_t SAVE_THUMB_WIDTH = 184;
inline constexpr int32_t SAVE_THUMB_HEIGHT = 132;
inline constexpr const char* SAVE_FOLDER = "./save";

// "./save/saveNN.sav" and "./save/saveNN.tga" of slot 0..9 (NN = slot + 1).
std::string SaveFileName(uint32_t slot);
std::string ThumbFileName(uint32_t slot);

// Reads every slot's header and thumbnail anew, after removing the temporary files of a save that the
// program was ended during. A slot exists when its file opens and holds the 132 header bytes; a slot
// without a readable thumbnail, or whose thumbnail is not the one its save was written with, shows a dark
// frame instead.
void ScanSaveSlots();

// Saves the running game into the slot: the thumbnail (SnapshotImage) and the save file, which carries the
// thumbnail's fingerprint, are written under temporary names in the save folder, flushed to the disk and
// then renamed over the slot's pair, the save first. False for a slot above 9 or when the save file could
// not be written whole: the slot's former pair is then kept. A thumbnail that cannot be written does not
// stop the save; the slot then has none.
bool SaveGameToSlot(uint32_t slot, std::span<const ScreenVarBinding> screens);

enum class LoadResult {
    Loaded,
    Missing,  // no file, or no slot of that number
    Refused,  // the file is not a save game this program takes: the running game is unchanged
};
// Loads the slot's file into the running game (ParseSaveImage, then ApplySave).
LoadResult LoadGameFromSlot(uint32_t slot, std::span<const ScreenVarBinding> screens);

// After a load: each active house's cities ordered by distance, every house's cities revealed by its
// rank, the sea map's markers drawn for the current house.
void RebuildCityData();
