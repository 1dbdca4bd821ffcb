#pragma once
#include <string>
#include <vector>

// The picture manifest (data/pictures/manifest.txt): one line per archive entry.
//   number width height across down key x y kind "label" | what it shows
// key is "key" for a picture drawn with the source colour key, "-" for an opaque one; across and down are
// the frame cells (1 1 for a single picture); kind names the painter and may carry a parameter after a colon.
namespace art {

struct ManifestEntry {
    int number = 0;
    int width = 0;
    int height = 0;
    int across = 1;
    int down = 1;
    bool keyed = false;
    int x = 0;
    int y = 0;
    std::string kind;       // painter name
    std::string parameter;  // after the colon of the kind, may be empty
    std::string label;      // caption drawn on the picture; cells separated by '/'
    std::string description;
    int line = 0;

    int CellWidth() const { return width / across; }
    int CellHeight() const { return height / down; }
    std::vector<std::string> CellLabels() const;  // label split at '/'
};

// Parses the manifest text; false with the line and reason on the first bad line. Entries come back sorted by
// number; numbers must be unique, below 400, and sizes must divide into their cells.
bool ParseManifest(const std::string& text, std::vector<ManifestEntry>& entries, std::string& error);
bool LoadManifest(const std::string& path, std::vector<ManifestEntry>& entries, std::string& error);

}  // namespace art
