/*
 * Parses numbered lines into a table indexed by text number. Each line is trimmed, split into
 * number and text, checked for a repeated number and encoded to glyph codes before it is stored.
 * The first bad line ends the parse with a message naming its place.
 */
#include "TextSource.h"

#include <string_view>

#include "DataFiles.h"
#include "GlyphText.h"
#include "SourceLines.h"

namespace textdata {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The result is a view into the caller's string and lasts no longer than it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool ParseTextSource(const std::string& source, const std::string& name, TextTable& table, std::string& error) {
    table = TextTable{};
    return datafile::ForEachSourceLine(source, [&](const std::string& line, int lineNumber) {
        const std::string_view content = Trim(line);
        const auto where = [&] { return datafile::SourcePlace(name, lineNumber); };

        size_t digits = 0;
        uint32_t number = 0;
        while (digits < content.size() && content[digits] >= '0' && content[digits] <= '9') {
            number = number * 10 + uint32_t(content[digits] - '0');
            // Checking after each digit keeps the sum from overflowing: it reaches at most 4095 *
            // 10 + 9 before it is refused.
            if (number > kMaxTextNumber) {
                error = where() + "text number above " + std::to_string(kMaxTextNumber);
                return false;
            }
            ++digits;
        }
        // "12abc" is refused, while "12" alone lists text 12 as empty.
        if (digits == 0 || (digits < content.size() && !IsBlank(content[digits]))) {
            error = where() + "a line must start with a text number";
            return false;
        }
        // A listed text may be empty, so present decides here, not the length of the stored text.
        if (number < table.present.size() && table.present[number]) {
            error = where() + "text " + std::to_string(number) + " is listed twice";
            return false;
        }
        std::vector<uint8_t> glyphs;
        std::string encodeError;
        if (!EncodeGlyphText(Trim(content.substr(digits)), glyphs, encodeError)) {
            error = where() + encodeError;
            return false;
        }
        // Both vectors grow together: number 5 as the first line makes them 6 long, with 0 to 4
        // empty and not present.
        if (number >= table.texts.size()) {
            table.texts.resize(number + 1);
            table.present.resize(number + 1, false);
        }
        table.texts[number] = std::move(glyphs);
        table.present[number] = true;
        return true;
    });
}

bool ReadTextSourceFile(const std::string& path, TextTable& table, std::string& error) {
    std::string content;
    return datafile::ReadTextFile(path, content, error) && ParseTextSource(content, path, table, error);
}

}  // namespace textdata
