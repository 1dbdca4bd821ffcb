/*
 * Turns the kind text of a manifest entry into the function that draws it, through one fixed table
 * of names and function pointers, so a new kind of picture needs a painter declared in the header
 * and a row here.
 */
#include "Painters.h"

#include <map>

namespace art {

Painter FindPainter(const std::string& kind) {
    // Being static, the table is built on the first call and reused by the later ones. Keys are
    // matched exactly, so "Font" would not find "font".
    static const std::map<std::string, Painter> kPainters = {
        {"font", PaintFont},           {"digits", PaintDigits},         {"button", PaintButton},
        {"ring", PaintRingButton},     {"iconbutton", PaintIconButton}, {"arrow", PaintArrowButton},
        {"category", PaintCategoryButton}, {"radio", PaintRadio},       {"knob", PaintKnob},
        {"track", PaintTrack},         {"bar", PaintBar},               {"barframe", PaintBarFrame},
        {"scrollframe", PaintScrollFrame}, {"storebox", PaintStoreBox}, {"border", PaintBorder},
        {"corner", PaintCorner},       {"panel", PaintPanel},           {"mapframe", PaintMapFrame},
        {"dialog", PaintDialog},       {"placeholder", PaintPlaceholder}, {"sheet", PaintSheet},
        {"goods", PaintGoods},         {"emblems", PaintEmblems},       {"portraits", PaintPortraits},
        {"fleeticons", PaintFleetIcons}, {"routemarks", PaintRouteMarks}, {"routedots", PaintRouteDots},
        {"shipcards", PaintShipCards}, {"ships", PaintShips},           {"enterprise", PaintEnterprises},
        {"unitcards", PaintUnitCards}, {"person", PaintPerson},         {"cursor", PaintCursor},
        {"anim", PaintAnimation},      {"flag", PaintFlag},             {"markers", PaintMarkers},
        {"seamap", PaintSeaMapQuarter}, {"view", PaintView},            {"screen", PaintScreen},
    };
    // An unlisted kind gives null, which the caller must test before calling through the pointer.
    auto it = kPainters.find(kind);
    return it == kPainters.end() ? nullptr : it->second;
}

}  // namespace art
