// Writes what the desktop needs to offer every build as an application of
// its own: an icon that shows the build's game at the hicolor sizes, a
// .desktop launcher and an AppStream metainfo file per build, and a contact
// sheet of the icons at 48 px to check that they tell apart; and each icon as
// the picture "pictures/build_icons/NAME" for the game's window; and the
// browser's index page of the games (web/index.html with its icons). Run by the build
// with the generated folder as its argument; everything goes under launchers/
// there, and `make install` copies it into place.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AssetCanvas.h"
#include "app/SceneList.h"

using namespace assets;

namespace {

namespace fs = std::filesystem;

const Rgba kWhite = Rgba::Hex(0xffffff);
const Rgba kShadow = Rgba::Hex(0x1d2b53, 0.3f);
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

/// Draws in a 256-unit square whatever the picture's size.
struct Pen {
    Canvas& c;
    float k;
    float operator()(float v) const { return v * k; }
    Point P(float x, float y) const { return {x * k, y * k}; }
};

/// The rounded tile every icon stands on, with its soft shadow; returns its distance function.
std::function<float(float, float)> Tile(Pen& p, Paint fill) {
    float k = p.k;
    auto body = [k](float x, float y) {
        return sdf::RoundedRect(x, y, 14 * k, 10 * k, 228 * k, 228 * k, 52 * k);
    };
    p.c.FillShape([&](float x, float y) { return body(x, y - 6 * k); }, kShadow, 6 * k);
    p.c.FillShape(body, std::move(fill));
    return body;
}

Paint Vertical(Pen& p, unsigned top, unsigned bottom) {
    return Paint::Linear(p.P(0, 10), p.P(0, 238), Rgba::Hex(top), Rgba::Hex(bottom));
}

void Duel(Pen& p) {
    const Rgba red = Rgba::Hex(0xef5350), blue = Rgba::Hex(0x42a5f5);
    auto body = Tile(p, Paint::Linear(p.P(0, 124), p.P(0, 238), blue.Lighter(0.15f), blue.Lighter(-0.12f)));
    float k = p.k;
    p.c.FillShape([&](float x, float y) { return std::max(body(x, y), y - 124 * k); },
                  Paint::Linear(p.P(0, 10), p.P(0, 124), red.Lighter(0.15f), red.Lighter(-0.12f)));
    p.c.FillRect(p(14), p(116), p(228), p(16), Rgba::Hex(0x1d2b53));
    p.c.FillRoundedRect(p(116), p(26), p(24), p(76), p(10), kWhite);
    p.c.FillRoundedRect(p(90), p(52), p(76), p(24), p(10), kWhite);
    p.c.StrokeLine(p.P(102, 158), p.P(154, 210), p(24), kWhite);
    p.c.StrokeLine(p.P(154, 158), p.P(102, 210), p(24), kWhite);
}

/// The older menu's duel: two stacked pages with the four operation signs.
void Classic(Pen& p) {
    Tile(p, Vertical(p, 0xffb74d, 0xef6c00));
    p.c.FillRoundedRect(p(58), p(40), p(150), p(170), p(22), Rgba::Hex(0xffffff, 0.55f));
    p.c.FillRoundedRect(p(44), p(54), p(150), p(170), p(22), kWhite);
    const Rgba ink = Rgba::Hex(0xe65100);
    p.c.FillRoundedRect(p(80), p(82), p(16), p(52), p(7), ink);
    p.c.FillRoundedRect(p(62), p(100), p(52), p(16), p(7), ink);
    p.c.FillRoundedRect(p(130), p(100), p(52), p(16), p(7), ink);
    p.c.StrokeLine(p.P(68, 156), p.P(108, 196), p(15), ink);
    p.c.StrokeLine(p.P(108, 156), p.P(68, 196), p(15), ink);
    p.c.FillRoundedRect(p(130), p(168), p(52), p(16), p(7), ink);
    p.c.FillCircle(p(156), p(150), p(8), ink);
    p.c.FillCircle(p(156), p(202), p(8), ink);
}

/// Four seats round a shared picture; the empty seat is grey for three players.
void Race(Pen& p, bool three) {
    auto body = Tile(p, Rgba::Hex(0xfff3e0));
    float k = p.k;
    const unsigned colors[4] = {0xf57c00, 0xd81b60, 0x1e88e5, 0x43a047};
    for (int q = 0; q < 4; ++q) {
        bool right = q % 2 == 1, bottom = q >= 2;
        unsigned color = three && q == 1 ? 0xb0b6c3 : colors[q];
        p.c.FillShape(
            [&, right, bottom](float x, float y) {
                float side = right ? 128 * k - x : x - 128 * k;
                float row = bottom ? 128 * k - y : y - 128 * k;
                return std::max({body(x, y), side + 3 * k, row + 3 * k});
            },
            Rgba::Hex(color));
    }
    p.c.FillCircle(p(128), p(128), p(62), kWhite);
    p.c.FillStar(p(128), p(132), p(46), p(20), 5, Rgba::Hex(0xffb300));
}

/// One player's hunt: a magnifier over a picture.
void Practice(Pen& p) {
    Tile(p, Vertical(p, 0x81d4fa, 0x0288d1));
    p.c.FillStar(p(106), p(110), p(40), p(18), 5, Rgba::Hex(0xffca28));
    p.c.FillRing(p(106), p(106), p(62), p(20), kWhite);
    p.c.StrokeLine(p.P(152, 152), p.P(200, 200), p(30), kWhite);
}

void TicTacToe(Pen& p) {
    Tile(p, Rgba::Hex(0xfff3d9));
    const Rgba line = Rgba::Hex(0x64b5f6);
    for (float v : {98.0f, 158.0f}) {
        p.c.StrokeLine(p.P(v, 44), p.P(v, 212), p(12), line);
        p.c.StrokeLine(p.P(44, v), p.P(212, v), p(12), line);
    }
    const Rgba red = Rgba::Hex(0xe53935);
    p.c.StrokeLine(p.P(50, 50), p.P(86, 86), p(16), red);
    p.c.StrokeLine(p.P(86, 50), p.P(50, 86), p(16), red);
    p.c.StrokeLine(p.P(110, 110), p.P(146, 146), p(16), red);
    p.c.StrokeLine(p.P(146, 110), p.P(110, 146), p(16), red);
    p.c.FillRing(p(188), p(68), p(19), p(14), Rgba::Hex(0x1e88e5));
    p.c.FillRing(p(68), p(188), p(19), p(14), Rgba::Hex(0x1e88e5));
}

/// A one-eyed creature with horns.
void Composer(Pen& p) {
    Tile(p, Vertical(p, 0xc5e1a5, 0x7cb342));
    const Rgba horn = Rgba::Hex(0xfff3c4);
    p.c.FillRoundedPolygon({p.P(62, 96), p.P(70, 26), p.P(108, 80)}, p(6), horn);
    p.c.FillRoundedPolygon({p.P(194, 96), p.P(186, 26), p.P(148, 80)}, p(6), horn);
    p.c.FillCircle(p(128), p(138), p(86), Rgba::Hex(0xd4e157));
    p.c.FillCircle(p(128), p(118), p(40), kWhite);
    p.c.FillCircle(p(134), p(122), p(20), Rgba::Hex(0x263238));
    p.c.FillRoundedRect(p(92), p(176), p(72), p(22), p(11), Rgba::Hex(0xd81b60));
}

void DrawIcon(const std::string& build, Canvas& c) {
    Pen p{c, float(c.Width()) / 256.0f};
    if (build == "classic")
        Classic(p);
    else if (build == "race" || build == "race3")
        Race(p, build == "race3");
    else if (build == "practice")
        Practice(p);
    else if (build == "tictactoe")
        TicTacToe(p);
    else if (build == "composer")
        Composer(p);
    else
        Duel(p);
}

bool Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::string DesktopEntry(const app::Build& b) {
    return std::string("[Desktop Entry]\nType=Application\nName=") + b.title + "\nComment=" + b.summary +
           "\nExec=faceoff --game " + b.name + "\nIcon=" + b.desktopId +
           "\nTerminal=false\nCategories=Game;KidsGame;\nKeywords=kids;family;\n";
}

std::string Metainfo(const app::Build& b) {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<component type=\"desktop-application\">\n") +
           "  <id>" + b.desktopId + "</id>\n  <metadata_license>CC0-1.0</metadata_license>\n" +
           "  <project_license>LicenseRef-proprietary</project_license>\n  <name>" + b.title + "</name>\n" +
           "  <summary>" + b.summary + "</summary>\n  <description>\n    <p>" + b.title +
           " is one of the games of Face-Off Math, made for children and families: " + b.summary +
           ".</p>\n  </description>\n  <launchable type=\"desktop-id\">" + b.desktopId +
           ".desktop</launchable>\n  <developer_name>Face-Off Math</developer_name>\n" +
           "  <content_rating type=\"oars-1.1\"/>\n  <provides>\n    <binary>faceoff</binary>\n" +
           "  </provides>\n</component>\n";
}

