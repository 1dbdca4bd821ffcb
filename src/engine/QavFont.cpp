/*
 * Turns table strings, numbers and Latin-1 text into glyph codes and blits them one by one from
 * the strip into the target. The pen is the strip's own destination rectangle: StartPen places it,
 * Glyph draws there and moves it, and an inserted text leaves it where the outer text goes on.
 * Load comes before SetStringTable, since it measures the glyph widths and also clears the table.
 * Table strings pass through Text, which checks their bounds, then DrawCodes, which handles the
 * pen codes and asks an Inserts object what to put in.
 */
#include "engine/QavFont.h"

#include <cmath>
#include <cstring>

#include "engine/Qav2D.h"

namespace {

// This and kSpace are map values, not glyph codes; the highest glyph the maps name is 97, so they
// cannot clash with one.
constexpr uint8_t kNoGlyph = 0xFF;
constexpr uint8_t kSpace = 0xFE;      // moves the pen by the blank width
constexpr int32_t kMaxTenths = 9999;  // 999.9

struct TextMaps {
    uint8_t plain[256];
    uint8_t centred[256];
};

// Latin-1 characters to glyph codes. The centred map has no ? ! < >.
constexpr TextMaps MakeTextMaps() {
    TextMaps maps{};
    for (int c = 0; c < 256; ++c) maps.plain[c] = kNoGlyph;
    for (int c = 0; c < 10; ++c) maps.plain['0' + c] = static_cast<uint8_t>(c);
    for (int c = 0; c < 26; ++c) {
        // Upper case takes 10 to 35 and lower case 36 to 61, so 'C' is 12 and 'c' is 38.
        maps.plain['A' + c] = static_cast<uint8_t>(10 + c);
        maps.plain['a' + c] = static_cast<uint8_t>(36 + c);
    }
    const struct {
        unsigned char character;
        uint8_t glyph;
    } others[] = {{0xE4, 62}, {0xF6, 63}, {0xFC, 64}, {'.', 70}, {'?', 71}, {'!', 72}, {',', 73}, {':', 75},
                  {'(', 76},  {')', 77},  {'-', 83},  {'<', 85}, {'>', 86}, {'%', 91}, {'&', 92}, {'*', 97}};
    for (const auto& o : others) maps.plain[o.character] = o.glyph;
    maps.plain[static_cast<unsigned char>(' ')] = kSpace;
    // Copied once the plain map is complete, so that the centred one differs only in the four
    // characters removed next.
    for (int c = 0; c < 256; ++c) maps.centred[c] = maps.plain[c];
    for (unsigned char c : {'?', '!', '<', '>'}) maps.centred[c] = kNoGlyph;
    return maps;
}

constexpr TextMaps kTextMaps = MakeTextMaps();

}  // namespace

// What a formatted draw puts in at its insert codes.
struct QAV_FONT::Inserts {
    enum class Strings { None, FirstOnly, Every, TwoInTurn, List };
    enum class Numbers { None, Every, TwoInTurn };

    Strings strings = Strings::None;
    Numbers numbers = Numbers::None;
    int32_t string1 = -1;
    int32_t string2 = -1;
    int32_t number1 = 0;
    int32_t number2 = 0;
    const int32_t* list = nullptr;
    size_t listCount = 0;
    int stringsTaken = 0;
    int numbersTaken = 0;
    bool string1Used = false;
    bool string2Used = false;
    bool listEnded = false;

    // The text to insert at a 203, or -1 for none.
    int32_t NextString() {
        switch (strings) {
            case Strings::None: return -1;
            case Strings::FirstOnly: return stringsTaken++ == 0 ? string1 : -1;
            case Strings::Every: return string1;
            case Strings::TwoInTurn:
                // A string of -1 does not use up a 203: with string1 -1 and string2 7, the first
                // 203 inserts 7 and the second nothing.
                if (!string1Used && string1 != -1) {
                    string1Used = true;
                    return string1;
                }
                if (!string2Used && string2 != -1) {
                    string2Used = true;
                    return string2;
                }
                return -1;
            case Strings::List:
                // The end is remembered, so a list of 5, -1, 7 inserts 5 and then nothing more; 7
                // is never reached.
                if (listEnded || static_cast<size_t>(stringsTaken) >= listCount || list[stringsTaken] < 0) {
                    listEnded = true;
                    return -1;
                }
                return list[stringsTaken++];
        }
        return -1;
    }

