#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A text source: numbered texts, one per line ("<number> <text>"), '#' comments and empty lines skipped.
namespace textdata {

// Highest text number a source may use; keeps a typo from producing a huge archive.
constexpr uint32_t kMaxTextNumber = 4095;

// texts[n] holds the glyph codes of text n; numbers the source does not list are empty.
struct TextTable {
    std::vector<std::vector<uint8_t>> texts;
    std::vector<bool> present;  // present[n]: the source lists number n
};

// Parses source text; name is used in error messages ("name:line: ...").
bool ParseTextSource(const std::string& source, const std::string& name, TextTable& table, std::string& error);

bool ReadTextSourceFile(const std::string& path, TextTable& table, std::string& error);

}  // namespace textdata
