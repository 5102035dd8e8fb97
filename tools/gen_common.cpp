// Generates the pictures and sounds every scene may use: icons (star, heart,
// pause, play, sound on and off, home, back, check, cross), the window's icon, soft particles,
// friendly backgrounds and the five short game sounds. Run by the build with
// the output folder as its argument; docs/assets.md lists what it writes.
#include <cstdio>
#include <string>

#include "AssetCanvas.h"
#include "AudioSynth.h"

using namespace assets;

namespace {

std::string outDir;
int failures = 0;

void Save(const Canvas& c, const std::string& name) {
    if (!c.SavePng(outDir + "/pictures/" + name + ".png"))
        ++failures;
}
void Save(const Sound& s, const std::string& name) {
    if (!s.SaveWav(outDir + "/sounds/" + name + ".wav"))
        ++failures;
}

const Rgba kWhite = Rgba::Hex(0xffffff);
const Rgba kShadow = Rgba::Hex(0x1d2b53, 0.28f);

/// A white-on-colour round icon base shared by the toolbar icons.
Canvas IconBase(int size, Rgba color) {
    Canvas c(size, size);
    float r = size * 0.46f, m = size * 0.5f;
    c.FillCircle(m, m + size * 0.02f, r, kShadow, size * 0.04f);
    c.FillCircle(m, m, r,
                 Paint::Linear({0, 0}, {0, float(size)}, color.Lighter(0.25f), color.Lighter(-0.12f)));
    c.FillRing(m, m, r, size * 0.03f, kWhite.WithAlpha(0.35f));
    return c;
}

void Star() {
    const int s = 256;
    Canvas c(s, s);
    auto pts = StarPoints(128, 138, 112, 50, 5);
    c.FillShape([&](float x, float y) { return sdf::Polygon(x, y - 6, pts) - 10; }, kShadow, 10);
    c.FillRoundedPolygon(StarPoints(128, 136, 104, 46, 5), 10,
                         Paint::Radial({118, 100}, 130, Rgba::Hex(0xfff59d), Rgba::Hex(0xffa000)));
    c.FillRoundedPolygon(StarPoints(120, 118, 34, 15, 5), 4, kWhite.WithAlpha(0.35f));
    Save(c, "star");
}

std::vector<Point> HeartPoints(float cx, float cy, float size) {
    std::vector<Point> pts;
    for (int i = 0; i < 120; ++i) {
        float t = 2 * kPi * float(i) / 120;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({cx + x * size / 34, cy - y * size / 34});
    }
    return pts;
}

void Heart() {
    const int s = 256;
    Canvas c(s, s);
    auto shadow = HeartPoints(128, 134, 220);
    c.FillPolygon(shadow, kShadow, 10);
    c.FillRoundedPolygon(HeartPoints(128, 128, 210), 4,
                         Paint::Radial({100, 90}, 150, Rgba::Hex(0xff8a9a), Rgba::Hex(0xe53950)));
    c.FillCircle(84, 82, 20, kWhite.WithAlpha(0.35f), 6);
    Save(c, "heart");
}

void Icons() {
    const int s = 192;
    const Rgba blue = Rgba::Hex(0x42a5f5), green = Rgba::Hex(0x66bb6a), orange = Rgba::Hex(0xffa726),
               red = Rgba::Hex(0xef5350), purple = Rgba::Hex(0xab47bc);
    {
        Canvas c = IconBase(s, blue);
        c.FillRoundedRect(62, 56, 24, 80, 8, kWhite);
        c.FillRoundedRect(106, 56, 24, 80, 8, kWhite);
        Save(c, "pause");
    }
    {
        Canvas c = IconBase(s, green);
        c.FillRoundedPolygon({{76, 58}, {76, 134}, {136, 96}}, 8, kWhite);
        Save(c, "play");
    }
    auto speaker = [](Canvas& c) {
        c.FillRoundedRect(46, 78, 28, 36, 5, kWhite);
        c.FillRoundedPolygon({{62, 80}, {96, 52}, {96, 140}, {62, 112}}, 5, kWhite);
    };
    {
        Canvas c = IconBase(s, purple);
        speaker(c);
        c.StrokeArc(100, 96, 22, 9, -45, 45, kWhite);
        c.StrokeArc(100, 96, 42, 9, -45, 45, kWhite);
        Save(c, "sound_on");
    }
    {
        Canvas c = IconBase(s, Rgba::Hex(0x90a4ae));
        speaker(c);
        c.StrokeLine({114, 78}, {146, 114}, 10, kWhite);
        c.StrokeLine({146, 78}, {114, 114}, 10, kWhite);
        Save(c, "sound_off");
    }
    {
        Canvas c = IconBase(s, orange);
        c.FillRoundedPolygon({{96, 48}, {146, 92}, {46, 92}}, 6, kWhite);
        c.FillRoundedRect(60, 88, 72, 56, 6, kWhite);
        c.FillRoundedRect(86, 110, 20, 34, 4, orange.Lighter(-0.05f));
        Save(c, "home");
    }
    {
        Canvas c = IconBase(s, blue);
        c.StrokePolyline({{108, 58}, {70, 96}, {108, 134}}, 18, kWhite);
        Save(c, "back");
    }
    {
        Canvas c = IconBase(s, green);
        c.StrokePolyline({{58, 98}, {84, 124}, {136, 70}}, 18, kWhite);
        Save(c, "check");
    }
    {
        Canvas c = IconBase(s, red);
        c.StrokeLine({66, 66}, {126, 126}, 18, kWhite);
        c.StrokeLine({126, 66}, {66, 126}, 18, kWhite);
        Save(c, "cross");
    }
    {
        Canvas c = IconBase(s, orange);
        c.StrokeArc(96, 96, 36, 14, -60, 220, kWhite);
        c.FillRoundedPolygon({{118, 52}, {140, 70}, {112, 80}}, 4, kWhite);
        Save(c, "restart");
    }
}

/// The window's icon: the duel's two halves, red on top and blue below, with a plus and a times sign.
void AppIcon() {
    const int s = 128;
    const Rgba red = Rgba::Hex(0xef5350), blue = Rgba::Hex(0x42a5f5);
    Canvas c(s, s);
    auto body = [](float x, float y) { return sdf::RoundedRect(x, y, 6, 4, 116, 116, 26); };
    c.FillShape([&](float x, float y) { return body(x, y - 4); }, kShadow, 4);
    c.FillShape(body, Paint::Linear({0, 62}, {0, 120}, blue.Lighter(0.15f), blue.Lighter(-0.12f)));
    c.FillShape([&](float x, float y) { return std::max(body(x, y), y - 62.0f); },
                Paint::Linear({0, 4}, {0, 62}, red.Lighter(0.15f), red.Lighter(-0.12f)));
    c.FillRect(6, 58, 116, 8, Rgba::Hex(0x1d2b53));
    c.FillRoundedRect(58, 13, 12, 38, 5, kWhite);
    c.FillRoundedRect(45, 26, 38, 12, 5, kWhite);
    c.StrokeLine({51, 79}, {77, 105}, 12, kWhite);
    c.StrokeLine({77, 79}, {51, 105}, 12, kWhite);
    Save(c, "app_icon");
}

void Particles() {
    {
        Canvas c(64, 64);
        c.FillCircle(32, 32, 22, Paint::Radial({32, 32}, 30, kWhite, kWhite.WithAlpha(0)), 16);
        Save(c, "glow");
    }
    {
        Canvas c(64, 64);
        c.FillCircle(32, 32, 28, kWhite);
        Save(c, "dot");
    }
    {
        // White so that the particle system can tint each piece its own colour.
        Canvas c(32, 48);
        c.FillRoundedRect(3, 3, 26, 42, 6, kWhite);
        c.FillRoundedRect(7, 7, 8, 34, 4, Rgba::Hex(0xe0e0e0));
        Save(c, "confetti");
    }
    {
        Canvas c(64, 64);
        c.FillRoundedPolygon(StarPoints(32, 34, 28, 12, 5), 3, kWhite);
        Save(c, "sparkle");
    }
}

/// A portrait background: a soft vertical gradient with large faint bubbles.
/// Half the window's size: it has no sharp detail, and it loads four times faster.
void Background(const std::string& name, unsigned top, unsigned bottom, unsigned bubble) {
    const int w = 270, h = 480;
    Canvas c(w, h);
    c.FillRect(0, 0, w, h, Paint::Linear({0, 0}, {0, float(h)}, Rgba::Hex(top), Rgba::Hex(bottom)));
    struct B {
        float x, y, r, a;
    };
    const B bubbles[] = {{70, 120, 90, 0.10f},   {470, 220, 130, 0.08f}, {120, 520, 60, 0.09f},
                         {430, 640, 100, 0.07f}, {80, 860, 140, 0.08f},  {300, 380, 40, 0.10f},
                         {500, 900, 70, 0.09f},  {260, 760, 30, 0.12f}};
    for (const B& b : bubbles)
        c.FillCircle(b.x / 2, b.y / 2, b.r / 2, Rgba::Hex(bubble, b.a), 2);
    Save(c, name);
}

void Buttons() {
    // A nine-slice-free rounded button: white so that sprites tint it.
    Canvas c(256, 96);
    c.FillRoundedRect(6, 12, 244, 80, 34, kShadow, 8);
    c.FillRoundedRect(4, 4, 248, 80, 34, Paint::Linear({0, 4}, {0, 84}, kWhite, Rgba::Hex(0xdfe6ee)));
    c.FillRoundedRect(20, 10, 216, 22, 11, kWhite.WithAlpha(0.6f));
    Save(c, "button");
}

void Sounds() {
    {
        // A soft wooden tap: a short sine blip with a touch of noise.
        Sound s(0.09f);
        s.AddTone(0, 0.09f, Note(84), Note(79), 0.6f, {0.002f, 0.03f, 40}, {1, 0.15f, 0, 0});
        s.AddNoise(0, 0.02f, 0.08f, 0.3f, {0.001f, 0.01f, 80});
        s.Normalize(0.5f);
        Save(s, "click");
    }
    {
        // Two rising bell notes, a major third then a fifth.
        Sound s(0.45f);
        Timbre bell{1, 0.3f, 0.12f, 0.05f};
        s.AddTone(0, 0.25f, Note(76), Note(76), 0.5f, {0.004f, 0.08f, 8}, bell);
        s.AddTone(0.11f, 0.34f, Note(83), Note(83), 0.5f, {0.004f, 0.12f, 7}, bell);
        s.Normalize(0.55f);
        Save(s, "correct");
    }
    {
        // A gentle falling "oh-oh": low, round and filtered so it is never harsh.
        Sound s(0.5f);
        Timbre round{1, 0.12f, 0, 0};
        s.AddTone(0, 0.2f, Note(67), Note(66), 0.5f, {0.02f, 0.06f, 4}, round);
        s.AddTone(0.2f, 0.3f, Note(62), Note(60), 0.5f, {0.02f, 0.12f, 4}, round);
        s.Soften(1800);
        s.Normalize(0.45f);
        Save(s, "wrong");
    }
    {
        // A short happy arpeggio ending on a held chord.
        Sound s(1.3f);
        Timbre bell{1, 0.3f, 0.1f, 0.04f};
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            s.AddTone(0.11f * i, 0.3f, Note(notes[i]), Note(notes[i]), 0.4f, {0.004f, 0.1f, 6}, bell);
        for (int n : {72, 76, 79, 84})
            s.AddTone(0.48f, 0.8f, Note(n), Note(n), 0.25f, {0.01f, 0.4f, 2.5f}, bell);
        s.Normalize(0.6f);
        Save(s, "win");
    }
    {
        // One soft beep per count; scenes play it each second.
        Sound s(0.18f);
        s.AddTone(0, 0.18f, Note(81), Note(81), 0.5f, {0.004f, 0.06f, 10}, {1, 0.1f, 0, 0});
        s.Normalize(0.45f);
        Save(s, "countdown");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_common OUTPUT_FOLDER\n");
        return 2;
    }
    outDir = argv[1];
    Star();
    Heart();
    Icons();
    Particles();
    Buttons();
    AppIcon();
    Background("background_sky", 0x8fd8ff, 0xd9f3ff, 0xffffff);
    Background("background_meadow", 0xc8f3c0, 0xfff7d6, 0xffffff);
    Background("background_sunset", 0xffc9a8, 0xffeedd, 0xffffff);
    Background("background_night", 0x2b3a78, 0x4f5fb0, 0xbfd0ff);
    Sounds();
    return failures == 0 ? 0 : 1;
}
