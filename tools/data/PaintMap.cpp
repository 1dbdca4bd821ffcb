// The sea map's quarters and the city markers that the game draws onto it.
#include "Painters.h"
#include "Style.h"

namespace art {

void PaintSeaMapQuarter(Canvas& c, const ManifestEntry& e, PaintContext& ctx) {
    int q = e.parameter.empty() ? 0 : e.parameter[0] - '0';
    const Canvas& map = ctx.seaMap.Picture(ctx.text);
    c.Paste(map, (q % 2) * 1024, (q / 2) * 768, e.width, e.height, 0, 0);
}

void PaintMarkers(Canvas& c, const ManifestEntry& e, PaintContext&) {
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
