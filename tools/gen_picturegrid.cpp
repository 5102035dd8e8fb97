// Generates the picture grid of the matching games: 13 rows of things a child
// knows (apple, fish, car ...) times 12 colourings, written as
// pictures/grid/<row>/<column>.png under the output folder. A colouring is a hue
// and a pattern together (stripes, dots, checks, rings ...), so that players who
// do not tell some colours apart still tell every column by its pattern; the
// patterns do not depend on direction, because the pieces are shown turned.
// Each picture is a sticker: a dark outline, a white border and a soft shadow,
// so it reads on any board. `--sheet FILE` also writes a small contact sheet of
// all pictures, turned at random, for looking at them side by side.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AssetCanvas.h"

using namespace assets;

namespace {

// kRows and kColumns must match the lists that Things and Colourings return, because the drawing
// loop indexes them up to these limits without a check.
constexpr int kRows = 13;
constexpr int kColumns = 12;
// The shapes below are written in pixels of a 256-pixel frame, so this size cannot change without
// redrawing them.
constexpr int kSize = 256;

const Rgba kOutline = Rgba::Hex(0x23212e);
const Rgba kWhite = Rgba::Hex(0xffffff);

using Distance = std::function<float(float, float)>;

// Approximate signed distance, negative inside. It is exact along the short axis but too small
// along the long one: 10 pixels past the tip of an 84 by 58 ellipse it gives about 6.9, so borders
// come out a little wider at the long ends.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry);
}

/// Ellipse turned by `degrees` about its centre.
float TurnedEllipse(float x, float y, float cx, float cy, float rx, float ry, float degrees) {
    float a = degrees * kPi / 180.0f;
    float dx = x - cx, dy = y - cy;
    // Turning the point back by the angle does the same as turning the ellipse, so the upright
    // formula can be used. With y downwards, positive degrees turn clockwise.
    float u = dx * std::cos(a) + dy * std::sin(a);
    float v = -dx * std::sin(a) + dy * std::cos(a);
    return Ellipse(u, v, 0, 0, rx, ry);
}

/// Union with a rounded seam of `k` pixels.
float SmoothUnion(float a, float b, float k) {
    // h says how much a counts: once the distances differ by k or more it is 0 or 1 and the result
    // is the plain minimum. Where both are 0 and k = 20, the result is -5, so the seam is filled
    // by about 5 pixels. k must not be 0.
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1 - h);
}

/// The silhouette of one row as a signed distance, plus the details drawn on top of the colouring.
struct Thing {
    const char* name;
    // Negative inside, positive outside, in pixels; the border, outline and shadow are all made by
    // shifting this value.
    Distance shape;
    // Runs after the colouring, so its colours are the same in all columns. Nothing clips it to
    // the silhouette: the butterfly's feelers and the rocket's flame reach beyond it.
    std::function<void(Canvas&)> details;
};

void Eye(Canvas& c, float x, float y, float r) {
    c.FillCircle(x, y, r, kWhite);
    c.FillRing(x, y, r + 1.5f, 3, kOutline);
    c.FillCircle(x + r * 0.2f, y + r * 0.1f, r * 0.55f, kOutline);
    c.FillCircle(x + r * 0.05f, y - r * 0.2f, r * 0.2f, kWhite);
}

void Shine(Canvas& c, float x, float y, float rx, float ry, float degrees) {
    c.FillShape([=](float px, float py) { return TurnedEllipse(px, py, x, y, rx, ry, degrees); },
                Rgba::Hex(0xffffff, 0.55f), 1.5f);
}

