// Generates the creature composer's part pictures and the older menus' music.
// Every part picture is the same 512 x 640 frame with the joints at fixed
// places (neck, shoulders, hips), so any head, body, arms, legs and cape laid
// over each other at one position join into one creature; the variety is in
// shapes, colours, eyes and patterns, and every face smiles. An arm is drawn
// on the creature's left; the scene mirrors it for the right arm.
#include <cmath>
#include <cstdio>
#include <string>

#include "AssetCanvas.h"
#include "AudioSynth.h"

using namespace assets;

namespace {

std::string outDir;
// Failed writes are counted rather than ending the run, so one bad file does not stop the others;
// main turns a count above zero into exit code 1.
int failures = 0;

constexpr int kW = 512, kH = 640;
constexpr float kCx = 256;
// Joints of the frame.
constexpr float kNeckY = 250, kShoulderY = 300, kShoulderX = 96, kHipY = 450, kHipX = 56;

const Rgba kInk = Rgba::Hex(0x2b2d42);
const Rgba kWhite = Rgba::Hex(0xffffff);
const Rgba kCheek = Rgba::Hex(0xff8fab, 0.7f);

void Save(const Canvas& c, const std::string& name) {
    if (!c.SavePng(outDir + "/" + name + ".png"))
        ++failures;
}

/// A bright, friendly colour for part `i` of a kind, spread around the colour wheel.
Rgba PartColor(int i, float offset) {
    // Each step of i moves the hue by 0.61803 of a turn, the golden ratio's fraction, so
    // neighbouring numbers get clearly different hues. Head 1 has 0.05 + 0.61803 = 0.668, a blue;
    // head 2 passes 1 and wraps to 0.286, a green.
    float h = std::fmod(offset + 0.61803f * float(i), 1.0f);
    // The usual HSL to RGB formula at lightness 0.62 and full saturation, so a channel lies
    // between 0.24 and 1. For h = 0 the calls with 0, 8 and 4 give 1, 0.24 and 0.24, a red.
    auto channel = [h](float n) {
        float k = std::fmod(n + h * 12.0f, 12.0f);
        return 0.62f - 0.38f * std::max(-1.0f, std::min({k - 3.0f, 9.0f - k, 1.0f}));
    };
    return {channel(0), channel(8), channel(4), 1};
}

Paint Shaded(Rgba c, float top, float bottom) {
    return Paint::Linear({0, top}, {0, bottom}, c.Lighter(0.22f), c.Lighter(-0.12f));
}

void Eye(Canvas& c, float x, float y, float r) {
    c.FillCircle(x, y, r, kWhite);
    c.FillRing(x, y, r, 4, kInk.WithAlpha(0.5f));
    c.FillCircle(x + r * 0.12f, y + r * 0.1f, r * 0.52f, kInk);
    c.FillCircle(x + r * 0.3f, y - r * 0.18f, r * 0.18f, kWhite);
}

void Head(int i) {
    Canvas c(kW, kH);
    Rgba col = PartColor(i, 0.05f);
    float cy = 150, r = 104 + float(i % 3) * 8;
    // Features come from different remainders and quotients of i, so they vary separately. Over
    // heads 1 to 20 the pair of shape and extra takes each of its 4 x 5 combinations once; an
    // extra of 4, for heads 16 to 19, matches no branch below and leaves the head bare.
    int shape = i % 4;
    // Ears, horns or antennae first, so the head covers their roots.
    int extra = (i / 4) % 5;
    if (extra == 0) {
        c.FillCircle(kCx - r * 0.8f, cy - r * 0.7f, 34, Shaded(col, cy - r, cy));
        c.FillCircle(kCx + r * 0.8f, cy - r * 0.7f, 34, Shaded(col, cy - r, cy));
    } else if (extra == 1) {
        c.StrokeLine({kCx - 40, cy - r + 10}, {kCx - 70, cy - r - 50}, 10, kInk);
        c.StrokeLine({kCx + 40, cy - r + 10}, {kCx + 70, cy - r - 50}, 10, kInk);
        c.FillCircle(kCx - 70, cy - r - 52, 18, PartColor(i + 3, 0.4f));
        c.FillCircle(kCx + 70, cy - r - 52, 18, PartColor(i + 3, 0.4f));
    } else if (extra == 2) {
        Rgba horn = Rgba::Hex(0xfff3c4);
        c.FillPolygon({{kCx - 70, cy - r + 30}, {kCx - 40, cy - r + 10}, {kCx - 90, cy - r - 40}}, horn);
        c.FillPolygon({{kCx + 70, cy - r + 30}, {kCx + 40, cy - r + 10}, {kCx + 90, cy - r - 40}}, horn);
    } else if (extra == 3) {
        for (int k = -2; k <= 2; ++k)
            c.FillCircle(kCx + float(k) * 34, cy - r + 6 - (k == 0 ? 14.0f : 0.0f), 26,
                         PartColor(i + 7, 0.2f));
    }
    Paint skin = Shaded(col, cy - r, cy + r);
    if (shape == 0)
        c.FillCircle(kCx, cy, r, skin);
    else if (shape == 1)
        c.FillRoundedRect(kCx - r, cy - r * 0.92f, 2 * r, 1.84f * r, 48, skin);
    else if (shape == 2)
        c.FillShape([&](float x, float y) { return std::hypot((x - kCx) / 1.18f, y - cy) - r * 0.92f; },
                    skin);
    else
        c.FillRoundedPolygon(RegularPolygon(kCx, cy + 6, r * 1.08f, 6, 30), 30, skin);
    // The neck reaches down under the body's top edge.
    c.FillRoundedRect(kCx - 30, cy + r * 0.6f, 60, kNeckY + 26 - (cy + r * 0.6f), 20,
                      Shaded(col, cy, kNeckY));
    // Eyes: one, two or three.
    int eyes = 1 + (i % 3 == 1 ? 0 : (i % 3 == 0 ? 1 : 2));
    float ey = cy - r * 0.12f;
    if (eyes == 1)
        Eye(c, kCx, ey, 38);
    else if (eyes == 2) {
        Eye(c, kCx - 40, ey, 28);
        Eye(c, kCx + 40, ey, 28);
    } else {
        Eye(c, kCx - 52, ey + 6, 22);
        Eye(c, kCx, ey - 14, 24);
        Eye(c, kCx + 52, ey + 6, 22);
    }
    c.FillCircle(kCx - r * 0.62f, cy + r * 0.3f, 16, kCheek, 6);
    c.FillCircle(kCx + r * 0.62f, cy + r * 0.3f, 16, kCheek, 6);
    // Always a smile: a wide open one, a grin with a tooth, or a gentle arc.
    float my = cy + r * 0.28f;
    if (i % 2 == 0) {
        c.FillShape(
            [&](float x, float y) {
                float d = sdf::Circle(x, y, kCx, my, 36);
                // The larger of two distances is the overlap of two regions: the circle, and
                // everything below my, since my - y is negative there. What remains is the lower
                // half of the disc.
                return std::max(d, my - y);
            },
            Rgba::Hex(0x8c1c3c));
        c.FillCircle(kCx, my + 22, 14, Rgba::Hex(0xff6f91));
        if (i % 4 == 0)
            c.FillRect(kCx - 10, my, 20, 14, kWhite);
    } else {
        // y grows downwards, so angles from 25 to 155 degrees pass through the bottom of the
        // circle and the arc curves up at its ends.
        c.StrokeArc(kCx, my - 14, 34, 8, 25, 155, kInk);
    }
    Save(c, "GLAVA/" + std::to_string(i));
}

void Body(int i) {
    Canvas c(kW, kH);
    Rgba col = PartColor(i, 0.55f);
    // The bottom goes 24 pixels past the hip line so that body and legs overlap. The half width
    // uses the same remainder as the shape, which ties them: 92 for the rounded box, 102 for the
    // ellipse, 112 for the trapezium.
    float top = kNeckY, bottom = kHipY + 24, half = 92 + float(i % 3) * 10;
    Paint fill = Shaded(col, top, bottom);
    int shape = i % 3;
    if (shape == 0)
        c.FillRoundedRect(kCx - half, top, 2 * half, bottom - top, 56, fill);
    else if (shape == 1)
        c.FillShape(
            [&](float x, float y) {
                return std::hypot((x - kCx) / half, (y - (top + bottom) * 0.5f) / ((bottom - top) * 0.5f)) *
                           half -
                       half;
            },
            fill);
    else
        c.FillRoundedPolygon({{kCx - half * 0.8f, top},
                              {kCx + half * 0.8f, top},
                              {kCx + half * 1.05f, bottom},
                              {kCx - half * 1.05f, bottom}},
                             40, fill);
    // Belly and a pattern.
    Rgba belly = col.Lighter(0.55f);
    c.FillShape(
        [&](float x, float y) {
            // The factor applies to the sum of the two y values, not to the height: 724 * 0.56 is
            // about 405, some 43 pixels below the middle at 362.
            return std::hypot((x - kCx) / 0.8f, y - (top + bottom) * 0.56f) - half * 0.62f;
        },
        belly);
    // Dividing by 3 first makes the pattern change every three bodies while the shape changes with
    // each one: bodies 3, 4 and 5 share the star on three different shapes.
    int pattern = (i / 3) % 4;
    Rgba dot = PartColor(i + 5, 0.1f);
    if (pattern == 0)
        for (int k = 0; k < 3; ++k)
            c.FillCircle(kCx, top + 70 + float(k) * 42, 10, dot);
    else if (pattern == 1)
        c.FillStar(kCx, (top + bottom) * 0.55f, 36, 16, 5, Rgba::Hex(0xffd54f));
    else if (pattern == 2)
        c.FillShape(
            [&](float x, float y) {
                // t - 30 is below zero above two slanting lines that meet at y = 392 on the centre
                // line, so they cut the circle's lower part to a point.
                float t = std::fabs(x - kCx) * 0.9f + (y - (top + bottom) * 0.5f);
                return std::max(sdf::Circle(x, y, kCx, (top + bottom) * 0.52f, 40), t - 30);
            },
            Rgba::Hex(0xff6f91));
    else
        for (int k = -1; k <= 1; ++k)
            c.StrokeLine({kCx - half * 0.45f, top + 90 + float(k) * 36},
                         {kCx + half * 0.45f, top + 90 + float(k) * 36}, 8, dot.WithAlpha(0.8f));
    // A belt marks the hips, where the legs join.
    c.FillRoundedRect(kCx - half * 0.98f, kHipY - 20, 2 * half * 0.98f, 22, 10, col.Lighter(-0.3f));
    Save(c, "TORZO/" + std::to_string(i));
}

void Arm(int i) {
    Canvas c(kW, kH);
    Rgba col = PartColor(i, 0.3f);
    // This is x = 180, 20 pixels inside the shoulder joint, so the arm's root overlaps the body
    // and leaves no gap.
    Point shoulder{kCx - kShoulderX + 20, kShoulderY};
    int pose = i % 3;
    Point elbow = pose == 0   ? Point{kCx - 170, kShoulderY + 50}
                  : pose == 1 ? Point{kCx - 180, kShoulderY - 20}
                              : Point{kCx - 160, kShoulderY + 90};
    Point hand = pose == 0   ? Point{kCx - 210, kShoulderY + 130}
                 : pose == 1 ? Point{kCx - 220, kShoulderY - 110}
                             : Point{kCx - 150, kShoulderY + 180};
    float thick = 40 + float(i % 4) * 6;
    c.StrokePolyline({shoulder, elbow, hand}, thick + 8, col.Lighter(-0.25f));
    c.StrokePolyline({shoulder, elbow, hand}, thick, col);
    // Stripes on some sleeves.
    if ((i / 3) % 2 == 1)
        c.StrokeLine({(shoulder.x + elbow.x) * 0.5f - 6, (shoulder.y + elbow.y) * 0.5f},
                     {(shoulder.x + elbow.x) * 0.5f + 6, (shoulder.y + elbow.y) * 0.5f}, thick * 0.9f,
                     kWhite.WithAlpha(0.6f));
    // A hand: a mitten, a paw with three fingers or a claw.
    Rgba handColor = col.Lighter(0.35f);
    int kind = (i / 2) % 3;
    c.FillCircle(hand.x, hand.y, thick * 0.72f, handColor);
    if (kind == 1)
        for (int k = -1; k <= 1; ++k)
            c.FillCircle(hand.x + float(k) * thick * 0.42f,
                         hand.y + (pose == 1 ? -1.0f : 1.0f) * thick * 0.6f, thick * 0.26f, handColor);
    else if (kind == 2)
        c.FillCircle(hand.x - thick * 0.55f, hand.y, thick * 0.3f, handColor);
    Save(c, "RUKA/" + std::to_string(i));
}

void Legs(int i) {
    Canvas c(kW, kH);
    Rgba col = PartColor(i, 0.8f);
    float spread = float(i % 4) * 12;
    float footY = 600 - float(i % 3) * 10;
    float thick = 46 + float((i / 2) % 3) * 8;
    Rgba shoe = PartColor(i + 9, 0.15f);
    for (int side = -1; side <= 1; side += 2) {
        // The leg starts at y = 420, 54 pixels above the body's bottom edge, so the joint is
        // covered by both pictures. The feet move outwards with spread, the hips stay put.
        Point hip{kCx + float(side) * kHipX, kHipY - 30};
        Point foot{kCx + float(side) * (kHipX + spread), footY};
        c.StrokeLine(hip, foot, thick + 8, col.Lighter(-0.25f));
        c.StrokeLine(hip, foot, thick, col);
        // The band across the leg's middle drops 4 pixels from end to end, which keeps its ends
        // apart when spread is 0 and hip and foot share one x.
        if (i % 2 == 0)
            c.StrokeLine({hip.x, (hip.y + foot.y) * 0.5f}, {foot.x, (hip.y + foot.y) * 0.5f + 4},
                         thick * 0.95f, kWhite.WithAlpha(0.45f));
        float toe = float(side) * 26;
        c.FillRoundedRect(foot.x - 40 + toe * 0.5f, foot.y - 16, 80 + std::fabs(toe) * 0.5f, 34, 17, shoe);
    }
    Save(c, "NOGE/" + std::to_string(i));
}

void Cape(int i) {
    Canvas c(kW, kH);
    Rgba col = PartColor(i, 0.15f);
    float top = kNeckY + 10, bottom = 520 + float(i % 3) * 30, halfTop = 100,
          halfBottom = 170 + float(i % 4) * 14;
    int style = i % 3;
    // The outline runs clockwise from the top left, so each style has to go on from the right
    // bottom corner to the left one; another order would make the edges cross.
    std::vector<Point> pts{{kCx - halfTop, top}, {kCx + halfTop, top}};
    if (style == 0) {
        pts.push_back({kCx + halfBottom, bottom});
        pts.push_back({kCx - halfBottom, bottom});
    } else if (style == 1) {
        // Cape 1 has a halfBottom of 184: the hem's points lie at x = 440, 348, 256, 164 and 72,
        // with a notch 40 pixels higher halfway between neighbours. The last point gets no notch,
        // which would lie outside the corner.
        for (int k = 4; k >= 0; --k) {
            float x = kCx - halfBottom + 2 * halfBottom * float(k) / 4;
            pts.push_back({x, bottom});
            if (k > 0)
                pts.push_back({x - halfBottom / 4, bottom - 40});
        }
    } else {
        pts.push_back({kCx + halfBottom * 1.1f, bottom - 40});
        pts.push_back({kCx, bottom});
        pts.push_back({kCx - halfBottom * 1.1f, bottom - 40});
    }
    c.FillRoundedPolygon(pts, 20,
                         Paint::Linear({0, top}, {0, bottom}, col.Lighter(0.1f), col.Lighter(-0.25f)));
    // Stars or dots on the cape, and a round clasp at the neck.
    Rgba deco = Rgba::Hex(0xfff59d, 0.9f);
    for (int k = 0; k < 3; ++k) {
        // Decorations sit left, middle and right at 62 percent of the half width; the middle one,
        // k = 1, is 30 pixels higher.
        float x = kCx + (float(k) - 1) * halfBottom * 0.62f, y = bottom - 70 - float(k % 2) * 30;
        if (i % 2 == 0)
            c.FillStar(x, y, 20, 9, 5, deco);
        else
            c.FillCircle(x, y, 12, deco);
    }
    c.FillCircle(kCx, top + 12, 20, Rgba::Hex(0xffd54f));
    Save(c, "PLAST/" + std::to_string(i));
}

/// A white arrow pointing right (the scene mirrors it for the left buttons).
void Arrow() {
    Canvas c(192, 192);
    c.FillRoundedPolygon({{60, 36}, {156, 96}, {60, 156}}, 14, kWhite);
    Save(c, "pictures/composer/arrow");
}

/// A white die showing five, for the shuffle button.
void Dice() {
    Canvas c(192, 192);
    c.FillRoundedRect(26, 26, 140, 140, 30, kWhite);
    Rgba pip = Rgba::Hex(0xef6c00);
    for (Point p : {Point{62, 62}, Point{130, 62}, Point{96, 96}, Point{62, 130}, Point{130, 130}})
        c.FillCircle(p.x, p.y, 13, pip);
    Save(c, "pictures/composer/dice");
}

/// White wireless waves for the network-settings button.
void Wifi() {
    Canvas c(192, 192);
    // Angles 225 to 315 are centred on 270, straight up. Radii 34, 68 and 102 with a 14-pixel line
    // leave 20 pixels between waves.
    for (int k = 0; k < 3; ++k)
        c.StrokeArc(96, 150, 34.0f + float(k) * 34, 14, 225, 315, kWhite);
    c.FillCircle(96, 150, 14, kWhite);
    Save(c, "pictures/legacy/wifi");
}

/// A gentle looping tune for the older menus, four bars of soft bells.
void MenuMusic() {
    const int melody[] = {72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 76, 74};
    const int bass[] = {48, 53, 55, 48};
    const float beat = 0.5f;
    // Sixteen beats of half a second make 8 seconds: one melody note per beat, one bass note per
    // four. The last tones end at 7.975 and 7.96, inside the sound, so the loop point falls in a
    // short rest.
    Sound s(16 * beat);
    Timbre bell{1.0f, 0.3f, 0.1f, 0.04f};
    for (int k = 0; k < 16; ++k)
        s.AddTone(float(k) * beat, beat * 0.95f, Note(melody[k]), Note(melody[k]), 0.22f, {0.01f, 0.2f, 3},
                  bell);
    for (int k = 0; k < 4; ++k)
        s.AddTone(float(k) * 4 * beat, 4 * beat * 0.98f, Note(bass[k]), Note(bass[k]), 0.16f,
                  {0.05f, 0.4f, 0.8f}, {1, 0.1f, 0, 0});
    s.Soften(3500);
    // The level is set last because softening changes how loud the sound is.
    s.Normalize(0.5f);
    if (!s.SaveWav(outDir + "/sounds/menuMusic.wav"))
        ++failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_composer OUTPUT_DIR\n");
        return 2;
    }
    outDir = argv[1];
    // Numbering starts at 1, so the first body is the ellipse with i % 3 = 1, not the rounded box.
    // The upper bounds are the numbers of pictures drawn for each folder.
    for (int i = 1; i <= 20; ++i)
        Head(i);
    for (int i = 1; i <= 16; ++i)
        Body(i);
    for (int i = 1; i <= 17; ++i) {
        Arm(i);
        Legs(i);
    }
    for (int i = 1; i <= 15; ++i)
        Cape(i);
    Arrow();
    Dice();
    Wifi();
    MenuMusic();
    return failures == 0 ? 0 : 1;
}
