/*
 * Paints two animated scenes pixel by pixel and passes them to EncodeAvi frame by frame.
 * EncodeScene checks the kind, has TitleMask rasterise the title once, and supplies a callback
 * that runs DrawLogo or DrawIntro for each index. Both first cover the whole frame with a
 * background, so earlier pixel content does not matter, then lay shapes and title over it through
 * Blend. Motion and fades depend only on the frame index and count.
 */
#include "VideoScenes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace audiodata {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Color {
    double r, g, b;
};

Color Mix(Color a, Color b, double t) {
    // Clamping lets callers pass positions beyond either end, as the logo's background does in its
    // corners.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void Put(RgbFrame& f, int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= f.width || y >= f.height) return;
    uint8_t* p = &f.pixels[(size_t(y) * size_t(f.width) + size_t(x)) * 3];
    // Clamped first, because converting a double outside the byte's range is undefined; fractions
    // are cut off.
    p[0] = uint8_t(std::clamp(c.r, 0.0, 255.0));
    p[1] = uint8_t(std::clamp(c.g, 0.0, 255.0));
    p[2] = uint8_t(std::clamp(c.b, 0.0, 255.0));
}

// Has no bounds check of its own: x and y must lie inside the frame, which Blend tests before
// calling.
Color Get(const RgbFrame& f, int x, int y) {
    const uint8_t* p = &f.pixels[(size_t(y) * size_t(f.width) + size_t(x)) * 3];
    return {double(p[0]), double(p[1]), double(p[2])};
}

void Blend(RgbFrame& f, int x, int y, Color c, double alpha) {
    if (x < 0 || y < 0 || x >= f.width || y >= f.height || alpha <= 0) return;
    Put(f, x, y, Mix(Get(f, x, y), c, alpha));
}

struct Point {
    double x, y;
};

// Even-odd test: a ray from the point flips the result at each edge it crosses, and an odd number
// of crossings means inside. Starting j at the last corner closes the outline.
bool Inside(const std::vector<Point>& polygon, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // Comparing both ends with the same strict test counts a shared corner once and skips
        // horizontal edges, so the division never meets a zero height.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Tests the pixels of the bounding box at their centres, so edges are hard, without smoothing.
// Parts outside the frame are dropped by Blend, and an empty polygon leaves an inverted box that
// draws nothing.
void FillPolygon(RgbFrame& f, const std::vector<Point>& polygon, Color c, double alpha) {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const Point& p : polygon) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    for (int y = int(minY); y <= int(maxY); ++y) {
        for (int x = int(minX); x <= int(maxX); ++x) {
            if (Inside(polygon, x + 0.5, y + 0.5)) Blend(f, x, y, c, alpha);
        }
    }
}

void Ring(RgbFrame& f, Point centre, double radius, double thickness, Color c, double alpha) {
    const int r = int(radius + thickness) + 2;
    for (int y = int(centre.y) - r; y <= int(centre.y) + r; ++y) {
        for (int x = int(centre.x) - r; x <= int(centre.x) + r; ++x) {
            // Distance from the circle's centre line. With thickness 9, coverage is full up to 4
            // pixels from that line and reaches zero at 5, which smooths both edges.
            const double d = std::abs(std::hypot(x - centre.x, y - centre.y) - radius);
            Blend(f, x, y, c, alpha * std::clamp(thickness / 2 - d + 0.5, 0.0, 1.0));
        }
    }
}

// A filled circle, drawn only above the row clipBottom.
void Disc(RgbFrame& f, Point centre, double radius, int clipBottom, Color c, double alpha) {
    const int r = int(radius) + 2;
    for (int y = int(centre.y) - r; y <= std::min(int(centre.y) + r, clipBottom - 1); ++y) {
        for (int x = int(centre.x) - r; x <= int(centre.x) + r; ++x) {
            const double d = std::hypot(x - centre.x, y - centre.y);
            // The edge fades over one pixel: radius 34 is solid up to 33.5 and gone at 34.5.
            Blend(f, x, y, c, alpha * std::clamp(radius - d + 0.5, 0.0, 1.0));
        }
    }
}

// A ship seen from the side: hull, mast and a square sail, centred on (x, y) at the waterline.
void Ship(RgbFrame& f, double x, double y, double scale, Color hull, Color sail, double alpha) {
    // Maps the ship's own units to pixels, with negative dy pointing up; at scale 0.9 the mast
    // top, -95, lies 85.5 pixels above y. The sail is filled last so that it covers the mast.
    const auto at = [&](double dx, double dy) { return Point{x + dx * scale, y + dy * scale}; };
    FillPolygon(f, {at(-60, -12), at(60, -12), at(45, 8), at(-45, 8)}, hull, alpha);
    FillPolygon(f, {at(-3, -95), at(3, -95), at(3, -12), at(-3, -12)}, hull, alpha);
    FillPolygon(f, {at(-38, -85), at(36, -88), at(40, -30), at(-34, -26)}, sail, alpha);
}

