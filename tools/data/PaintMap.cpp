// The sea map's quarters, the city markers that the game draws onto it and the main menu's markers.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Painters.h"
#include "Style.h"

namespace art {

void PaintSeaMapQuarter(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    int q = e.parameter.empty() ? 0 : e.parameter[0] - '0';
    const Canvas& map = ctx.seaMap.Picture(ctx.text);
    c.Paste(map, (q % 2) * 1024, (q / 2) * 768, e.width, e.height, 0, 0);
}

namespace {

// The main menu's selection markers, one frame a cell: a faceted gold gem, as tall as the cell, that swells
// and shrinks a little while a glint flares on its upper left facet. Both sides of an entry show the same
// frame, so the gem is symmetric.
void PaintMenuMarkers(Canvas& c, const ManifestEntry& e) {
    const int w = e.CellWidth(), h = e.CellHeight();
    for (int cell = 0; cell < e.across; ++cell) {
        const double phase = cell * 2 * M_PI / e.across, swell = 0.92 + 0.08 * std::sin(phase);
        DrawSmooth(c, cell * w, 0, w, h, [&](Canvas& big, double f) {
            const double cx = w / 2.0 * f, cy = h / 2.0 * f, rx = (w / 2.0 - 1) * swell * f, ry = (h / 2.0 - 1) * swell * f;
            auto gem = [&](double k) {
                return std::vector<Point>{{cx, cy - ry * k}, {cx + rx * k, cy}, {cx, cy + ry * k}, {cx - rx * k, cy}};
            };
            big.FillPolygon(gem(1), colour::kBlack);
            const std::vector<Point> body = gem(0.86), table = gem(0.4);
            const Rgb light = Mix(colour::kGold, colour::kWhite, 110), dark = colour::kGoldDark;
            const Rgb facets[4] = {light, colour::kGold, dark, Mix(colour::kGold, dark, 128)};
            for (int k = 0; k < 4; ++k) big.FillPolygon({body[k], body[(k + 1) % 4], table[(k + 1) % 4], table[k]}, facets[k]);
            big.FillPolygon(table, Mix(colour::kGold, colour::kWhite, 60 + int(60 * (1 + std::sin(phase)))));
            const double glint = std::max(0.0, std::sin(phase)) * rx * 0.55;
            if (glint > 1) {
                const double gx = cx - rx * 0.3, gy = cy - ry * 0.3, thin = glint * 0.22;
                big.FillPolygon({{gx, gy - glint}, {gx + thin, gy}, {gx, gy + glint}, {gx - thin, gy}}, colour::kWhite);
                big.FillPolygon({{gx - glint, gy}, {gx, gy - thin}, {gx + glint, gy}, {gx, gy + thin}}, colour::kWhite);
            }
        });
    }
}

}  // namespace

void PaintMarkers(Canvas& c, const ManifestEntry& e, PaintContext&) {
    if (e.parameter == "menu") { PaintMenuMarkers(c, e); return; }
    bool known = e.parameter == "known";
    for (int slot = 0; slot < e.across; ++slot) {
        double cx = slot * e.CellWidth() + kMarkerCentre, cy = kMarkerCentre;
        if (slot >= 98) continue;  // slots 98 and 99 hold no city
        if (known) {
            c.FillEllipse(cx, cy + 2, 15, 12, Rgb{40, 28, 16});
            c.FillRect(static_cast<int>(cx - 11), static_cast<int>(cy - 4), 22, 13, Rgb{232, 214, 176});
            c.FillRect(static_cast<int>(cx - 4), static_cast<int>(cy - 13), 8, 22, Rgb{210, 196, 160});
            c.FillPolygon({{cx - 13, cy - 3}, {cx - 6, cy - 10}, {cx + 1, cy - 3}}, colour::kRed);
            c.FillPolygon({{cx - 1, cy - 3}, {cx + 6, cy - 10}, {cx + 13, cy - 3}}, colour::kRed);
            c.FillPolygon({{cx - 5, cy - 12}, {cx, cy - 20}, {cx + 5, cy - 12}}, colour::kRed);
            c.FillRect(static_cast<int>(cx - 2), static_cast<int>(cy + 3), 4, 6, Rgb{60, 40, 20});
        } else {
            c.FillEllipse(cx, cy, 8, 8, Rgb{40, 36, 32});
            c.FillEllipse(cx, cy, 6, 6, Rgb{150, 146, 140});
            c.FillEllipse(cx, cy, 2, 2, Rgb{70, 66, 60});
        }
    }
}

}  // namespace art