// A thing's place in this list is its row and so its folder name; inserting one in the middle
// renumbers those after it. In the shapes, min joins two parts with a sharp seam, SmoothUnion
// rounds the seam, max with a negated distance cuts a part away, and subtracting a number grows
// the shape and rounds its corners.
std::vector<Thing> Things() {
    std::vector<Thing> t;
    t.push_back({"apple",
                 [](float x, float y) {
                     float body =
                         SmoothUnion(sdf::Circle(x, y, 98, 152, 70), sdf::Circle(x, y, 158, 152, 70), 20);
                     body = std::max(body, -sdf::Circle(x, y, 128, 72, 16));
                     float leaf = TurnedEllipse(x, y, 164, 62, 32, 15, -30);
                     return std::min(body, leaf);
                 },
                 [](Canvas& c) {
                     c.StrokeLine({126, 92}, {134, 42}, 10, kOutline);
                     c.StrokeLine({150, 70}, {182, 52}, 3, kOutline);
                     Shine(c, 82, 128, 14, 26, 25);
                 }});
    t.push_back({"fish",
                 [](float x, float y) {
                     float body = Ellipse(x, y, 108, 128, 84, 58);
                     float tail = sdf::Polygon(x, y, {{168, 128}, {238, 74}, {222, 128}, {238, 182}});
                     float fin = sdf::Polygon(x, y, {{88, 76}, {112, 44}, {140, 76}});
                     return SmoothUnion(SmoothUnion(body, tail, 10), fin, 8);
                 },
                 [](Canvas& c) {
                     Eye(c, 62, 116, 14);
                     c.StrokeArc(98, 128, 30, 4, -50, 50, kOutline);
                     c.StrokeArc(34, 132, 12, 4, 20, 80, kOutline);
                 }});
    t.push_back({"car",
                 [](float x, float y) {
                     float body = sdf::RoundedRect(x, y, 18, 116, 220, 66, 24);
                     float cabin = sdf::Polygon(x, y, {{64, 124}, {90, 68}, {168, 68}, {198, 124}}) - 8;
                     float wheels = std::min(sdf::Circle(x, y, 72, 186, 30), sdf::Circle(x, y, 184, 186, 30));
                     return std::min(SmoothUnion(body, cabin, 6), wheels);
                 },
                 [](Canvas& c) {
                     // These centres repeat the wheel circles of the shape above and have to move
                     // together with them.
                     for (float wx : {72.0f, 184.0f}) {
                         c.FillCircle(wx, 186, 23, kOutline);
                         c.FillCircle(wx, 186, 10, Rgba::Hex(0xd0d4dc));
                     }
                     c.FillRoundedPolygon({{86, 116}, {100, 84}, {124, 84}, {124, 116}}, 4, kWhite);
                     c.FillRoundedPolygon({{136, 84}, {160, 84}, {178, 116}, {136, 116}}, 4, kWhite);
                     c.FillCircle(226, 140, 8, Rgba::Hex(0xfff59d));
                 }});
    t.push_back({"house",
                 [](float x, float y) {
                     float body = sdf::RoundedRect(x, y, 56, 118, 144, 106, 6);
                     float roof = sdf::Polygon(x, y, {{30, 132}, {128, 36}, {226, 132}}) - 6;
                     float chimney = sdf::RoundedRect(x, y, 162, 46, 28, 60, 4);
                     return std::min(std::min(body, roof), chimney);
                 },
                 [](Canvas& c) {
                     c.FillRoundedRect(110, 164, 38, 60, 8, kOutline);
                     c.FillCircle(140, 196, 3, Rgba::Hex(0xffd54f));
                     for (float wx : {70.0f, 160.0f}) {
                         c.FillRoundedRect(wx, 144, 28, 28, 4, kWhite);
                         c.StrokeRoundedRect(wx, 144, 28, 28, 4, 4, kOutline);
                         c.StrokeLine({wx + 14, 144}, {wx + 14, 172}, 3, kOutline);
                         c.StrokeLine({wx, 158}, {wx + 28, 158}, 3, kOutline);
                     }
                 }});
    t.push_back({"tree",
                 [](float x, float y) {
                     float tiers = sdf::Polygon(x, y, {{128, 20}, {186, 86}, {70, 86}});
                     tiers = std::min(tiers, sdf::Polygon(x, y, {{128, 54}, {206, 142}, {50, 142}}));
                     tiers = std::min(tiers, sdf::Polygon(x, y, {{128, 96}, {226, 198}, {30, 198}}));
                     float trunk = sdf::RoundedRect(x, y, 108, 180, 40, 54, 6);
                     return std::min(tiers - 6, trunk);
                 },
                 [](Canvas& c) {
                     c.FillRoundedRect(112, 204, 32, 30, 4, Rgba::Hex(0x6d4c41));
                     c.FillStar(128, 28, 20, 9, 5, Rgba::Hex(0xffd54f), 2);
                     for (Point p : {Point{104, 124}, Point{156, 168}, Point{92, 182}})
                         c.FillCircle(p.x, p.y, 8, kWhite);
                 }});
    t.push_back(
        {"cat",
         [](float x, float y) {
             float head = Ellipse(x, y, 128, 146, 88, 76);
             float ears = std::min(sdf::Polygon(x, y, {{48, 120}, {58, 28}, {116, 80}}),
                                   sdf::Polygon(x, y, {{208, 120}, {198, 28}, {140, 80}})) -
                          8;
             return SmoothUnion(head, ears, 10);
         },
         [](Canvas& c) {
             Eye(c, 96, 132, 15);
             Eye(c, 160, 132, 15);
             c.FillPolygon({{116, 162}, {140, 162}, {128, 176}}, Rgba::Hex(0xf06292));
             c.StrokePolyline({{108, 188}, {118, 194}, {128, 180}, {138, 194}, {148, 188}}, 4, kOutline);
             for (float s : {-1.0f, 1.0f}) {
                 c.StrokeLine({128 + s * 40, 170}, {128 + s * 92, 160}, 3, kOutline);
                 c.StrokeLine({128 + s * 40, 180}, {128 + s * 92, 186}, 3, kOutline);
             }
         }});
    t.push_back({"boat",
                 [](float x, float y) {
                     float hull = sdf::Polygon(x, y, {{22, 166}, {234, 166}, {198, 220}, {58, 220}}) - 4;
                     float sail = sdf::Polygon(x, y, {{138, 24}, {138, 154}, {218, 154}}) - 4;
                     float jib = sdf::Polygon(x, y, {{120, 46}, {120, 154}, {46, 154}}) - 4;
                     // The mast spans x = 124 to 134, just where the jib, grown by 4, ends and the
                     // sail begins, so the three parts form one silhouette.
                     float mast = sdf::RoundedRect(x, y, 124, 22, 10, 150, 4);
                     return std::min(std::min(hull, mast), std::min(sail, jib));
                 },
                 [](Canvas& c) {
                     c.FillRoundedRect(125, 24, 8, 146, 3, kOutline);
                     for (float wx : {78.0f, 128.0f, 178.0f})
                         c.FillCircle(wx, 190, 8, kWhite);
                 }});
    t.push_back({"star",
                 [](float x, float y) {
                     // Built on the first call and shared by the rest, as the shape is asked for
                     // at every pixel. A five-pointed star reaches less far below its centre than
                     // above, so a centre at y = 138 balances it in the frame.
                     static const std::vector<Point> pts = StarPoints(128, 138, 110, 50, 5);
                     return sdf::Polygon(x, y, pts) - 10;
                 },
                 [](Canvas& c) {
                     c.FillCircle(108, 130, 8, kOutline);
                     c.FillCircle(148, 130, 8, kOutline);
                     c.StrokeArc(128, 146, 18, 5, 30, 150, kOutline);
                     Shine(c, 104, 90, 8, 16, 30);
                 }});
    t.push_back({"flower",
                 [](float x, float y) {
                     float d = sdf::Circle(x, y, 128, 128, 44);
                     for (int i = 0; i < 6; ++i) {
                         // Six petals 60 degrees apart; subtracting a quarter turn puts the first
                         // straight up, at (128, 58).
                         float a = kPi / 3 * static_cast<float>(i) - kPi / 2;
                         d = SmoothUnion(
                             d, sdf::Circle(x, y, 128 + 70 * std::cos(a), 128 + 70 * std::sin(a), 40), 6);
                     }
                     return d;
                 },
                 [](Canvas& c) {
                     c.FillCircle(128, 128, 34, kWhite);
                     c.FillRing(128, 128, 36, 5, kOutline);
                     c.FillCircle(116, 122, 5, kOutline);
                     c.FillCircle(140, 122, 5, kOutline);
                     c.StrokeArc(128, 130, 12, 4, 30, 150, kOutline);
                 }});
    t.push_back({"butterfly",
                 [](float x, float y) {
                     float wings = std::min(TurnedEllipse(x, y, 78, 90, 56, 44, 30),
                                            TurnedEllipse(x, y, 178, 90, 56, 44, -30));
                     wings = std::min(wings, std::min(TurnedEllipse(x, y, 90, 176, 40, 34, -30),
                                                      TurnedEllipse(x, y, 166, 176, 40, 34, 30)));
                     float body = Ellipse(x, y, 128, 136, 16, 72);
                     return SmoothUnion(wings, body, 8);
                 },
                 [](Canvas& c) {
                     c.FillShape([](float x, float y) { return Ellipse(x, y, 128, 136, 11, 66); }, kOutline);
                     c.StrokeLine({122, 74}, {100, 30}, 4, kOutline);
                     c.StrokeLine({134, 74}, {156, 30}, 4, kOutline);
                     c.FillCircle(100, 30, 7, kOutline);
                     c.FillCircle(156, 30, 7, kOutline);
                 }});
    t.push_back({"rocket",
                 [](float x, float y) {
                     float body = Ellipse(x, y, 128, 118, 44, 100);
                     // Cuts the ellipse flat at y = 206, where it would otherwise run on to 218;
                     // the flame in the details starts just below.
                     body = std::max(body, y - 206.0f);
                     float fins = std::min(sdf::Polygon(x, y, {{96, 140}, {48, 214}, {100, 200}}),
                                           sdf::Polygon(x, y, {{160, 140}, {208, 214}, {156, 200}})) -
                                  5;
                     return SmoothUnion(body, fins, 8);
                 },
                 [](Canvas& c) {
                     c.FillPolygon({{108, 208}, {148, 208}, {128, 248}}, Rgba::Hex(0xffb300));
                     c.FillPolygon({{118, 208}, {138, 208}, {128, 232}}, Rgba::Hex(0xfff176));
                     c.FillCircle(128, 100, 22, kWhite);
                     c.FillRing(128, 100, 24, 6, kOutline);
                     Shine(c, 122, 94, 6, 10, 30);
                 }});
    t.push_back({"moon",
                 [](float x, float y) {
                     return std::max(sdf::Circle(x, y, 118, 128, 106), -sdf::Circle(x, y, 176, 96, 88));
                 },
                 [](Canvas& c) {
                     c.StrokeArc(60, 126, 12, 5, 20, 160, kOutline);
                     c.StrokeArc(74, 170, 16, 5, 10, 110, kOutline);
                 }});
    t.push_back({"ice cream",
                 [](float x, float y) {
                     float scoop = sdf::Circle(x, y, 128, 96, 62);
                     scoop = SmoothUnion(scoop, sdf::RoundedRect(x, y, 58, 104, 140, 34, 16), 8);
                     float cone = sdf::Polygon(x, y, {{72, 132}, {184, 132}, {128, 240}}) - 4;
                     return std::min(scoop, cone);
                 },
                 [](Canvas& c) {
                     c.StrokeLine({72, 134}, {184, 134}, 5, kOutline);
                     c.StrokeLine({100, 150}, {136, 214}, 3, kOutline);
                     c.StrokeLine({156, 150}, {120, 214}, 3, kOutline);
                     c.StrokeLine({134, 40}, {144, 20}, 4, kOutline);
                     c.FillCircle(128, 38, 14, Rgba::Hex(0xd81b60));
                     c.FillRing(128, 38, 15, 4, kOutline);
                     Shine(c, 104, 74, 8, 16, 30);
                 }});
    return t;
}