// The title rendered once with FreeType into a coverage mask.
class TitleMask {
public:
    // Works in two passes over the text: the first adds up the advances to size the mask, the
    // second renders each glyph at the running pen position. Both must use the same advance and
    // spacing, or the letters would not fit the measured width.
    bool Render(const std::string& text, int pixelSize, std::string& error) {
        static const char* kFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            error = "cannot start FreeType";
            return false;
        }
        FT_Face face = nullptr;
        for (const char* path : kFonts) {
            if (std::filesystem::exists(path) && FT_New_Face(library, path, 0, &face) == 0) break;
            // Clears the handle after a failed attempt, so that a null face after the loop means
            // neither font could be opened.
            face = nullptr;
        }
        if (!face) {
            FT_Done_FreeType(library);
            error = "no DejaVu font found for the video titles (package fonts-dejavu-core)";
            return false;
        }
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
        // FreeType gives these metrics in 64ths of a pixel, hence the shift by 6. The ascender
        // serves as the baseline's row in the mask; the descender is negative, so subtracting it
        // adds the part below the baseline.
        const int ascender = int(face->size->metrics.ascender >> 6);
        height_ = int((face->size->metrics.ascender - face->size->metrics.descender) >> 6) + 2;
        width_ = 0;
        for (char ch : text) {
            // Each byte is looked up as one character code; going through unsigned char keeps
            // bytes above 127 from becoming negative.
            if (FT_Load_Char(face, FT_ULong(static_cast<unsigned char>(ch)), FT_LOAD_DEFAULT) == 0) {
                width_ += int(face->glyph->advance.x >> 6) + pixelSize / 10;
            }
        }
        coverage_.assign(size_t(width_) * size_t(height_), 0.0f);
        int penX = 0;
        for (char ch : text) {
            if (FT_Load_Char(face, FT_ULong(static_cast<unsigned char>(ch)), FT_LOAD_RENDER) != 0) continue;
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                for (unsigned col = 0; col < bitmap.width; ++col) {
                    const int x = penX + face->glyph->bitmap_left + int(col);
                    // bitmap_top is the height of the glyph's top row above the baseline, so this
                    // turns it into a row counted down from the mask's top.
                    const int y = ascender - face->glyph->bitmap_top + int(row);
                    // A glyph may reach left of its pen position or beyond the measured box; those
                    // pixels are dropped.
                    if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
                    coverage_[size_t(y) * size_t(width_) + size_t(x)] =
                        float(bitmap.buffer[row * unsigned(bitmap.pitch) + col]) / 255.0f;
                }
            }
            penX += int(face->glyph->advance.x >> 6) + pixelSize / 10;
        }
        // The face goes before the library that owns it. Draw needs neither, since the coverage
        // has been copied.
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        return true;
    }

    // Draws the title centred on x with its top at y, with a dark shadow.
    void Draw(RgbFrame& f, int centreX, int top, Color c, double alpha) const {
        const int left = centreX - width_ / 2;
        // The shadow is drawn first, 3 pixels right and down at 60 percent strength, so that the
        // letters cover it.
        for (int pass = 0; pass < 2; ++pass) {
            const int shift = pass == 0 ? 3 : 0;
            const Color colour = pass == 0 ? Color{0, 0, 0} : c;
            const double a = pass == 0 ? alpha * 0.6 : alpha;
            for (int y = 0; y < height_; ++y) {
                for (int x = 0; x < width_; ++x) {
                    const float cover = coverage_[size_t(y) * size_t(width_) + size_t(x)];
                    if (cover > 0) Blend(f, left + x + shift, top + y + shift, colour, a * cover);
                }
            }
        }
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<float> coverage_;
};

// Rises from 0 on the first frame and returns to 0 on the last. With 100 frames and a fade of 25,
// frame 5 gives 0.2 and frames 25 to 74 give 1.
double FadeInOut(int index, int count, int fadeFrames) {
    return std::clamp(std::min(double(index) / fadeFrames, double(count - 1 - index) / fadeFrames), 0.0, 1.0);
}

