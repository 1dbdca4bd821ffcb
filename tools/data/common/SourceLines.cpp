/*
 * Splits source text into numbered lines for a visitor and formats the place prefix for messages
 * about them.
 */
#include "SourceLines.h"

namespace datafile {

bool ForEachSourceLine(std::string_view text, const std::function<bool(const std::string& line, int number)>& visit) {
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack a line break; it then ends with the text.
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        // Counted before the skip below, so numbers match the source's own lines.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        if (!visit(line, number)) return false;
    }
    return true;
}

std::string SourcePlace(const std::string& source, int number) { return source + ":" + std::to_string(number) + ": "; }

}  // namespace datafile