    // The number to insert at a 204; false for none.
    bool NextNumber(int32_t& out) {
        switch (numbers) {
            case Numbers::None: return false;
            case Numbers::Every: out = number1; return true;
            case Numbers::TwoInTurn:
                if (numbersTaken >= 2) return false;
                out = numbersTaken++ == 0 ? number1 : number2;
                return true;
        }
        return false;
    }
};

QAV_FONT::QAV_FONT() { std::memset(glyphWidth_, 0, sizeof glyphWidth_); }

bool QAV_FONT::Load(QAV_2D& display, cQavImage& strip) {
    if (display.CheckOpen() != QAV_OK) return false;
    // Only the pointer is kept, so the strip has to outlive the font's use of it.
    strip_ = &strip;
    cellWidth_ = strip.frameWidth > 0 ? static_cast<uint32_t>(strip.frameWidth) : 0;
    cellHeight_ = strip.height > 0 ? static_cast<uint32_t>(strip.height) : 0;
    stringTable_ = nullptr;
    stringCount_ = 0;
    stringData_ = nullptr;
    stringDataSize_ = 0;
    uint32_t key = 0;
    // Without a key the background cannot be told from the glyph; a count of 0 then keeps Glyph
    // from blitting, though the strip stays bound.
    if (strip.GetColorKey(key, QAV_IMG_SRCKEY) != QAV_OK) {
        glyphCount_ = 0;
        return false;
    }
    // Whole cells only: a strip 100 wide with cells of 30 has 3 glyphs, and a cell width of 0
    // gives none instead of a division by zero.
    uint32_t count = cellWidth_ > 0 ? static_cast<uint32_t>(strip.width) / cellWidth_ : 0;
    if (count > kMaxGlyphs) count = kMaxGlyphs;
    glyphCount_ = count;
    // Codes without a cell measure 0, also when an earlier strip held them.
    std::memset(glyphWidth_, 0, sizeof glyphWidth_);
    for (uint32_t g = 0; g < count; ++g) {
        const int32_t left = static_cast<int32_t>(g * cellWidth_);
        // Columns are searched from the right, and the first one holding a pixel other than the
        // key ends the search. With the last painted column at 11 the width is 12; a cell filled
        // with the key keeps 0. Empty space left of the shape counts as part of the width.
        for (int32_t column = static_cast<int32_t>(cellWidth_) - 1; column >= 0 && glyphWidth_[g] == 0;
             --column) {
            for (int32_t row = 0; row < static_cast<int32_t>(cellHeight_); ++row) {
                uint32_t pixel = key;
                if (strip.GetPixel(left + column, row, pixel) == QAV_OK && pixel != key) {
                    glyphWidth_[g] = static_cast<uint32_t>(column) + 1;
                    break;
                }
            }
        }
    }
    return true;
}

void QAV_FONT::SetMetrics(const uint32_t* metrics) {
    if (metrics != nullptr) {
        lineHeight_ = metrics[0];
        blankWidth_ = metrics[1];
        tabCount_ = metrics[2];
    }
    ready_ = 1;
}

bool QAV_FONT::SetTarget(const cQavImage& target) {
    if (target.CheckSurface() != QAV_OK) return false;
    target_ = target;
    return true;
}

void QAV_FONT::SetStringTable(const StringRecord* table, uint32_t count, const uint8_t* data,
                              size_t dataSize) {
    stringTable_ = table;
    // With either pointer null the count is 0, which makes Text refuse every number before it
    // touches a record. Table and data are not copied and must stay valid while strings are drawn.
    stringCount_ = table != nullptr && data != nullptr ? count : 0;
    stringData_ = data;
    stringDataSize_ = data != nullptr ? dataSize : 0;
}

void QAV_FONT::ClearReady() {
    ready_ = 0;
}

bool QAV_FONT::Text(int32_t stringId, const uint8_t*& codes, uint32_t& length) const {
    if (stringId < 0 || static_cast<uint32_t>(stringId) >= stringCount_) return false;
    const StringRecord& record = stringTable_[stringId];
    const uint64_t offset = record.Offset();
    length = record.Length();
    // Summed in 64 bits, where a 32-bit sum could wrap to a small value and pass. A text that ends
    // exactly at the end of the data is accepted.
    if (offset + length > stringDataSize_) return false;
    codes = stringData_ + offset;
    return true;
}