void DrawLogo(int index, int count, const TitleMask& title, RgbFrame& f) {
    const double fade = FadeInOut(index, count, count / 4);
    const Point centre{f.width / 2.0, f.height * 0.4};
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const double d = std::hypot(x - centre.x, y - centre.y) / f.width;
            // Distance is measured in frame widths, so the darkest tone is reached at 0.625 of the
            // width, 400 pixels in a 640 pixel frame. The background does not take part in the
            // fade.
            Put(f, x, y, Mix({18, 34, 66}, {4, 8, 18}, d * 1.6));
        }
    }
    // Swings between 0.7 and 1.0 once every 25 frames.
    const double shimmer = 0.85 + 0.15 * std::sin(index * 2 * kPi / 25.0);
    const Color gold{232 * shimmer, 184 * shimmer, 72 * shimmer};
    Ring(f, centre, f.height * 0.19, 9, gold, fade);
    Ship(f, centre.x, centre.y + f.height * 0.07, f.height / 480.0, gold, {250, 236, 200}, fade);
    title.Draw(f, f.width / 2, int(f.height * 0.66), gold, fade);
}

void DrawIntro(int index, int count, const TitleMask& title, RgbFrame& f) {
    const double t = double(index) / count;
    const int horizon = int(f.height * 0.58);
    // The centre sinks 50 rows over the scene. At height 480 the horizon is row 278 and the sun
    // goes from row 238, wholly visible, to almost 288, with its top still showing.
    const Point sun{f.width * 0.7, horizon - 40 + t * 50};
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            if (y < horizon) {
                const double h = double(y) / horizon;
                // Two gradients that share their colour at 0.6 of the way down, so no band shows
                // where they meet.
                const Color sky = h < 0.6 ? Mix({24, 30, 80}, {150, 70, 90}, h / 0.6)
                                          : Mix({150, 70, 90}, {250, 160, 70}, (h - 0.6) / 0.4);
                Put(f, x, y, sky);
            } else {
                const double depth = double(y - horizon) / (f.height - horizon);
                // Dividing by depth stretches the waves towards the viewer, from about 42 pixels
                // long at the horizon to about 180 at the bottom; the index term moves them.
                const double wave = std::sin(x * 0.045 / (0.3 + depth) + index * 0.25 + y * 0.35);
                // A path of light below the sun, 60 pixels to either side at the horizon and
                // widening downwards. It shows only where wave is positive and fades out with
                // depth.
                const double glitter = std::max(0.0, 1.0 - std::abs(x - sun.x) / (60 + 200 * depth)) *
                                       std::max(0.0, wave) * (1.0 - depth);
                Color sea = Mix({40, 50, 90}, {10, 24, 50}, depth);
                sea = Mix(sea, {255, 190, 110}, glitter * 0.8);
                sea = Mix(sea, {70, 90, 130}, 0.15 * (wave + 1) / 2);
                Put(f, x, y, sea);
            }
        }
    }
    Disc(f, sun, 34, horizon, {255, 214, 120}, 1.0);  // the sun sinks behind the sea
    // Runs from 80 pixels left of the frame to nearly 80 right of it. The hull reaches 54 pixels
    // to each side at scale 0.9, so the ship enters and leaves from out of sight.
    const double shipX = -80 + (f.width + 160) * t;
    const double bob = 3 * std::sin(index * 0.3);
    Ship(f, shipX, horizon + 30 + bob, 0.9, {30, 20, 20}, {70, 50, 45}, 1.0);
    // The title appears between 25 and 45 percent of the scene: with 100 frames, frame 35 has
    // alpha 0.5.
    const double titleAlpha = std::clamp((index - count * 0.25) / (count * 0.2), 0.0, 1.0);
    title.Draw(f, f.width / 2, int(f.height * 0.12), {240, 200, 90}, titleAlpha);
    // Fade from and to black.
    const double fade = FadeInOut(index, count, count / 8);
    // Must come last, since it darkens the finished picture, title included. With 100 frames the
    // fade lasts 12, so frame 6 is at half brightness.
    if (fade < 1) {
        for (uint8_t& v : f.pixels) v = uint8_t(v * fade);
    }
}

}  // namespace

bool EncodeScene(const std::string& path, const SceneRecipe& scene, std::string& error) {
    // Rejecting other kinds here lets the later choices treat everything but "logo" as the intro.
    if (scene.kind != "logo" && scene.kind != "intro") {
        error = "unknown video scene \"" + scene.kind + "\"";
        return false;
    }
    TitleMask title;
    const int pixelSize = scene.kind == "logo" ? scene.height / 9 : scene.height / 6;
    if (!title.Render(scene.title, pixelSize, error)) return false;
    // Part frames are cut off: 2.5 seconds at 25 frames a second give 62.
    const int count = int(scene.seconds * scene.framesPerSecond);
    return EncodeAvi(path, scene.width, scene.height, scene.framesPerSecond, count,
                     [&](int index, RgbFrame& frame) {
                         if (scene.kind == "logo") DrawLogo(index, count, title, frame);
                         else DrawIntro(index, count, title, frame);
                     },
                     error);
}

}  // namespace audiodata
