#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/QavGlyphCodes.h"
#include "engine/QavImage.h"
#include "engine/QavStringRecord.h"

class QAV_2D;

// A bitmap font over one strip image of equal glyph cells (cell g holds glyph code g), drawing glyph-coded
// text by moving the strip's destination rectangle (the pen) and blitting one cell at a time, with the
// strip's source colour key, into the target image.
class QAV_FONT {
public:
    // Called with the number of every string of the table that a font draws (inserted strings included);
    // the game traces its frames through it. None by default.
    static void (*StringDrawnHook)(int32_t stringId);

    static constexpr int kMaxGlyphs = 256;

    QAV_FONT();
    QAV_FONT(const QAV_FONT&) = delete;
    QAV_FONT& operator=(const QAV_FONT&) = delete;

    // Measures every glyph of the strip; false when the display is not open or the strip has no source key.
    // A strip of more than 256 cells is used for its first 256. Clears the string table.
    bool Load(QAV_2D& display, cQavImage& strip);
    // Line height, blank width and tab count; null keeps the metrics. Sets the ready mark.
    void SetMetrics(const uint32_t* metrics);
    // Draws into the image from now on; false (target kept) when it has no surface.
    bool SetTarget(const cQavImage& target);
    // Binds count records and dataSize bytes of glyph codes. A text number outside the table, or a text
    // running past the data, draws nothing.
    void SetStringTable(const StringRecord* table, uint32_t count, const uint8_t* data, size_t dataSize);
    void ClearReady();

    // Numbers: up to seven digits (higher ones are dropped), a minus (glyph 83) ahead of a negative value;
    // digits stand side by side without a gap.
    void DrawNumber(int32_t x, int32_t y, int32_t value);
    void DrawNumberCentred(int32_t x, int32_t y, int32_t value);
    // The units digit at x, the others leftwards one pixel apart.
    void DrawNumberRight(int32_t x, int32_t y, int32_t value);
    // Integer part (at most three digits: values are capped at 999.9), comma and one decimal, rounded to the
    // nearest tenth.
    void DrawDecimal(int32_t x, int32_t y, float value);
    // DrawDecimal, 4 pixels, the per-cent glyph.
    void DrawPercent(int32_t x, int32_t y, float value);
    // The decimal digit at x, the comma and the integer part leftwards.
    void DrawDecimalRight(int32_t x, int32_t y, float value);

    // One glyph at (x, y); pen codes draw nothing.
    void DrawGlyph(int32_t x, int32_t y, uint8_t code);
    void DrawGlyphs(int32_t x, int32_t y, const uint8_t* codes, int32_t length);
    void DrawGlyphsCentred(int32_t x, int32_t y, const uint8_t* codes, int32_t length);
    // The codes up to the first 255.
    void DrawGlyphString(int32_t x, int32_t y, const uint8_t* codes);

    void DrawString(int32_t x, int32_t y, int32_t stringId);
    void DrawStringCentred(int32_t x, int32_t y, int32_t stringId);
    // The first 203 inserts the string (unless -1), every 204 the number.
    void DrawStringFormatted(int32_t x, int32_t y, int32_t stringId, int32_t insertedId, int32_t number);
    // Every 204 inserts the number.
    void DrawStringNumber(int32_t x, int32_t y, int32_t number, int32_t stringId);
    // The first 204 inserts number 1, the second number 2.
    void DrawStringTwoNumbers(int32_t x, int32_t y, int32_t number1, int32_t number2, int32_t stringId);
    // Each 203 takes string 1 if not yet inserted and not -1, else string 2 likewise, else nothing.
    void DrawStringTwoStrings(int32_t x, int32_t y, int32_t string1, int32_t string2, int32_t stringId);
    // Every 203 inserts the string (unless -1), every 204 the number.
    void DrawStringStringNumbers(int32_t x, int32_t y, int32_t insertedId, int32_t number, int32_t stringId);
    // Each 203 inserts the next of count list entries while entries are 0 or more; a negative entry, or the
    // end of the list, ends the inserts.
    void DrawStringList(int32_t x, int32_t y, int32_t stringId, const int32_t* list, size_t count);

    // 8-bit text (Latin-1), NUL-terminated, mapped to glyphs.
    void DrawText(int32_t x, int32_t y, const char* text);
    void DrawTextCentred(int32_t x, int32_t y, const char* text);

    // 255-terminated glyph buffers of capacity bytes: nothing is written past the capacity, and false is
    // returned (the buffer left as it was) when the result would not fit.
    bool CopyString(uint8_t* buffer, size_t capacity, int32_t stringId) const;
    bool AppendString(uint8_t* buffer, size_t capacity, int32_t stringId) const;
    bool AppendNumber(uint8_t* buffer, size_t capacity, int32_t value) const;

    bool IsReady() const { return ready_; }
    uint32_t GlyphWidth(uint8_t code) const { return glyphWidth_[code]; }
    uint32_t GlyphCount() const { return glyphCount_; }
    uint32_t CellWidth() const { return cellWidth_; }
    uint32_t CellHeight() const { return cellHeight_; }
    uint32_t LineHeight() const { return lineHeight_; }
    uint32_t BlankWidth() const { return blankWidth_; }
    uint32_t TabCount() const { return tabCount_; }

private:
    struct Inserts;  // what the formatted draws put in at 203 and 204
    struct Digits {
        uint8_t code[8];  // most significant first; a leading minus included
        int count = 0;
    };

    // The codes of a text, or false when it is not in the table.
    bool Text(int32_t stringId, const uint8_t*& codes, uint32_t& length) const;
    void StartPen(int32_t x, int32_t y);
    // Draws one glyph at the pen (nothing for a code without a cell) and moves the pen by advance.
    void Glyph(uint8_t code, int32_t advance);
    // Draws codes from (x, y); returns with the pen where the text ends.
    void DrawCodes(int32_t x, int32_t y, const uint8_t* codes, int32_t length, Inserts* inserts);
    void DrawStringAt(int32_t x, int32_t y, int32_t stringId, Inserts* inserts);
    // The string with the inserts, when the font has a strip.
    void DrawInserted(int32_t x, int32_t y, int32_t stringId, Inserts inserts);
    // Latin-1 text through a glyph map from the pen.
    void DrawMapped(const uint8_t* map, const char* text, size_t length);
    void DrawDigitsAt(int32_t x, int32_t y, const Digits& digits);
    int32_t CentredWidth(const uint8_t* codes, int32_t length) const;
    static Digits SplitNumber(int32_t value);
    int32_t DigitsWidth(const Digits& digits) const;
    void DrawDecimalAt(int32_t x, int32_t y, float value);
    int32_t Advance(uint8_t code) const { return static_cast<int32_t>(glyphWidth_[code]) + 1; }

    uint8_t ready_ = 0;
    cQavImage* strip_ = nullptr;
    cQavImage target_;
    uint32_t lineHeight_ = 0;
    uint32_t blankWidth_ = 0;
    uint32_t tabCount_ = 0;
    uint32_t glyphWidth_[kMaxGlyphs];
    uint32_t glyphCount_ = 0;
    uint32_t cellWidth_ = 0;
    uint32_t cellHeight_ = 0;
    const StringRecord* stringTable_ = nullptr;
    uint32_t stringCount_ = 0;
    const uint8_t* stringData_ = nullptr;
    size_t stringDataSize_ = 0;
};