void QAV_FONT::StartPen(int32_t x, int32_t y) {
    strip_->SetDestRect(x, y, static_cast<int32_t>(cellWidth_), static_cast<int32_t>(cellHeight_));
}

void QAV_FONT::Glyph(uint8_t code, int32_t advance) {
    // A code without a cell draws nothing but still moves the pen by the advance the caller gave.
    if (code < glyphCount_) {
        strip_->SetFrame(code, 0);
        strip_->Blit(target_, -1, -1);
    }
    strip_->MoveBy(advance, 0);
}

void QAV_FONT::DrawCodes(int32_t x, int32_t y, const uint8_t* codes, int32_t length, Inserts* inserts) {
    StartPen(x, y);
    // The line position is kept apart from the pen, so that a newline can go back to x and down by
    // one line height from this text's own line.
    int32_t lineY = y;
    for (int32_t i = 0; i < length; ++i) {
        const uint8_t code = codes[i];
        if (code < QAV_GLYPH_NEWLINE) {
            Glyph(code, Advance(code));
        } else if (code == QAV_GLYPH_NEWLINE) {
            lineY += static_cast<int32_t>(lineHeight_);
            StartPen(x, lineY);
        } else if (code == QAV_GLYPH_BLANK) {
            strip_->MoveBy(static_cast<int32_t>(blankWidth_), 0);
        } else if (code == QAV_GLYPH_TAB) {
            strip_->MoveBy(static_cast<int32_t>(cellWidth_ * tabCount_), 0);
        } else if (code == QAV_GLYPH_INSERT_STRING && inserts != nullptr) {
            // The inserted text starts at the pen and leaves it at its own end, where this loop
            // goes on. It is drawn without inserts of its own, so insert codes inside it are
            // skipped and the nesting stops at one level.
            const int32_t inserted = inserts->NextString();
            if (inserted >= 0) DrawStringAt(strip_->GetX(), strip_->GetY(), inserted, nullptr);
        } else if (code == QAV_GLYPH_INSERT_NUMBER && inserts != nullptr) {
            int32_t number = 0;
            if (inserts->NextNumber(number))
                DrawDigitsAt(strip_->GetX(), strip_->GetY(), SplitNumber(number));
        }
    }
}

void (*QAV_FONT::StringDrawnHook)(int32_t stringId) = nullptr;

void QAV_FONT::DrawStringAt(int32_t x, int32_t y, int32_t stringId, Inserts* inserts) {
    const uint8_t* codes = nullptr;
    uint32_t length = 0;
    if (!Text(stringId, codes, length)) return;
    // Called after Text has found the string, so a number outside the table is not reported.
    if (StringDrawnHook != nullptr) StringDrawnHook(stringId);
    DrawCodes(x, y, codes, static_cast<int32_t>(length), inserts);
}

QAV_FONT::Digits QAV_FONT::SplitNumber(int32_t value) {
    Digits digits;
    // Negated in 64 bits, because the lowest int32_t has no positive counterpart in 32 bits.
    uint64_t magnitude =
        value < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    if (value < 0) digits.code[digits.count++] = QAV_GLYPH_MINUS;
    int places = 1;
    // Counts the digits up to 7, which with the minus fills the 8 places of Digits. 345 gives 3
    // places and a divisor of 100, and so 3, 4, 5; 12345678 gives a divisor of 1000000 and loses
    // its leading 1. Zero keeps one place and yields a single 0.
    for (uint64_t limit = 10; places < 7 && magnitude >= limit; limit *= 10) ++places;
    uint64_t divisor = 1;
    for (int p = 1; p < places; ++p) divisor *= 10;
    for (; divisor > 0; divisor /= 10)
        digits.code[digits.count++] = static_cast<uint8_t>(magnitude / divisor % 10);
    return digits;
}

// Adds up the same widths DrawDigitsAt advances by; the two have to change together or centred
// numbers move off centre.
int32_t QAV_FONT::DigitsWidth(const Digits& digits) const {
    int32_t width = 0;
    for (int i = 0; i < digits.count; ++i) width += static_cast<int32_t>(glyphWidth_[digits.code[i]]);
    return width;
}

