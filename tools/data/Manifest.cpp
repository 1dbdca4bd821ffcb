/*
 * Turns manifest text into picture entries sorted by number and gives up at the first line that
 * breaks a rule. A file is read into one string, each source line is split into fields and
 * range-checked, and a set of the numbers met so far catches duplicates. Line parsing reports a
 * bare reason, to which the caller adds the line number. Splitting a caption into cell labels is
 * left until someone asks for them.
 */
#include "Manifest.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "DataFiles.h"
#include "SourceLines.h"

namespace art {

// Gives one label more than there are slashes: "A//B" gives "A", "" and "B", and an empty label
// gives one empty string.
std::vector<std::string> ManifestEntry::CellLabels() const {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = label.find('/', start);
        out.push_back(label.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

namespace {

// The limit of six characters, sign included, keeps std::stoi within int: 999999 and -99999 are
// the extremes. A plus sign is refused, and v keeps its value on failure.
bool ParseInt(const std::string& s, int& v) {
    if (s.empty() || s.size() > 6) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    v = std::stoi(s);
    return true;
}

bool ParseLine(const std::string& line, ManifestEntry& e, std::string& why) {
    // The line is cut at the first bar before the quotes are looked for, so a label cannot contain
    // a bar, while the description may.
    size_t bar = line.find('|');
    std::string head = line.substr(0, bar);
    e.description = bar == std::string::npos ? "" : line.substr(bar + 1);
    while (!e.description.empty() && e.description.front() == ' ') e.description.erase(0, 1);
    size_t q1 = head.find('"');
    size_t q2 = q1 == std::string::npos ? std::string::npos : head.find('"', q1 + 1);
    if (q2 == std::string::npos) { why = "label in double quotes missing"; return false; }
    e.label = head.substr(q1 + 1, q2 - q1 - 1);
    std::istringstream fields(head.substr(0, q1));
    std::vector<std::string> f;
    for (std::string w; fields >> w;) f.push_back(w);
    if (f.size() != 9) { why = "expected 9 fields before the label"; return false; }
    int* ints[] = {&e.number, &e.width, &e.height, &e.across, &e.down};
    for (int i = 0; i < 5; ++i)
        if (!ParseInt(f[i], *ints[i])) { why = "bad number '" + f[i] + "'"; return false; }
    if (f[5] != "key" && f[5] != "-") { why = "key must be 'key' or '-'"; return false; }
    e.keyed = f[5] == "key";
    if (!ParseInt(f[6], e.x) || !ParseInt(f[7], e.y)) { why = "bad position"; return false; }
    size_t colon = f[8].find(':');
    e.kind = f[8].substr(0, colon);
    e.parameter = colon == std::string::npos ? "" : f[8].substr(colon + 1);
    if (e.number < 0 || e.number >= 400) { why = "number outside 0..399"; return false; }
    if (e.width < 1 || e.height < 1 || e.width > 16384 || e.height > 4096) { why = "size out of range"; return false; }
    // The tests for at least 1 come first so that neither remainder divides by zero. A width of
    // 320 with 3 across leaves 2 and is refused.
    if (e.across < 1 || e.down < 1 || e.width % e.across != 0 || e.height % e.down != 0) {
        why = "size does not divide into the cells";
        return false;
    }
    return true;
}

}  // namespace

bool ParseManifest(const std::string& text, std::vector<ManifestEntry>& entries, std::string& error) {
    entries.clear();
    std::set<int> seen;
    const bool parsed = datafile::ForEachSourceLine(text, [&](const std::string& line, int n) {
        ManifestEntry e;
        std::string why;
        if (!ParseLine(line, e, why)) { error = "manifest line " + std::to_string(n) + ": " + why; return false; }
        e.line = n;
        if (!seen.insert(e.number).second) {
            error = "manifest line " + std::to_string(n) + ": picture " + std::to_string(e.number) + " listed twice";
            return false;
        }
        entries.push_back(e);
        return true;
    });
    if (!parsed) return false;
    std::sort(entries.begin(), entries.end(), [](const ManifestEntry& a, const ManifestEntry& b) { return a.number < b.number; });
    return true;
}

bool LoadManifest(const std::string& path, std::vector<ManifestEntry>& entries, std::string& error) {
    std::string text;
    // If reading fails, parsing is not called, so its clearing of the entries does not happen
    // either.
    return datafile::ReadTextFile(path, text, error) && ParseManifest(text, entries, error);
}

}  // namespace art
