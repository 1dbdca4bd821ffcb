/*
 * Builds the game's picture archive from a text manifest. The manifest, the sea map and the fonts
 * are loaded first, and then each manifest entry is painted on its own canvas and converted to
 * 16-bit pixels in the slot of its number. The finished table is encoded and written in one go.
 * The first step that fails ends the build with false.
 */
#include "PictureArchive.h"

#include "ArchiveWriter.h"
#include "DataFiles.h"
#include "Painters.h"

namespace art {

namespace {

bool PaintAll(const std::vector<ManifestEntry>& manifest, PaintContext& ctx, std::vector<ArchiveEntry>& out, std::string& error) {
    // The last entry's number sizes the table, so it must be the highest: a last number of 41
    // gives slots 0 to 41.
    int count = manifest.empty() ? 0 : manifest.back().number + 1;
    out.assign(static_cast<size_t>(count), ArchiveEntry{});
    std::vector<bool> listed(static_cast<size_t>(count), false);
    for (const ManifestEntry& e : manifest) {
        Painter paint = FindPainter(e.kind);
        if (!paint) { error = "manifest line " + std::to_string(e.line) + ": no painter for kind '" + e.kind + "'"; return false; }
        Canvas canvas(e.width, e.height);
        paint(canvas, e, ctx);
        if (!e.keyed) {  // an opaque picture has no transparent pixel: gaps show the parchment
            for (int y = 0; y < e.height; ++y)
                for (int x = 0; x < e.width; ++x)
                    if (!canvas.Opaque(x, y)) canvas.Set(x, y, Rgb{236, 220, 178});
        }
        ArchiveEntry& a = out[static_cast<size_t>(e.number)];
        a.width = static_cast<uint32_t>(e.width);
        a.height = static_cast<uint32_t>(e.height);
        a.x = e.x;
        a.y = e.y;
        // A frame size of 0 marks an axis with a single cell, where no division is needed.
        a.frameWidth = e.across > 1 ? static_cast<uint32_t>(e.CellWidth()) : 0;
        a.frameHeight = e.down > 1 ? static_cast<uint32_t>(e.CellHeight()) : 0;
        a.keyed = e.keyed;
        a.pixels = canvas.ToRgb565(kColourKey);
        listed[static_cast<size_t>(e.number)] = true;
    }
    // Numbers index the archive, so a gap would leave an empty picture behind; it stops the build
    // instead.
    for (int i = 0; i < count; ++i)
        if (!listed[static_cast<size_t>(i)]) { error = "picture " + std::to_string(i) + " has no manifest line"; return false; }
    return true;
}

}  // namespace

bool BuildPictureArchive(const PictureSources& sources, const std::string& gameDir, std::string& error) {
    std::vector<ManifestEntry> manifest;
    SeaMap seaMap;
    TextRenderer text;
    if (!LoadManifest(sources.pictureDir + "/manifest.txt", manifest, error)) return false;
    if (!seaMap.Load(sources.pictureDir + "/seamap.txt", CityTable, error)) return false;
    if (!text.Open(sources.fontDir, error)) return false;
    // The context holds references to text and seaMap, so both must outlive the painting.
    PaintContext ctx{text, CityTable, seaMap};
    std::vector<ArchiveEntry> entries;
    if (!PaintAll(manifest, ctx, entries, error)) return false;
    return datafile::WriteFileAtomically(gameDir + "/resource/karvel.urr", EncodeArchive(entries), error);
}

}  // namespace art