void QAV_FONT::DrawDigitsAt(int32_t x, int32_t y, const Digits& digits) {
    StartPen(x, y);
    for (int i = 0; i < digits.count; ++i)
        Glyph(digits.code[i], static_cast<int32_t>(glyphWidth_[digits.code[i]]));
}

void QAV_FONT::DrawNumber(int32_t x, int32_t y, int32_t value) {
    if (strip_ != nullptr) DrawDigitsAt(x, y, SplitNumber(value));
}

void QAV_FONT::DrawNumberCentred(int32_t x, int32_t y, int32_t value) {
    if (strip_ == nullptr) return;
    const Digits digits = SplitNumber(value);
    DrawDigitsAt(x - DigitsWidth(digits) / 2, y, digits);
}

void QAV_FONT::DrawNumberRight(int32_t x, int32_t y, int32_t value) {
    if (strip_ == nullptr) return;
    const Digits digits = SplitNumber(value);
    // x is the left edge of the units digit. Each further code moves left by its own width plus
    // one: for 42 at x 100, with a 4 of width 6, the 2 is drawn at 100 and the 4 at 93.
    int32_t left = x;
    for (int i = digits.count - 1; i >= 0; --i) {
        if (i != digits.count - 1) left -= Advance(digits.code[i]);
        StartPen(left, y);
        Glyph(digits.code[i], 0);
    }
}

namespace {

// |value| in tenths, rounded to the nearest (halves to even), capped at 999.9.
int32_t Tenths(float value) {
    // nearbyint follows the current rounding mode, by default to the nearest with halves to even:
    // 12.25 gives 122.5 and then 122, drawn as 12,2.
    const double tenths = std::nearbyint(std::fabs(static_cast<double>(value)) * 10.0);
    // The limit is tested before the cast, which is undefined for values outside int32_t. Infinity
    // and NaN, for which the comparison is false, give the cap as well.
    return tenths <= kMaxTenths ? static_cast<int32_t>(tenths) : kMaxTenths;
}

}  // namespace

void QAV_FONT::DrawDecimalAt(int32_t x, int32_t y, float value) {
    const int32_t tenths = Tenths(value);
    // The whole part goes in without its sign, since -0.5 has a whole part of 0 and would lose the
    // minus. The minus is drawn from value instead, and left out when the value rounds to zero, so
    // -0.04 appears as 0,0.
    Digits whole = SplitNumber(tenths / 10);
    StartPen(x, y);
    if (value < 0 && tenths != 0) Glyph(QAV_GLYPH_MINUS, static_cast<int32_t>(glyphWidth_[QAV_GLYPH_MINUS]));
    for (int i = 0; i < whole.count; ++i) {
        const int32_t gap = i == whole.count - 1 ? 2 : 0;
        Glyph(whole.code[i], static_cast<int32_t>(glyphWidth_[whole.code[i]]) + gap);
    }
    Glyph(QAV_GLYPH_COMMA, static_cast<int32_t>(glyphWidth_[QAV_GLYPH_COMMA]));
    const uint8_t decimal = static_cast<uint8_t>(tenths % 10);
    Glyph(decimal, static_cast<int32_t>(glyphWidth_[decimal]));
}

void QAV_FONT::DrawDecimal(int32_t x, int32_t y, float value) {
    if (strip_ != nullptr) DrawDecimalAt(x, y, value);
}

void QAV_FONT::DrawPercent(int32_t x, int32_t y, float value) {
    if (strip_ == nullptr) return;
    DrawDecimalAt(x, y, value);
    strip_->MoveBy(4, 0);
    Glyph(QAV_GLYPH_PERCENT, static_cast<int32_t>(glyphWidth_[QAV_GLYPH_PERCENT]));
}

void QAV_FONT::DrawDecimalRight(int32_t x, int32_t y, float value) {
    if (strip_ == nullptr) return;
    const int32_t tenths = Tenths(value);
    const Digits whole = SplitNumber(tenths / 10);
    // Right to left: the decimal, the comma, the whole digits, a minus.
    uint8_t codes[12];
    // At most six codes are used: decimal, comma, three whole digits and minus. For -3.5 they are
    // 5, comma, 3, minus.
    int count = 0;
    codes[count++] = static_cast<uint8_t>(tenths % 10);
    codes[count++] = QAV_GLYPH_COMMA;
    for (int i = whole.count - 1; i >= 0; --i) codes[count++] = whole.code[i];
    if (value < 0 && tenths != 0) codes[count++] = QAV_GLYPH_MINUS;
    int32_t left = x;
    for (int i = 0; i < count; ++i) {
        if (i != 0) left -= Advance(codes[i]);
        StartPen(left, y);
        Glyph(codes[i], 0);
    }
}

