/*
 * Turns a text of coast polygons and sea labels, together with the city table, into a land mask,
 * and paints the sea map from that mask. Load has to succeed first: it fills land_ and labels_ and
 * drops a picture painted earlier. Picture then paints layer over layer on its first call and
 * keeps the canvas, and SmallPicture averages that canvas down. The masks share one row-major
 * layout, y * kBigMapWidth + x, so one index serves them all.
 */
#include "SeaMap.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "DataFiles.h"
#include "SourceLines.h"
#include "Style.h"
#include "TextRenderer.h"

namespace art {

namespace {

// Rasterises the polygon on a scratch canvas and marks the covered pixels. Marks are only added,
// so overlapping polygons unite; the fill colour has no meaning, just the opacity counts.
void FillMask(std::vector<uint8_t>& mask, const std::vector<Point>& pts) {
    Canvas tmp(kBigMapWidth, kBigMapHeight);
    tmp.FillPolygon(pts, Rgb{255, 255, 255});
    for (int y = 0; y < kBigMapHeight; ++y)
        for (int x = 0; x < kBigMapWidth; ++x)
            if (tmp.Opaque(x, y)) mask[static_cast<size_t>(y) * kBigMapWidth + x] = 1;
}

// Tests each pixel of the surrounding box, map bounds first, so a disc that reaches over the edge
// is clipped instead of writing outside the mask.
void FillDisk(std::vector<uint8_t>& mask, double cx, double cy, double r) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
            if (x >= 0 && y >= 0 && x < kBigMapWidth && y < kBigMapHeight && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                mask[static_cast<size_t>(y) * kBigMapWidth + x] = 1;
}

// For every pixel, whether the mask has a set pixel within the square of the given radius.
std::vector<uint8_t> Near(const std::vector<uint8_t>& mask, int radius) {
    const int w = kBigMapWidth, h = kBigMapHeight;
    // The square is split into a pass along the rows and one down the columns. Each keeps a
    // running count of its window, so the cost per pixel does not grow with the radius.
    std::vector<int> rows(mask.size());
    for (int y = 0; y < h; ++y) {
        int count = 0;
        // Starting at -radius fills the window before the first output. With radius 2, x = -2, -1
        // and 0 add pixels 0, 1 and 2, so rows[0] already counts all three.
        for (int x = -radius; x < w; ++x) {
            if (x + radius < w) count += mask[static_cast<size_t>(y) * w + x + radius];
            if (x - radius - 1 >= 0) count -= mask[static_cast<size_t>(y) * w + x - radius - 1];
            if (x >= 0) rows[static_cast<size_t>(y) * w + x] = count;
        }
    }
    std::vector<uint8_t> out(mask.size());
    for (int x = 0; x < w; ++x) {
        int count = 0;
        for (int y = -radius; y < h; ++y) {
            // Adding up row counts gives the number of set pixels in the whole square; the result
            // needs only whether it is above zero.
            if (y + radius < h) count += rows[static_cast<size_t>(y + radius) * w + x];
            if (y - radius - 1 >= 0) count -= rows[static_cast<size_t>(y - radius - 1) * w + x];
            if (y >= 0) out[static_cast<size_t>(y) * w + x] = count > 0;
        }
    }
    return out;
}

}  // namespace

bool SeaMap::Load(const std::string& path, std::span<const CityTableRow> cities, std::string& error) {
    std::string text;
    if (!datafile::ReadTextFile(path, text, error)) return false;
    land_.assign(static_cast<size_t>(kBigMapWidth) * kBigMapHeight, 0);
    std::vector<Point> polygon;
    // Fewer than three points enclose no area and are dropped, which also makes the call harmless
    // at the first "land", when nothing has been gathered.
    auto flush = [&] {
        if (polygon.size() >= 3) FillMask(land_, polygon);
        polygon.clear();
    };
    const bool parsed = datafile::ForEachSourceLine(text, [&](const std::string& line, int n) {
        std::istringstream f(line);
        std::string word;
        f >> word;
        if (word == "land") { flush(); return true; }
        if (word == "label") {
            flush();
            SeaLabel l;
            if (!(f >> l.x >> l.y >> l.size)) { error = path + " line " + std::to_string(n) + ": label x y size text"; return false; }
            std::getline(f, l.text);
            // getline keeps the blank after the size. For a text of blanks alone the search gives
            // npos, and erase then empties it.
            l.text.erase(0, l.text.find_first_not_of(' '));
            labels_.push_back(l);
            return true;
        }
        // The line is read afresh because f has already taken its first pair. Points gather across
        // lines until a keyword or the end of the text closes the polygon.
        std::istringstream pts(line);
        for (std::string pair; pts >> pair;) {
            size_t comma = pair.find(',');
            if (comma == std::string::npos) { error = path + " line " + std::to_string(n) + ": expected x,y"; return false; }
            polygon.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
        }
        return true;
    });
    if (!parsed) return false;
    // No keyword follows the last polygon, so it is closed here.
    flush();
    for (const CityTableRow& c : cities) {
        FillDisk(land_, c.bigX + kMarkerCentre, c.bigY + kMarkerCentre, 22);
        // the week summary's dot of the city, seen on the big map
        double sx = (c.smallX + 6 - kSmallMapOrigin) / kSmallMapScale, sy = (c.smallY + 6 - kSmallMapOrigin) / kSmallMapScale;
        // Undoes the small map's origin and scale: smallX 100 gives (100 + 6 - 26) / 0.3828125,
        // about 209 on the big map.
        FillDisk(land_, sx, sy, 18);
    }
    picture_.clear();
    return true;
}

// Everything outside the map counts as sea, as does the whole map before a Load.
bool SeaMap::Land(int x, int y) const {
    if (x < 0 || y < 0 || x >= kBigMapWidth || y >= kBigMapHeight || land_.empty()) return false;
    return land_[static_cast<size_t>(y) * kBigMapWidth + x] != 0;
}

const Canvas& SeaMap::Picture(TextRenderer& text) const {
    // picture_ holds one canvas at most. The reference handed out lasts until the next Load clears
    // it.
    if (!picture_.empty()) return picture_.front();
    picture_.emplace_back(kBigMapWidth, kBigMapHeight);
    Canvas& c = picture_.front();
    std::vector<uint8_t> sea(land_.size());
    for (size_t i = 0; i < land_.size(); ++i) sea[i] = !land_[i];
    std::vector<uint8_t> nearLand = Near(land_, 14), nearLand2 = Near(land_, 3), nearSea = Near(sea, 2), nearSea8 = Near(sea, 9);
    for (int y = 0; y < kBigMapHeight; ++y) {
        for (int x = 0; x < kBigMapWidth; ++x) {
            size_t i = static_cast<size_t>(y) * kBigMapWidth + x;
            // The weights add up to 1, so n stays within 0..1 and the mix weight below within
            // 0..256.
            double n = Noise(x, y, 90, 3) * 0.6 + Noise(x, y, 23, 5) * 0.4;
            if (land_[i]) {
                Rgb base = Mix(Rgb{176, 170, 104}, Rgb{120, 146, 78}, static_cast<int>(n * 256));
                if (Noise(x, y, 160, 11) > 0.62) base = Mix(base, Rgb{150, 120, 80}, 110);  // hills
                if (nearSea8[i]) base = Mix(base, Rgb{214, 196, 140}, 120);               // beaches
                // Comes after the beach because its band of 2 pixels lies inside the beach's 9; it
                // is set undithered to keep the line crisp.
                if (nearSea[i]) base = Rgb{92, 66, 36};                                  // coastline
                c.Set(x, y, nearSea[i] ? base : Dither(base, x, y));
            } else {
                Rgb base = Mix(Rgb{38, 84, 146}, Rgb{52, 104, 164}, static_cast<int>(n * 256));
                if (nearLand[i]) base = Mix(base, Rgb{100, 152, 196}, 150);
                if (nearLand2[i]) base = Rgb{150, 194, 220};
                c.Set(x, y, nearLand2[i] ? base : Dither(base, x, y));
            }
        }
    }
    // wave marks scattered over the open sea
    Random waves(53);
    for (int k = 0; k < 2600; ++k) {
        // The right margin of 24 keeps x + 14 in the same row, so the test of a mark's far end
        // cannot read the next row.
        const int x = waves.Range(8, kBigMapWidth - 24), y = waves.Range(8, kBigMapHeight - 8);
        if (nearLand[static_cast<size_t>(y) * kBigMapWidth + x] || nearLand[static_cast<size_t>(y) * kBigMapWidth + x + 14]) continue;
        const int len = waves.Range(8, 14);
        // Half a sine wave, lifted 2 pixels in the middle: with len 8, s = 0 gives 0 and s = 4
        // gives 2.
        for (int s = 0; s < len; ++s) c.Blend(x + s, y - static_cast<int>(std::lround(std::sin(s * M_PI / len) * 2)), Rgb{190, 214, 236}, 110);
    }
    // meridians and parallels
    for (int x = 256; x < kBigMapWidth; x += 256)
        for (int y = 0; y < kBigMapHeight; y += 2) c.Blend(x, y, Rgb{240, 230, 200}, 70);
    for (int y = 256; y < kBigMapHeight; y += 256)
        for (int x = 0; x < kBigMapWidth; x += 2) c.Blend(x, y, Rgb{240, 230, 200}, 70);
    // woods and hills on the land, away from the towns' patches
    Random rnd(77);
    // These are 900 tries, not 900 symbols: places on the sea or within 9 pixels of it are passed
    // over.
    for (int k = 0; k < 900; ++k) {
        int x = rnd.Range(10, kBigMapWidth - 10), y = rnd.Range(10, kBigMapHeight - 10);
        if (!Land(x, y) || nearSea8[static_cast<size_t>(y) * kBigMapWidth + x]) continue;
        if (k % 3 == 0) DrawSymbol(c, Symbol::Triangle, x, y, 14, Rgb{140, 118, 84}, Rgb{90, 70, 48});
        else DrawSymbol(c, Symbol::Tree, x, y, 12, Rgb{70, 110, 54}, Rgb{50, 80, 40});
    }
    for (const SeaLabel& l : labels_) {
        TextStyle s{Face::SerifItalic, l.size, Rgb{210, 228, 244}, true, Rgb{30, 60, 110}};
        text.Draw(c, s, l.text, l.x, l.y - l.size / 2, Align::Centre);
    }
    // compass rose in the open sea south of Greece
    const double cx = 1250, cy = 1390;
    c.Ellipse(cx, cy, 58, 58, 3, Rgb{230, 214, 170});
    DrawSymbol(c, Symbol::Compass, cx, cy, 110, Rgb{214, 176, 62}, Rgb{90, 60, 30});
    TextStyle n{Face::SerifBold, 20, Rgb{240, 228, 190}, true, Rgb{40, 30, 20}};
    text.Draw(c, n, "N", static_cast<int>(cx), static_cast<int>(cy - 88), Align::Centre);
    return c;
}

Canvas SeaMap::SmallPicture(TextRenderer& text) const {
    const Canvas& big = Picture(text);
    int w = static_cast<int>(kBigMapWidth * kSmallMapScale), h = static_cast<int>(kBigMapHeight * kSmallMapScale);
    Canvas small(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // One small pixel covers about 2.6 big ones: x = 0 takes columns 0 and 1, x = 1 takes
            // 2 to 4. Neighbouring spans meet without overlap, and max keeps each at least one
            // wide.
            int x0 = static_cast<int>(x / kSmallMapScale), x1 = std::max(x0 + 1, static_cast<int>((x + 1) / kSmallMapScale));
            int y0 = static_cast<int>(y / kSmallMapScale), y1 = std::max(y0 + 1, static_cast<int>((y + 1) / kSmallMapScale));
            int r = 0, g = 0, b = 0, n = 0;
            for (int yy = y0; yy < y1 && yy < kBigMapHeight; ++yy)
                for (int xx = x0; xx < x1 && xx < kBigMapWidth; ++xx) {
                    Rgb p = big.At(xx, yy);
                    r += p.r; g += p.g; b += p.b; ++n;
                }
            if (n) small.Set(x, y, Rgb{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n)});
        }
    }
    return small;
}

}  // namespace art
