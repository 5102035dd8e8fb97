// Generates the eight tic-tac-toe themes: for each, the X and O marks, the
// win line, the board background with its grid and the frame that marks the
// chosen level, written as tictactoe/Tema<n>/<name>.png under the output
// folder given as the first argument.
#include <cstdio>
#include <string>

#include "AssetCanvas.h"

using namespace assets;

namespace {

struct Tema {
    Rgba backgroundTop, backgroundBottom;  // board gradient
    Rgba mreza;                            // grid lines
    Rgba cross, nought;                    // the marks
    Rgba winLine;                          // win line
    Rgba levelFrame;                       // level marker
    float debljinaZnaka;                   // stroke width of the marks, in pixels of 256
    bool zvezde;                           // sprinkle small stars over the board
    bool kreda;                            // chalk look: soft edges on the marks
    float winLineCore = 40;                // height of the win line's solid core, in pixels of 64
};

const Tema kThemes[8] = {
    // 1 bright classic
    {Rgba::Hex(0xffffff), Rgba::Hex(0xe3f2fd), Rgba::Hex(0x90caf9), Rgba::Hex(0xff5252), Rgba::Hex(0x2979ff),
     Rgba::Hex(0xffc400), Rgba::Hex(0xffc400), 46, false, false},
    // 2 candy
    {Rgba::Hex(0xfff0f6), Rgba::Hex(0xf8bbd0), Rgba::Hex(0xf48fb1), Rgba::Hex(0xd500f9), Rgba::Hex(0x00bfa5),
     Rgba::Hex(0x7c4dff), Rgba::Hex(0xff4081), 40, false, false},
    // 3 chalkboard
    {Rgba::Hex(0x2e7d32), Rgba::Hex(0x1b5e20), Rgba::Hex(0xc8e6c9), Rgba::Hex(0xffffff), Rgba::Hex(0xfff59d),
     Rgba::Hex(0xffffff, 0.9f), Rgba::Hex(0xfff59d), 38, false, true},
    // 4 ocean
    {Rgba::Hex(0x4fc3f7), Rgba::Hex(0x0277bd), Rgba::Hex(0xe1f5fe), Rgba::Hex(0xff7043), Rgba::Hex(0xffffff),
     Rgba::Hex(0xff8a65), Rgba::Hex(0x00e5ff), 44, false, false},
    // 5 forest
    {Rgba::Hex(0xdcedc8), Rgba::Hex(0x9ccc65), Rgba::Hex(0x558b2f), Rgba::Hex(0x795548), Rgba::Hex(0xffb300),
     Rgba::Hex(0xe65100), Rgba::Hex(0x8bc34a), 48, false, false},
    // 6 neon night, with its thick glowing line
    {Rgba::Hex(0x4a148c), Rgba::Hex(0x1a0033), Rgba::Hex(0xea80fc), Rgba::Hex(0x76ff03), Rgba::Hex(0xff4081),
     Rgba::Hex(0x18ffff, 0.85f), Rgba::Hex(0x18ffff), 36, true, false, 16},
    // 7 sunny
    {Rgba::Hex(0xfff9c4), Rgba::Hex(0xffcc80), Rgba::Hex(0xffa726), Rgba::Hex(0xe53935), Rgba::Hex(0x8e24aa),
     Rgba::Hex(0x43a047), Rgba::Hex(0xff6f00), 50, false, false},
    // 8 space
    {Rgba::Hex(0x283593), Rgba::Hex(0x0d1137), Rgba::Hex(0x7986cb), Rgba::Hex(0x00e5ff), Rgba::Hex(0xffd740),
     Rgba::Hex(0xffffff), Rgba::Hex(0xffd740), 40, true, false},
};

std::string outDir;
int failures = 0;

void Save(const Canvas& c, int tema, const char* name) {
    if (!c.SavePng(outDir + "/tictactoe/Tema" + std::to_string(tema) + "/" + name + ".png"))
        ++failures;
}

const Rgba kShadow = Rgba::Hex(0x000000, 0.22f);

void Iks(const Tema& t, int n) {
    const int s = 256;
    Canvas c(s, s);
    float a = 52, b = s - 52.0f, w = t.debljinaZnaka;
    float soft = t.kreda ? 3.0f : 1.0f;
    auto cross = [&](float dx, float dy) {
        return [=](float x, float y) {
            return std::min(sdf::Segment(x - dx, y - dy, {a, a}, {b, b}),
                            sdf::Segment(x - dx, y - dy, {b, a}, {a, b})) -
                   w * 0.5f;
        };
    };
    c.FillShape(cross(0, 7), kShadow, 8);
    c.FillShape(cross(0, 0),
                Paint::Linear({0, 0}, {0, float(s)}, t.cross.Lighter(0.25f), t.cross.Lighter(-0.15f)), soft);
    c.StrokeLine({a + 6, a + 2}, {s * 0.42f, s * 0.38f}, w * 0.22f, Rgba::Hex(0xffffff, 0.45f));
    Save(c, n, "Iks");
}

void Oks(const Tema& t, int n) {
    const int s = 256;
    Canvas c(s, s);
    float r = 88, w = t.debljinaZnaka;
    auto ring = [&](float dy) {
        return [=](float x, float y) { return std::fabs(sdf::Circle(x, y - dy, 128, 128, r)) - w * 0.5f; };
    };
    c.FillShape(ring(7), kShadow, 8);
    c.FillShape(ring(0),
                Paint::Linear({0, 0}, {0, float(s)}, t.nought.Lighter(0.25f), t.nought.Lighter(-0.15f)),
                t.kreda ? 3.0f : 1.0f);
    c.StrokeArc(128, 128, r, w * 0.22f, 200, 250, Rgba::Hex(0xffffff, 0.5f));
    Save(c, n, "Oks");
}

void Linija(const Tema& t, int n) {
    const int w = 512, h = 64;
    Canvas c(w, h);
    // A thick theme line is mostly glow around a narrower core.
    float core = t.winLineCore, top = (h - core) * 0.5f;
    c.FillRoundedRect(0, 0, w, h, h * 0.5f, t.winLine.WithAlpha(t.winLine.a * 0.35f), 8);
    c.FillRoundedRect(4, top, w - 8, core, core * 0.5f, t.winLine);
    c.FillRoundedRect(16, top + core * 0.15f, w - 32, core * 0.2f, core * 0.1f, Rgba::Hex(0xffffff, 0.45f));
    Save(c, n, "linija");
}

void Pozadina(const Tema& t, int n) {
    const int s = 512;
    Canvas c(s, s);
    c.FillRoundedRect(6, 10, s - 12, s - 12, 44, kShadow, 10);
    c.FillRoundedRect(4, 4, s - 8, s - 12, 40,
                      Paint::Linear({0, 0}, {0, float(s)}, t.backgroundTop, t.backgroundBottom));
    if (t.zvezde) {
        unsigned seed = 12345u + static_cast<unsigned>(n);
        for (int i = 0; i < 40; ++i) {
            seed = seed * 1103515245u + 12345u;
            float x = 30 + static_cast<float>(seed % 452);
            seed = seed * 1103515245u + 12345u;
            float y = 30 + static_cast<float>(seed % 440);
            c.FillStar(x, y, 5 + static_cast<float>(i % 3) * 2, 2.2f, 4, Rgba::Hex(0xffffff, 0.55f));
        }
    }
    // Grid lines between the cells: the board is 12.8 units wide, cells 4.1 apart.
    float step = s * 4.1f / 12.8f, mid = s * 0.5f, lw = 12;
    for (float g : {mid - step * 0.5f, mid + step * 0.5f}) {
        c.StrokeLine({g, 40}, {g, s - 48.0f}, lw, t.mreza);
        c.StrokeLine({40, g}, {s - 40.0f, g}, lw, t.mreza);
    }
    Save(c, n, "pozadina");
}

void Selektor(const Tema& t, int n) {
    const int w = 336, h = 200;
    Canvas c(w, h);
    c.FillRoundedRect(0, 0, w, h, 56, t.levelFrame.WithAlpha(0.35f), 10);
    c.StrokeRoundedRect(12, 12, w - 24, h - 24, 46, 16, t.levelFrame);
    Save(c, n, "selected");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_tictactoe OUTPUT_DIR\n");
        return 2;
    }
    outDir = argv[1];
    for (int i = 0; i < 8; ++i) {
        const Tema& t = kThemes[i];
        Iks(t, i + 1);
        Oks(t, i + 1);
        Linija(t, i + 1);
        Pozadina(t, i + 1);
        Selektor(t, i + 1);
    }
    if (failures)
        std::fprintf(stderr, "gen_tictactoe: %d pictures could not be written\n", failures);
    return failures ? 1 : 0;
}