void QAV_FONT::DrawGlyph(int32_t x, int32_t y, uint8_t code) {
    if (strip_ == nullptr || code >= QAV_GLYPH_NEWLINE) return;
    StartPen(x, y);
    Glyph(code, 0);
}

void QAV_FONT::DrawGlyphs(int32_t x, int32_t y, const uint8_t* codes, int32_t length) {
    if (strip_ != nullptr && codes != nullptr) DrawCodes(x, y, codes, length, nullptr);
}

int32_t QAV_FONT::CentredWidth(const uint8_t* codes, int32_t length) const {
    // Trailing blanks are left out, so they do not push the visible text to the left; DrawCodes
    // still receives them. A text of blanks alone has width 0 and starts at x.
    int32_t last = length - 1;
    while (last >= 0 && codes[last] == QAV_GLYPH_BLANK) --last;
    int32_t width = 0;
    for (int32_t i = 0; i <= last; ++i) width += Advance(codes[i]);
    return width;
}

void QAV_FONT::DrawGlyphsCentred(int32_t x, int32_t y, const uint8_t* codes, int32_t length) {
    if (strip_ == nullptr || codes == nullptr) return;
    DrawCodes(x - CentredWidth(codes, length) / 2, y, codes, length, nullptr);
}

void QAV_FONT::DrawGlyphString(int32_t x, int32_t y, const uint8_t* codes) {
    if (strip_ == nullptr || codes == nullptr) return;
    // The scan has no other limit, so the buffer must hold an end code.
    int32_t length = 0;
    while (codes[length] != QAV_GLYPH_END) ++length;
    DrawCodes(x, y, codes, length, nullptr);
}

void QAV_FONT::DrawString(int32_t x, int32_t y, int32_t stringId) {
    if (strip_ != nullptr) DrawStringAt(x, y, stringId, nullptr);
}


void QAV_FONT::DrawStringCentred(int32_t x, int32_t y, int32_t stringId) {
    const uint8_t* codes = nullptr;
    uint32_t length = 0;
    if (strip_ == nullptr || !Text(stringId, codes, length)) return;
    // Reported here because this draw needs the codes for measuring and goes straight to
    // DrawCodes, past DrawStringAt.
    if (StringDrawnHook != nullptr) StringDrawnHook(stringId);
    const int32_t count = static_cast<int32_t>(length);
    DrawCodes(x - CentredWidth(codes, count) / 2, y, codes, count, nullptr);
}

// The inserts are taken by value, so each draw starts with fresh turn counters and flags.
void QAV_FONT::DrawInserted(int32_t x, int32_t y, int32_t stringId, Inserts inserts) {
    if (strip_ != nullptr) DrawStringAt(x, y, stringId, &inserts);
}

void QAV_FONT::DrawStringFormatted(int32_t x, int32_t y, int32_t stringId, int32_t insertedId,
                                   int32_t number) {
    DrawInserted(x, y, stringId,
                 {.strings = Inserts::Strings::FirstOnly, .numbers = Inserts::Numbers::Every,
                  .string1 = insertedId, .number1 = number});
}

void QAV_FONT::DrawStringNumber(int32_t x, int32_t y, int32_t number, int32_t stringId) {
    DrawInserted(x, y, stringId, {.numbers = Inserts::Numbers::Every, .number1 = number});
}

void QAV_FONT::DrawStringTwoNumbers(int32_t x, int32_t y, int32_t number1, int32_t number2,
                                    int32_t stringId) {
    DrawInserted(x, y, stringId,
                 {.numbers = Inserts::Numbers::TwoInTurn, .number1 = number1, .number2 = number2});
}

void QAV_FONT::DrawStringTwoStrings(int32_t x, int32_t y, int32_t string1, int32_t string2,
                                    int32_t stringId) {
    DrawInserted(x, y, stringId,
                 {.strings = Inserts::Strings::TwoInTurn, .string1 = string1, .string2 = string2});
}

