// Screen quads from draw items, clipped to the window with Sutherland-Hodgman,
// and the cull of items an opaque rectangle drawn later hides. A rasteriser
// paints the pixels whose centres lie inside a quad; an opaque rectangle whose
// edges inside the window lie half a pixel beyond an item's quad therefore
// paints every pixel the item painted, with its own colour.
#include "engine/render/Overdraw.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/ShapeOutline.h"

namespace engine {

namespace {

constexpr float kOpaqueAlpha = 254.5f / 255.0f;  // the alpha that draws as 255
constexpr float kEdgeMargin = 0.5f;              // pixels
constexpr float kAxisTolerance = 1e-3f;          // pixels

/// Scripts whose characters are about as wide as they are high.
bool WideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

/// Width (in ems) and line count of a label's text, as a proportional face would set it: about
/// half an em a character, a whole one for the wide scripts. Rich-text tags take no room. The
/// `widest` estimate takes every character as wide as the widest ones, for a bound rather than
/// a count.
struct TextBox {
    float width = 0;
    int lines = 0;
};

TextBox EstimateText(const TextLabel& label, bool widest) {
    float wrap = label.maxWidth > 0 && label.fontSize > 0 ? label.maxWidth / label.fontSize
                                                          : std::numeric_limits<float>::max();
    TextBox box;
    float line = 0;
    int lines = 1;
    auto endLine = [&] {
        box.width = std::max(box.width, std::min(line, wrap));
        if (line > wrap)
            lines += static_cast<int>(std::ceil(line / wrap)) - 1;
        line = 0;
    };
    const std::string& s = label.text;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (label.richText && b == '<') {
            std::size_t close = s.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += 1 + extra;
        if (c == U'\n') {
            endLine();
            ++lines;
        } else if (c != U'\r') {
            line += widest ? 1.2f : WideCharacter(c) ? 1.0f : 0.55f;
        }
    }
    endLine();
    box.lines = lines;
    return box;
}

/// A quad clipped by the window's four edges has at most eight corners.
struct Polygon {
    std::array<Vector2, 8> v;
    int n = 0;
};

/// Keeps the part of `poly` on the inner side of one window edge: `axis` 0 is x, 1 is y; `keepBelow`
/// keeps the values up to `limit`, otherwise from it.
Polygon ClipEdge(const Polygon& poly, int axis, float limit, bool keepBelow) {
    auto value = [axis](Vector2 p) { return axis == 0 ? p.x : p.y; };
    auto inside = [&](Vector2 p) { return keepBelow ? value(p) <= limit : value(p) >= limit; };
    Polygon out;
    for (int i = 0; i < poly.n; ++i) {
        Vector2 a = poly.v[i], b = poly.v[(i + 1) % poly.n];
        bool ina = inside(a), inb = inside(b);
        if (ina && out.n < 8)
            out.v[out.n++] = a;
        if (ina != inb && out.n < 8) {
            float t = (limit - value(a)) / (value(b) - value(a));
            Vector2 c{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            (axis == 0 ? c.x : c.y) = limit;
            out.v[out.n++] = c;
        }
    }
    return out;
}

Polygon ClipToWindow(const Overdraw::Quad& q, float w, float h) {
    Polygon p;
    bool inside = true;
    for (const Vector2& c : q) {
        p.v[p.n++] = c;
        inside = inside && c.x >= 0 && c.x <= w && c.y >= 0 && c.y <= h;
    }
    if (inside)
        return p;
    p = ClipEdge(p, 0, 0, false);
    p = ClipEdge(p, 0, w, true);
    p = ClipEdge(p, 1, 0, false);
    return ClipEdge(p, 1, h, true);
}

double Area(const Polygon& p) {
    double twice = 0;
    for (int i = 0; i < p.n; ++i) {
        const Vector2& a = p.v[i];
        const Vector2& b = p.v[(i + 1) % p.n];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) * 0.5;
}

}  // namespace

bool Overdraw::Drawn(const DrawItem& item) {
    if (item.color.a <= 0)
        return false;
    if (item.kind == DrawItem::Kind::Text)
        return item.label && !item.label->text.empty() && item.label->fontSize > 0;
    if (item.texture.empty() && item.shape == SpriteShape::Texture)
        return false;
    return item.fillAmount > 0;
}

namespace {

struct Rect {
    float left, top, right, bottom;
};

/// The window-clipped bounding box of an item's quad; false when nothing of it is on screen.
bool ClippedBounds(const RenderList& list, const DrawItem& item, Rect& r) {
    Polygon p = ClipToWindow(Overdraw::ScreenQuad(list, item, true), static_cast<float>(list.screenWidth),
                             static_cast<float>(list.screenHeight));
    if (p.n < 3)
        return false;
    r = {p.v[0].x, p.v[0].y, p.v[0].x, p.v[0].y};
    for (int i = 0; i < p.n; ++i) {
        const Vector2& v = p.v[i];
        r.left = std::min(r.left, v.x);
        r.right = std::max(r.right, v.x);
        r.top = std::min(r.top, v.y);
        r.bottom = std::max(r.bottom, v.y);
    }
    return r.right > r.left && r.bottom > r.top;
}

/// The pixels an opaque flat rectangle surely paints: its quad less half a pixel on the edges
/// inside the window (the edges at or past the window's border reach as far as anything drawn).
bool Occluder(const RenderList& list, const DrawItem& item, Rect& cover) {
    if (item.kind != DrawItem::Kind::Sprite || !item.texture.empty() ||
        item.shape != SpriteShape::Rectangle || item.color.a < kOpaqueAlpha || item.fillAmount <= 0)
        return false;
    Overdraw::Quad q = Overdraw::ScreenQuad(list, item);
    for (int i = 0; i < 4; ++i) {
        const Vector2& a = q[i];
        const Vector2& b = q[(i + 1) % 4];
        if (std::abs(a.x - b.x) > kAxisTolerance && std::abs(a.y - b.y) > kAxisTolerance)
            return false;  // turned: not axis-aligned
    }
    Rect r{q[0].x, q[0].y, q[0].x, q[0].y};
    for (const Vector2& v : q) {
        r.left = std::min(r.left, v.x);
        r.right = std::max(r.right, v.x);
        r.top = std::min(r.top, v.y);
        r.bottom = std::max(r.bottom, v.y);
    }
    constexpr float far = std::numeric_limits<float>::max();
    float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
    cover.left = r.left <= 0 ? -far : r.left + kEdgeMargin;
    cover.top = r.top <= 0 ? -far : r.top + kEdgeMargin;
    cover.right = r.right >= w ? far : r.right - kEdgeMargin;
    cover.bottom = r.bottom >= h ? far : r.bottom - kEdgeMargin;
    return cover.right > cover.left && cover.bottom > cover.top;
}

}  // namespace

Overdraw::Quad Overdraw::ScreenQuad(const RenderList& list, const DrawItem& item, bool bound) {
    float x0, y0, x1, y1;
    if (item.kind == DrawItem::Kind::Text && item.label) {
        const TextLabel& label = *item.label;
        TextBox box = EstimateText(label, bound);
        // A bound also takes in the outline and the glyphs that reach past their line.
        float pad = bound ? label.fontSize * 0.5f : 0.0f;
        float tw = box.width * label.fontSize + 2 * pad;
        float th = label.fontSize * (1 + static_cast<float>(box.lines - 1) * label.lineSpacing) + 2 * pad;
        float half = label.maxWidth > 0 ? label.maxWidth * 0.5f : 0.0f;
        x0 = label.align == TextAlign::Left     ? -half
             : label.align == TextAlign::Center ? -tw * 0.5f
                                                : half - tw;
        y1 = label.verticalAlign == TextVerticalAlign::Top      ? 0.0f
             : label.verticalAlign == TextVerticalAlign::Middle ? th * 0.5f
                                                                : th;
        x1 = x0 + tw;
        y0 = y1 - th;
    } else {
        float hw = item.size.x * 0.5f, hh = item.size.y * 0.5f;
        x0 = -hw;
        x1 = hw;
        y0 = -hh;
        y1 = hh;
        float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
        if (item.fillMethod == FillMethod::Horizontal)
            x1 = x0 + (x1 - x0) * fill;
        else
            y1 = y0 + (y1 - y0) * fill;
    }
    auto at = [&](float x, float y) { return list.ToScreen(item.world.MultiplyPoint({x, y, 0})); };
    return {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
}

bool Overdraw::PaintedBox(const RenderList& list, const DrawItem& item, Box& box) {
    Rect r;
    if (!Drawn(item) || !ClippedBounds(list, item, r))
        return false;
    box = {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
    return true;
}

namespace {
/// The part of an item's quad the front end draws: round shapes leave out what they keep clear.
double ShownPart(const DrawItem& item, const Overdraw::Quad& quad) {
    if (item.kind != DrawItem::Kind::Sprite || !item.texture.empty() || item.fillAmount < 1.0f)
        return 1.0;
    auto side = [&](int a, int b) { return std::hypot(quad[b].x - quad[a].x, quad[b].y - quad[a].y); };
    ShapeOutline outline;
    if (!OutlineOf(item.shape, item.ringWidth, 0.5f * std::min(side(0, 1), side(1, 2)), outline))
        return 1.0;
    return outline.Area() / 4.0;
}
}  // namespace

double Overdraw::DrawnArea(const RenderList& list) {
    std::vector<double> areas;
    ItemAreas(list, areas);
    double sum = 0;
    for (double a : areas)
        sum += a;
    return sum;
}

void Overdraw::ItemAreas(const RenderList& list, std::vector<double>& areas) {
    areas.resize(list.items.size());
    float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (!Overdraw::Drawn(item)) {
            areas[i] = 0;
            continue;
        }
        Overdraw::Quad quad = ScreenQuad(list, item);
        areas[i] = Area(ClipToWindow(quad, w, h)) * ShownPart(item, quad);
    }
}

int Overdraw::HideCovered(RenderList& list) {
    struct Cover {
        std::size_t index;
        Rect rect;
    };
    std::vector<Cover> covers;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        Rect r;
        if (Occluder(list, list.items[i], r))
            covers.push_back({i, r});
    }
    if (covers.empty())
        return 0;
    std::vector<bool> hidden(list.items.size(), false);
    int count = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (i >= covers.back().index)
            break;
        Rect b;
        if (!Overdraw::Drawn(list.items[i]) || !ClippedBounds(list, list.items[i], b))
            continue;
        for (const Cover& c : covers) {
            if (c.index <= i)
                continue;
            if (b.left >= c.rect.left && b.right <= c.rect.right && b.top >= c.rect.top &&
                b.bottom <= c.rect.bottom) {
                hidden[i] = true;
                ++count;
                break;
            }
        }
    }
    if (count == 0)
        return 0;
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.items.size(); ++r)
        if (!hidden[r])
            list.items[w++] = std::move(list.items[r]);
    list.items.resize(w);
    return count;
}

}  // namespace engine
