#pragma once
// What the sheet painters share: walking a picture's cells, the rounded tile, the small pictures' backdrop,
// the pen of the drawn figures, and the pictures one subject's painters lend the sheets of another.
#include <functional>
#include <string>
#include <vector>

#include "Painters.h"
#include "Style.h"

namespace art {

using CellFn = std::function<void(Canvas&, int col, int row, int x, int y, int w, int h, const std::string& label)>;

// Calls fn for every cell of the picture, row by row, with its column, row, place, size and caption.
inline void ForCells(Canvas& c, const ManifestEntry& e, const CellFn& fn) {
    std::vector<std::string> labels = e.CellLabels();
    for (int r = 0; r < e.down; ++r)
        for (int col = 0; col < e.across; ++col) {
            size_t i = static_cast<size_t>(r) * e.across + col;
            fn(c, col, r, col * e.CellWidth(), r * e.CellHeight(), e.CellWidth(), e.CellHeight(), i < labels.size() ? labels[i] : "");
        }
}

// A rounded tile of the fill with a darker rim, filling the cell.
inline void Tile(Canvas& c, int x, int y, int w, int h, Rgb fill) {
    c.FillRoundRect(x + 1, y + 1, w - 2, h - 2, 5, Shade(fill, 55));
    c.FillRoundRect(x + 2, y + 2, w - 4, h - 4, 5, fill);
}

// The backdrop of the small pictures: sky over sea or meadow.
inline void Scene(Canvas& c, int x, int y, int w, int h, bool sea) {
    c.VerticalGradient(x, y, w, h * 6 / 10, colour::kSky, Rgb{226, 230, 220});
    if (sea) c.VerticalGradient(x, y + h * 6 / 10, w, h - h * 6 / 10, colour::kSeaLight, colour::kSea);
    else c.VerticalGradient(x, y + h * 6 / 10, w, h - h * 6 / 10, colour::kGrass, Shade(colour::kGrass, 70));
}

// Draws in a box of -50..50 around a centre, scaled by size / 100.
struct Pen {
    Canvas& c;
    double cx, cy, k;
    Point P(double x, double y) const { return {cx + x * k, cy + y * k}; }
    void Poly(std::vector<Point> pts, Rgb fill, Rgb outline, double width = 4) const {
        for (Point& p : pts) p = P(p.x, p.y);
        c.FillPolygon(pts, fill);
        for (size_t i = 0; i < pts.size(); ++i)
            c.Line(pts[i].x, pts[i].y, pts[(i + 1) % pts.size()].x, pts[(i + 1) % pts.size()].y, width * k, outline);
    }
    void Oval(double x, double y, double rx, double ry, Rgb fill, Rgb outline, double width = 4) const {
        c.FillEllipse(cx + x * k, cy + y * k, (rx + width / 2) * k, (ry + width / 2) * k, outline);
        c.FillEllipse(cx + x * k, cy + y * k, (rx - width / 2) * k, (ry - width / 2) * k, fill);
    }
    void Dot(double x, double y, double r, Rgb fill) const { c.FillEllipse(cx + x * k, cy + y * k, r * k, r * k, fill); }
    void Stroke(double x0, double y0, double x1, double y1, double width, Rgb col) const {
        c.Line(cx + x0 * k, cy + y0 * k, cx + x1 * k, cy + y1 * k, width * k, col);
    }
    void Box(double x, double y, double w, double h, Rgb fill, Rgb outline) const {
        Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill, outline);
    }
};

inline constexpr Rgb kLine{52, 36, 22};

// A storehouse of level 0 to 2 in a w x h cell, painted at f times the size.
void DrawStorehouse(Canvas& c, int level, double w, double h, double f);

// A soldier of the fleet units (0 archer, 1 mercenary, 2 knight) standing in a square of the given size.
void DrawSoldier(Canvas& c, int kind, double cx, double cy, double size);

// The six arms of the houses on their shields, filling a square of the given size.
void DrawArms(Canvas& c, int arms, double cx, double cy, double size);

}  // namespace art
