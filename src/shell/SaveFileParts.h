#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/SaveGame.h"

class ByteReader;
class ByteWriter;

// What the save file's writer (SaveWrite.cpp), checker (SaveCheck.cpp) and loader (SaveApply.cpp) share:
// the file's fixed places, a row's variable and its elements, references and messages.
namespace save_file {

inline constexpr char kTag[] = "KARVEL.- ZELK";  // 13 characters and the zero byte: 14 bytes
inline constexpr size_t kTagBytes = sizeof kTag;
inline constexpr uint32_t kSavedState = 48;  // the save screen's state, the only one a save is made in
inline constexpr size_t kCurrentPlayerAt = 132, kCurrentStateAt = 133;

// Block offsets the checks and the loader look at.
enum : size_t {
    kCityCountAt = 520,
    kListFreeModeAt = 548,
    kWinnerAt = 554,
    kLoserAt = 555,
    kSpareLabelAt = 610,
    kDateAt = 652,
    kShownCityAt = 41324,
    kScrollSpeedAt = 41892,
    kScrollStepAt = 41896,
    kMarkerAt = 43380,
};

// The mark that the block's reserved area holds the extra game rows in this program's layout.
inline constexpr uint8_t kExtrasMarker[8] = {'K', 'V', 'E', 'X', 'T', 'R', 'A', 1};

uint32_t U32At(std::span<const uint8_t> bytes, size_t at);
void PutU32At(std::span<uint8_t> bytes, size_t at, uint32_t value);

// The variable a row reads and writes: its own, or the screens library's binding of matching type and
// count; null for a reserved row and an unbound one.
const SaveVarRef* VariableOf(const SaveRow& row, std::span<const ScreenVarBinding> screens);
// Element i of a number variable, and storing one.
int64_t LoadValue(const SaveVarRef& v, uint32_t i);
void StoreValue(const SaveVarRef& v, uint32_t i, int64_t value);
bool IsNumber(SaveMem type);
// One element as the file holds it: 1 byte, or 4 read as signed for an i32 variable.
int64_t ReadElement(std::span<const uint8_t> bytes, SaveMem type);

// Who a reference is formed with: the current house and the shown city.
struct RefContext {
    int64_t player = 0;
    int64_t shownCity = 0;
};

// A slot's reference as the file holds it, and back; one that names another house or city reads as none.
int64_t EncodeRef(SaveRef ref, int64_t slot, const RefContext& at);
int64_t DecodeRef(SaveRef ref, int64_t stored, const RefContext& at);

void PackMessage(const MessageRecord& m, ByteWriter& w);
void UnpackMessage(MessageRecord& m, ByteReader& r);

}  // namespace save_file
