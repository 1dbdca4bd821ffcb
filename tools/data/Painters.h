#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"
#include "SeaMap.h"
#include "TextRenderer.h"

// The painters of the game's pictures: each draws one kind of picture of the manifest into its canvas.
namespace art {

struct PaintContext {
    TextRenderer& text;
    std::span<const CityTableRow> cities;  // slot i is row i
    const SeaMap& seaMap;
};

using Painter = void (*)(Canvas&, const ManifestEntry&, PaintContext&);

// The painter of a manifest kind, or null for a kind no painter draws.
Painter FindPainter(const std::string& kind);

// The 36 goods as pictograms, each its own thing in its own colours, filling a square of the given size
// centred on (cx, cy); good = category * 6 + column of the goods sheet.
void DrawGood(Canvas& c, int good, double cx, double cy, double size);

// Painters by family, registered in Painters.cpp.
void PaintFont(Canvas&, const ManifestEntry&, PaintContext&);
void PaintDigits(Canvas&, const ManifestEntry&, PaintContext&);
void PaintButton(Canvas&, const ManifestEntry&, PaintContext&);
void PaintRingButton(Canvas&, const ManifestEntry&, PaintContext&);
void PaintIconButton(Canvas&, const ManifestEntry&, PaintContext&);
void PaintArrowButton(Canvas&, const ManifestEntry&, PaintContext&);
void PaintCategoryButton(Canvas&, const ManifestEntry&, PaintContext&);
void PaintRadio(Canvas&, const ManifestEntry&, PaintContext&);
void PaintKnob(Canvas&, const ManifestEntry&, PaintContext&);
void PaintTrack(Canvas&, const ManifestEntry&, PaintContext&);
void PaintBar(Canvas&, const ManifestEntry&, PaintContext&);
void PaintBarFrame(Canvas&, const ManifestEntry&, PaintContext&);
void PaintScrollFrame(Canvas&, const ManifestEntry&, PaintContext&);
void PaintStoreBox(Canvas&, const ManifestEntry&, PaintContext&);
void PaintBorder(Canvas&, const ManifestEntry&, PaintContext&);
void PaintCorner(Canvas&, const ManifestEntry&, PaintContext&);
void PaintPanel(Canvas&, const ManifestEntry&, PaintContext&);
void PaintMapFrame(Canvas&, const ManifestEntry&, PaintContext&);
void PaintDialog(Canvas&, const ManifestEntry&, PaintContext&);
void PaintPlaceholder(Canvas&, const ManifestEntry&, PaintContext&);
void PaintSheet(Canvas&, const ManifestEntry&, PaintContext&);
void PaintGoods(Canvas&, const ManifestEntry&, PaintContext&);
void PaintEmblems(Canvas&, const ManifestEntry&, PaintContext&);
void PaintPortraits(Canvas&, const ManifestEntry&, PaintContext&);
void PaintFleetIcons(Canvas&, const ManifestEntry&, PaintContext&);
void PaintRouteMarks(Canvas&, const ManifestEntry&, PaintContext&);
void PaintRouteDots(Canvas&, const ManifestEntry&, PaintContext&);
void PaintShipCards(Canvas&, const ManifestEntry&, PaintContext&);
void PaintShips(Canvas&, const ManifestEntry&, PaintContext&);
void PaintEnterprises(Canvas&, const ManifestEntry&, PaintContext&);
void PaintUnitCards(Canvas&, const ManifestEntry&, PaintContext&);
void PaintPerson(Canvas&, const ManifestEntry&, PaintContext&);
void PaintCursor(Canvas&, const ManifestEntry&, PaintContext&);
void PaintAnimation(Canvas&, const ManifestEntry&, PaintContext&);
void PaintFlag(Canvas&, const ManifestEntry&, PaintContext&);
void PaintMarkers(Canvas&, const ManifestEntry&, PaintContext&);
void PaintSeaMapQuarter(Canvas&, const ManifestEntry&, PaintContext&);
void PaintView(Canvas&, const ManifestEntry&, PaintContext&);
void PaintScreen(Canvas&, const ManifestEntry&, PaintContext&);

}  // namespace art
