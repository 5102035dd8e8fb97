// A small RGBA canvas for the asset generators: anti-aliased circles, rings,
// rounded rectangles, stars, strokes and polygons filled with solid colours or
// soft gradients, saved as PNG files. Every shape is a signed
// distance in pixels turned into coverage, so edges stay smooth at any size.
// Coordinates are pixels with the origin at the top left, y down.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backend/sdl/PngFile.h"

namespace assets {

constexpr float kPi = 3.14159265358979f;

/// Straight (not premultiplied) colour, each channel 0 to 1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    static Rgba Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Mixes towards white (t > 0) or black (t < 0).
    Rgba Lighter(float t) const {
        float target = t >= 0 ? 1.0f : 0.0f;
        float k = std::fabs(t);
        return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
    }
    static Rgba Mix(Rgba x, Rgba y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

struct Point {
    float x = 0, y = 0;
};

/// What a shape is filled with: a solid colour or a gradient as a function of the pixel.
class Paint {
public:
    Paint(Rgba solid) : fn([solid](float, float) { return solid; }) {}  // NOLINT: implicit on purpose
    explicit Paint(std::function<Rgba(float, float)> f) : fn(std::move(f)) {}

    /// Gradient along the line from `a` to `b`, clamped beyond its ends.
    static Paint Linear(Point a, Point b, Rgba from, Rgba to) {
        float dx = b.x - a.x, dy = b.y - a.y;
        float len2 = std::max(dx * dx + dy * dy, 1e-6f);
        return Paint([=](float x, float y) {
            float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f);
            return Rgba::Mix(from, to, t);
        });
    }
    /// Gradient from `inner` at the centre to `outer` at `radius`.
    static Paint Radial(Point c, float radius, Rgba inner, Rgba outer) {
        return Paint([=](float x, float y) {
            float t = std::clamp(std::hypot(x - c.x, y - c.y) / std::max(radius, 1e-3f), 0.0f, 1.0f);
            return Rgba::Mix(inner, outer, t);
        });
    }
    Rgba At(float x, float y) const { return fn(x, y); }

private:
    std::function<Rgba(float, float)> fn;
};

/// Signed distances in pixels (negative inside) of the basic shapes.
namespace sdf {

inline float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

inline float RoundedRect(float x, float y, float left, float top, float w, float h, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    float hx = w * 0.5f - radius, hy = h * 0.5f - radius;
    float qx = std::fabs(x - (left + w * 0.5f)) - hx, qy = std::fabs(y - (top + h * 0.5f)) - hy;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

inline float Segment(float x, float y, Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(x - (a.x + dx * t), y - (a.y + dy * t));
}

/// Exact distance to a closed polygon, negative inside (even-odd rule).
inline float Polygon(float x, float y, const std::vector<Point>& pts) {
    if (pts.size() < 3)
        return 1e9f;
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        d = std::min(d, Segment(x, y, pts[j], pts[i]));
        const Point& a = pts[i];
        const Point& b = pts[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -d : d;
}

}  // namespace sdf

/// Corners of a star with `points` tips, the first tip straight up (turn in degrees).
inline std::vector<Point> StarPoints(float cx, float cy, float outer, float inner, int points,
                                     float turnDegrees = 0) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float a =
            (turnDegrees - 90.0f) * kPi / 180.0f + kPi * static_cast<float>(i) / static_cast<float>(points);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

/// Corners of a regular polygon, the first corner straight up.
inline std::vector<Point> RegularPolygon(float cx, float cy, float r, int sides, float turnDegrees = 0) {
    std::vector<Point> pts;
    for (int i = 0; i < sides; ++i) {
        float a = (turnDegrees - 90.0f) * kPi / 180.0f +
                  2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

class Canvas {
public:
    Canvas(int width, int height)
        : w(std::max(width, 1)), h(std::max(height, 1)), px(size_t(w) * h * 4, 0.0f) {}

    int Width() const { return w; }
    int Height() const { return h; }

    /// Fills every pixel whose signed distance (pixels, negative inside) is below zero.
    /// `softness` widens the edge in pixels: 1 is a crisp anti-aliased edge, more gives a glow or shadow.
    /// `bounds` (left, top, right, bottom) limits the work; the whole canvas when empty.
    void FillShape(const std::function<float(float, float)>& distance, const Paint& paint, float softness = 1,
                   std::vector<float> bounds = {}) {
        int x0 = 0, y0 = 0, x1 = w, y1 = h;
        if (bounds.size() == 4) {
            float pad = softness + 1;
            x0 = std::max(0, static_cast<int>(std::floor(bounds[0] - pad)));
            y0 = std::max(0, static_cast<int>(std::floor(bounds[1] - pad)));
            x1 = std::min(w, static_cast<int>(std::ceil(bounds[2] + pad)));
            y1 = std::min(h, static_cast<int>(std::ceil(bounds[3] + pad)));
        }
        softness = std::max(softness, 0.01f);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
                float d = distance(fx, fy);
                float coverage = std::clamp(0.5f - d / softness, 0.0f, 1.0f);
                if (coverage <= 0)
                    continue;
                Blend(x, y, paint.At(fx, fy), coverage);
            }
        }
    }

    void Clear(Rgba c) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Set(x, y, c);
    }
    void FillRect(float left, float top, float width, float height, const Paint& paint) {
        FillRoundedRect(left, top, width, height, 0, paint);
    }
    void FillRoundedRect(float left, float top, float width, float height, float radius, const Paint& paint,
                         float softness = 1) {
        FillShape([=](float x, float y) { return sdf::RoundedRect(x, y, left, top, width, height, radius); },
                  paint, softness, {left, top, left + width, top + height});
    }
    void StrokeRoundedRect(float left, float top, float width, float height, float radius, float lineWidth,
                           const Paint& paint) {
        float half = lineWidth * 0.5f;
        FillShape(
            [=](float x, float y) {
                return std::fabs(sdf::RoundedRect(x, y, left, top, width, height, radius)) - half;
            },
            paint, 1, {left - half, top - half, left + width + half, top + height + half});
    }
    void FillCircle(float cx, float cy, float r, const Paint& paint, float softness = 1) {
        FillShape([=](float x, float y) { return sdf::Circle(x, y, cx, cy, r); }, paint, softness,
                  {cx - r, cy - r, cx + r, cy + r});
    }
    /// A ring whose outer edge is at `r`, `width` pixels thick.
    void FillRing(float cx, float cy, float r, float width, const Paint& paint) {
        float mid = r - width * 0.5f;
        FillShape([=](float x, float y) { return std::fabs(sdf::Circle(x, y, cx, cy, mid)) - width * 0.5f; },
                  paint, 1, {cx - r, cy - r, cx + r, cy + r});
    }
    /// An arc of a ring between two angles in degrees (0 is right, growing clockwise on screen).
    void StrokeArc(float cx, float cy, float r, float width, float fromDegrees, float toDegrees,
                   const Paint& paint) {
        std::vector<Point> pts;
        int steps = std::max(8, static_cast<int>(std::fabs(toDegrees - fromDegrees) / 4));
        for (int i = 0; i <= steps; ++i) {
            float a = (fromDegrees +
                       (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
                      kPi / 180.0f;
            pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        StrokePolyline(pts, width, paint);
    }
    /// A line with round caps.
    void StrokeLine(Point a, Point b, float width, const Paint& paint) {
        StrokePolyline({a, b}, width, paint);
    }
    /// Connected segments with round caps and joins.
    void StrokePolyline(const std::vector<Point>& pts, float width, const Paint& paint, bool closed = false) {
        if (pts.empty())
            return;
        float half = width * 0.5f;
        std::vector<float> box = Bounds(pts, half);
        FillShape(
            [&pts, half, closed](float x, float y) {
                float d = 1e9f;
                for (size_t i = 1; i < pts.size(); ++i)
                    d = std::min(d, sdf::Segment(x, y, pts[i - 1], pts[i]));
                if (closed && pts.size() > 2)
                    d = std::min(d, sdf::Segment(x, y, pts.back(), pts.front()));
                if (pts.size() == 1)
                    d = std::hypot(x - pts[0].x, y - pts[0].y);
                return d - half;
            },
            paint, 1, box);
    }
    void FillPolygon(const std::vector<Point>& pts, const Paint& paint, float softness = 1) {
        FillShape([&pts](float x, float y) { return sdf::Polygon(x, y, pts); }, paint, softness,
                  Bounds(pts, 0));
    }
    /// A polygon with its corners rounded by `radius` pixels (it grows by that much).
    void FillRoundedPolygon(const std::vector<Point>& pts, float radius, const Paint& paint) {
        FillShape([&pts, radius](float x, float y) { return sdf::Polygon(x, y, pts) - radius; }, paint, 1,
                  Bounds(pts, radius));
    }
    void FillStar(float cx, float cy, float outer, float inner, int points, const Paint& paint,
                  float roundness = 0) {
        auto pts = StarPoints(cx, cy, outer - roundness, inner - roundness * 0.5f, points);
        FillRoundedPolygon(pts, roundness, paint);
    }

    /// A soft blurred copy of a shape drawn first under it, as a drop shadow.
    void Shadow(const std::function<float(float, float)>& distance, float dx, float dy, float blur,
                Rgba color) {
        FillShape([&](float x, float y) { return distance(x - dx, y - dy); }, color, blur);
    }

    /// Source-over blending of a straight colour with extra coverage.
    void Blend(int x, int y, Rgba c, float coverage) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        float* p = &px[(size_t(y) * w + x) * 4];
        float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
        p[0] = c.r * a + p[0] * (1 - a);
        p[1] = c.g * a + p[1] * (1 - a);
        p[2] = c.b * a + p[2] * (1 - a);
        p[3] = a + p[3] * (1 - a);
    }
    void Set(int x, int y, Rgba c) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        float* p = &px[(size_t(y) * w + x) * 4];
        p[0] = c.r * c.a;
        p[1] = c.g * c.a;
        p[2] = c.b * c.a;
        p[3] = c.a;
    }
    /// Straight colour of a pixel (transparent outside).
    Rgba Get(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return {0, 0, 0, 0};
        const float* p = &px[(size_t(y) * w + x) * 4];
        if (p[3] <= 0)
            return {0, 0, 0, 0};
        return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
    }

    /// Writes the canvas as a PNG, creating the folders on the way. Logs to stderr and returns false on
    /// failure.
    bool SavePng(const std::string& path) const {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::vector<std::uint8_t> out(std::size_t(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Rgba c = Get(x, y);
                std::uint8_t* o = out.data() + (std::size_t(y) * w + x) * 4;
                o[0] = ToByte(c.r);
                o[1] = ToByte(c.g);
                o[2] = ToByte(c.b);
                o[3] = ToByte(c.a);
            }
        }
        std::string error;
        bool ok = backend::WritePng(path, out.data(), w, h, w * 4, error);
        if (!ok)
            std::fprintf(stderr, "AssetCanvas: cannot write %s: %s\n", path.c_str(), error.c_str());
        return ok;
    }

private:
    static std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    static std::vector<float> Bounds(const std::vector<Point>& pts, float pad) {
        if (pts.empty())
            return {0, 0, 0, 0};
        float l = pts[0].x, t = pts[0].y, r = l, b = t;
        for (auto& p : pts) {
            l = std::min(l, p.x);
            r = std::max(r, p.x);
            t = std::min(t, p.y);
            b = std::max(b, p.y);
        }
        return {l - pad, t - pad, r + pad, b + pad};
    }

    int w, h;
    std::vector<float> px;  // premultiplied RGBA
};

}  // namespace assets