void QAV_FONT::DrawStringStringNumbers(int32_t x, int32_t y, int32_t insertedId, int32_t number,
                                       int32_t stringId) {
    DrawInserted(x, y, stringId,
                 {.strings = Inserts::Strings::Every, .numbers = Inserts::Numbers::Every,
                  .string1 = insertedId, .number1 = number});
}

void QAV_FONT::DrawStringList(int32_t x, int32_t y, int32_t stringId, const int32_t* list, size_t count) {
    // A null list counts as empty, so NextString ends the inserts before reading an entry.
    DrawInserted(x, y, stringId,
                 {.strings = Inserts::Strings::List, .list = list, .listCount = list != nullptr ? count : 0});
}

void QAV_FONT::DrawMapped(const uint8_t* map, const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        // char may be signed, and Latin-1 codes above 127 would then index before the map.
        const uint8_t glyph = map[static_cast<unsigned char>(text[i])];
        if (glyph == kSpace)
            strip_->MoveBy(static_cast<int32_t>(blankWidth_), 0);
        else if (glyph != kNoGlyph)
            Glyph(glyph, Advance(glyph));
    }
}

void QAV_FONT::DrawText(int32_t x, int32_t y, const char* text) {
    if (strip_ == nullptr || text == nullptr) return;
    StartPen(x, y);
    DrawMapped(kTextMaps.plain, text, std::strlen(text));
}

void QAV_FONT::DrawTextCentred(int32_t x, int32_t y, const char* text) {
    if (strip_ == nullptr || text == nullptr) return;
    const size_t length = std::strlen(text);
    // Only measuring stops at the trailing spaces; the full length is drawn.
    size_t measured = length;
    while (measured > 0 && text[measured - 1] == ' ') --measured;
    int32_t width = 0;
    for (size_t i = 0; i < measured; ++i) {
        const uint8_t glyph = kTextMaps.centred[static_cast<unsigned char>(text[i])];
        width += glyph == kSpace || glyph == kNoGlyph ? 1 : Advance(glyph);
    }
    StartPen(x - width / 2, y);
    DrawMapped(kTextMaps.centred, text, length);
}

bool QAV_FONT::CopyString(uint8_t* buffer, size_t capacity, int32_t stringId) const {
    const uint8_t* codes = nullptr;
    uint32_t length = 0;
    // One byte beyond the text is needed for the end code: 9 codes fit a capacity of 10 but not 9.
    if (buffer == nullptr || !Text(stringId, codes, length) || static_cast<uint64_t>(length) + 1 > capacity) {
        return false;
    }
    std::memcpy(buffer, codes, length);
    buffer[length] = QAV_GLYPH_END;
    return true;
}

namespace {

// Index of the first 255 within capacity, or capacity when there is none.
size_t EndOf(const uint8_t* buffer, size_t capacity) {
    size_t end = 0;
    while (end < capacity && buffer[end] != QAV_GLYPH_END) ++end;
    return end;
}

}  // namespace

bool QAV_FONT::AppendString(uint8_t* buffer, size_t capacity, int32_t stringId) const {
    const uint8_t* codes = nullptr;
    uint32_t length = 0;
    if (buffer == nullptr || !Text(stringId, codes, length)) return false;
    const size_t end = EndOf(buffer, capacity);
    // A buffer without an end code has no place to append at. Otherwise the old codes, a blank,
    // the new ones and the end code must fit: 3 old and 4 new codes need 9 bytes.
    if (end == capacity || end + 1 + static_cast<uint64_t>(length) + 1 > capacity) return false;
    buffer[end] = QAV_GLYPH_BLANK;
    std::memcpy(buffer + end + 1, codes, length);
    buffer[end + 1 + length] = QAV_GLYPH_END;
    return true;
}

bool QAV_FONT::AppendNumber(uint8_t* buffer, size_t capacity, int32_t value) const {
    if (buffer == nullptr) return false;
    const Digits digits = SplitNumber(value);
    const size_t end = EndOf(buffer, capacity);
    if (end == capacity || end + 1 + static_cast<size_t>(digits.count) + 1 > capacity) return false;
    // The blank takes the place of the old end code, so a number appended to an empty buffer has a
    // blank ahead of it.
    buffer[end] = QAV_GLYPH_BLANK;
    std::memcpy(buffer + end + 1, digits.code, static_cast<size_t>(digits.count));
    buffer[end + 1 + digits.count] = QAV_GLYPH_END;
    return true;
}