/// Smooth 0 to 1 step across an edge at `d` = 0, about one pixel wide.
float Edge(float d) {
    // Negative distances give 1: -0.5 and below is fully covered, 0 gives 0.5, and 0.5 and above
    // gives 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

float Wrap(float v, float period) {
    // Uses floor rather than fmod so that negative values also land from 0 up to the period:
    // Wrap(-10, 44) is 34, where fmod would give -10. The rays depend on this, as their angles go
    // below zero.
    return v - period * std::floor(v / period);
}

/// One colouring: a main colour, a second colour and where the second one shows (0 to 1).
struct Colouring {
    const char* name;
    Rgba main, second;
    std::function<float(float, float, float)> pattern;  // x, y, distance to the silhouette's edge
};

// The place in this list is the column and the file name. Many patterns follow one scheme: Wrap
// folds the picture into cells, a distance to the mark in the cell is formed, and Edge turns it
// into a soft coverage.
std::vector<Colouring> Colourings() {
    const float cx = kSize / 2.0f, cy = kSize / 2.0f;
    std::vector<Colouring> k;
    k.push_back({"red, plain", Rgba::Hex(0xe53935), Rgba::Hex(0xff8a80), [=](float x, float y, float) {
                     return 0.35f * std::clamp(1 - std::hypot(x - 90, y - 90) / 90, 0.f, 1.f);
                 }});
    k.push_back({"orange, stripes", Rgba::Hex(0xf57c00), Rgba::Hex(0xffe0b2),
                 [](float x, float y, float) { return Edge(std::fabs(Wrap(x + y, 44) - 22) - 10); }});
    k.push_back({"yellow, dots", Rgba::Hex(0xfdd835), Rgba::Hex(0x6d4c00), [](float x, float y, float) {
                     float row = std::floor(y / 30);
                     // Odd rows shift by 17, half the dot spacing, which staggers the dots; y = 40
                     // is in row 1. Subtracting half a cell makes ox and oy offsets from the dot's
                     // centre.
                     float ox = Wrap(x + (static_cast<int>(row) % 2) * 17, 34) - 17;
                     float oy = Wrap(y, 30) - 15;
                     return Edge(std::hypot(ox, oy) - 7);
                 }});
    k.push_back({"green, checks", Rgba::Hex(0x2e9d3f), Rgba::Hex(0xc8f7d0), [](float x, float y, float) {
                     // Signed distance to the nearest cell border along each axis, its sign the half cell.
                     auto side = [](float v) {
                         // For v = 10, f is -22 and the nearest border is 10 away, so the result
                         // is -1; for v = 42 it is +1. Within half a pixel of a border it passes
                         // smoothly through 0.
                         float f = Wrap(v, 64) - 32;
                         float s = (f >= 0 ? 1.0f : -1.0f) * std::min(std::fabs(f), 32 - std::fabs(f));
                         return std::clamp(s, -0.5f, 0.5f) * 2;
                     };
                     // Equal signs give 1, different signs give 0, which makes a board of 32-pixel
                     // squares.
                     return 0.5f + 0.5f * side(x) * side(y);
                 }});
    k.push_back({"cyan, rings", Rgba::Hex(0x00acc1), Rgba::Hex(0xe0f7fa), [=](float x, float y, float) {
                     return Edge(std::fabs(Wrap(std::hypot(x - cx, y - cy), 40) - 20) - 9);
                 }});
    k.push_back({"blue, stars", Rgba::Hex(0x1e5fd8), Rgba::Hex(0xffffff), [](float x, float y, float) {
                     static const std::vector<Point> star = StarPoints(0, 0, 15, 6.5f, 5);
                     float row = std::floor(y / 46);
                     float ox = Wrap(x + (static_cast<int>(row) % 2) * 25, 50) - 25;
                     float oy = Wrap(y, 46) - 23;
                     return Edge(sdf::Polygon(ox, oy, star));
                 }});
    k.push_back({"purple, zigzag", Rgba::Hex(0x8e24aa), Rgba::Hex(0xf3d9fa), [](float x, float y, float) {
                     // A triangle wave between 20 and 0 that repeats every 40 pixels; added to y,
                     // it bends level stripes into a zigzag.
                     float zig = std::fabs(Wrap(x, 40) - 20);
                     return Edge(std::fabs(Wrap(y + zig, 44) - 22) - 9);
                 }});
    k.push_back({"pink, grid", Rgba::Hex(0xf8a5c2), Rgba::Hex(0xad1457), [](float x, float y, float) {
                     float d = std::min(std::fabs(Wrap(x, 32) - 16), std::fabs(Wrap(y, 32) - 16));
                     return Edge(d - 3);
                 }});
    // Edge is 1 for negative distances, so the second colour fills the left half.
    k.push_back({"brown, halves", Rgba::Hex(0x6d4c41), Rgba::Hex(0xe3d5cf),
                 [=](float x, float, float) { return Edge(x - cx); }});
    k.push_back({"navy, rays", Rgba::Hex(0x1a237e), Rgba::Hex(0x8c9eff), [=](float x, float y, float) {
                     // The full circle is 12 units, from -6 to 6; being a whole number, it lets
                     // the pattern close without a seam at the left, where the angle jumps.
                     float a = std::atan2(y - cy, x - cx) / (2 * kPi) * 12;
                     float r = std::max(std::hypot(x - cx, y - cy), 1.0f);
                     // Half of each 30-degree sector is filled. The value is a fraction of a
                     // sector; multiplying by the sector's arc length at this radius gives pixels,
                     // so the edges do not blur outwards.
                     return Edge((std::fabs(Wrap(a, 1) - 0.5f) - 0.25f) * 2 * kPi * r / 12);
                 }});
    k.push_back({"grey, crosses", Rgba::Hex(0x546e7a), Rgba::Hex(0xffffff), [](float x, float y, float) {
                     float ox = std::fabs(Wrap(x, 44) - 22), oy = std::fabs(Wrap(y, 44) - 22);
                     float bar = std::min(std::max(ox - 3.5f, oy - 11), std::max(oy - 3.5f, ox - 11));
                     return Edge(bar);
                 }});
    // The distance is below -20 deeper than 20 pixels inside the silhouette, so the main colour is
    // left as a 20-pixel rim that follows the outline.
    k.push_back({"lime, frame", Rgba::Hex(0x9ebd1e), Rgba::Hex(0xf4f9d2),
                 [](float, float, float edge) { return Edge(edge + 20); }});
    return k;
}

/// The silhouette's distances sampled once per pixel centre, so twelve colourings reuse them.
struct Field {
    std::vector<float> d = std::vector<float>(size_t(kSize) * kSize);
    float At(float x, float y) const {
        // Points outside the picture take the nearest border pixel's distance, so a request beyond
        // the edge does not read past the array.
        int ix = std::clamp(static_cast<int>(x), 0, kSize - 1),
            iy = std::clamp(static_cast<int>(y), 0, kSize - 1);
        return d[size_t(iy) * kSize + ix];
    }
};

Canvas Picture(const Thing& thing, const Field& field, const Colouring& colouring) {
    Canvas c(kSize, kSize);
    auto shape = [&field](float x, float y) { return field.At(x, y); };
    c.Shadow([&](float x, float y) { return shape(x, y) - 10; }, 3, 6, 10, Rgba::Hex(0x000000, 0.35f));
    // Layers go from the largest to the smallest, each covering the middle of the one before:
    // white to 10 pixels outside the silhouette, dark to 4, then the colouring. This leaves a
    // 4-pixel outline inside a 6-pixel white border.
    c.FillShape([&](float x, float y) { return shape(x, y) - 10; }, kWhite);
    c.FillShape([&](float x, float y) { return shape(x, y) - 4; }, kOutline);
    c.FillShape(shape, Paint([&](float x, float y) {
                    float t = std::clamp(colouring.pattern(x, y, shape(x, y)), 0.0f, 1.0f);
                    return Rgba::Mix(colouring.main, colouring.second, t);
                }));
    thing.details(c);
    return c;
}

/// Box-filtered copy of `c` drawn into `sheet` at (left, top), turned by `degrees`, `size` pixels wide.
void Stamp(Canvas& sheet, const Canvas& c, int left, int top, int size, float degrees) {
    float a = degrees * kPi / 180.0f, ca = std::cos(a), sa = std::sin(a);
    // For the sheet's 64-pixel stamps this is 4, so the 4 x 4 samples per target pixel fall about
    // one to each source pixel.
    float scale = static_cast<float>(kSize) / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, al = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    float u = (static_cast<float>(x) + (sx + 0.5f) / 4) - size / 2.0f;
                    float v = (static_cast<float>(y) + (sy + 0.5f) / 4) - size / 2.0f;
                    // Works backwards from target to source, which leaves no holes: the sample is
                    // turned the other way about the centre and scaled up. Corners of a turned
                    // stamp land outside the source, so Get is asked for coordinates beyond the
                    // canvas.
                    float su = (u * ca + v * sa) * scale + kSize / 2.0f;
                    float sv = (-u * sa + v * ca) * scale + kSize / 2.0f;
                    Rgba p = c.Get(static_cast<int>(su), static_cast<int>(sv));
                    // Colours are weighted by alpha, so transparent samples do not tint the edge.
                    // Dividing by al below undoes the weighting, and al / 16 is the mean coverage;
                    // the test for al > 0 avoids dividing by zero.
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, al += p.a;
                }
            }
            if (al > 0)
                sheet.Blend(left + x, top + y, {r / al, g / al, b / al, 1}, al / 16);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_picturegrid OUTDIR [--sheet FILE]\n");
        return 2;
    }
    const std::string outDir = argv[1];
    // Without --sheet in exactly this place and a file after it, the path stays empty, and the
    // code below takes that to mean no sheet.
    const std::string sheetPath = argc >= 4 && std::string(argv[2]) == "--sheet" ? argv[3] : "";
    const std::vector<Thing> things = Things();
    const std::vector<Colouring> colourings = Colourings();

    const int cell = 72;
    // The full sheet is 12 x 72 by 13 x 72, or 864 by 936 pixels; when none is wanted, a single
    // pixel is enough for the object to exist.
    Canvas sheet(sheetPath.empty() ? 1 : kColumns * cell, sheetPath.empty() ? 1 : kRows * cell);
    if (!sheetPath.empty())
        sheet.Clear(Rgba::Hex(0x9fd8c8));

    // Rows are independent: a few threads keep the build quick without taking the machine.
    std::vector<int> failures(kRows, 0);
    // Starting at first and skipping by step gives each row to exactly one thread: with 4 threads,
    // the first takes rows 0, 4, 8 and 12. Each row has its own failure counter, so counting needs
    // no lock.
    auto drawRows = [&](int first, int step) {
        for (int row = first; row < kRows; row += step) {
            Field field;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    field.d[size_t(y) * kSize + x] = things[row].shape(x + 0.5f, y + 0.5f);
            for (int column = 0; column < kColumns; ++column) {
                Canvas c = Picture(things[row], field, colourings[column]);
                std::string path =
                    outDir + "/pictures/grid/" + std::to_string(row) + "/" + std::to_string(column) + ".png";
                if (!c.SavePng(path))
                    ++failures[row];
                if (!sheetPath.empty()) {
                    // Stamps of different rows never overlap, so the threads may share the sheet.
                    float turn = static_cast<float>((row * 37 + column * 71) % 360);
                    // The turn comes from row and column, so it is the same in each run: row 1,
                    // column 2 gives 37 + 142 = 179 degrees. The stamp is 64 pixels in a 72-pixel
                    // cell, a margin of 4 on each side.
                    Stamp(sheet, c, column * cell + 4, row * cell + 4, cell - 8, turn);
                }
            }
        }
    };
    const int threads = 4;
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back(drawRows, i, threads);
    // The threads use main's local variables by reference, so they must end before the counters
    // are summed and the sheet is saved.
    for (auto& t : pool)
        t.join();

    int failed = 0;
    for (int f : failures)
        failed += f;
    if (!sheetPath.empty() && !sheet.SavePng(sheetPath))
        ++failed;
    return failed == 0 ? 0 : 1;
}