/// The browser's index of the games: one link per build to its own page.
std::string IndexPage(const std::vector<app::Build>& builds) {
    std::string page =
        "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Face-Off Math: the games</title>\n<style>\n"
        "body { margin: 0; font-family: sans-serif; background: #e3f2fd; color: #263238; }\n"
        "h1 { text-align: center; font-size: 1.6em; margin: 24px 12px 8px; }\n"
        "ul { list-style: none; margin: 0 auto; padding: 12px; max-width: 560px; }\n"
        "li a { display: flex; align-items: center; gap: 16px; margin: 10px 0; padding: 12px;"
        " background: #fff; border-radius: 18px; text-decoration: none; color: inherit;"
        " box-shadow: 0 2px 6px rgba(0,0,0,.15); }\n"
        "li img { width: 72px; height: 72px; }\n li b { font-size: 1.25em; }\n"
        "</style>\n</head>\n<body>\n<h1>Face-Off Math: the games</h1>\n<ul id=\"games\">\n";
    for (const app::Build& b : builds)
        page += std::string("<li><a href=\"faceoff.html?game=") + b.name + "\" data-game=\"" + b.name +
                "\"><img src=\"icons/" + b.name + ".png\" alt=\"\"><span><b>" + b.title + "</b><br>" +
                b.summary + "</span></a></li>\n";
    return page + "</ul>\n</body>\n</html>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_launchers OUTPUT_DIR\n");
        return 2;
    }
    fs::path out = fs::path(argv[1]) / "launchers";
    std::error_code ec;
    fs::create_directories(out / "applications", ec);
    fs::create_directories(out / "metainfo", ec);
    int failures = 0;
    const auto& builds = app::Builds();
    for (const app::Build& b : builds) {
        for (int size : kSizes) {
            fs::path dir =
                out / "icons" / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            fs::create_directories(dir, ec);
            Canvas c(size, size);
            DrawIcon(b.name, c);
            failures += !c.SavePng((dir / (std::string(b.desktopId) + ".png")).string());
        }
        // The window's own icon, which the game reads as a picture.
        Canvas window(128, 128);
        DrawIcon(b.name, window);
        failures += !window.SavePng(
            (fs::path(argv[1]) / "pictures" / "build_icons" / (std::string(b.name) + ".png")).string());
        failures += !window.SavePng((out / "web" / "icons" / (std::string(b.name) + ".png")).string());
        failures += !Write(out / "applications" / (std::string(b.desktopId) + ".desktop"), DesktopEntry(b));
        failures += !Write(out / "metainfo" / (std::string(b.desktopId) + ".metainfo.xml"), Metainfo(b));
    }
    failures += !Write(out / "web" / "index.html", IndexPage(builds));
    // Every icon at 48 px side by side, on the light and the dark panel a desktop menu may have.
    const int cell = 64;
    Canvas sheet(cell * static_cast<int>(builds.size()), cell * 2);
    sheet.FillRect(0, 0, float(sheet.Width()), float(cell), Rgba::Hex(0xf5f5f5));
    sheet.FillRect(0, float(cell), float(sheet.Width()), float(cell), Rgba::Hex(0x263238));
    for (std::size_t i = 0; i < builds.size(); ++i) {
        Canvas icon(48, 48);
        DrawIcon(builds[i].name, icon);
        for (int row = 0; row < 2; ++row)
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x)
                    sheet.Blend(static_cast<int>(i) * cell + 8 + x, row * cell + 8 + y, icon.Get(x, y), 1);
    }
    failures += !sheet.SavePng((out / "icons-48.png").string());
    return failures == 0 ? 0 : 1;
}
